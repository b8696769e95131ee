#include "files/fileaccess.h"

#include "core/translate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TFileRead ReadRegularFile(const std::string& fileName, qint64 maxBytes) {
    TFileRead read;
    const auto fail = [&](const std::string& reason) {
        read.Failure =
            FillText(Translate("FileAccess", "Не удаётся открыть файл %1: %2"), {fileName, reason});
        return read;
    };
    // Opened without waiting (a FIFO with no writer would hold the open), then looked at
    // through the descriptor, so that what is read is what was checked.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all (ENXIO): it is named for what it is.
        struct stat info {};
        if (::stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode) &&
            !S_ISDIR(info.st_mode))
            return fail(NotRegularFileReason());
        return fail(FileFailureReason(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(NotRegularFileReason());
    }
    if (info.st_size > maxBytes) {
        read.Head.resize(FileHeadBytes);
        const ssize_t got = ::read(fd, read.Head.data(), std::size_t(FileHeadBytes));
        read.Head.resize(got > 0 ? qsizetype(got) : 0);
        ::close(fd);
        read.TooLarge = true;
        return read;
    }
    read.Bytes.resize(qsizetype(info.st_size));
    qsizetype at = 0;
    while (true) {
        if (at == read.Bytes.size())
            read.Bytes.resize(at + 4096); // a file that grew while read
        const ssize_t got = ::read(fd, read.Bytes.data() + at, std::size_t(read.Bytes.size() - at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            read.Bytes.clear();
            return fail(FileFailureReason(error));
        }
        if (got == 0)
            break;
        at += got;
        if (at > maxBytes) {
            ::close(fd);
            read.Head = read.Bytes.left(FileHeadBytes);
            read.Bytes.clear();
            read.TooLarge = true;
            return read;
        }
    }
    ::close(fd);
    read.Bytes.resize(at);
    return read;
}

std::string ReplaceRefusal(const std::string& fileName) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0)
        return {}; // nothing there (or nothing reachable: creating it will tell why)
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return FileFailureReason(EISDIR);
    return FillText(
        Translate("FileAccess", "%1 (устройство, канал или сокет), его нельзя заменить файлом"),
        {NotRegularFileReason()});
}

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

std::error_code WriteNewFile(const std::string& fileName, const QByteArray& bytes) {
    const auto lastError = [] { return std::error_code(errno, std::generic_category()); };
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return lastError();
    std::error_code failure;
    for (qsizetype at = 0; at < bytes.size() && !failure;) {
        const ssize_t put = ::write(fd, bytes.data() + at, std::size_t(bytes.size() - at));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            failure = put < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
        else
            at += put;
    }
    if (!failure && ::fsync(fd) != 0)
        failure = lastError();
    if (::close(fd) != 0 && !failure)
        failure = lastError();
    if (failure)
        ::unlink(fileName.c_str());
    return failure;
}
