#include "ui/saveas.h"

#include "core/errors.h"
#include "files/fileaccess.h"
#include "files/safewrite.h"
#include "ui/apptitle.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFileInfo>

// Why a file cannot be created there, in the student's words.
std::string CreateFailureReason(const std::string& name) {
    const QFileInfo file(QString::fromStdString(name));
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return "папки " + folder.absoluteFilePath().toStdString() + " нет";
    if (!folder.isDir())
        return folder.absoluteFilePath().toStdString() + " не папка";
    if (const std::string refusal = ReplaceRefusal(name); !refusal.empty())
        return refusal;
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return "Доступ запрещён: папка или файл только для чтения";
    return "система не даёт создать файл";
}

const char* const WriteFailureReason = "не хватает места на диске или диск недоступен";

std::string SaveAs(const std::string& caption, const std::string& extension,
                   const std::string& offeredName,
                   const std::function<std::optional<QByteArray>()>& make) {
    TSaveRequest request;
    request.Filters = {{caption + " (*" + extension + ")", "*" + extension}};
    request.FileName = offeredName;
    const std::optional<TSaveAnswer> answer = Dialogs().ExecuteSave(request);
    if (!answer || answer->FileName.empty())
        return {};
    const std::string name = WithExtension(answer->FileName, extension);
    if (QFileInfo(QString::fromStdString(name)).isFile() &&
        !Dialogs().AskYesNo(ApplicationTitle(), "Файл " + name + " уже существует. Заменить его?"))
        return {};
    const std::optional<QByteArray> bytes = make();
    if (!bytes)
        return {};
    // The program's own saves speak Russian and give the reason; the file there before, if
    // any, stays as it was.
    try {
        WriteFileSafely(name, *bytes);
    } catch (const EFCreateError&) {
        throw Exception("Не удаётся создать файл " + name + ": " + CreateFailureReason(name) +
                        "; файл не сохранён");
    } catch (const EWriteError&) {
        throw Exception("Не удаётся записать файл " + name + ": " + WriteFailureReason +
                        "; файл не сохранён");
    }
    return name;
}
