// Saving the picture from the window: the menu command with its dialog, the name it writes
// under, the question before replacing, its failures, and what the file holds.
#include "mainwindow/Unit1.h"

#include "files/bmp.h"
#include "model/params.h"
#include "ui/dialogs.h"

#include "guitest.h"
#include "picturetest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#ifdef _WIN32
#include <windows.h>

#include "core/system.h"
#else
#include <sys/resource.h>
#endif

#include <csignal>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The same size and the same colour at every pixel, whatever the unused fourth byte holds;
// names the first pixel that differs.
::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected) {
    // The size check comes first because the loops below read both images with the same
    // coordinates, which must lie inside each of them.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << ", expected "
               << expected.width() << "x" << expected.height();
    // The OR sets the top byte to ff on both sides, so only the three colour bytes are compared:
    // 0x00ffffff and 0xffffffff both count as white.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) | 0xff000000u) != (expected.pixel(x, y) | 0xff000000u))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << actual.pixel(x, y)
                       << ", expected " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

QImage White(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size alone holds undefined pixels, so the fill is needed before
    // anything is compared with it.
    image.fill(Qt::white);
    return image;
}

// Each test gets a new window, its own temporary folder and a recorder that answers the dialogs. A
// test queues its answers in the recorder, triggers the menu command, then looks at the boxes
// recorded and the files left in the folder.
class ExportTest : public ::testing::Test {
protected:
    ExportTest() {
        // The recorder is put in place before the window is built, so that the window never runs
        // without it.
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    ~ExportTest() override {
        // The window is destroyed here, not with the other members, so that it is gone before the
        // recorder is withdrawn.
        form.reset();
        SetDialogs(nullptr);
    }

    // A fatal assertion returns from its function, which a constructor does not allow; failing in
    // SetUp also keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    std::string PathOf(const QString& name) const { return folder.filePath(name).toStdString(); }
    // Every file under the folder, hidden ones and those in subfolders included, by relative path.
    QStringList Files() const {
        QStringList files;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder.path()).relativeFilePath(it.next());
        // The directory iterator promises no order, and the tests compare whole lists.
        files.sort();
        return files;
    }
    // The user's choice of the menu command, the dialog answered with the name and entry given.
    void Save(const std::string& chosen, int filterIndex = 1) {
        // The answer must be queued before the trigger, since the command runs to its end inside
        // trigger().
        dialogs.SaveAnswers.push_back(TSaveAnswer{chosen, filterIndex});
        form->N1->trigger();
    }
    // Tests that step further, or must show that nothing changed, take a copy() of this first.
    QImage Picture() const { return form->Picture()->Image(); }
    QSize ImSize() const { return {form->Im->Width(), form->Im->Height()}; }

    QTemporaryDir folder;
    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(ExportTest, BeforeAnyStepWritesAWhitePictureOfThePictureAreasSize) {
    const std::string path = PathOf("blank.bmp");
    Save(path);
    const QImage read(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(read.isNull());
    // The literal size pins the picture area itself; the other checks only compare the file with
    // whatever size the area has.
    EXPECT_EQ(ImSize(), QSize(665, 654));
    EXPECT_TRUE(SamePixels(read, White(ImSize())));
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(ExportTest, AfterAStepWritesTheOffscreenPictureAt32BitsPerPixel) {
    form->NextRichag->Click();
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), ImSize());
    // Without this check a step that drew nothing would still pass, as the blank file would match
    // the blank picture.
    ASSERT_FALSE(SamePixels(picture, White(picture.size()))) << "the step drew nothing";

    const std::string path = PathOf("step.bmp");
    Save(path);
    const QByteArray bytes = Contents(path);
    const auto width = std::uint32_t(ImSize().width());
    const auto height = std::uint32_t(ImSize().height());
    // The headers take 14 + 40 = 54 bytes. A 665 by 654 picture at 4 bytes a pixel adds 1739640,
    // so the file has 1739694 bytes. Rows need no padding, being multiples of 4 already.
    ASSERT_EQ(std::uint32_t(bytes.size()), 54 + width * 4 * height);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(Read32(bytes, 18), width);
    EXPECT_EQ(Read32(bytes, 22), height);
    EXPECT_EQ(Read16(bytes, 28), 32);
    // Zero in the compression field means plain, uncompressed pixels.
    EXPECT_EQ(Read32(bytes, 30), 0u);
    EXPECT_EQ(Read32(bytes, 34), width * 4 * height);

    // Reading the file back through Qt's own decoder checks the colour and row order independently
    // of the program's encoder.
    const QImage read(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(SamePixels(read, picture));
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// Chosen is what the dialog answers and Written is the one file that must then exist, both
// relative to the test's folder.
struct TNameCase {
    const char* Name;
    const char* Chosen; // relative to the folder
    int FilterIndex;
    const char* Written;
};

class SaveNameTest : public ExportTest, public ::testing::WithParamInterface<TNameCase> {};

TEST_P(SaveNameTest, WritesUnderTheFinalNameAndNoOther) {
    const TNameCase& c = GetParam();
    // Only the InAFolderNamedBmp case saves into this folder. It does no harm to the others,
    // because Files() lists files and not folders.
    ASSERT_TRUE(QDir(folder.path()).mkdir("dir.bmp"));
    form->NextRichag->Click();
    const QByteArray expected = EncodeBmp(Picture());

    Save(PathOf(c.Chosen), c.FilterIndex);
    // Comparing the whole list also catches a leftover temporary file or a second copy under the
    // name as typed.
    EXPECT_EQ(Files(), QStringList{c.Written});
    // The entry chosen in the file-type list changes neither the name nor the format.
    EXPECT_EQ(Contents(PathOf(c.Written)), expected);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// A name that already ends in .bmp, in either case, stays as it is; others get .bmp appended, so
// picture.bmp.txt becomes picture.bmp.txt.bmp. Only the last part of the path counts: dir.bmp/name
// still gets its own ending.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveNameTest,
    ::testing::Values(TNameCase{"NoExtension", "picture", 1, "picture.bmp"},
                      TNameCase{"LowerCase", "picture.bmp", 2, "picture.bmp"},
                      TNameCase{"UpperCase", "picture.BMP", 1, "picture.BMP"},
                      TNameCase{"OtherExtension", "picture.bmp.txt", 1, "picture.bmp.txt.bmp"},
                      TNameCase{"IconEntry", "x", 3, "x.bmp"},
                      TNameCase{"InAFolderNamedBmp", "dir.bmp/name", 1, "dir.bmp/name.bmp"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ExportTest, ReplacingAnExistingFileAsksAndNoKeepsItWhole) {
    const std::string path = PathOf("picture.bmp");
    WriteText(path, "the old picture");
    form->NextRichag->Click();

    dialogs.YesNoAnswers = {false};
    // The name is given without its ending, yet the question must come: existence is checked for
    // the final name, picture.bmp.
    Save(PathOf("picture"));
    EXPECT_EQ(Contents(path), QByteArray("the old picture"));
    EXPECT_EQ(Files(), QStringList{"picture.bmp"});

    dialogs.YesNoAnswers = {true};
    Save(PathOf("picture"));
    EXPECT_EQ(Contents(path), EncodeBmp(Picture()));
    EXPECT_EQ(Files(), QStringList{"picture.bmp"});

    // Cancelling the dialog asks nothing.
    dialogs.SaveAnswers = {std::nullopt};
    form->N1->trigger();

    // Three commands leave two boxes: one question for each answered save and none for the
    // cancelled dialog.
    ASSERT_EQ(dialogs.Boxes.size(), 2u);
    for (const auto& box : dialogs.Boxes) {
        EXPECT_EQ(box.Kind, "question");
        EXPECT_EQ(box.Title, "test_export");
        EXPECT_EQ(box.Text, "Файл " + path + " уже существует. Заменить его?");
    }
}

TEST_F(ExportTest, MissingFolderShowsTheErrorBoxAndTheAnimationGoesOn) {
    form->Edit1->SetText("5");
    form->RunRichag->Click();
    form->NextRichag->Click();
    // A deep copy, so the comparison after the failed save has a picture that later drawing cannot
    // alter.
    const QImage before = Picture().copy();
    const std::string caption = form->Label5->Caption();

    Save(PathOf("missing/picture"));
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Kind, "error");
    EXPECT_EQ(dialogs.Boxes[0].Title, "test_export");
    EXPECT_EQ(dialogs.Boxes[0].Text, "Cannot create file " + PathOf("missing/picture.bmp") + ".");
    EXPECT_TRUE(Files().isEmpty());
    // The failed save must not create the missing folder either.
    EXPECT_FALSE(QDir(folder.filePath("missing")).exists());

    // Nothing of the picture or the timer was touched: the next tick steps on.
    EXPECT_TRUE(SamePixels(Picture(), before));
    EXPECT_EQ(form->Label5->Caption(), caption);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 5u);
    EXPECT_TRUE(form->Timer1->Counting());
    // The caption changes with a step, so waiting for a new one proves that the timer still fires
    // and steps.
    EXPECT_TRUE(WaitFor([&] { return form->Label5->Caption() != caption; }));
    EXPECT_EQ(dialogs.Boxes.size(), 1u);
}

TEST_F(ExportTest, AFolderOfTheFinalNameIsNotOfferedForReplacing) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("x.bmp"));
    // The name already ends in .bmp, so the final name is the folder itself.
    Save(PathOf("x.bmp"));
    ASSERT_EQ(dialogs.Boxes.size(), 1u); // no question, only the failure
    EXPECT_EQ(dialogs.Boxes[0].Kind, "error");
    EXPECT_EQ(dialogs.Boxes[0].Text, "Cannot create file " + PathOf("x.bmp") + ".");
    EXPECT_TRUE(QFileInfo(folder.filePath("x.bmp")).isDir());
}

TEST_F(ExportTest, CancelWritesNothingAndKeepsTheName) {
    dialogs.SaveAnswers = {std::nullopt};
    form->N1->trigger();
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(dialogs.Boxes.empty());
    EXPECT_EQ(form->SPD2->FileName, "");
    // The dialog was really asked for, so the empty results above come from the cancel and not
    // from a command that did nothing.
    ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
}

TEST_F(ExportTest, DialogOffersTheNameLastChosenWithoutTheAppendedBmp) {
    Save(PathOf("picture"), 2);
    ASSERT_EQ(Files(), QStringList{"picture.bmp"});
    dialogs.SaveAnswers = {std::nullopt};
    form->N1->trigger();

    ASSERT_EQ(dialogs.SaveRequests.size(), 2u);
    EXPECT_EQ(dialogs.SaveRequests[0].FileName, "");
    // The dialog gets back the name as the user chose it, although the file was written as
    // picture.bmp.
    EXPECT_EQ(dialogs.SaveRequests[1].FileName, PathOf("picture"));
    EXPECT_EQ(Files(), QStringList{"picture.bmp"});
}

// Timer ticks keep stepping while the dialog is open; the file holds the picture as it was when
// the command was chosen.
TEST_F(ExportTest, StepsWhileTheDialogIsOpenDoNotChangeWhatIsWritten) {
    form->NextRichag->Click();
    const QImage before = Picture().copy();
    const std::string caption = form->Label5->Caption();
    // The hook runs while a box is open; testing the kind limits the two extra steps to the save
    // dialog.
    dialogs.WhileOpen = [&](const TRecordingDialogs::TBox& box) {
        if (box.Kind == "save") {
            form->NextRichag->Click();
            form->NextRichag->Click();
        }
    };

    const std::string path = PathOf("picture.bmp");
    Save(path);
    // This shows that the steps inside the dialog did happen; otherwise the comparison below would
    // prove nothing.
    EXPECT_NE(form->Label5->Caption(), caption);
    const QImage read(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(SamePixels(read, before));
    EXPECT_FALSE(SamePixels(read, Picture()));
    EXPECT_TRUE(dialogs.Boxes.empty());
}

#ifdef _WIN32
// Windows has no limit on a process's file sizes: a picture another program holds open without
// sharing it cannot be replaced either. The error box says so, and the old file stays.
TEST_F(ExportTest, AHeldFileShowsTheErrorBoxAndKeepsTheOldFile) {
    const std::string path = PathOf("picture.bmp");
    WriteText(path, "the old picture");
    form->NextRichag->Click();
    dialogs.YesNoAnswers = {true};
    // A share mode of 0 refuses every other opening of the file for as long as the handle lives.
    const HANDLE held = CreateFileW(WideOfUtf8(path).c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Save(path);
    // The handle must be closed before Contents reads the file, as it would shut out that reading
    // too.
    CloseHandle(held);
    ASSERT_EQ(dialogs.Boxes.size(), 2u);
    EXPECT_EQ(dialogs.Boxes[0].Kind, "question");
    EXPECT_EQ(dialogs.Boxes[1].Kind, "error");
    EXPECT_EQ(dialogs.Boxes[1].Title, "test_export");
    EXPECT_EQ(dialogs.Boxes[1].Text, "Stream write error.");
    EXPECT_EQ(Contents(path), QByteArray("the old picture"));
    EXPECT_EQ(Files(), QStringList{"picture.bmp"});
}
#else
// Files may grow no further than the given size while it lives: a write beyond it stops short,
// as on a full disk, instead of ending the program.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process. With it ignored, a write past the limit fails with
        // an error the program can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft
        // limit again without privileges.
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit() {
        // The limit is lifted before the old handler returns, so no write can meet the limit with
        // the default action in force.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Set() const { return set_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

TEST_F(ExportTest, ShortWriteShowsTheErrorBoxAndKeepsTheOldFile) {
    const std::string path = PathOf("picture.bmp");
    WriteText(path, "the old picture");
    form->NextRichag->Click();
    dialogs.YesNoAnswers = {true};
    {
        // The limit covers the whole process, so the block holds nothing but the save. 4096 bytes
        // leave room for the headers but not for a picture of well over a megabyte.
        const TFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        Save(path);
    }
    ASSERT_EQ(dialogs.Boxes.size(), 2u);
    EXPECT_EQ(dialogs.Boxes[0].Kind, "question");
    EXPECT_EQ(dialogs.Boxes[1].Kind, "error");
    EXPECT_EQ(dialogs.Boxes[1].Title, "test_export");
    EXPECT_EQ(dialogs.Boxes[1].Text, "Stream write error.");
    // The old text survives although the user agreed to replace it, so a failed write must not
    // have touched the file under its final name.
    EXPECT_EQ(Contents(path), QByteArray("the old picture"));
    EXPECT_EQ(Files(), QStringList{"picture.bmp"});
}

#endif

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
