// The table of the system's reasons, marked for translation in the context "FileReasons".
#include "core/filereasons.h"

#include "core/translate.h"

namespace {

struct TReason {
    std::errc Code;
    const char* Text;
};

// Texts are kept untranslated and go through Translate at each lookup. The search takes the first
// match, so a second row for the same code would never be reached.
constexpr TReason Reasons[] = {
    {std::errc::no_space_on_device, MarkText("FileReasons", "нет места на диске")},
    {std::errc::file_too_large, MarkText("FileReasons", "файл слишком велик для диска")},
    {std::errc::permission_denied, MarkText("FileReasons", "доступ запрещён")},
    {std::errc::operation_not_permitted, MarkText("FileReasons", "доступ запрещён")},
    {std::errc::read_only_file_system, MarkText("FileReasons", "диск только для чтения")},
    {std::errc::no_such_file_or_directory, MarkText("FileReasons", "такого файла или папки нет")},
    {std::errc::not_a_directory, MarkText("FileReasons", "часть пути не папка")},
    {std::errc::is_a_directory, MarkText("FileReasons", "это папка")},
    {std::errc::filename_too_long, MarkText("FileReasons", "слишком длинное имя")},
    {std::errc::too_many_symbolic_link_levels,
     MarkText("FileReasons", "петля символических ссылок")},
    {std::errc::file_exists, MarkText("FileReasons", "такой файл уже есть")},
    {std::errc::directory_not_empty, MarkText("FileReasons", "папка не пуста")},
    {std::errc::io_error, MarkText("FileReasons", "ошибка ввода-вывода диска")},
    {std::errc::cross_device_link, MarkText("FileReasons", "папки на разных дисках")},
    {std::errc::too_many_files_open, MarkText("FileReasons", "открыто слишком много файлов")},
};

} // namespace

std::string FileFailureReason(const std::error_code& error) {
    // Comparing an error_code with std::errc tests equivalence, not equal numbers, so a
    // system-category code matches the same row as its generic counterpart.
    for (const TReason& reason : Reasons)
        if (error == reason.Code)
            return Translate("FileReasons", reason.Text);
    // The number is filled in after translation, so the text looked up stays constant. A zero code
    // matches no row either and reads "ошибка системы 0".
    return FillText(Translate("FileReasons", "ошибка системы %1"), {std::to_string(error.value())});
}

std::string FileFailureReason(int errnoValue) {
    // The generic category numbers its codes as errno does, which is what lets the table match
    // them. The caller must pass errno before another call overwrites it.
    return FileFailureReason(std::error_code(errnoValue, std::generic_category()));
}

std::string NotRegularFileReason() {
    return Translate("FileReasons", "это не обычный файл");
}
