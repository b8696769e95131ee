// Names as the system keeps them: a folder and files named in Russian, and on POSIX systems
// names that are not UTF-8 at all, are read and written by the tool and by the window exactly as
// named; two names that differ only in bytes that are not UTF-8 stay two files.
#include "mainwindow/Unit1.h"

#include "core/system.h"
#include "files/fileaccess.h"
#include "guitest.h"
#include "mainwindow/exportcommands.h"
#include "mainwindow/setcommands.h"
#include "mainwindow/windowextras.h"
#include "toolrun.h"

#include <QTemporaryDir>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The names in one folder, as the system gives them.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(PathOfName(folder)))
        names.insert(NameOfPath(entry.path().filename()));
    return names;
}

struct TNames {
    const char* Case;
    std::string Folder; // the folder every file goes into
    std::string Set;    // a dimension set's name
    std::string Picture;
};

std::vector<TNames> Cases() {
    std::vector<TNames> cases = {
        {"Russian", "Пакет", "Вариант.richag", "План"},
    };
#ifndef _WIN32
    cases.push_back({"not UTF-8", "\xff\xfe", "\xff.richag", "\xfe\xff"});
#endif
    return cases;
}

class FileNamesTest : public ::testing::Test {
protected:
    // Removed by name as the system keeps it: Qt's own removal cannot reach a name that is not
    // UTF-8.
    ~FileNamesTest() override {
        std::error_code ignored;
        fs::remove_all(PathOfName(Root()), ignored);
    }
    std::string Root() const { return NameOfQString(temp.path()); }
    QTemporaryDir temp;
};

TEST_F(FileNamesTest, TheToolReadsAndWritesEveryFileUnderItsOwnName) {
    for (const TNames& c : Cases()) {
        SCOPED_TRACE(c.Case);
        const std::string folder = Root() + "/" + c.Folder;
        const std::string package = folder + "/" + c.Folder;
        const std::string set = package + "/variant-01.richag";
        ASSERT_EQ(RunTool({"--variants", "1", "--out", package}).code, 0);
        ASSERT_TRUE(IsRegularFileName(set));
        const struct {
            std::vector<std::string> Args;
            std::string Written;
        } runs[] = {
            {{"--params", set, "--plan", folder + "/" + c.Picture + ".png", "--width", "200"},
             c.Picture + ".png"},
            {{"--params", set, "--plans", folder + "/" + c.Picture + ".svg", "--phi", "30"},
             c.Picture + ".svg"},
            {{"--params", set, "--gif", folder + "/" + c.Picture + ".gif", "--frames-per-turn", "2",
              "--width", "50", "--height", "50"},
             c.Picture + ".gif"},
            {{"--params", set, "--steps", "1", "--width", "40", "--height", "30", "--frames",
              folder + "/" + c.Picture},
             c.Picture},
            {{"--params", set, "--synthesize", "1.4,0.3", "--save", folder + "/" + c.Set}, c.Set},
        };
        for (const auto& run : runs) {
            const TToolRun tool = RunTool(run.Args);
            EXPECT_EQ(tool.code, 0) << run.Written << ": " << tool.err;
            EXPECT_TRUE(Names(folder).count(run.Written)) << run.Written;
        }
        EXPECT_EQ(Names(folder),
                  (std::set<std::string>{c.Folder, c.Picture, c.Picture + ".png",
                                         c.Picture + ".svg", c.Picture + ".gif", c.Set}));
        EXPECT_EQ(Names(folder + "/" + c.Picture), (std::set<std::string>{"step-000001.bmp"}));
        // The set the tool saved is one it reads again.
        EXPECT_EQ(RunTool({"--params", folder + "/" + c.Set, "--summary"}).code, 0);
    }
}

#ifndef _WIN32
TEST_F(FileNamesTest, NamesThatAreNotUtf8StayApart) {
    for (const char* name : {"\xff.png", "\xfe.png"})
        ASSERT_EQ(RunTool({"--plan", Root() + "/" + name, "--width", "100"}).code, 0) << name;
    EXPECT_EQ(Names(Root()), (std::set<std::string>{"\xff.png", "\xfe.png"}));
}
#endif

TEST_F(FileNamesTest, TheWindowOpensAndSavesUnderTheOwnName) {
    for (const TNames& c : Cases()) {
        SCOPED_TRACE(c.Case);
        const std::string folder = Root() + "/" + c.Folder;
        ASSERT_EQ(RunTool({"--variants", "1", "--out", folder}).code, 0);
        fs::rename(PathOfName(folder + "/variant-01.richag"), PathOfName(folder + "/" + c.Set));
        TRecordingDialogs dialogs;
        SetDialogs(&dialogs);
        {
            TForm1 form;
            form.show();
            const std::string before = form.Ca->Text();
            form.Extras->Sets().OpenDimensionSet(folder + "/" + c.Set);
            EXPECT_TRUE(dialogs.Boxes.empty());
            form.NextRichag->Click();
            dialogs.SaveAnswers.push_back(TSaveAnswer{folder + "/" + c.Picture, 1});
            form.Extras->Exports().PicturePng->trigger();
            dialogs.SaveAnswers.push_back(TSaveAnswer{folder + "/" + c.Set, 1});
            dialogs.YesNoAnswers.push_back(true); // the set is replaced
            form.Extras->Sets().SaveDimensionSet();
            EXPECT_NE(form.Ca->Text(), before); // the variant's own dimensions were read
        }
        SetDialogs(nullptr);
        for (const auto& box : dialogs.Boxes)
            if (box.Kind != "question")
                ADD_FAILURE() << box.Kind << ": " << box.Text;
        const std::set<std::string> names = Names(folder);
        EXPECT_TRUE(names.count(c.Picture + ".png"));
        EXPECT_TRUE(names.count(c.Set));
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
