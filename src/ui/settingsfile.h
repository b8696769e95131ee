// The window's settings file (the dialogs' folder, the recent sets, the language) read as every
// other input is read: only a regular file of a bounded size, holding only the kinds of value the
// program writes there. Anything else (a FIFO that would block the start, a device, a file too
// large, a serialized value that would make Qt allocate without bound) is refused: the run goes
// on without the kept settings, writes none, and leaves the file as it is.
#pragma once

#include <string>

// Checks the settings files the application's names lead to (the user's, then the system's);
// where one may not be read, moves the settings for this run to an empty place of their own.
// Call once the application's names are set and before anything reads the settings.
void GuardSettingsFile();

// What GuardSettingsFile refused, as a message in the run's language; empty when nothing.
std::string SettingsFileRefusal();
