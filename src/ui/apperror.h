// The application's title and the platform's default handling of a failure: any exception
// leaving a handler is shown in the error box and the event loop goes on.
#pragma once

#include "core/errors.h"

#include <functional>
#include <string>
#include <string_view>

// The title made from an executable's path: its file name without folder and extension, the
// first letter as it is and the rest in lower case.
std::string TitleFromPath(std::string_view path);

// The application's title, made from the running executable's path.
std::string ApplicationTitle();

// The running executable's file name without its folder: the caption of domain-error reports.
std::string ExeFileName();

// Runs a handler. An exception leaving it is shown in the error box, titled with the
// application's title: an Exception with its message (ErrorBoxText's period rule), anything
// else with an empty message. Returns normally either way.
void Guarded(const std::function<void()>& handler);
