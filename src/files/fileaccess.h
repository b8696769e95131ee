// The checks every file the program reads or writes goes through: only a regular file is read
// (a FIFO would block the reader, a device never end), and every failure is told in the
// student's words with its reason.
#pragma once

#include "core/filereasons.h"

#include <QByteArray>

#include <string>
#include <system_error>

// What reading a file gave: its bytes, or the reason it could not be read.
struct TFileRead {
    QByteArray Bytes;
    std::string Failure; // "Не удаётся открыть файл <name>: <reason>" in the run's language;
                         // empty when read
    bool TooLarge = false;
    QByteArray Head; // when too large: its first bytes (up to FileHeadBytes), to tell what it is
};
constexpr qsizetype FileHeadBytes = 64;

// Reads a whole regular file of at most maxBytes. What is not a regular file is refused without
// waiting on it; a larger file gives TooLarge and no bytes.
TFileRead ReadRegularFile(const std::string& fileName, qint64 maxBytes);

// Empty when the name is free or a regular file (one that may be replaced); otherwise why it
// may not be: a folder, a device, a FIFO or a socket is never replaced by a file.
std::string ReplaceRefusal(const std::string& fileName);

// Empty when the name may be followed to write; otherwise why not: a symbolic link in a folder
// every user may write into and that keeps each one's names (sticky, as /tmp) whose owner is
// neither root nor the user running, which another user may have planted there to turn the
// program's write (as root, onto any file) elsewhere. The kernel's rule for protected symbolic
// links, kept whether the system keeps it or not.
std::string ForeignLinkRefusal(const std::string& name);

// Creates a new file (one that is not there yet) holding the bytes, written through to the disk.
// Returns the failure's code, after removing what it made; a default code when written.
std::error_code WriteNewFile(const std::string& fileName, const QByteArray& bytes);
