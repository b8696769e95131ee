#include "files/fileaccess.h"

#include "core/system.h"
#include "core/translate.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <set>

#ifdef _WIN32
#include <windows.h>

#include <io.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// The system's calls on a file name, each one way on POSIX systems and another on Windows.
#ifdef _WIN32
using TStat = struct _stat64;
constexpr int kReadFlags = _O_RDONLY | _O_BINARY | _O_NOINHERIT;
// A folder is never opened as a file there: the open is refused as if access were denied.
constexpr bool kFoldersOpenForReading = false;
constexpr int kCreateFlags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT;
int OpenName(const std::string& name, int flags) {
    return ::_wopen(WideOfUtf8(name).c_str(), flags, _S_IREAD | _S_IWRITE);
}
int StatName(const std::string& name, TStat& info) {
    return ::_wstat64(WideOfUtf8(name).c_str(), &info);
}
int StatOpen(int fd, TStat& info) {
    return ::_fstat64(fd, &info);
}
int ReadSome(int fd, char* to, std::size_t size) {
    return ::_read(fd, to, unsigned(std::min<std::size_t>(size, 1u << 30)));
}
int WriteSome(int fd, const char* from, std::size_t size) {
    return ::_write(fd, from, unsigned(std::min<std::size_t>(size, 1u << 30)));
}
int SyncOpen(int fd) {
    return ::_commit(fd);
}
int CloseOpen(int fd) {
    return ::_close(fd);
}
void RemoveName(const std::string& name) {
    ::_wunlink(WideOfUtf8(name).c_str());
}
bool IsRegular(const TStat& info) {
    return (info.st_mode & _S_IFMT) == _S_IFREG;
}
bool IsFolder(const TStat& info) {
    return (info.st_mode & _S_IFMT) == _S_IFDIR;
}
// errno for the few Windows failures a rename can meet; other codes read as an input/output
// error.
int ErrnoOfWindowsError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}
int RenameOver(const std::string& from, const std::string& to) {
    if (MoveFileExW(WideOfUtf8(from).c_str(), WideOfUtf8(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = ErrnoOfWindowsError(GetLastError());
    return -1;
}
void KeepMode(int, const TStat&) {}
// An open file cannot be removed there, so a temporary being written needs no hold of its own.
void HoldOpen(int) {}
// A temporary of an ended run: a regular file that has not changed for a minute (one being
// written is open, and the removal then fails).
void RemoveIfLeft(const std::string& name, std::time_t now) {
    if (TStat info{}; StatName(name, info) == 0 && IsRegular(info) && now - info.st_mtime > 60)
        RemoveName(name);
}
#else
using TStat = struct stat;
// Opened without waiting (a FIFO with no writer would hold the open).
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
// A folder opens for reading; one that does not is closed to the user.
constexpr bool kFoldersOpenForReading = true;
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
int OpenName(const std::string& name, int flags) {
    return ::open(name.c_str(), flags, 0666);
}
int StatName(const std::string& name, TStat& info) {
    return ::stat(name.c_str(), &info);
}
int StatOpen(int fd, TStat& info) {
    return ::fstat(fd, &info);
}
ssize_t ReadSome(int fd, char* to, std::size_t size) {
    return ::read(fd, to, size);
}
ssize_t WriteSome(int fd, const char* from, std::size_t size) {
    return ::write(fd, from, size);
}
int SyncOpen(int fd) {
    return ::fsync(fd);
}
int CloseOpen(int fd) {
    return ::close(fd);
}
void RemoveName(const std::string& name) {
    ::unlink(name.c_str());
}
bool IsRegular(const TStat& info) {
    return S_ISREG(info.st_mode);
}
bool IsFolder(const TStat& info) {
    return S_ISDIR(info.st_mode);
}
int RenameOver(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}
// A replaced file keeps the permissions it had.
void KeepMode(int fd, const TStat& old) {
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        // the new file keeps the usual permissions
    }
}
// A temporary is held while it is written, so that another run never takes it for one left.
void HoldOpen(int fd) {
    if (::flock(fd, LOCK_EX) != 0) {
        // unheld, it is still safe for a minute after its last change
    }
}
// A temporary of an ended run: the user's own regular file, held by nobody, unchanged for a
// minute, and still the file of that name when it goes.
void RemoveIfLeft(const std::string& name, std::time_t now) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat open {
    }, named{};
    if (::fstat(fd, &open) == 0 && S_ISREG(open.st_mode) && open.st_uid == ::geteuid() &&
        now - open.st_mtime > 60 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(name.c_str(), &named) == 0 && named.st_ino == open.st_ino &&
        named.st_dev == open.st_dev)
        ::unlink(name.c_str());
    ::close(fd);
}
#endif

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// Six letters that make a temporary name of its own.
std::string RandomLetters() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string letters;
    for (int i = 0; i < 6; ++i)
        letters += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    return letters;
}

} // namespace

TFileRead ReadRegularFile(const std::string& fileName, qint64 maxBytes) {
    TFileRead read;
    const auto fail = [&](const std::string& reason) {
        read.Failure =
            FillText(Translate("FileAccess", "Не удаётся открыть файл %1: %2"), {fileName, reason});
        return read;
    };
    // Looked at through the descriptor, so that what is read is what was checked.
    const int fd = OpenName(fileName, kReadFlags);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all (ENXIO), nor a folder on Windows: it is named for
        // what it is.
        TStat info{};
        if (StatName(fileName, info) == 0 && !IsRegular(info) &&
            (!IsFolder(info) || !kFoldersOpenForReading))
            return fail(NotRegularFileReason());
        return fail(FileFailureReason(error));
    }
    TStat info{};
    if (StatOpen(fd, info) != 0 || !IsRegular(info)) {
        CloseOpen(fd);
        return fail(NotRegularFileReason());
    }
    if (info.st_size > maxBytes) {
        read.Head.resize(FileHeadBytes);
        const auto got = ReadSome(fd, read.Head.data(), std::size_t(FileHeadBytes));
        read.Head.resize(got > 0 ? qsizetype(got) : 0);
        CloseOpen(fd);
        read.TooLarge = true;
        return read;
    }
    read.Bytes.resize(qsizetype(info.st_size));
    qsizetype at = 0;
    while (true) {
        if (at == read.Bytes.size())
            read.Bytes.resize(at + 4096); // a file that grew while read
        const auto got = ReadSome(fd, read.Bytes.data() + at, std::size_t(read.Bytes.size() - at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            CloseOpen(fd);
            read.Bytes.clear();
            return fail(FileFailureReason(error));
        }
        if (got == 0)
            break;
        at += got;
        if (at > maxBytes) {
            CloseOpen(fd);
            read.Head = read.Bytes.left(FileHeadBytes);
            read.Bytes.clear();
            read.TooLarge = true;
            return read;
        }
    }
    CloseOpen(fd);
    read.Bytes.resize(at);
    return read;
}

std::string ReplaceRefusal(const std::string& fileName) {
    TStat info{};
    if (StatName(fileName, info) != 0)
        return {}; // nothing there (or nothing reachable: creating it will tell why)
    if (IsRegular(info))
        return {};
    if (IsFolder(info))
        return FileFailureReason(EISDIR);
    return FillText(
        Translate("FileAccess", "%1 (устройство, канал или сокет), его нельзя заменить файлом"),
        {NotRegularFileReason()});
}

#ifdef _WIN32
std::string ForeignLinkRefusal(const std::string&) {
    return {};
}
#else
std::string ForeignLinkRefusal(const std::string& name) {
    struct stat link {};
    if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return {};
    std::string folder = name;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const auto slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0)
        return {};
    const bool everyonesFolder = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    if (!everyonesFolder || link.st_uid == 0 || link.st_uid == ::geteuid())
        return {};
    return Translate(
        "FileAccess",
        "это символическая ссылка другого пользователя в общей папке, по ней не пишется");
}
#endif

bool IsRegularFileName(const std::string& fileName) {
    TStat info{};
    return !fileName.empty() && StatName(fileName, info) == 0 && IsRegular(info);
}

bool IsFolderName(const std::string& fileName) {
    TStat info{};
    return !fileName.empty() && StatName(fileName, info) == 0 && IsFolder(info);
}

int FolderWriteError(const std::string& folder) {
#ifdef _WIN32
    return ::_waccess(WideOfUtf8(folder).c_str(), 2) == 0 ? 0 : errno;
#else
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
#endif
}

std::error_code WriteNewFile(const std::string& fileName, const QByteArray& bytes) {
    const int fd = OpenName(fileName, kCreateFlags);
    if (fd < 0)
        return LastError();
    std::error_code failure;
    for (qsizetype at = 0; at < bytes.size() && !failure;) {
        const auto put = WriteSome(fd, bytes.data() + at, std::size_t(bytes.size() - at));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            failure = put < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
        else
            at += put;
    }
    if (!failure && SyncOpen(fd) != 0)
        failure = LastError();
    if (CloseOpen(fd) != 0 && !failure)
        failure = LastError();
    if (failure)
        RemoveName(fileName);
    return failure;
}

namespace {

// The name a write under fileName replaces: a symbolic link's target (followed to the end, even
// when it names nothing yet), so that the link stays and what it points at is written; the name
// itself otherwise.
std::string WrittenName(const std::string& fileName) {
    std::filesystem::path name = PathOfName(fileName);
    for (int level = 0; level < 40; ++level) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(name, ec)))
            break;
        const std::filesystem::path target = std::filesystem::read_symlink(name, ec);
        if (ec)
            break;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return NameOfPath(name);
}

constexpr char kTemporaryPrefix[] = ".richag-";

// ".richag-" and six letters or digits: the name a replacing write gives its temporary.
bool IsTemporaryName(const std::string& name) {
    const std::size_t prefix = sizeof kTemporaryPrefix - 1;
    if (name.size() != prefix + 6 || name.compare(0, prefix, kTemporaryPrefix) != 0)
        return false;
    for (std::size_t i = prefix; i < name.size(); ++i)
        if (!std::isalnum((unsigned char)name[i]))
            return false;
    return true;
}

// The temporaries a run killed between its write and its rename left in the folder go, once a
// run, at the first file it replaces there.
void RemoveLeftTemporaries(const std::string& folder) {
    static std::set<std::string> cleaned;
    if (!cleaned.insert(folder).second)
        return;
    const std::time_t now = std::time(nullptr);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PathOfName(folder.empty() ? "." : folder), ec), end;
         !ec && it != end; it.increment(ec))
        if (const std::string name = NameOfPath(it->path().filename()); IsTemporaryName(name))
            RemoveIfLeft(folder + name, now);
}

} // namespace

std::optional<TReplaceFailure> ReplaceWithNewFile(const std::string& linkOrFileName,
                                                  qint64 expected, const TPutBytes& put) {
    const std::string fileName = WrittenName(linkOrFileName);
    // The temporary has a short name of its own in the same folder: the name it replaces may be
    // one the folder cannot hold, which the rename then says.
#ifdef _WIN32
    const auto slash = fileName.find_last_of("/\\");
#else
    const auto slash = fileName.rfind('/');
#endif
    const std::string folder = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    RemoveLeftTemporaries(folder);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + kTemporaryPrefix + RandomLetters();
        errno = 0;
        fd = OpenName(temporary, kCreateFlags);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return TReplaceFailure{TReplaceStep::Create, LastError()};
    HoldOpen(fd);
    if (TStat old{}; StatName(fileName, old) == 0 && IsRegular(old))
        KeepMode(fd, old);
    const auto fail = [&](std::error_code code) {
        CloseOpen(fd);
        RemoveName(temporary);
        return TReplaceFailure{TReplaceStep::Write, code};
    };
    {
        // Unbuffered, so that every byte has reached the file (or failed to) before the sync.
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::DontCloseHandle))
            return fail(LastError());
        errno = 0;
        const qint64 written = put(file);
        if (written != expected || file.error() != QFileDevice::NoError)
            return fail(errno != 0 ? LastError() : std::error_code());
    }
    if (SyncOpen(fd) != 0)
        return fail(LastError());
    if (CloseOpen(fd) != 0) {
        const std::error_code code = LastError();
        RemoveName(temporary);
        return TReplaceFailure{TReplaceStep::Write, code};
    }
    if (RenameOver(temporary, fileName) != 0) {
        const std::error_code code = LastError();
        RemoveName(temporary);
        return TReplaceFailure{TReplaceStep::Write, code};
    }
    return std::nullopt;
}

std::filesystem::path MakeScratchFolder(const std::filesystem::path& parent,
                                        const std::string& stem, std::error_code& ec) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = parent / PathOfName(stem + "-" + RandomLetters());
        if (std::filesystem::create_directory(folder, ec)) {
            // Only its maker reads what is put there before it is moved into place.
            std::error_code ignored;
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ignored);
            return folder;
        }
        if (ec)
            return {};
    }
    ec = std::make_error_code(std::errc::file_exists);
    return {};
}

#ifdef _WIN32
std::string NameOfQString(const QString& name) {
    return name.toStdString();
}

QString QStringOfName(const std::string& name) {
    return QString::fromStdString(name);
}
#else
std::string NameOfQString(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString QStringOfName(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}
#endif
