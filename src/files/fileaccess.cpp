#include "files/fileaccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr const char* NotRegular = "это не обычный файл";

struct TReason {
    std::errc Code;
    const char* Text;
};

constexpr TReason Reasons[] = {
    {std::errc::no_space_on_device, "нет места на диске"},
    {std::errc::file_too_large, "файл слишком велик для диска"},
    {std::errc::permission_denied, "доступ запрещён"},
    {std::errc::operation_not_permitted, "доступ запрещён"},
    {std::errc::read_only_file_system, "диск только для чтения"},
    {std::errc::no_such_file_or_directory, "такого файла или папки нет"},
    {std::errc::not_a_directory, "часть пути не папка"},
    {std::errc::is_a_directory, "это папка"},
    {std::errc::filename_too_long, "слишком длинное имя"},
    {std::errc::too_many_symbolic_link_levels, "петля символических ссылок"},
    {std::errc::file_exists, "такой файл уже есть"},
    {std::errc::directory_not_empty, "папка не пуста"},
    {std::errc::io_error, "ошибка ввода-вывода диска"},
    {std::errc::cross_device_link, "папки на разных дисках"},
    {std::errc::too_many_files_open, "открыто слишком много файлов"},
};

} // namespace

std::string FileFailureReason(const std::error_code& error) {
    for (const TReason& reason : Reasons)
        if (error == reason.Code)
            return reason.Text;
    return "ошибка системы " + std::to_string(error.value());
}

TFileRead ReadRegularFile(const std::string& fileName, qint64 maxBytes) {
    TFileRead read;
    const auto fail = [&](const std::string& reason) {
        read.Failure = "Не удаётся открыть файл " + fileName + ": " + reason;
        return read;
    };
    // Opened without waiting (a FIFO with no writer would hold the open), then looked at
    // through the descriptor, so that what is read is what was checked.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(FileFailureReason(std::error_code(errno, std::generic_category())));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(NotRegular);
    }
    if (info.st_size > maxBytes) {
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
            return fail(FileFailureReason(std::error_code(error, std::generic_category())));
        }
        if (got == 0)
            break;
        at += got;
        if (at > maxBytes) {
            ::close(fd);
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
        return "это папка";
    return std::string(NotRegular) + " (устройство, канал или сокет), его нельзя заменить файлом";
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
