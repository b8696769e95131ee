// The analysis windows: the plots of a turn, their cursor and values, their PNG, SVG and CSV,
// and the figures' text.
#include "guitest.h"

#include "model/step.h"
#include "ui/motionfigures.h"
#include "ui/motionplots.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtCharts/QChart>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// A fresh copy on each call, so a test can change a field without touching the shared defaults.
// The numeric value of a TRichagField is the index into both arrays.
TRichagTexts DefaultTexts() {
    TRichagTexts texts;
    for (int i = 0; i < RichagFieldCount; ++i)
        texts[i] = std::string(RichagFieldDefaults[i]);
    return texts;
}

// Replaces one field and keeps the other defaults. The text is not checked here, so a test can
// pass "x" or "?" to see how a window reports it.
TRichagTexts With(TRichagField field, const std::string& text) {
    auto texts = DefaultTexts();
    texts[static_cast<int>(field)] = text;
    return texts;
}

// The recorder is a member and gtest builds a new fixture for each test, so answers and recorded
// boxes never carry over. TearDown resets the global pointer before the member it points to is
// destroyed.
class MotionWindows : public ::testing::Test {
protected:
    void SetUp() override { SetDialogs(&dialogs); }
    void TearDown() override { SetDialogs(nullptr); }
    TRecordingDialogs dialogs;
};

TEST_F(MotionWindows, PlotsFollowTheTextsAndTheCrank) {
    TMotionPlotsWindow window;
    window.show();
    window.SetTexts(DefaultTexts(), '.');
    // ASSERT and not EXPECT, because the lines below dereference the analysis.
    ASSERT_TRUE(window.Analysis());
    // 720 samples over a turn of 360° make a step of half a degree, so sample 10 stands at 5° and
    // sample 180 at 90°.
    EXPECT_EQ(window.Analysis()->Samples.size(), 720u);
    EXPECT_TRUE(window.Message().isEmpty());

    // The same texts again compute nothing new.
    const TTurnAnalysis* before = &*window.Analysis();
    // Kept as a plain number, since it has to outlive the analysis that the next change of texts
    // replaces.
    const double sBefore = window.Analysis()->Samples[10].Pose.S;
    window.SetTexts(DefaultTexts(), '.');
    EXPECT_EQ(&*window.Analysis(), before);

    window.SetTexts(With(TRichagField::CL3, "9.5"), '.');
    EXPECT_NE(window.Analysis()->Samples[10].Pose.S, sBefore);

    // The three plots line up: a crank angle lies at the same x in each, whatever the labels.
    for (const QSize size : {QSize(700, 700), QSize(1100, 500)}) {
        window.resize(size);
        // The new size reaches the charts through events, so they must be processed before the
        // plot areas are read.
        QApplication::processEvents();
        for (int plot = 1; plot < 3; ++plot) {
            EXPECT_NEAR(window.PlotArea(plot).left(), window.PlotArea(0).left(), 0.5);
            EXPECT_NEAR(window.PlotArea(plot).right(), window.PlotArea(0).right(), 0.5);
        }
    }

    // 1.447197556 rad is 82.918°. The added full turn must be folded away, otherwise the cursor
    // would stand at 442.918°.
    window.SetCrankAngle(1.447197556 + 2 * 3.141592653589793);
    EXPECT_NEAR(window.CursorDegrees(), 82.918, 1e-3);

    // A bad field names itself and clears the plots.
    window.SetTexts(With(TRichagField::Ca, "x"), '.');
    EXPECT_FALSE(window.Analysis());
    EXPECT_TRUE(window.Message().contains("(Ca)"));
}

TEST_F(MotionWindows, ValuesUnderTheMouseAndTheCrankSpeed) {
    TMotionPlotsWindow window;
    window.SetTexts(DefaultTexts(), '.');
    // Stands in for the mouse at φ = 90°. The s expected here is the 19.1147283 of the CSV test,
    // rounded to four decimals.
    window.ShowValuesAt(90);
    EXPECT_TRUE(window.HoverText().startsWith("φ = 90°   s = 19.1147"))
        << window.HoverText().toStdString();

    // The slider's velocity is proportional to the crank speed while its position is not affected,
    // so going from 60 to 120 must double V at the same sample.
    const double v60 = window.Analysis()->Samples[180].V;
    window.RpmField()->setText("120");
    // QLineEdit does not emit editingFinished on setText, so the test emits it as Enter or a loss
    // of focus would.
    emit window.RpmField()->editingFinished();
    EXPECT_EQ(window.Rpm(), 120);
    EXPECT_NEAR(window.Analysis()->Samples[180].V, 2 * v60, 1e-9);

    // A text that is no number keeps the speed and says so.
    window.RpmField()->setText("быстро");
    emit window.RpmField()->editingFinished();
    EXPECT_EQ(window.Rpm(), 120);
    EXPECT_EQ(dialogs.OfKind("error").size(), 1u);

    // With L3 = 3 the linkage cannot be assembled at φ = 0, and the hover text must say that
    // instead of giving values.
    window.SetTexts(With(TRichagField::CL3, "3"), '.');
    window.ShowValuesAt(0);
    EXPECT_TRUE(window.HoverText().contains("не собирается"));
}

TEST_F(MotionWindows, SavesPlotsThatReadersOpen) {
    QTemporaryDir dir;
    TMotionPlotsWindow window;
    window.resize(700, 700);
    window.show();
    window.SetTexts(DefaultTexts(), '.');

    // The name has no extension on purpose: the window has to add ".png", and the image is read
    // back under the longer name.
    const QString png = dir.filePath("plots");
    dialogs.SaveAnswers.push_back(TSaveAnswer{png.toStdString(), 1});
    window.SavePng();
    QImage image(png + ".png");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window.Plots()->size());

    // An extension in capitals counts as given. The file is opened under this very name, so a
    // second ".svg" must not be appended.
    const QString svg = dir.filePath("plots.SVG");
    dialogs.SaveAnswers.push_back(TSaveAnswer{svg.toStdString(), 1});
    window.SaveSvg();
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));

    // Saving again over the file asks first; No leaves it alone.
    const auto sizeBefore = QFileInfo(png + ".png").size();
    dialogs.SaveAnswers.push_back(TSaveAnswer{(png + ".png").toStdString(), 1});
    // The answer No to the question about overwriting. It is queued before the save, because the
    // dialog is answered while SavePng runs.
    dialogs.YesNoAnswers.push_back(false);
    window.SavePng();
    EXPECT_EQ(dialogs.OfKind("question").size(), 1u);
    EXPECT_EQ(QFileInfo(png + ".png").size(), sizeBefore);
    // One PNG and one SVG: the refused save must not leave a third file under another name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(MotionWindows, CopiesTheTableAsCsv) {
    TMotionPlotsWindow window;
    window.SetTexts(DefaultTexts(), '.');
    window.CopyTable();
    // The last row may end in a newline, and skipping empty parts keeps that from counting as a
    // line.
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // A header and 360 rows, one for each whole degree, so φ stands at index φ + 1 and lines[91]
    // is the row of 90°.
    ASSERT_EQ(lines.size(), 361);
    EXPECT_TRUE(lines[0].startsWith("phi_deg,s,v,a"));
    EXPECT_TRUE(lines[91].startsWith("90,19.1147283,"));
}

TEST_F(MotionWindows, FiguresListTheQuickReturn) {
    TMotionFiguresWindow window;
    window.SetTexts(DefaultTexts(), ',');
    const QString text = window.Text();
    EXPECT_TRUE(text.contains("Ход ползуна H = 0,6061 ед.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Угол прямого хода (s растёт) = 133,81°"));
    // A forward stroke of 133,81° leaves 226,19° for the return, and K is the return angle over
    // the forward one: 226,19 / 133,81 ≈ 1,690.
    EXPECT_TRUE(text.contains("Коэффициент изменения средней скорости K = 1,6903"));
    EXPECT_TRUE(text.contains("собирается при всех"));

    window.SetTexts(With(TRichagField::CL3, "3"), ',');
    EXPECT_TRUE(window.Text().contains("не собирается: от "));
    window.SetTexts(With(TRichagField::CL1, "?"), ',');
    EXPECT_TRUE(window.Text().contains("(CL1): «?»"));

    // Copied while the window shows an error: the clipboard gets whatever text is shown, not only
    // good figures.
    window.CopyText();
    EXPECT_EQ(QApplication::clipboard()->text(), window.Text());
}

// The figures say in words what an awkward linkage does.
TEST_F(MotionWindows, FiguresSayWhatAnAwkwardLinkageDoes) {
    // The fields that differ from the defaults, and the phrases that must all appear in the text.
    struct TCase {
        std::vector<std::pair<TRichagField, const char*>> texts;
        std::vector<const char*> said;
    };
    // In order: a slider that reverses four times, an s max reached at two angles, a slider that
    // stands still, one that jumps, and a linkage that comes apart within the turn. The numbers
    // use commas, to match the separator given to SetTexts.
    const TCase cases[] = {
        {{{TRichagField::CL3, "5"}},
         {"меняет направление движения 4 раз", "наибольшее s = 14,0200 ед. при φ = 78,22°",
          "s min = 13,9034 ед. при φ = 17,33° и 177,57° (достигается 2 раза",
          "Обратный ход — от последнего прихода в s max (φ = 304,40°)"}},
        {{{TRichagField::Ca, "1,32"},
          {TRichagField::Cb, "-0,66"},
          {TRichagField::Cd, "6,8"},
          {TRichagField::Clambda, "120"},
          {TRichagField::CL1, "1,09"},
          {TRichagField::CL2, "3,62"},
          {TRichagField::CL3, "12,54"}},
         {"s max = 8,8311 ед. при φ = 44,26° и 357,32°", "K = 2,1798"}},
        {{{TRichagField::CL1, "0"}}, {"Ползун неподвижен", "K не определены"}},
        {{{TRichagField::Ca, "0"}, {TRichagField::Cb, "2"}},
         {"перескакивает", "K = — (ход совершается скачком"}},
        {{{TRichagField::CL3, "3"}}, {"K = — (механизм разбирается"}},
    };
    TMotionFiguresWindow window;
    for (const TCase& c : cases) {
        // Each case starts from the defaults again, so the changes of the case before do not leak
        // into it.
        auto texts = DefaultTexts();
        for (const auto& [field, text] : c.texts)
            texts[static_cast<int>(field)] = text;
        window.SetTexts(texts, ',');
        const QString text = window.Text();
        for (const char* said : c.said)
            EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said << "\n"
                                                                << text.toStdString();
    }
    // The same window goes back to an ordinary linkage, and the remarks on the awkward ones must
    // go away.
    window.SetTexts(DefaultTexts(), ',');
    EXPECT_FALSE(window.Text().contains("меняет направление"));
}

} // namespace

// Qt needs a QApplication before the first widget, so the tests run through RunGuiTests and not
// through gtest's own main.
int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
