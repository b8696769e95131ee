// Printing and PDF pages from the windows that draw: each window's "Печать…" (Ctrl+P) opens the
// print dialog through the program's dialogs on the page its drawing wants, and the printer (a
// PDF file here) gets one page with the drawing and the title block; the windows' PDF saves are
// the same page.
#include "guitest.h"

#include "model/step.h"
#include "pdfpages.h"
#include "windows/dynamicswindow.h"
#include "windows/forceswindow.h"
#include "windows/motionplanswindow.h"
#include "windows/motionplots.h"
#include "windows/planwindow.h"
#include "windows/windowregistry.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <set>
#include <typeindex>

namespace {

class SheetWindows : public ::testing::Test {
protected:
    void SetUp() override { SetDialogs(&dialogs); }
    void TearDown() override { SetDialogs(nullptr); }
    TRecordingDialogs dialogs;
    QTemporaryDir dir;
};

// A window that draws, made for the default texts, and what its page shows.
struct TSheetCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    const char* Title;   // in the title block
    const char* Drawing; // a text of the drawing itself
    const char* Paper;   // as pdfinfo names it
    bool Landscape;
    bool Rpm; // the block says n
};

template <class TWindow> std::unique_ptr<QWidget> Make(int width, int height) {
    auto window = std::make_unique<TWindow>();
    window->resize(width, height);
    window->show();
    window->SetTexts(DefaultRichagTexts(), '.');
    QApplication::processEvents();
    return window;
}

const TSheetCase Cases[] = {
    {"plan", [] { return Make<TPlanWindow>(900, 600); }, "План положений", "s max", "A4", true,
     false},
    {"motion plots", [] { return Make<TMotionPlotsWindow>(1200, 700); }, "Графики движения",
     "Перемещение ползуна", "A4", true, true},
    {"plans of velocities and accelerations", [] { return Make<TMotionPlansWindow>(1100, 800); },
     "Планы скоростей и ускорений", "Масштаб", "A3", true, true},
    {"force sheet", [] { return Make<TForcesWindow>(1000, 760); }, "Силовой расчёт", "Кривошип",
     "A4", true, true},
    {"force plots",
     [] {
         auto window = Make<TForcesWindow>(1000, 760);
         auto& forces = static_cast<TForcesWindow&>(*window);
         forces.Tabs()->setCurrentIndex(1); // the plots
         QApplication::processEvents();
         return window;
     },
     "Силовой расчёт: графики", "Реакции в кинематических парах", "A4", true, true},
    {"dynamics", [] { return Make<TDynamicsWindow>(1100, 800); }, "Динамика и маховик",
     "Приведённый момент инерции", "A4", true, true},
};

void ExpectPage(const TSheetCase& c, const QString& path) {
    const TPdfPage page = ReadPdfPage(path);
    EXPECT_EQ(page.Pages, 1);
    // The drawing is there: ink in its area above the title block.
    constexpr int dotsPerInch = 30;
    const QRectF areaMm = SheetDrawingAreaMm(QSizeF(page.WidthPt, page.HeightPt) * 25.4 / 72);
    const double dotsPerMm = dotsPerInch / 25.4;
    const QRect area(QRectF(areaMm.topLeft() * dotsPerMm, areaMm.size() * dotsPerMm).toRect());
    EXPECT_GT(InkIn(RenderPdfPage(path, dotsPerInch), area), 0.02);
    EXPECT_EQ(page.Paper, c.Paper);
    EXPECT_EQ(page.WidthPt > page.HeightPt, c.Landscape);
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");
    QStringList texts = {c.Title, "richag 1.0.0", "a = 5, b = 1", today};
    if (c.Drawing)
        texts << c.Drawing;
    for (const QString& text : texts)
        EXPECT_TRUE(page.Text.contains(text))
            << text.toStdString() << " not in: " << page.Text.toStdString();
    EXPECT_EQ(page.Text.contains("n = 60 об/мин"), c.Rpm) << page.Text.toStdString();

    // Drawn in lines and text, as the screen draws it: no picture of pixels on the page, and a
    // file of the size a page of lines takes (a page-sized picture takes megabytes).
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "a picture of pixels in the page";
    EXPECT_LT(bytes.size(), 400 * 1024);
}

TEST_F(SheetWindows, PrintButtonPrintsThePageAndThePdfIsTheSamePage) {
    for (const TSheetCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QWidget> window = c.Make();
        QPushButton* print = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == "Печать…")
                print = button;
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->shortcut(), QKeySequence("Ctrl+P"));
        EXPECT_FALSE(print->toolTip().isEmpty());

        // Cancelled: nothing printed, nothing said.
        dialogs.PrintAnswers.push_back(std::nullopt);
        print->click();
        // Printed to a PDF file: the page the dialog opened with, the drawing and the block.
        const QString printed = dir.filePath("printed.pdf");
        dialogs.PrintAnswers.push_back(printed.toStdString());
        print->click();
        EXPECT_TRUE(dialogs.Boxes.empty()) << dialogs.Boxes.front().Text;
        ASSERT_EQ(dialogs.PrintPages.size(), 2u);
        const QPageLayout& opened = dialogs.PrintPages.back();
        EXPECT_EQ(opened.pageSize().id(), QString(c.Paper) == "A3" ? QPageSize::A3 : QPageSize::A4);
        EXPECT_EQ(opened.orientation() == QPageLayout::Landscape, c.Landscape);
        ExpectPage(c, printed);
        dialogs.PrintPages.clear();
        QFile::remove(printed);

        // Saved as PDF through the interface of a window that draws: what the tab shows.
        auto* drawing = dynamic_cast<IDrawingWindow*>(window.get());
        ASSERT_NE(drawing, nullptr);
        const QString saved = dir.filePath("saved.pdf");
        dialogs.SaveAnswers.push_back(TSaveAnswer{saved.toStdString(), 1});
        drawing->SavePdf();
        ExpectPage(c, saved);
        QFile::remove(saved);
    }
}

// Every window of the registry that draws saves through the one interface: each format asks for
// a name ending in its extension and writes a file of that kind, and a window with a table saves
// it as CSV.
TEST_F(SheetWindows, EveryDrawingWindowSavesEachFormat) {
    const std::set<std::type_index> drawing = {typeid(TPlanWindow), typeid(TMotionPlotsWindow),
                                               typeid(TMotionPlansWindow), typeid(TForcesWindow),
                                               typeid(TDynamicsWindow)};
    const std::set<std::type_index> withTable = {typeid(TMotionPlotsWindow), typeid(TForcesWindow),
                                                 typeid(TDynamicsWindow)};
    struct TFormat {
        void (IDrawingWindow::*Save)();
        const char* Extension;
        QByteArray Start; // what the file's bytes begin with
    };
    const TFormat formats[] = {{&IDrawingWindow::SavePng, ".png", "\x89PNG"},
                               {&IDrawingWindow::SaveSvg, ".svg", "<?xml"},
                               {&IDrawingWindow::SavePdf, ".pdf", "%PDF"},
                               {&IDrawingWindow::SaveTable, ".csv", ""}};
    for (const TWindowEntry& entry : AnalysisWindows()) {
        SCOPED_TRACE(entry.Caption);
        auto input = std::make_shared<TUserInput>();
        input->SetTexts(DefaultRichagTexts(), '.');
        const std::unique_ptr<QWidget> window = entry.Make(input);
        window->resize(1000, 760);
        window->show();
        QApplication::processEvents();
        auto* windowThatDraws = dynamic_cast<IDrawingWindow*>(window.get());
        ASSERT_EQ(windowThatDraws != nullptr, drawing.contains(entry.Type));
        if (!windowThatDraws)
            continue;
        EXPECT_EQ(windowThatDraws->HasTable(), withTable.contains(entry.Type));
        for (const TFormat& format : formats) {
            if (format.Save == &IDrawingWindow::SaveTable && !windowThatDraws->HasTable())
                continue;
            SCOPED_TRACE(format.Extension);
            const QString path = dir.filePath(QString("saved") + format.Extension);
            dialogs.SaveRequests.clear();
            dialogs.SaveAnswers.push_back(TSaveAnswer{path.toStdString(), 1});
            (windowThatDraws->*format.Save)();
            ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
            EXPECT_TRUE(QString::fromStdString(dialogs.SaveRequests[0].FileName)
                            .endsWith(format.Extension));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().startsWith(format.Start));
            file.remove();
        }
    }
    EXPECT_TRUE(dialogs.Boxes.empty()) << dialogs.Boxes.front().Text;
}

// Nothing drawn, nothing printed: the dialog does not open and the message says why.
TEST_F(SheetWindows, NoDrawingNoPrintDialog) {
    TPlanWindow plan;
    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(TRichagField::CL1)] = "два";
    plan.SetTexts(texts, '.');
    EXPECT_THROW(plan.Print(), Exception);
    TMotionPlotsWindow plots;
    plots.SetTexts(texts, '.');
    EXPECT_THROW(plots.Print(), Exception);
    EXPECT_TRUE(dialogs.PrintPages.empty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
