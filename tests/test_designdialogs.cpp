// The design's dialogs in the real window on Qt's offscreen platform: the synthesis from K and H
// puts its pair into the fields only on "Применить", and the class's variants are written into a
// folder with a progress box that can cancel.
#include "Unit1.h"

#include "analysis/turn.h"
#include "filesizelimit.h"
#include "guitest.h"
#include "ui/synthesisdialog.h"
#include "ui/variantsdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

namespace {

class DesignTest : public ::testing::Test {
protected:
    DesignTest() {
        // Set before the form is built, so that it already finds the recorder in place.
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    ~DesignTest() override {
        // The form goes while the recorder is still installed; the pointer is cleared next, before
        // the recorder itself is destroyed as a member.
        form.reset();
        SetDialogs(nullptr);
    }
    TWindowExtras& Extras() { return *form->Extras; }
    TRichagTexts Fields() const {
        TRichagTexts texts;
        // Texts are stored in the order of TRichagField, so a field's enum value is also its index
        // in the result.
        for (int i = 0; i < RichagFieldCount; ++i)
            texts[i] = form->Field(static_cast<TRichagField>(i))->Text();
        return texts;
    }

    TRecordingDialogs dialogs;
    // Declared after the recorder, and so destroyed before it even without the explicit reset.
    std::unique_ptr<TForm1> form;
};

TEST_F(DesignTest, SynthesisFillsTheFieldsOnlyOnApply) {
    Extras().Synthesis->trigger();
    TSynthesisDialog* dialog = Extras().SynthesisDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The starting pair is a and L2, which is why only the fields Ca and CL2 may differ after
    // Apply below.
    EXPECT_EQ(dialog->FirstBox()->currentText(), "a");
    EXPECT_EQ(dialog->SecondBox()->currentText(), "L2");
    dialog->KField()->setText("1.5");
    dialog->HField()->setText("0.8");
    // Taken after K and H are typed and before the search, so a change made by either button can
    // be told apart.
    const TRichagTexts before = Fields();
    const float phase = form->Model().State.Fi;
    dialog->FindButton()->click();
    ASSERT_TRUE(dialog->ApplyButton()->isEnabled()) << dialog->Result()->text().toStdString();
    EXPECT_TRUE(dialog->Result()->text().contains("K = 1.5"))
        << dialog->Result()->text().toStdString();
    // Finding a solution shows it in the dialog only; the window's fields still hold the old
    // texts.
    EXPECT_EQ(Fields(), before);

    dialog->ApplyButton()->click();
    const TRichagTexts after = Fields();
    for (int i = 0; i < RichagFieldCount; ++i) {
        const auto field = static_cast<TRichagField>(i);
        if (field != TRichagField::Ca && field != TRichagField::CL2) {
            EXPECT_EQ(after[i], before[i]) << RichagFields[i].Name;
        }
    }
    // Ca is required to change; CL2 is exempt from the loop above and is not checked for a change.
    EXPECT_NE(after[int(TRichagField::Ca)], before[int(TRichagField::Ca)]);
    // The step has not run: the fields alone changed.
    EXPECT_EQ(form->Model().State.Fi, phase);
    // The fields' texts give K and H back through the turn analysis.
    const TTurnFigures figures = TurnFigures(ReadLinkageDims(after, '.'));
    // The tolerance is a millionth of the value, 1.4999985 to 1.5000015 here, which leaves room
    // for the rounding of the numbers to field text.
    EXPECT_NEAR(figures.TimeRatio, 1.5, 1.5e-6);
    EXPECT_NEAR(figures.Stroke, 0.8, 0.8e-6);
}

TEST_F(DesignTest, SynthesisWithoutASolutionSaysWhyAndChangesNothing) {
    Extras().Synthesis->trigger();
    TSynthesisDialog* dialog = Extras().SynthesisDialog();
    // The box's entries follow the order of TFreeDim, so the enum value serves as the index.
    dialog->FirstBox()->setCurrentIndex(int(TFreeDim::L2));
    dialog->SecondBox()->setCurrentIndex(int(TFreeDim::L3));
    dialog->KField()->setText("3");
    dialog->HField()->setText("0.6");
    const TRichagTexts before = Fields();
    dialog->FindButton()->click();
    EXPECT_FALSE(dialog->ApplyButton()->isEnabled());
    EXPECT_TRUE(dialog->Result()->text().contains("размах"))
        << dialog->Result()->text().toStdString();
    // Text that is not a number is quoted back in the result.
    dialog->KField()->setText("x");
    dialog->FindButton()->click();
    EXPECT_TRUE(dialog->Result()->text().contains("«x»"));
    // Called directly, past the disabled button: without a solution it must leave the fields
    // alone.
    dialog->Apply();
    EXPECT_EQ(Fields(), before);
}

TEST_F(DesignTest, VariantsAreWrittenAndACancelLeavesNothing) {
    QTemporaryDir temp;
    Extras().Variants->trigger();
    TVariantsDialog* dialog = Extras().VariantsDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->CountBox()->setValue(3);
    dialog->SeedField()->setText("5");
    // The answer has to be queued before the click, which asks for the folder straight away.
    dialogs.FolderAnswers.push_back(temp.path().toStdString());
    dialog->findChild<QPushButton*>("folderBrowse")->click();
    EXPECT_EQ(dialog->FolderField()->text(), temp.path());

    // Cancelled while writing: no file stays.
    dialogs.CancelAt = 4;
    EXPECT_FALSE(dialog->Make());
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty());

    dialogs.CancelAt = -1;
    // Drops the cancelled run's steps, so the last entry below belongs to the full run.
    dialogs.Progress.clear();
    ASSERT_TRUE(dialog->Make());
    // Two files for each of the three variants and two more for the whole set: 8, which is also
    // the total the progress box reaches.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 3 * 2 + 2);
    ASSERT_FALSE(dialogs.Progress.empty());
    EXPECT_EQ(dialogs.Progress.back(), std::make_pair(8, 8));
    ASSERT_FALSE(dialogs.OfKind("message").empty());
    EXPECT_NE(dialogs.OfKind("message").back().Text.find("Готово"), std::string::npos);

    // A second run asks before it replaces them.
    dialogs.YesNoAnswers.push_back(false);
    EXPECT_FALSE(dialog->Make());
    // The list was not cleared, so one question in all also shows that the runs into the empty
    // folder asked nothing.
    EXPECT_EQ(dialogs.OfKind("question").size(), 1u);

    // filePath only joins the names; the folder "none" is not created.
    dialog->FolderField()->setText(temp.filePath("none"));
    EXPECT_FALSE(dialog->Make());
    EXPECT_NE(dialogs.OfKind("message").back().Text.find("папку"), std::string::npos);
}

// On a full disk the variants are not written: the teacher is told why in Russian, and no file
// stays in the folder. The disk fills in a forked child.
TEST_F(DesignTest, VariantsOnAFullDiskSayWhyAndLeaveNothing) {
    QTemporaryDir temp;
    Extras().Variants->trigger();
    TVariantsDialog* dialog = Extras().VariantsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->CountBox()->setValue(2);
    dialog->FolderField()->setText(temp.path());
    // The child has its own copy of the dialog and the recorder, so nothing recorded there reaches
    // this process. The messages come back through the report and the result of Make as the exit
    // code, where 0 means it refused.
    const TChildResult child = RunWithFileSizeLimit(64, [&](std::string& report) {
        const bool made = dialog->Make();
        for (const auto& box : dialogs.OfKind("message"))
            report += box.Text;
        return made ? 1 : 0;
    });
    EXPECT_EQ(child.ExitCode, 0);
    // Compared whole, so a second message with any text would fail as well.
    EXPECT_EQ(child.Report, "Не удаётся записать файл " + temp.path().toStdString() +
                                "/variant-01.richag: файл слишком велик для диска; варианты не "
                                "сохранены, файлы папки " +
                                temp.path().toStdString() + " остались прежними.");
    // The folder on disk is shared with the child. Hidden entries and subfolders count here too,
    // so leftover temporary files are found.
    EXPECT_TRUE(QDir(temp.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
