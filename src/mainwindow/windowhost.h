// What the step sees of the window: its entry fields, its strip, its status line, its boxes, its
// picture. The step reads and writes the window only through this.
#pragma once

#include "model/step.h"

#include <array>

class TEdit;
class TLabel;
class TOffscreenPicture;
class TTrackBar;

// The window's controls the step reads and writes.
struct TStepControls {
    std::array<TEdit*, RichagFieldCount> Fields{};
    TTrackBar* Strip = nullptr;
    TLabel* Status = nullptr;
    char DecimalSeparator = '.';
};

// What the step needs of the window beyond its controls: the picture it draws into and shows,
// and the windows that hear of each solved scene.
class IStepPicture {
public:
    // The off-screen picture, or null while there is none.
    virtual TOffscreenPicture* Picture() const = 0;
    virtual void RenderScene(const TRichagScene& scene) = 0;
    virtual void PresentPicture() = 0;
    virtual void StepSolved(const TRichagScene& scene) = 0;

protected:
    ~IStepPicture() = default;
};

class TWindowHost : public IRichagHost {
public:
    TWindowHost(const TStepControls& controls, IStepPicture& picture)
        : controls_(controls), picture_(picture) {}

    std::string FieldText(TRichagField field) const override;
    char DecimalSeparator() const override;
    std::int32_t StripMax() const override;
    std::int32_t StripPosition() const override;
    void SetStripMax(std::int32_t value) override;
    void SetStripFrequency(std::int32_t value) override;
    void SetStripPosition(std::int32_t value) override;
    void SetStatus(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ReportDomainError(const std::string& text) override;
    void SceneSolved(const TRichagScene& scene) override;
    std::int32_t PictureWidth() const override;
    std::int32_t PictureHeight() const override;
    void RenderScene(const TRichagScene& scene) override;
    void PresentPicture() override;

private:
    TStepControls controls_;
    IStepPicture& picture_;
};
