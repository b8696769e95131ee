#include "ui/settingsfile.h"

#include "core/translate.h"
#include "files/fileaccess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The settings the program keeps are a few lines; a file far larger is not its own.
constexpr qint64 SettingsLimit = 1 << 20;

// Why the file may not be read; empty when it may (or is not there).
std::string Refusal(const QString& path) {
    const TFileRead read = ReadRegularFile(path.toStdString(), SettingsLimit);
    if (read.TooLarge)
        return FillText(Translate("SettingsFile", "он больше %1 байт"),
                        {std::to_string(SettingsLimit)});
    if (!read.Failure.empty()) {
        const QFileInfo file(path);
        if (file.exists() && !file.isFile())
            return NotRegularFileReason();
        return file.exists() || file.isSymLink() ? read.Failure : std::string();
    }
    // The program keeps texts and lists of texts; a serialized value (@Variant, @ByteArray and
    // the like beyond those) would be decoded by Qt, sizes and all, before the program sees it.
    for (const char* kind :
         {"@Variant(", "@ByteArray(", "@DateTime(", "@Size(", "@Rect(", "@Point("})
        if (read.Bytes.contains(kind))
            return FillText(
                Translate("SettingsFile", "в нём значение %1, какого программа не пишет"),
                {std::string(kind) + ")"});
    return {};
}

} // namespace

QString& RefusedFile() {
    static QString file;
    return file;
}

void GuardSettingsFile() {
    const QString name =
        QCoreApplication::organizationName() + "/" + QCoreApplication::applicationName() + ".conf";
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = folder + "/" + name;
        if (Refusal(path).empty())
            continue;
        RefusedFile() = path;
        // Kept for the whole run, the settings' own empty place, and removed when the run ends.
        static QTemporaryDir empty;
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(QSettings::NativeFormat, scope, empty.path());
        return;
    }
}

std::string SettingsFileRefusal() {
    if (RefusedFile().isEmpty())
        return {};
    return FillText(Translate("SettingsFile", "Файл настроек %1 не прочитан: %2; программа "
                                              "работает без сохранённых настроек и не "
                                              "записывает их."),
                    {RefusedFile().toStdString(), Refusal(RefusedFile())});
}
