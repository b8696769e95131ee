/*
 * Saves bytes under a file name and settles what that name should be. Saving first turns away
 * names that must not be replaced, then hands the bytes to the replacing helper and turns its
 * failure into an exception whose type depends on the step that failed. The extension helper is
 * independent of this and works on the text of the name alone.
 */
#include "files/safewrite.h"

#include "core/errors.h"
#include "files/fileaccess.h"

#include <cerrno>

void WriteFileSafely(const std::string& fileName, const QByteArray& bytes,
                     const TWriteHook& write) {
    // A device, a FIFO or a socket under that name is never replaced by a regular file (as
    // root, the system's own devices would be); a folder cannot be, and the creation says so.
    if (IsFolderName(fileName))
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName),
                            FileFailureReason(EISDIR));
    if (!ReplaceRefusal(fileName).empty())
        throw EFCreateError(
            FormatMessage("Cannot create file %s: it is not a regular file", fileName),
            NotRegularFileReason());
    if (const std::string refusal = ForeignLinkRefusal(fileName); !refusal.empty())
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName), refusal);
    const auto failure = ReplaceWithNewFile(fileName, bytes.size(), [&](QIODevice& file) {
        return write ? write(file, bytes) : file.write(bytes);
    });
    if (!failure)
        return;
    // A code of 0 means the system gave no reason, so the text stays empty.
    const std::string reason = failure->Code ? FileFailureReason(failure->Code) : std::string();
    if (failure->Step == TReplaceStep::Create)
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName), reason);
    throw EWriteError(reason);
}

std::string WithExtension(const std::string& chosen, const std::string& extension) {
#ifdef _WIN32
    const auto slash = chosen.find_last_of("/\\");
#else
    const auto slash = chosen.rfind('/');
#endif
    const std::string ownName = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    // A name shorter than the extension skips the comparison, which also keeps the unsigned
    // subtraction below from wrapping.
    if (ownName.size() >= extension.size()) {
        bool same = true;
        const std::size_t start = ownName.size() - extension.size();
        for (std::size_t i = 0; i < extension.size(); ++i) {
            // Only the name's letters are lowered, so `extension` must come in lower case:
            // "plot.PNG" with ".png" compares from index 4 and is returned unchanged.
            const char c = ownName[start + i];
            const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            same = same && lower == extension[i];
        }
        if (same)
            return chosen;
    }
    return chosen + extension;
}
