// The design's dialogs in the real window on Qt's offscreen platform: the synthesis from K and H
// puts its pair into the fields only on "Применить", and the class's variants are written into a
// folder with a progress box that can cancel.
#include "mainwindow/Unit1.h"

#include "analysis/turn.h"
#include "childrun.h"
#include "files/dimensionset.h"
#include "files/packagefolder.h"
#include "filesizelimit.h"
#include "guitest.h"
#include "picture/note.h"
#include "windows/synthesisdialog.h"
#include "windows/variantsdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>

#include <csignal>
#include <cstdlib>
#include <memory>

namespace {

class DesignTest : public ::testing::Test {
protected:
    DesignTest() {
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    ~DesignTest() override {
        form.reset();
        SetDialogs(nullptr);
    }
    TWindowExtras& Extras() { return *form->Extras; }
    TRichagTexts Fields() const {
        TRichagTexts texts;
        for (int i = 0; i < RichagFieldCount; ++i)
            texts[i] = form->Field(static_cast<TRichagField>(i))->Text();
        return texts;
    }

    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(DesignTest, SynthesisFillsTheFieldsOnlyOnApply) {
    Extras().Windows().Synthesis->trigger();
    TSynthesisDialog* dialog = Extras().Windows().SynthesisDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->FirstBox()->currentText(), "a");
    EXPECT_EQ(dialog->SecondBox()->currentText(), "L2");
    dialog->KField()->setText("1.5");
    dialog->HField()->setText("0.8");
    const TRichagTexts before = Fields();
    const float phase = form->Model().State.Fi;
    dialog->FindButton()->click();
    ASSERT_TRUE(dialog->ApplyButton()->isEnabled()) << dialog->Result()->text().toStdString();
    // The figures as the analysis gives them, without the single values' noise: the comma after
    // each keeps "1.50000001" from passing for "1.5".
    EXPECT_TRUE(dialog->Result()->text().contains("K = 1.5, H = 0.8 м, "))
        << dialog->Result()->text().toStdString();
    EXPECT_EQ(Fields(), before);

    dialog->ApplyButton()->click();
    const TRichagTexts after = Fields();
    for (int i = 0; i < RichagFieldCount; ++i) {
        const auto field = static_cast<TRichagField>(i);
        if (field != TRichagField::Ca && field != TRichagField::CL2) {
            EXPECT_EQ(after[i], before[i]) << RichagFields[i].Name;
        }
    }
    EXPECT_NE(after[int(TRichagField::Ca)], before[int(TRichagField::Ca)]);
    // The step has not run: the fields alone changed.
    EXPECT_EQ(form->Model().State.Fi, phase);
    // The fields' texts give K and H back through the turn analysis.
    const TTurnFigures figures = TurnFigures(ReadLinkageDims(after, '.'));
    EXPECT_NEAR(figures.TimeRatio, 1.5, 1.5e-6);
    EXPECT_NEAR(figures.Stroke, 0.8, 0.8e-6);

    // The document keeps the design, the note states it, and a set saved and opened again
    // keeps it too.
    const TUserInput& input = Extras().Input();
    ASSERT_TRUE(input.Synthesis());
    EXPECT_EQ(*input.Synthesis(), (TSynthesisRecord{1.5, 0.8, {TDimension::a, TDimension::L2}}));
    const QString section = QString::fromUtf8("Синтез механизма по K и H");
    EXPECT_TRUE(MakeNote(*NoteRequest(input))->toPlainText().contains(section));
    QTemporaryDir dir;
    const std::string set = dir.filePath("designed.richag").toStdString();
    dialogs.SaveAnswers.push_back(TSaveAnswer{set, 1});
    Extras().Sets().SaveDimensionSet();
    EXPECT_EQ(ReadDimensionSetFile(set, '.').Synthesis, input.Synthesis());

    // A dimension typed by hand: the design is forgotten and the note no longer claims it.
    form->CL3->SetText("9.5");
    emit form->CL3->textEdited("9.5");
    ASSERT_TRUE(WaitFor([&] { return !input.Synthesis().has_value(); }));
    EXPECT_FALSE(MakeNote(*NoteRequest(input))->toPlainText().contains(section));
    // The set opened again gives its dimensions and its design back.
    Extras().Sets().OpenDimensionSet(set);
    ASSERT_TRUE(input.Synthesis());
    EXPECT_EQ(input.Synthesis()->K, 1.5);
    EXPECT_TRUE(MakeNote(*NoteRequest(input))->toPlainText().contains(section));
}

// A field changed between "Найти" and "Применить": the pair goes into the fields, but the
// linkage is not the one found, so no design is claimed for it.
TEST_F(DesignTest, SynthesisClaimsNoDesignForFieldsChangedSinceFind) {
    Extras().Windows().Synthesis->trigger();
    TSynthesisDialog* dialog = Extras().Windows().SynthesisDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->KField()->setText("1.5");
    dialog->HField()->setText("0.8");
    dialog->FindButton()->click();
    ASSERT_TRUE(dialog->ApplyButton()->isEnabled());
    form->CL3->SetText("9.5");
    dialog->ApplyButton()->click();
    EXPECT_FALSE(Extras().Input().Synthesis());
    EXPECT_EQ(form->CL3->Text(), "9.5");
}

TEST_F(DesignTest, SynthesisWithoutASolutionSaysWhyAndChangesNothing) {
    Extras().Windows().Synthesis->trigger();
    TSynthesisDialog* dialog = Extras().Windows().SynthesisDialog();
    dialog->FirstBox()->setCurrentIndex(dialog->FirstBox()->findText("L2"));
    dialog->SecondBox()->setCurrentIndex(dialog->SecondBox()->findText("L3"));
    dialog->KField()->setText("3");
    dialog->HField()->setText("0.6");
    const TRichagTexts before = Fields();
    dialog->FindButton()->click();
    EXPECT_FALSE(dialog->ApplyButton()->isEnabled());
    EXPECT_TRUE(dialog->Result()->text().contains("размах"))
        << dialog->Result()->text().toStdString();
    dialog->KField()->setText("x");
    dialog->FindButton()->click();
    EXPECT_TRUE(dialog->Result()->text().contains("«x»"));
    dialog->Apply();
    EXPECT_EQ(Fields(), before);
}

// A result of three solutions (the pivot above or below the crank centre, or within the crank's
// circle with the lever turning round) is the longest the
// dialog shows: all of it, to the last line, shows at the dialog's size, and H and the lengths
// carry the fields' unit.
TEST_F(DesignTest, SynthesisShowsItsWholeResultWithTheLengthUnit) {
    const std::pair<TRichagField, const char*> classicLever[] = {
        {TRichagField::Ca, "0"},      {TRichagField::Cb, "5"},   {TRichagField::Cd, "-2"},
        {TRichagField::Clambda, "0"}, {TRichagField::CL1, "2"},  {TRichagField::CL2, "5"},
        {TRichagField::CL3, "6"},     {TRichagField::CL22, "6"}, {TRichagField::Mashtab, "20"}};
    for (const auto& [field, text] : classicLever)
        form->Field(field)->SetText(text);
    Extras().Input().SetUnit(TLengthUnit::Millimetre);
    Extras().Windows().Synthesis->trigger();
    TSynthesisDialog* dialog = Extras().Windows().SynthesisDialog();
    ASSERT_NE(dialog, nullptr);
    const auto* caption =
        qobject_cast<QLabel*>(qobject_cast<QFormLayout*>(dialog->layout()->itemAt(0)->layout())
                                  ->labelForField(dialog->HField()));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Ход ползуна H, мм:");

    dialog->FirstBox()->setCurrentIndex(dialog->FirstBox()->findText("b"));
    dialog->SecondBox()->setCurrentIndex(dialog->SecondBox()->findText("L2"));
    dialog->KField()->setText("1.6");
    dialog->HField()->setText("3");
    dialog->FindButton()->click();
    QApplication::processEvents();
    QLabel* result = dialog->Result();
    const std::string text = result->text().toStdString();
    ASSERT_NE(text.find("Найдено решений: "), std::string::npos) << text;
    EXPECT_NE(text.find(" мм, s min = "), std::string::npos) << text;
    EXPECT_NE(text.find("угол давления"), std::string::npos) << text;
    // The label is as tall as its text at its width, and lies whole inside the dialog.
    EXPECT_GE(result->height(), result->heightForWidth(result->width()));
    const QRect inDialog(result->mapTo(dialog, QPoint(0, 0)), result->size());
    EXPECT_TRUE(dialog->rect().contains(inDialog));
}

// From the window's defaults, K 1.5 and H 1 give a crank longer than the distance between the
// pivots: the lever turns fully round, and the dialog says it is a rotating slotted lever and
// what swing a swinging one would need (180 (K - 1) / (K + 1) = 36°). A short message after the
// long one shrinks the dialog again.
TEST_F(DesignTest, SynthesisSaysWhenTheLeverTurnsFullyRound) {
    Extras().Windows().Synthesis->trigger();
    TSynthesisDialog* dialog = Extras().Windows().SynthesisDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->KField()->setText("1.5");
    dialog->HField()->setText("1");
    dialog->FindButton()->click();
    QApplication::processEvents();
    const std::string text = dialog->Result()->text().toStdString();
    ASSERT_NE(text.find("размах кулисы 360°"), std::string::npos) << text;
    EXPECT_NE(text.find("вращающейся кулисой"), std::string::npos) << text;
    EXPECT_NE(text.find("размах 36°"), std::string::npos) << text;
    const int tall = dialog->height();

    dialog->KField()->setText("x");
    dialog->FindButton()->click();
    QApplication::processEvents();
    EXPECT_LT(dialog->height(), tall);
    EXPECT_GE(dialog->height(), dialog->minimumSizeHint().height());
}

TEST_F(DesignTest, VariantsAreWrittenAndACancelLeavesNothing) {
    QTemporaryDir temp;
    Extras().Windows().Variants->trigger();
    TVariantsDialog* dialog = Extras().Windows().VariantsDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->CountBox()->setText(QString::number(3));
    dialog->SeedField()->setText("5");
    dialogs.FolderAnswers.push_back(temp.path().toStdString());
    dialog->findChild<QPushButton*>("folderBrowse")->click();
    EXPECT_EQ(dialog->FolderField()->text(), temp.path());

    // Cancelled with the progress box's button while writing: no file stays, and it says so.
    dialogs.CancelAt = 4;
    EXPECT_FALSE(dialog->Make());
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty());
    EXPECT_NE(dialogs.OfKind("message").back().Text.find("отменено"), std::string::npos);
    EXPECT_EQ(TRecordingDialogs::LiveProgressBox(), nullptr);

    dialogs.CancelAt = -1;
    dialogs.Progress.clear();
    dialogs.ProgressTexts.clear();
    ASSERT_TRUE(dialog->Make()) << dialogs.OfKind("message").back().Text;
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 3 * 2 + 2);
    EXPECT_FALSE(QFile::exists(temp.filePath("note-01.pdf")));
    ASSERT_FALSE(dialogs.Progress.empty());
    EXPECT_EQ(dialogs.Progress.back(), std::make_pair(8, 8));
    // The box names each phase while it runs and is gone once the work is done.
    EXPECT_EQ(dialogs.ProgressTexts.front(), "Подбор вариантов…");
    EXPECT_EQ(dialogs.ProgressTexts.back(), "Запись вариантов…");
    EXPECT_EQ(TRecordingDialogs::LiveProgressBox(), nullptr);
    ASSERT_FALSE(dialogs.OfKind("message").empty());
    EXPECT_NE(dialogs.OfKind("message").back().Text.find("Готово"), std::string::npos);

    // A second run asks before it replaces them.
    dialogs.YesNoAnswers.push_back(false);
    EXPECT_FALSE(dialog->Make());
    EXPECT_EQ(dialogs.OfKind("question").size(), 1u);

    dialog->FolderField()->setText(temp.filePath("none"));
    EXPECT_FALSE(dialog->Make());
    EXPECT_NE(dialogs.OfKind("message").back().Text.find("папку"), std::string::npos);

    // With the notes switched on, each variant's note joins the key, its number on the title
    // page; the students' sheets are the same files as before. With DXF each task sheet is
    // also a DXF document of its A4 page, its title among its texts.
    QTemporaryDir withNotes;
    const QByteArray sheet = [&] {
        QFile file(temp.filePath("variant-02.richag"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    dialog->FolderField()->setText(withNotes.path());
    dialog->NotesBox()->setChecked(true);
    dialog->DxfBox()->setChecked(true);
    ASSERT_TRUE(dialog->Make()) << dialogs.OfKind("message").back().Text;
    EXPECT_EQ(QDir(withNotes.path()).entryList(QDir::Files).size(), 3 * 4 + 2);
    QFile dxf(withNotes.filePath("variant-02.dxf"));
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    const QString drawing = QString::fromUtf8(dxf.readAll());
    EXPECT_TRUE(drawing.contains("\n1\nКулисный механизм. Вариант 2\n"));
    EXPECT_TRUE(drawing.contains("$EXTMAX\n10\n209.9"));
    QFile again(withNotes.filePath("variant-02.richag"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), sheet);
    QProcess reader;
    reader.start("pdftotext", {"-enc", "UTF-8", withNotes.filePath("note-03.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(reader.readAllStandardOutput()).contains("Вариант: 3"));
}

// A count the box cannot take is refused with its rule, as every box refuses, and a bad ranges
// file is refused before the question whether to replace the variants already there.
TEST_F(DesignTest, VariantsRefuseABadCountAndABadRangesFileFirst) {
    QTemporaryDir temp;
    Extras().Windows().Variants->trigger();
    TVariantsDialog* dialog = Extras().Windows().VariantsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->FolderField()->setText(temp.path());
    QFile(temp.filePath("answers.csv")).open(QIODevice::WriteOnly);
    for (const char* count : {"0", "100000", "2.5", "x", "-3"}) {
        SCOPED_TRACE(count);
        dialogs.Boxes.clear();
        dialog->CountBox()->setText(count);
        EXPECT_FALSE(dialog->Make());
        ASSERT_EQ(dialogs.Boxes.size(), 1u);
        EXPECT_EQ(dialogs.Boxes[0].Kind, "message");
        EXPECT_NE(dialogs.Boxes[0].Text.find("Число вариантов"), std::string::npos)
            << dialogs.Boxes[0].Text;
        EXPECT_NE(dialogs.Boxes[0].Text.find("целое от 1 до 99"), std::string::npos)
            << dialogs.Boxes[0].Text;
    }
    dialogs.Boxes.clear();
    dialog->CountBox()->setText("3");
    dialog->RangesField()->setText(temp.filePath("missing.json"));
    EXPECT_FALSE(dialog->Make());
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Kind, "message");
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{"answers.csv"});
}

// "Создать" through the real progress box, whose first phase ends before the writing begins:
// every count writes its sets and sheets, each a fresh box that carries no cancel over.
TEST_F(DesignTest, VariantsOfEveryCountAreWrittenThroughTheRealProgressBox) {
    Extras().Windows().Variants->trigger();
    TVariantsDialog* dialog = Extras().Windows().VariantsDialog();
    ASSERT_NE(dialog, nullptr);
    for (const int count : {1, 5}) {
        QTemporaryDir temp;
        dialog->CountBox()->setText(QString::number(count));
        dialog->SeedField()->setText("7");
        dialog->FolderField()->setText(temp.path());
        ASSERT_TRUE(dialog->Make()) << count << ": " << dialogs.OfKind("message").back().Text;
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), count * 2 + 2) << count;
        EXPECT_TRUE(QFileInfo(temp.filePath("answers.csv")).size() > 0) << count;
    }
}

// Closing the window closes the design's dialogs with it: none is left applying to the fields of
// a closed window, and no window stays open to keep the program running.
TEST_F(DesignTest, ClosingTheWindowClosesTheDesignDialogs) {
    Extras().Windows().Synthesis->trigger();
    Extras().Windows().Variants->trigger();
    ASSERT_TRUE(Extras().Windows().SynthesisDialog()->isVisible());
    ASSERT_TRUE(Extras().Windows().VariantsDialog()->isVisible());
    EXPECT_TRUE(form->close());
    QApplication::processEvents();
    EXPECT_FALSE(Extras().Windows().SynthesisDialog()->isVisible());
    EXPECT_FALSE(Extras().Windows().VariantsDialog()->isVisible());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

// The window closed while the variants are being written: the dialog goes with it, the work
// stops as on Cancel, nothing stays in the folder and no box comes after the window has gone.
TEST_F(DesignTest, ClosingTheWindowWhileTheVariantsAreWrittenLeavesNothing) {
    QTemporaryDir temp;
    Extras().Windows().Variants->trigger();
    TVariantsDialog* dialog = Extras().Windows().VariantsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->CountBox()->setText(QString::number(3));
    dialog->FolderField()->setText(temp.path());
    dialogs.WhileProgress = [&](int done) {
        if (done == 4 && form->isVisible())
            form->close();
    };
    EXPECT_FALSE(dialog->Make());
    dialogs.WhileProgress = nullptr;
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(dialogs.OfKind("message").empty());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

#ifndef _WIN32 // a full disk needs a file size limit, which Windows has not
// On a full disk the variants are not written: the teacher is told why in Russian, and no file
// stays in the folder. The disk fills in a forked child.
TEST_F(DesignTest, VariantsOnAFullDiskSayWhyAndLeaveNothing) {
    QTemporaryDir temp;
    Extras().Windows().Variants->trigger();
    TVariantsDialog* dialog = Extras().Windows().VariantsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->CountBox()->setText(QString::number(2));
    dialog->FolderField()->setText(temp.path());
    const TChildResult child = RunWithFileSizeLimit(64, [&](std::string& report) {
        const bool made = dialog->Make();
        for (const auto& box : dialogs.OfKind("message"))
            report += box.Text;
        return made ? 1 : 0;
    });
    EXPECT_EQ(child.ExitCode, 0);
    EXPECT_EQ(child.Report, "Не удаётся записать файл " + temp.path().toStdString() +
                                "/variant-01.richag: файл слишком велик для диска; варианты не "
                                "сохранены, файлы папки " +
                                temp.path().toStdString() + " остались прежними.");
    EXPECT_TRUE(QDir(temp.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

#endif

// A run killed half-way through its swap leaves a journal; the dialog's next "Создать" puts the
// folder right before it looks at it: the killed run's package whole, no scratch folder, and the
// question asked over a whole package.
TEST_F(DesignTest, TheDialogCompletesASwapAKilledRunLeft) {
    QTemporaryDir temp;
    Extras().Windows().Variants->trigger();
    TVariantsDialog* dialog = Extras().Windows().VariantsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->CountBox()->setText("2");
    dialog->SeedField()->setText("1");
    dialog->FolderField()->setText(temp.path());
    ASSERT_TRUE(dialog->Make());
    const auto entries = [&] {
        return QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // Killed while the old package's files move out (its journal on the disk already).
    dialog->CountBox()->setText("3");
    dialog->SeedField()->setText("2");
#ifndef _WIN32
    RunWithFileSizeLimit(RLIM_INFINITY, [&](std::string&) {
        int steps = 0;
        SetPackageSwapHook([&](const std::string&) {
            if (++steps == 6)
                std::raise(SIGKILL);
        });
        dialogs.YesNoAnswers.push_back(true);
        dialog->Make();
        return 0;
    });
#else
    QProcess child;
    StartChildCase(child, "DesignTest.DISABLED_MakesUntilKilledAtTheSixthStep",
                   {{"RICHAG_CHILD_FOLDER", temp.path()}});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitCode(), KilledCode) << child.readAllStandardOutput().toStdString();
#endif
    ASSERT_TRUE(entries().contains(".richag-variants.journal"))
        << entries().join(" ").toStdString();

    dialogs.YesNoAnswers.push_back(false); // the question is asked; nothing new is written
    EXPECT_FALSE(dialog->Make());
    EXPECT_EQ(entries(), QStringList({"answers.csv", "answers.pdf", "variant-01.pdf",
                                      "variant-01.richag", "variant-02.pdf", "variant-02.richag",
                                      "variant-03.pdf", "variant-03.richag"}));
    EXPECT_EQ(dialogs.OfKind("question").size(), 1u);
}

#ifdef _WIN32
// The killed run of TheDialogCompletesASwapAKilledRunLeft, in a child run of its own (see
// childrun.h); only such a run runs it.
TEST_F(DesignTest, DISABLED_MakesUntilKilledAtTheSixthStep) {
    Extras().Windows().Variants->trigger();
    TVariantsDialog* dialog = Extras().Windows().VariantsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->CountBox()->setText("3");
    dialog->SeedField()->setText("2");
    dialog->FolderField()->setText(qEnvironmentVariable("RICHAG_CHILD_FOLDER"));
    int steps = 0;
    SetPackageSwapHook([&](const std::string&) {
        if (++steps == 6)
            EndAsKilled();
    });
    dialogs.YesNoAnswers.push_back(true);
    dialog->Make();
    std::_Exit(0);
}
#endif

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
