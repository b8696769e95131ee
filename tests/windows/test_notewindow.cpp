// "Пояснительная записка" through the real window: the preview is the note of the shared
// document, the title page's boxes edit the document and the settings, a bad field says why
// there is no note, and the saves write the document a reader of the format opens.
#include "guitest.h"

#include "analysis/userinput.h"
#include "core/present.h"
#include "model/step.h"
#include "windows/notewindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

class NoteWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetDialogs(&dialogs);
        QSettings().remove("note");
    }
    void TearDown() override { SetDialogs(nullptr); }
    TRecordingDialogs dialogs;
};

QString Shown(const TNoteWindow& window) {
    return window.Preview()->toPlainText();
}

TEST_F(NoteWindow, ShowsTheNoteAndKeepsTheTitlePage) {
    auto input = std::make_shared<TUserInput>();
    input->SetTexts(DefaultRichagTexts(), '.');
    TNoteWindow window(input);
    window.show();
    EXPECT_TRUE(window.Message().isEmpty());
    EXPECT_TRUE(Shown(window).contains("W = 3n − 2p5 − p4 = 3·5 − 2·7 − 0 = 1"));
    EXPECT_TRUE(Shown(window).contains("Механизм II класса."));

    // Typed into its box: the document has it at once, the settings keep it, and the preview
    // is made anew once, when the typing pauses, not at every key.
    const int made = window.NotesMade();
    QTest::keyClicks(window.TitleBox(0), "Petrov");
    EXPECT_EQ(input->NoteTitle().Student, "Petrov");
    EXPECT_EQ(window.NotesMade(), made);
    EXPECT_FALSE(Shown(window).contains("Petrov"));
    QTRY_COMPARE(window.NotesMade(), made + 1);
    EXPECT_TRUE(Shown(window).contains("Petrov"));
    QTest::qWait(2 * TypingPauseMs);
    EXPECT_EQ(window.NotesMade(), made + 1);

    // The animation's steps likewise: the note at the last one, made once they pause.
    for (int step = 1; step <= 20; ++step)
        input->SetStepAngle(Radians(5.0 * step));
    EXPECT_EQ(window.NotesMade(), made + 1);
    QTRY_COMPARE(window.NotesMade(), made + 2);
    EXPECT_TRUE(Shown(window).contains(QString::fromUtf8("при φ = 100.00°")));
    EXPECT_EQ(QSettings().value("note/student").toString(), "Petrov");

    // A set opened later with its own title page: the boxes follow the document.
    input->SetNoteTitle({"Sidorov", "M-12", "", "4", "", "Кафедра ТММ"});
    EXPECT_EQ(window.TitleBox(0)->text(), "Sidorov");
    EXPECT_EQ(window.TitleBox(3)->text(), "4");
    EXPECT_EQ(window.TitleBox(5)->text(), "Кафедра ТММ");
    EXPECT_TRUE(Shown(window).contains("Sidorov"));

    // A new document with no title page of its own starts from the settings.
    auto other = std::make_shared<TUserInput>();
    other->SetTexts(DefaultRichagTexts(), '.');
    TNoteWindow next(other);
    EXPECT_EQ(next.TitleBox(0)->text(), "Petrov");
    EXPECT_EQ(other->NoteTitle().Student, "Petrov");
}

// The positions box: the chosen position alone, or a table of every position of the plan too.
TEST_F(NoteWindow, ThePositionsBoxAddsEveryPositionOfThePlan) {
    auto input = std::make_shared<TUserInput>();
    input->SetTexts(DefaultRichagTexts(), '.');
    TNoteWindow window(input);
    const QString table = QString::fromUtf8("Скорости и ускорения в положениях механизма");
    EXPECT_FALSE(Shown(window).contains(table));
    QComboBox* box = window.PositionsBox();
    ASSERT_EQ(box->count(), 5);
    box->setCurrentIndex(box->findData(24));
    EXPECT_TRUE(Shown(window).contains(table));
    EXPECT_TRUE(Shown(window).contains(QString::fromUtf8("их число N = 24")));
    box->setCurrentIndex(0);
    EXPECT_FALSE(Shown(window).contains(table));
}

TEST_F(NoteWindow, ABadFieldLeavesNoNoteAndSaysWhy) {
    auto input = std::make_shared<TUserInput>();
    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(TRichagField::CL1)] = "два";
    input->SetTexts(texts, '.');
    TNoteWindow window(input);
    EXPECT_TRUE(window.Message().contains("«два»")) << window.Message().toStdString();
    EXPECT_TRUE(Shown(window).isEmpty());
    // Saving says so too, before any dialog asks for a name.
    try {
        window.SaveOdt();
        ADD_FAILURE() << "saved a note of a bad field";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("исправьте размеры"), std::string::npos);
    }
    EXPECT_TRUE(dialogs.SaveRequests.empty());
}

TEST_F(NoteWindow, SavesWhatAReaderOpens) {
    auto input = std::make_shared<TUserInput>();
    input->SetTexts(DefaultRichagTexts(), '.');
    input->SetNoteTitle({"Ivanova", "", "", "", "", ""});
    TNoteWindow window(input);
    QTemporaryDir dir;
    const struct {
        void (TNoteWindow::*Save)();
        const char* Name;
        QString Program;
        QStringList Arguments;
    } saves[] = {
        {&TNoteWindow::SaveOdt, "note.odt", "odt2txt", {"--width=-1", "--encoding=UTF-8"}},
        {&TNoteWindow::SavePdf, "note.pdf", "pdftotext", {"-enc", "UTF-8"}},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.Name);
        const QString path = dir.filePath(save.Name);
        dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath("note").toStdString(), 1});
        (window.*save.Save)();
        QProcess reader;
        QStringList arguments = save.Arguments;
        arguments << path;
        if (save.Program == "pdftotext")
            arguments << "-";
        reader.start(save.Program, arguments);
        ASSERT_TRUE(reader.waitForFinished(60000));
        EXPECT_EQ(reader.exitCode(), 0);
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        EXPECT_TRUE(text.contains("Ivanova"));
        EXPECT_TRUE(text.contains("Пояснительная записка"));
    }
    EXPECT_TRUE(dialogs.Boxes.empty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
