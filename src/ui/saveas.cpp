#include "ui/saveas.h"

#include "files/safewrite.h"
#include "ui/apptitle.h"
#include "ui/dialogs.h"

#include <QFileInfo>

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
    WriteFileSafely(name, *bytes);
    return name;
}
