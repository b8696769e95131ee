// The checks every file the program reads or writes goes through: only a regular file is read
// (a FIFO would block the reader, a device never end), and every failure is told in the
// student's words with its reason. This is the one place that calls the system to open, write,
// sync and rename files; every file is opened in binary mode, and names are the system's own
// (see core/system.h): bytes on POSIX systems, UTF-8 on Windows, UTF-16 at the call.
#pragma once

#include "core/filereasons.h"

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

class QIODevice;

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
// links, kept whether the system keeps it or not; Windows has no such folders.
std::string ForeignLinkRefusal(const std::string& name);

// Whether the name holds a regular file, and whether it holds a folder (links followed).
bool IsRegularFileName(const std::string& fileName);
bool IsFolderName(const std::string& fileName);

// 0 when files may be made in the folder; otherwise errno's reason why not.
int FolderWriteError(const std::string& folder);

// Creates a new file (one that is not there yet) holding the bytes, written through to the disk.
// Returns the failure's code, after removing what it made; a default code when written.
std::error_code WriteNewFile(const std::string& fileName, const QByteArray& bytes);

// Puts the bytes into the open file and returns how many it wrote.
using TPutBytes = std::function<qint64(QIODevice&)>;

// Where replacing a file failed: making its temporary file beside it, or writing and putting it
// in place.
enum class TReplaceStep { Create, Write };

// Replaces (or creates) the file with what put writes into a new temporary file beside it, synced
// to the disk and then renamed over the name (over a symbolic link's target, the link kept). A
// write that puts fewer bytes than expected or fails leaves the old file as it was and no temporary
// behind. Returns the failing step and the system's code (a default code with Write when put
// stopped short without one).
struct TReplaceFailure {
    TReplaceStep Step = TReplaceStep::Write;
    std::error_code Code;
};
std::optional<TReplaceFailure> ReplaceWithNewFile(const std::string& fileName, qint64 expected,
                                                  const TPutBytes& put);

// A new empty folder with a name of its own ("<stem>-<letters>") beside others in parent.
std::filesystem::path MakeScratchFolder(const std::filesystem::path& parent,
                                        const std::string& stem, std::error_code& ec);

// A file name from a dialog or the shown name of a file, and back. On POSIX systems a QString
// holds the bytes as Qt decodes them, so a name that is not UTF-8 is only shown this way;
// the names the program keeps are never made from what it shows.
std::string NameOfQString(const QString& name);
QString QStringOfName(const std::string& name);
