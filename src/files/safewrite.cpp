#include "files/safewrite.h"

#include "core/errors.h"
#include "files/fileaccess.h"

#include <QFileInfo>
#include <QSaveFile>

void WriteFileSafely(const std::string& fileName, const QByteArray& bytes,
                     const TWriteHook& write) {
    // Unbuffered, so that every byte has reached the file (or failed to) before the commit: a
    // buffered write of a small file would only happen inside the commit, which renames the
    // short temporary over the old file even when that write fails.
    // A device, a FIFO or a socket under that name is never replaced by a regular file (as
    // root, the system's own devices would be); a folder cannot be, and the creation says so.
    if (!ReplaceRefusal(fileName).empty() && !QFileInfo(QString::fromStdString(fileName)).isDir())
        throw EFCreateError(
            FormatMessage("Cannot create file %s: it is not a regular file", fileName));
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName));
    const qint64 written = write ? write(file, bytes) : file.write(bytes);
    if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        throw EWriteError();
    }
    if (!file.commit())
        throw EWriteError();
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
