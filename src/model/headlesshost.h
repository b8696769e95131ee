// A host for the step without a window: its own model, field texts, a strip, a status text and
// a record of the messages. Tests and the table tool run the step through it.
#pragma once

#include "core/striprange.h"
#include "model/params.h"
#include "model/step.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class THeadlessHost : public IRichagHost {
public:
    THeadlessHost();

    TRichagModel Model;  // fresh, as at the program's start
    TRichagTexts Fields; // the window's texts at start
    char Separator = '.';
    TStripRange Strip;
    std::string Status = "Alpha=";
    std::vector<std::string> Messages;      // every message box, in order
    std::vector<std::string> DomainReports; // every domain-error report, in order
    std::int32_t Width = PictureAreaWidth;  // the picture area's size as laid out
    std::int32_t Height = PictureAreaHeight;
    std::optional<TRichagScene> LastScene; // the scene of the latest drawing
    int Presentations = 0;

    std::string& Field(TRichagField field) { return Fields[static_cast<int>(field)]; }

    // One step of the host's model, as a click on the step button.
    void Step() { RichagStep(Model, *this); }
    // The user moves the strip to a position: its change event comes whether or not the
    // position moved.
    void UserMovesStrip(std::int32_t position);

    std::string FieldText(TRichagField field) const override;
    char DecimalSeparator() const override { return Separator; }
    std::int32_t StripMax() const override { return Strip.Max(); }
    std::int32_t StripPosition() const override { return Strip.Position(); }
    void SetStripMax(std::int32_t value) override;
    void SetStripFrequency(std::int32_t value) override { Strip.SetFrequency(value); }
    void SetStripPosition(std::int32_t value) override;
    void SetStatus(const std::string& text) override { Status = text; }
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void ReportDomainError(const std::string& text) override { DomainReports.push_back(text); }
    std::int32_t PictureWidth() const override { return Width; }
    std::int32_t PictureHeight() const override { return Height; }
    void RenderScene(const TRichagScene& scene) override { LastScene = scene; }
    void PresentPicture() override { ++Presentations; }
};
