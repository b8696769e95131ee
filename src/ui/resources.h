// Where the program finds the files it ships with.
#pragma once

#include <string>

// The folder of the example dimension sets: beside an installed program, else the source tree's.
std::string ExamplesDirectory();
