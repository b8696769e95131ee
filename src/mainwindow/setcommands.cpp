#include "mainwindow/setcommands.h"

#include "analysis/userinput.h"
#include "core/filereasons.h"
#include "core/language.h"
#include "core/system.h"
#include "core/translate.h"
#include "files/dimensionset.h"
#include "files/fileaccess.h"
#include "mainwindow/extrashost.h"
#include "mainwindow/menucommand.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/recentsets.h"
#include "ui/resources.h"
#include "ui/saveas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("TSetCommands", text);
}

std::vector<TFileFilter> SetFilters() {
    return {{Text(QT_TRANSLATE_NOOP("TSetCommands", "Набор размеров (*.richag)")).toStdString(),
             "*.richag"}};
}

// An example's description in the run's language: the set's English one in an English run,
// when it has one; the Russian one otherwise.
QString Description(const TDimensionSet& set) {
    const bool english = RunLanguage().Code == "en" && !set.DescriptionEn.empty();
    return QString::fromStdString(english ? set.DescriptionEn : set.DescriptionRu);
}

// The menu title of an example: its description up to the first colon.
QString ExampleTitle(const TDimensionSet& set, const QString& fileName) {
    // "Variant 3: long rod" gives "Variant 3", and a description without a colon is taken whole.
    // An empty one, or one starting with a colon, gives an empty title, so the file name stands
    // in.
    const QString title = Description(set).section(':', 0, 0).trimmed();
    return title.isEmpty() ? fileName : title;
}

} // namespace

TSetCommands::TSetCommands(QObject* parent, IExtrasHost& host, TUserInput& input)
    : QObject(parent), host_(host), input_(input) {}

void TSetCommands::AddTo(QMenu& menu) {
    OpenSet = AddMenuCommand(
        menu, Text(QT_TRANSLATE_NOOP("TSetCommands", "&Открыть…")), "Ctrl+O",
        Text(QT_TRANSLATE_NOOP("TSetCommands",
                               "Заполнить поля окна из файла набора размеров (.richag)")),
        *this, [this] { OpenDimensionSet(); });
    SaveSet = AddMenuCommand(
        menu, Text(QT_TRANSLATE_NOOP("TSetCommands", "&Сохранить как…")), "Ctrl+Shift+S",
        Text(QT_TRANSLATE_NOOP("TSetCommands",
                               "Сохранить поля окна в файл набора размеров (.richag)")),
        *this, [this] { SaveDimensionSet(); });
    RecentSetsMenu = menu.addMenu(Text(QT_TRANSLATE_NOOP("TSetCommands", "&Недавние наборы")));
    RecentSetsMenu->setToolTipsVisible(true);
    ShowRecentSets();
    Examples = menu.addMenu(Text(QT_TRANSLATE_NOOP("TSetCommands", "&Примеры")));
    Examples->setToolTipsVisible(true);
    // The example sets are read when the menu that holds them is about to show, not at start:
    // the window shows sooner and the menu lists them all the same.
    connect(&menu, &QMenu::aboutToShow, this, [this] { AddExamples(); });
    connect(Examples, &QMenu::aboutToShow, this, [this] { AddExamples(); });
}

void TSetCommands::AddExamples() {
    if (examplesRead_)
        return;
    examplesRead_ = true;
    const QString examples = ExamplesDirectory();
    QDir folder(examples);
    const QStringList names = examples.isEmpty()
                                  ? QStringList()
                                  : folder.entryList({"*.richag"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::string path = folder.filePath(name).toStdString();
        try {
            const TDimensionSet set = ReadDimensionSetFile(path, host_.DecimalSeparator());
            QAction* example = Examples->addAction(ExampleTitle(set, name));
            example->setToolTip(Description(set));
            example->setStatusTip(Description(set));
            connect(example, &QAction::triggered, this,
                    [this, path] { Guarded([this, path] { OpenDimensionSet(path); }); });
        } catch (const Exception&) {
            // A damaged example is left out of the menu rather than stopping the program.
        }
    }
}

void TSetCommands::OpenDimensionSet() {
    const std::optional<std::string> file = Dialogs().ExecuteOpen(SetFilters());
    // No file chosen ends the command with nothing changed.
    if (file)
        OpenDimensionSet(*file);
}

void TSetCommands::OpenDimensionSet(const std::string& fileName) {
    // Read whole before anything changes: a bad file leaves every field as it was.
    const TDimensionSet set = ReadDimensionSetFile(fileName, host_.DecimalSeparator());
    for (int i = 0; i < RichagFieldCount; ++i)
        host_.SetFieldText(static_cast<TRichagField>(i), set.Fields[i]);
    host_.SetIntervalText(set.Interval);
    host_.SetClear(set.Clear);
    {
        const TUserInput::TBatch batch(input_);
        FollowFields(host_, input_);
        input_.SetUnit(set.Unit);
        input_.LoadGiven(set.Forces, set.ForcesTyped);
        input_.SetRpm(set.Rpm);
        input_.SetDelta(set.Delta);
        input_.SetDiscDiameter(set.DiscDiameter);
        input_.SetNoteTitle(set.Title);
        input_.SetAllowedError(set.AllowedError);
        input_.SetScales(set.Scales);
        input_.SetSynthesis(set.Synthesis);
    }
    RememberSet(fileName);
}

void TSetCommands::RememberSet(const std::string& fileName) {
    AddRecentSet(fileName);
    ShowRecentSets();
}

void TSetCommands::ShowRecentSets() {
    // The menu's commands are made once and filled here: an entry may fill the list anew from
    // its own command, which must not delete it.
    if (RecentSetsMenu->actions().isEmpty())
        for (int i = 0; i < RecentSetsMax; ++i) {
            QAction* action = RecentSetsMenu->addAction(QString());
            connect(action, &QAction::triggered, this, [this, action] {
                const std::string path = action->data().toByteArray().toStdString();
                Guarded([this, &path] { OpenRecentSet(path); });
            });
        }
    const std::vector<std::string> files = RecentSets();
    const QList<QAction*> actions = RecentSetsMenu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        const std::string name = std::size_t(i) < files.size() ? files[std::size_t(i)] : "";
        const QString path = QStringOfName(name);
        action->setVisible(!name.empty());
        action->setData(QByteArray::fromStdString(name));
        action->setText(
            QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace("&", "&&")));
        action->setToolTip(path);
        action->setStatusTip(path);
    }
    RecentSetsMenu->setEnabled(!files.empty());
}

void TSetCommands::OpenRecentSet(const std::string& fileName) {
    if (!IsRegularFileName(fileName)) {
        RemoveRecentSet(fileName);
        ShowRecentSets();
        // What stands under the name now is said: a folder, a FIFO or a device is no set.
        std::error_code ec;
        if (std::filesystem::exists(PathOfName(fileName), ec))
            throw Exception(FillText(
                Text(QT_TRANSLATE_NOOP("TSetCommands",
                                       "%1 — не набор размеров: %2; он убран из списка "
                                       "недавних"))
                    .toStdString(),
                {fileName,
                 IsFolderName(fileName)
                     ? FileFailureReason(EISDIR)
                     : NotRegularFileReason() + " (" +
                           Text(QT_TRANSLATE_NOOP("TSetCommands", "устройство, канал или сокет"))
                               .toStdString() +
                           ")"}));
        throw Exception(
            Text(QT_TRANSLATE_NOOP(
                     "TSetCommands",
                     "Файла набора размеров %1 больше нет (он удалён или перенесён); он "
                     "убран из списка недавних"))
                .arg(QStringOfName(fileName))
                .toStdString());
    }
    OpenDimensionSet(fileName);
}

void TSetCommands::SaveDimensionSet() {
    // The fields are checked first, each named by the caption the student sees.
    FollowFields(host_, input_);
    if (!input_.Dims())
        throw Exception(input_.Message());
    IntervalValue(host_);
    TDimensionSet set;
    set.Fields = FieldTexts(host_);
    set.Interval = host_.IntervalText();
    set.Clear = host_.Clear();
    set.Unit = input_.Unit();
    set.Forces = input_.KeptGiven();
    set.ForcesTyped = set.Forces ? input_.GivenTyped() : AllGivenTyped;
    set.Rpm = input_.Rpm();
    set.Delta = input_.Delta();
    set.DiscDiameter = input_.DiscDiameter();
    set.Title = input_.NoteTitle();
    // A field typed just now and not yet followed makes the design no longer the set's.
    FollowFields(host_, input_);
    set.Synthesis = input_.Synthesis();
    set.AllowedError = input_.AllowedError();
    set.Scales = input_.Scales();
    // Checked before the dialog opens: a field that is no number is named at once.
    const QByteArray bytes = FormatDimensionSet(set, host_.DecimalSeparator());
    const std::string saved =
        SaveAs(Text(QT_TRANSLATE_NOOP("TSetCommands", "Набор размеров")).toStdString(), ".richag",
               "variant.richag", [&bytes] { return bytes; });
    if (!saved.empty())
        RememberSet(saved);
}
