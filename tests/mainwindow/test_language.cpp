// The run's language: Qt's own texts follow it, the program's translations are built in, the
// windows show numbers with its decimal sign, the choice at start (--lang, the settings, Russian)
// through the built program, and the menu "Язык / Language" in the real window.
#include "cyrillic.h"
#include "mainwindow/Unit1.h"

#include "core/convert.h"
#include "core/system.h"
#include "core/translate.h"
#include "files/translations.h"
#include "guitest.h"
#include "ui/language.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

const TLanguage& Russian = *FindLanguage("ru");
const TLanguage& English = *FindLanguage("en");

// Each test leaves the run in the source language and the settings as it found them.
class LanguageTest : public ::testing::Test {
protected:
    LanguageTest() { QSettings().remove("language"); }
    ~LanguageTest() override {
        UseWindowLanguage(SourceLanguage());
        QSettings().remove("language");
    }
};

} // namespace

TEST_F(LanguageTest, TheTableHasRussianFirstAndFindsEachCode) {
    EXPECT_EQ(&SourceLanguage(), &Languages[0]);
    EXPECT_EQ(SourceLanguage().Code, "ru");
    for (const TLanguage& language : Languages)
        EXPECT_EQ(FindLanguage(language.Code), &language);
    EXPECT_EQ(FindLanguage("de"), nullptr);
    EXPECT_EQ(FindLanguage(""), nullptr);
    EXPECT_EQ(FindLanguage("EN"), nullptr);
    EXPECT_EQ(LanguageCodes(), "ru, en");
}

// Qt's own texts (the boxes' buttons) speak the run's language, whatever the user's locale.
TEST_F(LanguageTest, QtOwnTextsFollowTheRunsLanguage) {
    struct TCase {
        const TLanguage* Language;
        QLocale Locale;
        const char* Cancel;
    };
    const TCase cases[] = {
        {&Russian, QLocale(QLocale::English, QLocale::UnitedStates), "Отмена"},
        {&Russian, QLocale(QLocale::Russian, QLocale::Russia), "Отмена"},
        {&English, QLocale(QLocale::Russian, QLocale::Russia), "Cancel"},
        {&English, QLocale(QLocale::English, QLocale::UnitedStates), "Cancel"},
    };
    const QLocale before;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Language->Code) + " in " + c.Locale.name().toStdString());
        QLocale::setDefault(c.Locale);
        UseWindowLanguage(*c.Language);
        InstallTranslationsInApplication();
        QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.Cancel));
        EXPECT_EQ(&RunLanguage(), c.Language);
    }
    QLocale::setDefault(before);
}

// The translations travel inside the program: a test, an installed or a moved program finds them.
TEST_F(LanguageTest, TheTranslationsAreBuiltIn) {
    for (const std::string_view catalog : {UiCatalog, SheetsCatalog, TableCatalog})
        EXPECT_TRUE(
            QFile::exists(QStringLiteral(":/i18n/%1_en.qm").arg(QString::fromUtf8(catalog.data()))))
            << catalog;
}

// A Russian run translates nothing: every text comes back byte for byte as written.
TEST_F(LanguageTest, ARussianRunLeavesEveryTextAsWritten) {
    UseWindowLanguage(English);
    UseWindowLanguage(Russian);
    EXPECT_EQ(Translate("LanguageMenu", "Язык программы сменится при следующем запуске."),
              "Язык программы сменится при следующем запуске.");
    EXPECT_EQ(Translate("NoSuchContext", "текст"), "текст");
}

// The language at start: --lang, else the settings' choice, else Russian; a --lang the program
// does not speak is nothing (the start refuses it), a kept code it does not know is passed over.
TEST_F(LanguageTest, TheStartsChoice) {
    struct TCase {
        std::optional<QString> Option;
        const char* Remembered; // nullptr: no choice kept
        const TLanguage* Chosen;
    };
    const TCase cases[] = {
        {std::nullopt, nullptr, &Russian},
        {std::nullopt, "en", &English},
        {std::nullopt, "ru", &Russian},
        {std::nullopt, "xx", &Russian},
        {"en", nullptr, &English},
        {"ru", "en", &Russian},
        {"en", "ru", &English},
        {"de", nullptr, nullptr},
        {"", "en", nullptr},
        {"En", nullptr, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Option.value_or("(none)").toStdString() + " over " +
                     (c.Remembered ? c.Remembered : "(none)"));
        if (c.Remembered)
            QSettings().setValue("language", c.Remembered);
        else
            QSettings().remove("language");
        EXPECT_EQ(WindowLanguage(c.Option), c.Chosen);
    }
}

// The window shows numbers with the language's decimal sign: Russian as the user's locale has
// it (as always), English with a point; a text typed with either sign is read.
TEST_F(LanguageTest, TheWindowShowsTheLanguagesDecimalSign) {
    struct TCase {
        const TLanguage* Language;
        const char* Locale;
        char Separator;
    };
    const TCase cases[] = {
        {&Russian, "C", '.'},
        {&Russian, "ru_RU.UTF-8", ','},
        {&English, "ru_RU.UTF-8", '.'},
        {&English, "C", '.'},
    };
    TInstalledDialogs dialogs;
    const std::string before = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Language->Code) + " in " + c.Locale);
        SetEnvironment("LC_ALL", c.Locale);
        UseWindowLanguage(*c.Language);
        EXPECT_EQ(RunDecimalSeparator(), c.Separator);
        TForm1 form;
        EXPECT_EQ(form.DecimalSeparator(), c.Separator);
        form.NextRichag->Click();
        const std::string status = form.Label5->Caption();
        EXPECT_NE(status.find(std::string("Fi= 1") + c.Separator + "447"), std::string::npos)
            << status;
        EXPECT_TRUE(dialogs.Boxes.empty());
    }
    SetEnvironment("LC_ALL", before.c_str());
}

// "Справка" → "Язык / Language" in the real window: every language named in itself, the run's
// own checked; a choice is kept for the next start, which a box says when it differs from the
// run's.
TEST_F(LanguageTest, TheMenuKeepsTheChoiceForTheNextStart) {
    TInstalledDialogs dialogs;
    {
        TForm1 form;
        QMenu* languages = nullptr;
        for (QMenu* menu : form.menuBar()->findChildren<QMenu*>())
            if (menu->title() == "Язык / Language")
                languages = menu;
        ASSERT_NE(languages, nullptr);
        ASSERT_NE(qobject_cast<QMenu*>(languages->parent()), nullptr);
        EXPECT_EQ(qobject_cast<QMenu*>(languages->parent())->title(), "С&правка");
        const QList<QAction*> actions = languages->actions();
        ASSERT_EQ(actions.size(), 2);
        EXPECT_EQ(actions[0]->text(), "Русский");
        EXPECT_EQ(actions[1]->text(), "English");
        EXPECT_TRUE(actions[0]->isChecked());
        EXPECT_FALSE(actions[1]->isChecked());

        actions[1]->trigger();
        EXPECT_EQ(QSettings().value("language").toString(), "en");
        EXPECT_TRUE(actions[1]->isChecked());
        EXPECT_FALSE(actions[0]->isChecked());
        // The note speaks the language chosen: its reader may read no other.
        ASSERT_EQ(dialogs.Boxes.size(), 1u);
        EXPECT_EQ(dialogs.Boxes[0].Text, "The program's language changes at the next start.");
        EXPECT_EQ(WindowLanguage(std::nullopt), &English);
        // The run itself goes on in its language.
        EXPECT_EQ(&RunLanguage(), &Russian);

        actions[0]->trigger();
        EXPECT_EQ(QSettings().value("language").toString(), "ru");
        EXPECT_EQ(dialogs.Boxes.size(), 1u);
    }
    // An English run has English checked.
    UseWindowLanguage(English);
    {
        TForm1 form;
        for (QMenu* menu : form.menuBar()->findChildren<QMenu*>())
            if (menu->title() == "Язык / Language") {
                EXPECT_FALSE(menu->actions()[0]->isChecked());
                EXPECT_TRUE(menu->actions()[1]->isChecked());
            }
    }
}

namespace {

struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

// The built program with the arguments, its settings in a folder of the test's own (holding
// the language kept, when given), with no display.
TRun RunProgram(const QStringList& arguments, const char* remembered = nullptr) {
    const QTemporaryDir home;
    if (remembered) {
        QSettings kept(home.filePath("richag/richag.conf"), QSettings::IniFormat);
        kept.setValue("language", remembered);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("LC_ALL", "C.UTF-8");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(RICHAG_PROGRAM, arguments);
    program.waitForFinished(60000);
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// The built program with its settings folder as the test made it.
TRun RunProgramWithSettings(const QTemporaryDir& home, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(RICHAG_PROGRAM, arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {-2, {}, "still running after 20 s"};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

// The program's start: --help in the run's language (Qt's own headings included), --lang named
// in it, a language the program does not speak refused as a bad option is.
TEST_F(LanguageTest, TheProgramStartsInTheChosenLanguage) {
    struct TCase {
        QStringList Arguments;
        const char* Remembered;
        bool English;
    };
    const TCase cases[] = {
        {{"--help"}, nullptr, false},
        {{"--help", "--lang", "ru"}, "en", false},
        {{"--lang", "en", "--help"}, nullptr, true},
        {{"--lang=en", "--help"}, nullptr, true},
        {{"--help"}, "en", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TRun run = RunProgram(c.Arguments, c.Remembered);
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains("--lang")) << run.Out.toStdString();
        // Qt's own heading of the options.
        EXPECT_EQ(run.Out.contains("Options:"), c.English) << run.Out.toStdString();
        EXPECT_EQ(run.Out.contains("Параметры:"), !c.English) << run.Out.toStdString();
    }
    // Said in the language the run would have spoken without it.
    for (const char* remembered : {static_cast<const char*>(nullptr), "en"}) {
        const TRun bad = RunProgram({"--lang", "de", "--help"}, remembered);
        EXPECT_EQ(bad.Status, 1);
        EXPECT_TRUE(bad.Out.isEmpty());
        EXPECT_TRUE(bad.Err.startsWith("richag: --lang: ")) << bad.Err.toStdString();
        EXPECT_TRUE(bad.Err.contains("de")) << bad.Err.toStdString();
        EXPECT_TRUE(bad.Err.contains("ru, en")) << bad.Err.toStdString();
        if (remembered == nullptr) {
            EXPECT_TRUE(HasCyrillic(bad.Err)) << bad.Err.toStdString();
        }
    }
}

// The man page lists every option the program's --help names, each an entry of its own.
TEST_F(LanguageTest, TheManPageListsEveryOption) {
    QFile file(RICHAG_MAN_DIR "/richag.1");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).replace("\\-", "-");
    const TRun help = RunProgram({"--help"});
    ASSERT_EQ(help.Status, 0);
    QStringList options;
    static const QRegularExpression option("(?:^|\\s)(--[a-z][a-z-]*)");
    for (auto match = option.globalMatch(help.Out); match.hasNext();)
        options << match.next().captured(1);
    options.removeDuplicates();
    EXPECT_TRUE(options.contains("--lang")) << help.Out.toStdString();
    EXPECT_GE(options.size(), 3) << help.Out.toStdString();
    for (const QString& name : options)
        EXPECT_TRUE(page.contains(".TP\n.B " + name + "\n") ||
                    page.contains(".TP\n.BI " + name + " "))
            << name.toStdString();
}

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}

// A settings file that is not the program's own is refused, not waited on or decoded: a FIFO in
// its place, a folder, a file far too large, a serialized value (49 bytes that would have Qt
// allocate 51 GB). The program starts, says why in the run's language, and leaves the file alone.
TEST(SettingsFile, ForeignSettingsAreRefusedWithTheReason) {
    struct TCase {
        const char* Name;
        std::function<void(const QString&)> Make;
        const char* Ru;
        const char* En;
    };
    const auto write = [](const QByteArray& bytes) {
        return [bytes](const QString& file) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
    };
    const TCase cases[] = {
#ifndef _WIN32 // Windows keeps no FIFO in a folder
        {"FIFO", [](const QString& file) { ASSERT_EQ(mkfifo(qPrintable(file), 0600), 0); },
         "это не обычный файл", "not a regular file"},
#endif
        {"folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); },
         "это не обычный файл", "not a regular file"},
        {"serialized value",
         write(QByteArray("[General]\nrecent=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\tQList"
                          "\\xff\\xff\\xff\\xff)\n")),
         "в нём значение @Variant()", "@Variant()"},
        {"too large", write(QByteArray(2 << 20, '#')), "он больше 1048576 байт",
         "larger than 1048576 bytes"},
    };
    for (const TCase& c : cases)
        for (const char* language : {"ru", "en"}) {
            SCOPED_TRACE(std::string(c.Name) + " " + language);
            const QTemporaryDir home;
            ASSERT_TRUE(QDir().mkpath(home.filePath("richag")));
            const QString file = home.filePath("richag/richag.conf");
            c.Make(file);
            const QFileInfo before(file);
            const TRun run = RunProgramWithSettings(home, {"--lang", language, "--help"});
            EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
            EXPECT_TRUE(run.Err.contains(file)) << run.Err.toStdString();
            EXPECT_TRUE(run.Err.contains(std::string(language) == "ru" ? c.Ru : c.En))
                << run.Err.toStdString();
            EXPECT_EQ(QFileInfo(file).size(), before.size());
        }
}
