// The one door every text a user reads passes on its way out of the Qt-free rooms. The program's
// texts are written in Russian, the language it speaks unless the user chooses another; the
// window installs a hook at start that looks each text up in the chosen language's translation.
// Without a hook (the tests of the Qt-free rooms, a run in Russian) a text comes back as written.
//
// Texts are found by the translation tools where they stand: `Translate("Context", "текст")` for
// a text used at once, `MarkText("Context", "текст")` for a text kept in a table and translated by
// its reader with the same context. A text with values takes them as %1, %2, ... through
// FillText, so that a translation may put them in its own order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Looks a text up in the run's language (context: the room or class the text belongs to).
using TTranslateHook = std::string (*)(const char* context, const char* source);

// Installs the hook (once, at start, before any text is read); nullptr takes it away.
void SetTranslateHook(TTranslateHook hook);

// The text in the run's language: the hook's answer, or the source when there is no hook.
std::string Translate(const char* context, const char* source);

// Marks a text kept in a table for the translation tools; it stays as written until its reader
// passes it through Translate with the same context.
constexpr const char* MarkText(const char* /*context*/, const char* source) {
    return source;
}

// The pattern with %1 .. %9 replaced by the values in order ("%%" stays "%%"; a number with no
// value stays as written).
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values);
