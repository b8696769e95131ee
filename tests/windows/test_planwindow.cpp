// The plan window: it follows the texts and the number of positions, shows the plan the picture
// routine draws, and saves files that readers open.
#include "guitest.h"

#include "core/errors.h"
#include "ui/drawingwindow.h"

#include "model/step.h"
#include "picture/plan.h"
#include "windows/planwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

TRichagTexts Texts(TRichagField field = TRichagField::CL3, const std::string& text = "9") {
    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(field)] = text;
    return texts;
}

class PlanWindow : public TDialogsTest<> {};

TEST_F(PlanWindow, ShowsThePlanOfTheTexts) {
    TPlanWindow window;
    window.resize(800, 640);
    window.show();
    window.SetTexts(Texts(), '.');
    ASSERT_TRUE(window.Dims());
    EXPECT_EQ(window.Positions(), 12);
    window.SetPositions(24);
    EXPECT_EQ(window.Positions(), 24);
    QApplication::processEvents();
    const QImage shown = window.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn =
        PlanImage(*window.Dims(), 24, window.Canvas()->width(), window.Canvas()->height());
    EXPECT_EQ(shown, drawn);
    // The scale bar says the length unit.
    window.SetLengthUnit(TLengthUnit::Millimetre);
    QApplication::processEvents();
    const QImage inMillimetres =
        window.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(inMillimetres, PlanImage(*window.Dims(), 24, window.Canvas()->width(),
                                       window.Canvas()->height(), TLengthUnit::Millimetre));
    EXPECT_NE(inMillimetres, drawn);

    window.SetTexts(Texts(TRichagField::CL1, "два"), '.');
    EXPECT_FALSE(window.Dims());
    EXPECT_TRUE(window.Message().contains("в поле «L1»: «два»"));
    EXPECT_FALSE(window.Message().contains("CL1"));
    // Nothing to save: the failure reaches the button's guard, which shows it.
    EXPECT_THROW(SaveDrawing(window, ExportFormat(".png")), Exception);
    EXPECT_TRUE(dialogs.SaveRequests.empty());
}

TEST_F(PlanWindow, SavesEachFormat) {
    QTemporaryDir dir;
    TPlanWindow window;
    window.resize(700, 560);
    window.show();
    window.SetTexts(Texts(), '.');
    QApplication::processEvents();
    for (const char* name : {"plan.png", "plan.svg", "plan.pdf"})
        dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath(name).toStdString(), 1});
    SaveDrawing(window, ExportFormat(".png"));
    SaveDrawing(window, ExportFormat(".svg"));
    SaveDrawing(window, ExportFormat(".pdf"));
    const QImage png(dir.filePath("plan.png"));
    EXPECT_EQ(png.size(), window.Canvas()->size());
    EXPECT_TRUE(QSvgRenderer(dir.filePath("plan.svg")).isValid());
    QFile pdf(dir.filePath("plan.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Nothing else in the folder: no temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
