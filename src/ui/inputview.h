// What every extra window has: the shared document of the user's entries (analysis/userinput.h),
// which it shows and observes and of which it keeps no copy, and what it says is wrong now. A
// window made alone (a test, the screenshots) gets a document of its own. The setters below edit
// the document, so whatever else shows it follows too.
#pragma once

#include "analysis/userinput.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The pause after the last keystroke in a box before what follows the box is made anew: longer
// than the time between the keys of one word or number, short enough to feel immediate.
constexpr int TypingPauseMs = 250;

class TInputView {
public:
    virtual ~TInputView() = default;

    TUserInput& Input() const { return *input_; }
    const std::shared_ptr<TUserInput>& SharedInput() const { return input_; }

    void SetTexts(const TRichagTexts& texts, char decimalSeparator) {
        input_->SetTexts(texts, decimalSeparator);
    }
    // The crank angle of a solved step (radians, Fi0 included).
    void SetCrankAngle(double radians) { input_->SetStepAngle(radians); }
    void SetLengthUnit(TLengthUnit unit) { input_->SetUnit(unit); }
    TLengthUnit LengthUnit() const { return input_->Unit(); }

    // What is wrong now, as the window shows it in place of what it cannot show (a field that
    // does not read, a linkage that cannot be trusted or assembled); empty while all is well.
    virtual QString Message() const = 0;

protected:
    explicit TInputView(std::shared_ptr<TUserInput> input)
        : input_(input ? std::move(input) : std::make_shared<TUserInput>()) {}

    const TUserInput& Followed() const { return *input_; }
    // The window is told of every change of the document (what changed, TUserInputChange) for
    // as long as it lives.
    void ObserveInput(std::function<void(unsigned changes)> changed) {
        subscription_ = input_->Observe(std::move(changed));
    }

    // Each window's destructor calls this first. Qt closes a window that is still shown only
    // after the window's own parts and this view are gone, and a box losing its focus then
    // would hand its text to them; so the children's signals to the window are cut before.
    static void Unplug(QObject& window) {
        for (QObject* child : window.findChildren<QObject*>())
            QObject::disconnect(child, nullptr, &window, nullptr);
    }

private:
    std::shared_ptr<TUserInput> input_;
    TUserInput::TSubscription subscription_;
};
