// What the program keeps between runs in its settings: the folder the open and save dialogs
// start in, and the recent dimension sets under "Размеры". The settings live in a folder of the
// test run's own (guitest.h).
#include "mainwindow/Unit1.h"

#include "guitest.h"
#include "ui/dialogs.h"
#include "ui/recentsets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

QString Canonical(const QString& folder) {
    return QDir(folder).canonicalPath();
}

// The real file dialogs start in the folder last chosen in any of them and keep the one chosen.
TEST(DialogFolder, DialogsStartInTheFolderLastChosenAndKeepTheNewOne) {
    QSettings().clear();
    EXPECT_EQ(RememberedFolder(), "");
    QTemporaryDir first, second;
    RememberFolder(first.filePath("plan.png").toStdString());
    EXPECT_EQ(Canonical(QString::fromStdString(RememberedFolder())), Canonical(first.path()));
    TSaveRequest request;
    request.Filters = {{"Рисунок PNG (*.png)", "*.png"}};
    request.FileName = "plan.png";
    {
        std::unique_ptr<QFileDialog> dialog(MakeSaveDialog(request));
        EXPECT_EQ(Canonical(dialog->directory().absolutePath()), Canonical(first.path()));
    }

    // Each dialog as the program runs it, answered by choosing a file in the second folder.
    {
        QFile set(second.filePath("set.richag"));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
    }
    const std::vector<std::pair<const char*, std::function<bool()>>> dialogs = {
        {"save", [&] { return TDialogs().ExecuteSave(request).has_value(); }},
        {"open",
         [&] {
             return TDialogs().ExecuteOpen({{"Набор размеров (*.richag)", "*.richag"}}).has_value();
         }},
    };
    for (const auto& [name, run] : dialogs) {
        SCOPED_TRACE(name);
        RememberFolder(first.path().toStdString());
        QString startedIn;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            startedIn = dialog->directory().absolutePath();
            dialog->selectFile(
                second.filePath(std::string(name) == "save" ? "plan.png" : "set.richag"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_TRUE(run());
        EXPECT_EQ(Canonical(startedIn), Canonical(first.path()));
        EXPECT_EQ(Canonical(QString::fromStdString(RememberedFolder())), Canonical(second.path()));
    }
}

class RecentSetsTest : public ::testing::Test {
protected:
    RecentSetsTest() {
        QSettings().clear();
        SetDialogs(&dialogs);
        Open();
    }
    ~RecentSetsTest() override {
        form.reset();
        SetDialogs(nullptr);
    }
    void Open() {
        form.reset();
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    TWindowExtras& Extras() { return *form->Extras; }
    QStringList MenuTexts() const {
        QStringList texts;
        for (QAction* action : form->Extras->Sets().RecentSetsMenu->actions())
            if (action->isVisible())
                texts << action->text();
        return texts;
    }
    QAction* MenuEntry(const QString& fileName) const {
        for (QAction* action : form->Extras->Sets().RecentSetsMenu->actions())
            if (action->isVisible() && action->text().endsWith(" " + fileName))
                return action;
        return nullptr;
    }
    std::string Save(const char* name, const char* l3) {
        form->CL3->SetText(l3);
        const std::string file = dir.filePath(name).toStdString();
        dialogs.SaveAnswers.push_back(TSaveAnswer{file, 1});
        Extras().Sets().SaveSet->trigger();
        return file + ".richag";
    }

    QTemporaryDir dir;
    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(RecentSetsTest, MostRecentFirstAtMostEightKeptBetweenRuns) {
    EXPECT_FALSE(Extras().Sets().RecentSetsMenu->isEnabled());
    for (int i = 1; i <= 9; ++i)
        Save(qPrintable(QString("set%1").arg(i)), qPrintable(QString::number(4 + i)));
    EXPECT_TRUE(Extras().Sets().RecentSetsMenu->isEnabled());
    EXPECT_EQ(MenuTexts(), QStringList({"&1 set9.richag", "&2 set8.richag", "&3 set7.richag",
                                        "&4 set6.richag", "&5 set5.richag", "&6 set4.richag",
                                        "&7 set3.richag", "&8 set2.richag"}));
    EXPECT_EQ(MenuEntry("set9.richag")->toolTip(), dir.filePath("set9.richag"));

    // Opened through the open dialog: first again, the fields filled from it.
    dialogs.OpenAnswers.push_back(dir.filePath("set4.richag").toStdString());
    Extras().Sets().OpenSet->trigger();
    EXPECT_EQ(form->CL3->Text(), "8");
    EXPECT_EQ(MenuTexts().front(), "&1 set4.richag");
    EXPECT_EQ(MenuTexts().size(), RecentSetsMax);

    // The next run shows the same list; an entry opens its set.
    Open();
    EXPECT_EQ(MenuTexts().front(), "&1 set4.richag");
    EXPECT_EQ(MenuTexts()[1], "&2 set9.richag");
    MenuEntry("set6.richag")->trigger();
    EXPECT_EQ(form->CL3->Text(), "10");
    EXPECT_EQ(MenuTexts().front(), "&1 set6.richag");
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(RecentSetsTest, AMissingFileLeavesTheListWithAMessage) {
    const std::string kept = Save("kept", "5");
    const std::string gone = Save("gone", "6");
    form->CL3->SetText("7");
    ASSERT_TRUE(QFile::remove(QString::fromStdString(gone)));
    MenuEntry("gone.richag")->trigger();
    ASSERT_EQ(dialogs.OfKind("error").size(), 1u);
    const std::string text = dialogs.OfKind("error")[0].Text;
    EXPECT_NE(text.find(gone), std::string::npos) << text;
    EXPECT_NE(text.find("больше нет"), std::string::npos) << text;
    EXPECT_NE(text.find("убран из списка"), std::string::npos) << text;
    EXPECT_EQ(form->CL3->Text(), "7");
    EXPECT_EQ(MenuTexts(), QStringList({"&1 kept.richag"}));
    EXPECT_EQ(RecentSets(), std::vector<std::string>({kept}));
}

// Names in Russian, and names that are not UTF-8 (on Linux a name is bytes), stay in the list
// as named between runs and open again; two such names stay two. A list kept by an earlier
// version, strings only, reads as before.
TEST_F(RecentSetsTest, NamesStayAsTheSystemGivesThemAndOpenAgain) {
    std::vector<std::pair<std::string, const char*>> names = {{"Вариант", "11"}};
#ifndef _WIN32 // a Windows name is UTF-16: every one is text
    names.push_back({"\xff", "12"});
    names.push_back({"\xfe\xd0", "13"});
#endif
    std::vector<std::string> saved;
    for (const auto& [name, l3] : names)
        saved.insert(saved.begin(), Save(name.c_str(), l3));
    EXPECT_EQ(RecentSets(), saved);
    // Kept as texts alone: the next start reads no serialized value from the settings file.
    QSettings().sync();
    QFile file(QSettings().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << QSettings().fileName().toStdString();
    const QByteArray kept = file.readAll();
    EXPECT_FALSE(kept.contains("@Variant(") || kept.contains("@ByteArray(")) << kept.data();
    Open();
    EXPECT_EQ(RecentSets(), saved);
    for (QAction* action : Extras().Sets().RecentSetsMenu->actions()) {
        if (!action->isVisible())
            continue;
        const std::string name = action->data().toByteArray().toStdString();
        const auto at = std::find(saved.begin(), saved.end(), name);
        ASSERT_NE(at, saved.end()) << action->text().toStdString();
        action->trigger();
        EXPECT_EQ(form->CL3->Text(), names[std::size_t(saved.end() - at - 1)].second) << name;
    }
    EXPECT_TRUE(dialogs.Boxes.empty());

    const std::string old = dir.filePath("old.richag").toStdString();
    Save("old", "9");
    QSettings().setValue("sets/recent", QStringList({QString::fromStdString(old)}));
    Open();
    EXPECT_EQ(RecentSets(), std::vector<std::string>({old}));
    form->CL3->SetText("5");
    MenuEntry("old.richag")->trigger();
    EXPECT_EQ(form->CL3->Text(), "9");
}

// A recent set whose name now holds a folder, a FIFO or a device is no set: the message says what
// it is (not that it was deleted), and the entry goes.
TEST_F(RecentSetsTest, ANameThatHoldsNoFileSaysWhatItIs) {
    struct TCase {
        const char* Name;
        std::function<void(const QString&)> Make;
        const char* Says;
    };
    const TCase cases[] = {
        {"folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }, "это папка"},
#ifndef _WIN32 // Windows keeps no FIFO in a folder
        {"FIFO", [](const QString& file) { ASSERT_EQ(mkfifo(qPrintable(file), 0600), 0); },
         "это не обычный файл (устройство, канал или сокет)"},
#endif
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        dialogs.Boxes.clear();
        const std::string set = Save(c.Name, "6");
        ASSERT_TRUE(QFile::remove(QString::fromStdString(set)));
        c.Make(QString::fromStdString(set));
        MenuEntry(QString(c.Name) + ".richag")->trigger();
        ASSERT_EQ(dialogs.OfKind("error").size(), 1u);
        const std::string text = dialogs.OfKind("error")[0].Text;
        EXPECT_EQ(text, set + " — не набор размеров: " + c.Says + "; он убран из списка недавних.");
        EXPECT_EQ(MenuEntry(QString(c.Name) + ".richag"), nullptr);
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
