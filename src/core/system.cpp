/*
 * Wraps what differs between Windows and POSIX: reading reals, the user's decimal sign, file
 * names, program arguments and environment variables, with one of two sets of bodies chosen at
 * compile time. On Windows, names, arguments and variables pass through WideOfUtf8 and Utf8OfWide
 * to reach the wide API; elsewhere their bytes go through unchanged. Reals are read with "." as
 * the point: Windows rewrites the text to suit the C library, the other branch passes a "C"
 * locale.
 */
#include "core/system.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>

#include <clocale>
#include <shellapi.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#ifdef _WIN32

std::wstring WideOfUtf8(const std::string& text) {
    if (text.empty())
        return {};
    // The first call only counts UTF-16 units, the second fills the buffer. The length is passed
    // explicitly, so no terminator is counted: "м", two bytes, gives size 1.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string Utf8OfWide(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string narrow(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

namespace {

// The text with its '.' written as the C library's current decimal point, which the program
// never changes on Windows but a library it loads might.
std::string InCurrentLocale(std::string text) {
    const char* point = std::localeconv()->decimal_point;
    // Without the swap, strtod under a comma locale would stop at the point and read "0.5" as 0. A
    // decimal point longer than one byte leaves the text as it is.
    if (point != nullptr && point[0] != '\0' && point[0] != '.' && point[1] == '\0')
        for (char& c : text)
            if (c == '.')
                c = point[0];
    return text;
}

} // namespace

long double ReadCLongDouble(const std::string& text) {
    return std::strtold(InCurrentLocale(text).c_str(), nullptr);
}

double ReadCDouble(const std::string& text) {
    return std::strtod(InCurrentLocale(text).c_str(), nullptr);
}

char UserDecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 0)
        return '\0';
    // Only a single ASCII character fits the char returned; anything else gives '\0', as a failed
    // query does.
    return separator[0] > 0 && separator[0] < 0x80 && separator[1] == L'\0' ? char(separator[0])
                                                                            : '\0';
}

std::filesystem::path PathOfName(const std::string& name) {
    return std::filesystem::path(WideOfUtf8(name));
}

std::string NameOfPath(const std::filesystem::path& path) {
    return Utf8OfWide(path.native());
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    // The wide command line keeps characters that argv, in the process's code page, may have lost;
    // argv serves only if the split fails.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8OfWide(wide[i]));
    // The array and its strings are one block, so one call frees them.
    LocalFree(wide);
    return arguments;
}

void SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
    // An empty value removes the variable on Windows, so nullopt and "" act alike here.
    _wputenv_s(WideOfUtf8(name).c_str(), value ? WideOfUtf8(*value).c_str() : L"");
}

#else

namespace {

// The "C" locale, so that reading a real never depends on the process's numeric setting.
locale_t ClassicLocale() {
    // Made once, on first use, and kept for the life of the process.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

} // namespace

long double ReadCLongDouble(const std::string& text) {
    // If the locale could not be made, the read falls back to the process's own setting.
    if (const locale_t classic = ClassicLocale())
        return strtold_l(text.c_str(), nullptr, classic);
    return std::strtold(text.c_str(), nullptr);
}

double ReadCDouble(const std::string& text) {
    if (const locale_t classic = ClassicLocale())
        return strtod_l(text.c_str(), nullptr, classic);
    return std::strtod(text.c_str(), nullptr);
}

char UserDecimalSeparator() {
    // The user's numeric setting from the environment, without touching the process locale.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return '\0';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // Copied before freelocale, since radix points into the locale's data.
    const char separator = radix != nullptr ? radix[0] : '\0';
    freelocale(user);
    return separator;
}

std::filesystem::path PathOfName(const std::string& name) {
    return std::filesystem::path(name);
}

std::string NameOfPath(const std::filesystem::path& path) {
    return path.native();
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
    // Unlike on Windows, an empty string leaves the variable set but empty; only nullopt removes
    // it.
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

#endif
