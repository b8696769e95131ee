#include "model/headlesshost.h"

THeadlessHost::THeadlessHost() : Fields(DefaultRichagTexts()) {}

std::string THeadlessHost::FieldText(TRichagField field) const {
    return Fields[static_cast<int>(field)];
}

// A program setting that moves the position raises the strip's change event at once.
void THeadlessHost::SetStripMax(std::int32_t value) {
    if (Strip.SetMax(value))
        RichagStripChange(Model, *this);
}

void THeadlessHost::SetStripPosition(std::int32_t value) {
    if (Strip.SetPosition(value))
        RichagStripChange(Model, *this);
}

void THeadlessHost::UserMovesStrip(std::int32_t position) {
    Strip.SetPosition(position);
    RichagStripChange(Model, *this);
}
