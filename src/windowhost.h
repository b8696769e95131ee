// What the step sees of the window: its entry fields, its strip, its status line, its boxes, its
// picture. The step reads and writes the window only through this.
#pragma once

#include "model/step.h"

class TForm1;

class TWindowHost : public IRichagHost {
public:
    explicit TWindowHost(TForm1& form) : form_(form) {}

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
    TForm1& form_;
};
