// The windows' number boxes under one rule (core/numberread.h): "," and "." both read as the
// decimal sign, a text that cannot be taken is refused with the box's caption and range and the
// box shows its value again, and the value is shown with the window's one separator.
#pragma once

#include "analysis/userinput.h"
#include "core/numberread.h"

#include <string_view>

class QLineEdit;

void ShowNumber(QLineEdit& box, double value, char separator);
// True while the box still shows the value as ShowNumber wrote it.
bool ShowsNumber(const QLineEdit& box, double value, char separator);
// The box's number inside the range; else an Exception naming the caption and the range.
double ReadNumberBox(const QLineEdit& box, std::string_view caption, const TNumberRange& range,
                     char separator);
// The crank speed typed in an n box goes to the document; refused, the box shows the
// document's n again and the Exception says the rule.
void ReadRpmBox(QLineEdit& box, TUserInput& input);
// The box made wide enough to show `characters` digits whole, however a layout squeezes it: a
// narrow window no longer shows "1500" as "500".
void KeepDigitsShown(QLineEdit& box, int characters);
// The digits an n box shows at most: 1000000.
constexpr int RpmDigits = 7;
