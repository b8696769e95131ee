// The window's field texts as an extra window follows them: the dimensions read from the texts
// last taken, or the message naming a bad field or saying why the analyses of these dimensions
// cannot be trusted (the one test every window shares). Taking the same texts again reads
// nothing.
#pragma once

#include "analysis/trust.h"
#include "analysis/turn.h"

#include <array>
#include <optional>
#include <string>

class TFollowedTexts {
public:
    // Takes the texts; false when they (and the separator) are the ones already taken.
    bool Take(const TRichagTexts& texts, char decimalSeparator) {
        if (texts_ && *texts_ == texts && separator_ == decimalSeparator)
            return false;
        texts_ = texts;
        separator_ = decimalSeparator;
        try {
            dims_ = ReadLinkageDims(texts, decimalSeparator);
            message_.clear();
            if (const std::optional<std::string> reason = DistrustReason(*dims_)) {
                dims_.reset();
                message_ = *reason;
            }
        } catch (const EAnalysisInput& e) {
            dims_.reset();
            message_ = e.CaptionMessage();
        }
        return true;
    }

    const std::optional<TLinkageDims>& Dims() const { return dims_; }
    // Empty while the texts read well.
    const std::string& Message() const { return message_; }
    char Separator() const { return separator_; }

private:
    std::optional<TRichagTexts> texts_;
    char separator_ = '.';
    std::optional<TLinkageDims> dims_;
    std::string message_;
};
