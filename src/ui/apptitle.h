// The application's names as the boxes show them: its title and its executable's file name.
#pragma once

#include <string>
#include <string_view>

// The title made from an executable's path: its file name without folder and extension, the
// first letter as it is and the rest in lower case.
std::string TitleFromPath(std::string_view path);

// The application's title, made from the running executable's path.
std::string ApplicationTitle();

// The running executable's file name without its folder (and without ".exe" on Windows): the
// caption of domain-error reports.
std::string ExeFileName();
