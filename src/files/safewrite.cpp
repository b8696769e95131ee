#include "files/safewrite.h"

#include "core/errors.h"
#include "files/fileaccess.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The system's reason for the call that has just failed: errno as it left it, or, where the file
// layer found the fault itself and left errno alone, its own finding; empty when neither says.
std::string LastReason(const QFileDevice& file, int error) {
    if (error != 0)
        return FileFailureReason(error);
    if (QFileInfo(file.fileName()).isDir())
        return FileFailureReason(EISDIR);
    return {};
}

} // namespace

void WriteFileSafely(const std::string& fileName, const QByteArray& bytes,
                     const TWriteHook& write) {
    // Unbuffered, so that every byte has reached the file (or failed to) before the commit: a
    // buffered write of a small file would only happen inside the commit, which renames the
    // short temporary over the old file even when that write fails.
    // A device, a FIFO or a socket under that name is never replaced by a regular file (as
    // root, the system's own devices would be); a folder cannot be, and the creation says so.
    if (!ReplaceRefusal(fileName).empty() && !QFileInfo(QString::fromStdString(fileName)).isDir())
        throw EFCreateError(
            FormatMessage("Cannot create file %s: it is not a regular file", fileName),
            NotRegularFileReason());
    if (const std::string refusal = ForeignLinkRefusal(fileName); !refusal.empty())
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName), refusal);
    QSaveFile file(QString::fromStdString(fileName));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName),
                            LastReason(file, errno));
    errno = 0;
    const qint64 written = write ? write(file, bytes) : file.write(bytes);
    if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const int error = errno;
        file.cancelWriting();
        throw EWriteError(error != 0 ? FileFailureReason(error) : std::string());
    }
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        throw EWriteError(LastReason(file, error));
    }
}

std::string WithExtension(const std::string& chosen, const std::string& extension) {
    const auto slash = chosen.rfind('/');
    const std::string ownName = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    if (ownName.size() >= extension.size()) {
        bool same = true;
        const std::size_t start = ownName.size() - extension.size();
        for (std::size_t i = 0; i < extension.size(); ++i) {
            const char c = ownName[start + i];
            const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            same = same && lower == extension[i];
        }
        if (same)
            return chosen;
    }
    return chosen + extension;
}
