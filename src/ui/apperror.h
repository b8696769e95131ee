// The platform's default handling of a failure: any exception leaving a handler is shown in the
// error box and the event loop goes on.
#pragma once

#include "core/errors.h"

#include <functional>

// Runs a handler. An exception leaving it is shown in the error box, titled with the
// application's title: an Exception with its message (ErrorBoxText's period rule), anything
// else with an empty message. Returns normally either way.
void Guarded(const std::function<void()>& handler);

// Qt's message that ends the program (no platform plugin to draw with, say) is written to the
// standard error (Qt's own handling may send it to the system's journal instead) and, on Windows,
// where a windowed program has no console, shown in a system box before the program ends; every
// other message goes on to Qt's own handling.
void ShowFatalQtMessages();
