// The folders richag-table writes into (the frames of --frames, the package of --out): made with
// their missing parents, checked without letting a path that cannot even be looked at end the
// program, and removed again while empty when the run fails.
#pragma once

#include "core/errors.h"

#include <filesystem>
#include <string>
#include <vector>

// A failure whose message names its file or folder already, told as it is.
class EToolFileFailure : public Exception {
    using Exception::Exception;
};

// Makes `dir` and its missing parents and checks that it is a folder the run may write into.
// Returns the folders it made itself, outermost first (a folder that existed before is never
// among them). When the folder cannot be made or written into, removes what it made and raises
// EToolFileFailure: "OPTION: cannot write into 'DIR': why".
std::vector<std::filesystem::path> MakeFolderToWrite(const std::string& option,
                                                     const std::string& dir);

// Removes the folders the run made, innermost first, each only while it is empty: a run that
// wrote nothing leaves nothing behind, and files already written stay with their folders.
void RemoveEmptyFolders(const std::vector<std::filesystem::path>& made);

// A file of the run that could not be written, told in the run's language with the system's
// reason: "x.png: не удаётся создать файл: такого файла или папки нет". Any other failure is its
// message.
std::string FileFailureText(const std::string& file, const Exception& failure);
