// The system's reasons for a failed read or write, each produced for real where the machine
// allows (a missing file, a folder in the way, a FIFO, a folder without rights, /dev/full, a file
// size limit, a symbolic link loop, a name of 300 letters), as the program's own reads and writes
// report them: in Russian without a translation, in English with the sheets' catalog.
#include "core/errors.h"
#include "core/filereasons.h"
#include "core/system.h"
#include "files/fileaccess.h"
#include "files/safewrite.h"

#include "englishsheets.h"
#include "filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <functional>
#include <string>

namespace {

// The reason after the last ": " of a message that ends with one.
std::string ReasonOf(const std::string& message) {
    const auto colon = message.rfind(": ");
    return colon == std::string::npos ? "(no reason in: " + message + ")"
                                      : message.substr(colon + 2);
}

std::string ReadFailure(const std::string& path) {
    const TFileRead read = ReadRegularFile(path, 1 << 20);
    return read.Failure.empty() ? "(read)" : ReasonOf(read.Failure);
}

std::string CreateFailure(const std::string& path) {
    try {
        WriteFileSafely(path, "bytes");
    } catch (const EFCreateError& e) {
        return e.Reason();
    } catch (const EWriteError& e) {
        return "(write error: " + e.Reason() + ")";
    }
    return "(written)";
}

struct TReasonCase {
    const char* Name;
    // The reason the program gives, made in the scratch folder.
    std::function<std::string(const std::string& dir)> Make;
    const char* Russian;
    const char* English;
};

void PrintTo(const TReasonCase& c, std::ostream* out) {
    *out << c.Name;
}

const TReasonCase ReasonCases[] = {
    {"read_missing_file", [](const std::string& dir) { return ReadFailure(dir + "/missing"); },
     "такого файла или папки нет", "no such file or folder"},
    {"write_into_missing_folder",
     [](const std::string& dir) { return CreateFailure(dir + "/none/file.txt"); },
     "такого файла или папки нет", "no such file or folder"},
    {"write_over_folder",
     [](const std::string& dir) {
         QDir(QString::fromStdString(dir)).mkdir("folder");
         return CreateFailure(dir + "/folder");
     },
     "это папка", "it is a folder"},
#ifdef _WIN32
    // A file another program holds open without sharing it: Windows refuses it to any other.
    {"read_file_held_without_sharing",
     [](const std::string& dir) {
         const std::wstring held = WideOfUtf8(dir + "/held");
         const HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
         if (handle == INVALID_HANDLE_VALUE)
             return std::string("(not held)");
         const std::string reason = ReadFailure(dir + "/held");
         CloseHandle(handle);
         return reason;
     },
     "доступ запрещён", "permission denied"},
    {"write_over_file_held_without_sharing",
     [](const std::string& dir) {
         const std::wstring held = WideOfUtf8(dir + "/held");
         const HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
         if (handle == INVALID_HANDLE_VALUE)
             return std::string("(not held)");
         std::string reason = "(written)";
         try {
             WriteFileSafely(dir + "/held", "bytes");
         } catch (const EFCreateError& e) {
             reason = e.Reason();
         } catch (const EWriteError& e) {
             reason = e.Reason();
         }
         CloseHandle(handle);
         return reason;
     },
     "доступ запрещён", "permission denied"},
#else // Windows keeps no FIFO in a folder, no folder mode, no full device, no size limit
    {"read_fifo",
     [](const std::string& dir) {
         ::mkfifo((dir + "/fifo").c_str(), 0600);
         return ReadFailure(dir + "/fifo");
     },
     "это не обычный файл", "it is not a regular file"},
    {"write_over_fifo",
     [](const std::string& dir) {
         ::mkfifo((dir + "/fifo").c_str(), 0600);
         return CreateFailure(dir + "/fifo");
     },
     "это не обычный файл", "it is not a regular file"},
    {"read_in_folder_without_rights",
     [](const std::string& dir) {
         const std::string closed = dir + "/closed";
         ::mkdir(closed.c_str(), 0700);
         QFile(QString::fromStdString(closed + "/file")).open(QIODevice::WriteOnly);
         ::chmod(closed.c_str(), 0);
         // Root reads any folder: the read is made by a child that has left root's rights.
         const TChildResult child = RunWithoutRoot([&](std::string& report) {
             report = ReadFailure(closed + "/file");
             return 0;
         });
         ::chmod(closed.c_str(), 0700);
         return child.Report;
     },
     "доступ запрещён", "permission denied"},
    {"disk_full",
     [](const std::string&) {
         const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
         if (fd < 0)
             return std::string("(no /dev/full)");
         const bool failed = ::write(fd, "x", 1) < 0;
         const int error = errno;
         ::close(fd);
         return failed ? FileFailureReason(error) : std::string("(written)");
     },
     "нет места на диске", "no space left on the disk"},
    {"file_too_large",
     [](const std::string& dir) {
         const TChildResult child = RunWithFileSizeLimit(100, [&](std::string& report) {
             try {
                 WriteFileSafely(dir + "/large", QByteArray(1000, 'x'));
                 report = "(written)";
             } catch (const EWriteError& e) {
                 report = e.Reason();
             }
             return 0;
         });
         return child.Report;
     },
     "файл слишком велик для диска", "the file is too large for the disk"},
    // A link on Windows needs a right a student's account does not have.
    {"symbolic_link_loop",
     [](const std::string& dir) {
         ::symlink("loop-b", (dir + "/loop-a").c_str());
         ::symlink("loop-a", (dir + "/loop-b").c_str());
         return ReadFailure(dir + "/loop-a");
     },
     "петля символических ссылок", "too many symbolic links (a loop)"},
#endif
#ifndef _WIN32 // Windows says a name too long is a path not found
    {"name_too_long",
     [](const std::string& dir) { return ReadFailure(dir + "/" + std::string(300, 'a')); },
     "слишком длинное имя", "the name is too long"},
#endif
    // A read-only file system cannot be made without mounting one: the system's code itself.
    {"read_only_disk", [](const std::string&) { return FileFailureReason(EROFS); },
     "диск только для чтения", "the disk is read-only"},
#ifdef _WIN32 // the C library's number of the code
    {"code_not_in_table", [](const std::string&) { return FileFailureReason(EPROTO); },
     "ошибка системы 134", "system error 134"},
#else
    {"code_not_in_table", [](const std::string&) { return FileFailureReason(EPROTO); },
     "ошибка системы 71", "system error 71"},
#endif
};

class FileReasons : public ::testing::TestWithParam<TReasonCase> {};

TEST_P(FileReasons, RussianWithoutTranslationEnglishWithIt) {
    const TReasonCase& c = GetParam();
    {
        const QTemporaryDir dir;
        EXPECT_EQ(c.Make(dir.path().toStdString()), c.Russian);
    }
    const TEnglishSheets english;
    const QTemporaryDir dir;
    EXPECT_EQ(c.Make(dir.path().toStdString()), c.English);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReasons, ::testing::ValuesIn(ReasonCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The whole message of a failed read, in each language.
TEST(FileReasons, ReadFailureSentence) {
    const QTemporaryDir dir;
    const std::string path = dir.filePath("missing").toStdString();
    EXPECT_EQ(ReadRegularFile(path, 100).Failure,
              "Не удаётся открыть файл " + path + ": такого файла или папки нет");
    const TEnglishSheets english;
    EXPECT_EQ(ReadRegularFile(path, 100).Failure,
              "Cannot open file " + path + ": no such file or folder");
}

// The platform's own messages of the safe write stay as they are in every language.
TEST(FileReasons, PlatformMessagesKept) {
    const TEnglishSheets english;
    const QTemporaryDir dir;
    const std::string path = dir.filePath("none/file.txt").toStdString();
    try {
        WriteFileSafely(path, "bytes");
        ADD_FAILURE() << "written";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + path);
    }
}

} // namespace
