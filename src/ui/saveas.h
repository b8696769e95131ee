// Saving a file the user names: the save dialog, the extension, the replace question, the safe
// write. Every save of the program's extra windows goes through here.
#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <string>

// Asks for a name with the one filter ("Рисунок PNG (*.png)", ".png"), appends the extension
// when the name lacks it, asks before replacing an existing file, then writes the bytes made
// by `make` safely. `make` gives nothing when the user cancels while it works; then nothing is
// written. Returns the name written, or an empty text when the user cancelled. Failures
// propagate (the caller's guard shows them).
std::string SaveAs(const std::string& caption, const std::string& extension,
                   const std::string& offeredName,
                   const std::function<std::optional<QByteArray>()>& make);

// Why a file cannot be created under that name, in the student's words ("папки … нет", "… не
// папка", "Доступ запрещён: …").
std::string CreateFailureReason(const std::string& fileName);
// Why a write did not reach the disk whole, in the student's words.
std::string WriteFailureReason();
