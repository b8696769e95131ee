// What differs between the systems the program runs on, for the Qt-free rooms: reading a number
// in the "C" conventions whatever the process's locale, the user's decimal separator, file names
// as the system keeps them, the command line, the environment. The rest of the code does not
// know which system it runs on.
//
// A file name travels as a std::string holding the system's own form: the bytes of the name on
// POSIX systems (whatever they are, UTF-8 or not), UTF-8 on Windows, turned into the system's
// UTF-16 only at the call that opens, makes or lists.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The nearest value to a number written as strtold reads it in the "C" locale.
long double ReadCLongDouble(const std::string& text);
// The same as a double.
double ReadCDouble(const std::string& text);

// The decimal separator of the user's numeric setting (one character; '\0' when it has none).
char UserDecimalSeparator();

// A file name as a path, and a path as a file name, without passing through any code page.
std::filesystem::path PathOfName(const std::string& name);
std::string NameOfPath(const std::filesystem::path& path);

// The program's command line as the system gave it: argv[0] first, each argument in the
// file-name form above (on Windows read from the wide command line, not the ANSI argv).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Sets an environment variable, or removes it when there is no value.
void SetEnvironment(const std::string& name, const std::optional<std::string>& value);

#ifdef _WIN32
// UTF-8 to the system's UTF-16 and back; invalid sequences become U+FFFD.
std::wstring WideOfUtf8(const std::string& text);
std::string Utf8OfWide(const std::wstring& text);
#endif
