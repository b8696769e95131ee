/*
 * Passes the step's calls on to the form's controls, the form's own methods and the program's
 * dialogs. It keeps no state but a reference to the form, so the form must outlive it. What the
 * step reads is taken from the controls at the moment of the call.
 */
#include "windowhost.h"

#include "Unit1.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"

std::string TWindowHost::FieldText(TRichagField field) const {
    return form_.Field(field)->Text();
}

char TWindowHost::DecimalSeparator() const {
    return form_.DecimalSeparator();
}

std::int32_t TWindowHost::StripMax() const {
    return form_.Poloska->Max();
}

std::int32_t TWindowHost::StripPosition() const {
    return form_.Poloska->Position();
}

void TWindowHost::SetStripMax(std::int32_t value) {
    form_.Poloska->SetMax(value);
}

void TWindowHost::SetStripFrequency(std::int32_t value) {
    form_.Poloska->SetFrequency(value);
}

void TWindowHost::SetStripPosition(std::int32_t value) {
    form_.Poloska->SetPosition(value);
}

void TWindowHost::SetStatus(const std::string& text) {
    form_.Label5->SetCaption(text);
}

void TWindowHost::ShowMessage(const std::string& text) {
    Dialogs().ShowMessage(text);
}

void TWindowHost::ReportDomainError(const std::string& text) {
    Dialogs().ShowDomainError(ExeFileName(), text);
}

void TWindowHost::SceneSolved(const TRichagScene& scene) {
    form_.StepSolved(scene);
}

// The form may have no picture; the size then reads as 0 by 0 instead of following a null pointer,
// and the caller has to cope with a zero size.
std::int32_t TWindowHost::PictureWidth() const {
    return form_.Picture() ? form_.Picture()->Width() : 0;
}

std::int32_t TWindowHost::PictureHeight() const {
    return form_.Picture() ? form_.Picture()->Height() : 0;
}

void TWindowHost::RenderScene(const TRichagScene& scene) {
    form_.RenderScene(scene);
}

void TWindowHost::PresentPicture() {
    form_.PresentPicture();
}
