// The step: read the fields, advance the phase, solve, write the status line and the strip,
// draw and show. Written against a small host so the window and headless hosts run one code.
#pragma once

#include "model/fields.h"
#include "model/kinematics.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The window's picture area as laid out, at start: the size the step draws on in the window, the
// headless host, the table tool and the turn's GIF unless they are told another.
constexpr std::int32_t PictureAreaWidth = 665;
constexpr std::int32_t PictureAreaHeight = 654;

// The input-error message of the reading block (it begins with a space), as written; the box
// shows it in the run's language (context "Step").
extern const std::string RichagInputErrorMessage;

// What the step needs of its window. The mathematics library's domain-error reports of the
// solution go to the host too.
class IRichagHost : public IDomainErrorSink {
public:
    virtual ~IRichagHost() = default;

    virtual std::string FieldText(TRichagField field) const = 0;
    virtual char DecimalSeparator() const = 0;

    // The strip. Setting Max or Position may raise the strip's change event at once.
    virtual std::int32_t StripMax() const = 0;
    virtual std::int32_t StripPosition() const = 0;
    virtual void SetStripMax(std::int32_t value) = 0;
    virtual void SetStripFrequency(std::int32_t value) = 0;
    virtual void SetStripPosition(std::int32_t value) = 0;

    virtual void SetStatus(const std::string& text) = 0;
    // A modal box with the text and an OK button; returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;

    // Every solved scene, before the status line is written; the window ignores it.
    virtual void SceneSolved(const TRichagScene&) {}

    virtual std::int32_t PictureWidth() const = 0;
    virtual std::int32_t PictureHeight() const = 0;
    virtual void RenderScene(const TRichagScene& scene) = 0;
    virtual void PresentPicture() = 0;
};

// Reads the seventeen rows into the model's parameters and the strip, in order, stopping at the
// first failure, which propagates; what was written before it stays.
void ReadRichagParams(TRichagModel& model, IRichagHost& host);

// One whole step of the model. Returns at once while a step is already in progress (Ready is
// false), so a step never starts inside another that waits in a modal box. Nothing leaves it.
void RichagStep(TRichagModel& model, IRichagHost& host);

// The strip's change handler: returns while a step is in progress; otherwise sets the phase
// from the strip's position and performs one step. A bad KolvoPeriodov raises EConvertError
// before anything changes.
void RichagStripChange(TRichagModel& model, IRichagHost& host);
