/*
 * Carries the step's calls to the window's controls, the message boxes and the picture. It keeps
 * no state of the step: each read asks the control at that moment, and each write goes straight
 * through. The control pointers are copied at construction and used unchecked, so they must be set
 * before this object is made and stay valid while it is used.
 */
#include "mainwindow/windowhost.h"

#include "picture/picture.h"
#include "ui/apptitle.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

std::string TWindowHost::FieldText(TRichagField field) const {
    // The controls must stand in TRichagField order: Speed, for one, reads Fields[2].
    return controls_.Fields[static_cast<int>(field)]->Text();
}

char TWindowHost::DecimalSeparator() const {
    return controls_.DecimalSeparator;
}

std::int32_t TWindowHost::StripMax() const {
    return controls_.Strip->Max();
}

std::int32_t TWindowHost::StripPosition() const {
    return controls_.Strip->Position();
}

void TWindowHost::SetStripMax(std::int32_t value) {
    controls_.Strip->SetMax(value);
}

void TWindowHost::SetStripFrequency(std::int32_t value) {
    controls_.Strip->SetFrequency(value);
}

void TWindowHost::SetStripPosition(std::int32_t value) {
    controls_.Strip->SetPosition(value);
}

void TWindowHost::SetStatus(const std::string& text) {
    controls_.Status->SetCaption(text);
}

void TWindowHost::ShowMessage(const std::string& text) {
    Dialogs().ShowMessage(text);
}

void TWindowHost::ReportDomainError(const std::string& text) {
    Dialogs().ShowDomainError(ExeFileName(), text);
}

void TWindowHost::SceneSolved(const TRichagScene& scene) {
    picture_.StepSolved(scene);
}

std::int32_t TWindowHost::PictureWidth() const {
    // Without a picture the size is reported as 0 by 0 instead of going through a null pointer.
    return picture_.Picture() ? picture_.Picture()->Width() : 0;
}

std::int32_t TWindowHost::PictureHeight() const {
    return picture_.Picture() ? picture_.Picture()->Height() : 0;
}

void TWindowHost::RenderScene(const TRichagScene& scene) {
    picture_.RenderScene(scene);
}

void TWindowHost::PresentPicture() {
    picture_.PresentPicture();
}
