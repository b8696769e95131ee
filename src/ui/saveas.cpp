/*
 * Takes a save from the dialog to the disk: a name is asked for, completed with its extension and
 * confirmed, and then the bytes are made and written. A cancel at any of these stages returns an
 * empty name before the write begins. Create and write errors are turned into translated messages,
 * and the two reason functions supply their explanation.
 */
#include "ui/saveas.h"

#include "core/errors.h"
#include "core/translate.h"
#include "files/fileaccess.h"
#include "files/safewrite.h"
#include "ui/apptitle.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

std::string Text(const char* source) {
    return QCoreApplication::translate("SaveAs", source).toStdString();
}

} // namespace

// Why a file cannot be created there, in the student's words.
std::string CreateFailureReason(const std::string& name) {
    // Runs from the folder inwards, since each check relies on the one before: for "plots/a.png" a
    // missing "plots" is reported before its type or its permissions are looked at.
    const QFileInfo file(QString::fromStdString(name));
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return FillText(Text(QT_TRANSLATE_NOOP("SaveAs", "папки %1 нет")),
                        {folder.absoluteFilePath().toStdString()});
    if (!folder.isDir())
        return FillText(Text(QT_TRANSLATE_NOOP("SaveAs", "%1 не папка")),
                        {folder.absoluteFilePath().toStdString()});
    if (const std::string refusal = ReplaceRefusal(name); !refusal.empty())
        return refusal;
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return Text(
            QT_TRANSLATE_NOOP("SaveAs", "Доступ запрещён: папка или файл только для чтения"));
    // Reached when the checks above found nothing, so the text names no particular cause.
    return Text(QT_TRANSLATE_NOOP("SaveAs", "система не даёт создать файл"));
}

std::string WriteFailureReason() {
    return Text(QT_TRANSLATE_NOOP("SaveAs", "не хватает места на диске или диск недоступен"));
}

std::string SaveAs(const std::string& caption, const std::string& extension,
                   const std::string& offeredName,
                   const std::function<std::optional<QByteArray>()>& make) {
    TSaveRequest request;
    request.Filters = {{caption + " (*" + extension + ")", "*" + extension}};
    request.FileName = offeredName;
    const std::optional<TSaveAnswer> answer = Dialogs().ExecuteSave(request);
    if (!answer || answer->FileName.empty())
        return {};
    // The extension comes first, so that the replace question concerns the very name that will be
    // written.
    const std::string name = WithExtension(answer->FileName, extension);
    if (IsRegularFileName(name) &&
        !Dialogs().AskYesNo(
            ApplicationTitle(),
            FillText(Text(QT_TRANSLATE_NOOP("SaveAs", "Файл %1 уже существует. Заменить его?")),
                     {name})))
        return {};
    // Made only after the name is settled, so a cancelled dialog costs no drawing work, and before
    // the write, so an empty result leaves the disk untouched.
    const std::optional<QByteArray> bytes = make();
    if (!bytes)
        return {};
    // The program's own saves speak Russian and give the reason; the file there before, if
    // any, stays as it was.
    try {
        WriteFileSafely(name, *bytes);
    } catch (const EFCreateError&) {
        // The cause is looked up after the failure, from the state of the folder and file at that
        // moment.
        throw Exception(FillText(
            Text(QT_TRANSLATE_NOOP("SaveAs", "Не удаётся создать файл %1: %2; файл не сохранён")),
            {name, CreateFailureReason(name)}));
    } catch (const EWriteError&) {
        throw Exception(FillText(
            Text(QT_TRANSLATE_NOOP("SaveAs", "Не удаётся записать файл %1: %2; файл не сохранён")),
            {name, WriteFailureReason()}));
    }
    return name;
}
