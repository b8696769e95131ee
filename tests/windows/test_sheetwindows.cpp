// Printing and PDF pages from the windows that draw: each window's "Печать…" (Ctrl+P) opens the
// print dialog through the program's dialogs on the page its drawing wants, and the printer (a
// PDF file here) gets one page with the drawing and the title block; the windows' PDF saves are
// the same page.
#include "guitest.h"

#include "model/step.h"
#include "pdfpages.h"
#include "ui/scalebox.h"
#include "windows/diagramswindow.h"
#include "windows/dynamicswindow.h"
#include "windows/forceswindow.h"
#include "windows/motionplanswindow.h"
#include "windows/motionplots.h"
#include "windows/planwindow.h"
#include "windows/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>

namespace {

class SheetWindows : public TDialogsTest<> {
protected:
    QTemporaryDir dir;
};

// What the page of a window that draws shows, by its class and the tab it has open (a window
// of tabs prints the one shown): every window of the registry that draws has its rows.
struct TSheetCase {
    std::type_index Type;
    std::function<void(QWidget&)> Pose; // null: as it opens
    const char* Title;                  // in the title block
    const char* Drawing;                // a text of the drawing itself
    const char* Paper;                  // as pdfinfo names it
    bool Landscape;
    bool Rpm; // the block says n
};

void ShowPlots(QWidget& window) {
    auto& forces = static_cast<TForcesWindow&>(window);
    forces.Tabs()->setCurrentIndex(1); // the plots
}

const TSheetCase Cases[] = {
    {typeid(TPlanWindow), nullptr, "План положений", "s max", "A4", true, false},
    {typeid(TMotionPlotsWindow), nullptr, "Графики движения", "Перемещение ползуна", "A4", true,
     true},
    {typeid(TMotionPlansWindow), nullptr, "Планы скоростей и ускорений", "Масштаб", "A3", true,
     true},
    {typeid(TForcesWindow), nullptr, "Силовой расчёт", "Кривошип", "A4", true, true},
    {typeid(TForcesWindow), ShowPlots, "Силовой расчёт: графики", "Реакции в кинематических парах",
     "A4", true, true},
    {typeid(TDiagramsWindow), nullptr, "Кинематические диаграммы", "методу хорд", "A3", true, true},
    {typeid(TDynamicsWindow), nullptr, "Динамика и маховик", "Приведённый момент инерции", "A4",
     true, true},
};

// The registry's window, made for the default texts at a size that shows its drawing whole.
std::unique_ptr<QWidget> Made(const TWindowEntry& entry,
                              const std::function<void(QWidget&)>& pose) {
    auto input = std::make_shared<TUserInput>();
    input->SetTexts(DefaultRichagTexts(), '.');
    std::unique_ptr<QWidget> window = entry.Make(input);
    window->resize(1100, 800);
    window->show();
    if (pose)
        pose(*window);
    QApplication::processEvents();
    return window;
}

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
    std::set<std::type_index> described;
    for (const TSheetCase& c : Cases)
        described.insert(c.Type);
    for (const TWindowEntry& entry : AnalysisWindows()) {
        const std::unique_ptr<QWidget> made = Made(entry, nullptr);
        EXPECT_EQ(dynamic_cast<IDrawingWindow*>(made.get()) != nullptr,
                  described.contains(entry.Type))
            << entry.Caption << ": a window that draws has its page described here";
    }
    for (const TSheetCase& c : Cases) {
        const TWindowEntry& entry = *FindWindowEntry(c.Type);
        SCOPED_TRACE(c.Title);
        const std::unique_ptr<QWidget> window = Made(entry, c.Pose);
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
        SaveDrawing(*drawing, ExportFormat(".pdf"));
        ExpectPage(c, saved);
        QFile::remove(saved);
    }
}

// Every window of the registry that draws saves through the one interface, and each of its
// buttons in every format: each asks for a name ending in the format's extension, offering the
// window's stem, and writes a file of that kind; a window with a table saves it as CSV.
TEST_F(SheetWindows, EveryDrawingWindowSavesEachFormat) {
    // What a file of each format begins with; a new format says here how its files are known.
    const std::map<std::string, QByteArray> starts = {{".png", "\x89PNG"},
                                                      {".svg", "<?xml"},
                                                      {".pdf", "%PDF"},
                                                      {".dxf", "0\nSECTION\n2\nHEADER"}};
    const auto expectSaved = [&](const QString& path, const std::string& extension) {
        ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
        EXPECT_TRUE(dialogs.SaveRequests[0].FileName.ends_with(extension))
            << dialogs.SaveRequests[0].FileName;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(starts.contains(extension));
        EXPECT_TRUE(file.readAll().startsWith(starts.at(extension)));
        file.remove();
        dialogs.SaveRequests.clear();
    };
    for (const TWindowEntry& entry : AnalysisWindows()) {
        SCOPED_TRACE(entry.Caption);
        const std::unique_ptr<QWidget> window = Made(entry, nullptr);
        auto* windowThatDraws = dynamic_cast<IDrawingWindow*>(window.get());
        if (!windowThatDraws)
            continue;
        for (const TExportFormat& format : ExportFormats()) {
            SCOPED_TRACE(format.Name);
            const QString path = dir.filePath(QString("saved") + format.Extension);
            dialogs.SaveAnswers.push_back(TSaveAnswer{path.toStdString(), 1});
            SaveDrawing(*windowThatDraws, format);
            expectSaved(path, format.Extension);
            EXPECT_EQ(std::filesystem::path(path.toStdString()).extension(), format.Extension);

            // The window's buttons of the format, each saving its own drawing.
            int buttons = 0;
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (!button->text().contains(format.Name))
                    continue;
                ++buttons;
                dialogs.SaveAnswers.push_back(TSaveAnswer{path.toStdString(), 1});
                button->click();
                expectSaved(path, format.Extension);
            }
            EXPECT_GE(buttons, 1);
        }
        if (windowThatDraws->HasTable()) {
            const QString path = dir.filePath("saved.csv");
            dialogs.SaveAnswers.push_back(TSaveAnswer{path.toStdString(), 1});
            windowThatDraws->SaveTable();
            ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
            EXPECT_TRUE(dialogs.SaveRequests[0].FileName.ends_with(".csv"));
            EXPECT_GT(QFileInfo(path).size(), 0);
            QFile::remove(path);
            dialogs.SaveRequests.clear();
        }
    }
    EXPECT_TRUE(dialogs.Boxes.empty()) << dialogs.Boxes.front().Text;
}

// The course sheet of the plan, plans, force and dynamics windows: "A1…" and its menu save the
// sheet on A1 whole or on A4 in tiles, and print it on the A1 page, at the window's position.
TEST_F(SheetWindows, CourseSheetButtonSavesAndPrintsTheWindowsSheet) {
    const struct {
        std::type_index Type;
        int Sheet;
        const char* Name;
    } cases[] = {
        {typeid(TPlanWindow), 1, "Кинематический анализ механизма"},
        {typeid(TMotionPlansWindow), 1, "Кинематический анализ механизма"},
        {typeid(TForcesWindow), 2, "Силовой анализ механизма"},
        {typeid(TDynamicsWindow), 3, "Динамический анализ механизма. Маховик"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QWidget> window = Made(*FindWindowEntry(c.Type), nullptr);
        if (c.Type == typeid(TForcesWindow))
            static_cast<TForcesWindow&>(*window).SetPositionDegrees(45);
        QPushButton* sheet = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == "A1…")
                sheet = button;
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(sheet->menu(), nullptr);
        const auto action = [&](const QString& text) {
            for (QAction* a : sheet->menu()->actions())
                if (a->text() == text)
                    return a;
            ADD_FAILURE() << text.toStdString();
            return static_cast<QAction*>(nullptr);
        };

        const QString whole = dir.filePath("whole.pdf");
        dialogs.SaveAnswers.push_back(TSaveAnswer{whole.toStdString(), 1});
        action("Сохранить PDF на A1…")->trigger();
        EXPECT_TRUE(dialogs.Boxes.empty()) << dialogs.Boxes.front().Text;
        const TPdfPage page = ReadPdfPage(whole);
        EXPECT_EQ(page.Pages, 1);
        EXPECT_EQ(page.Paper, "A1");
        EXPECT_TRUE(page.Text.contains(c.Name));
        EXPECT_TRUE(page.Text.contains(QString("Лист %1").arg(c.Sheet)));
        if (c.Type == typeid(TForcesWindow)) {
            EXPECT_TRUE(page.Text.contains("φ = 45°")) << page.Text.toStdString();
        }

        // The DXF document: the A1 sheet whole at 1:1, the sheet's name and number among its texts;
        // the force sheet at the μF typed in the window's box, written in the title block.
        if (c.Type == typeid(TForcesWindow)) {
            TScaleBox* box = static_cast<TForcesWindow&>(*window).ScaleBox();
            box->setEditText("250");
            emit box->lineEdit()->editingFinished();
            QApplication::processEvents();
        }
        const QString drawing = dir.filePath("sheet.dxf");
        dialogs.SaveAnswers.push_back(TSaveAnswer{drawing.toStdString(), 1});
        action("Сохранить DXF (A1, мм 1:1)…")->trigger();
        EXPECT_TRUE(dialogs.Boxes.empty()) << dialogs.Boxes.front().Text;
        QFile dxf(drawing);
        ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(dxf.readAll());
        EXPECT_TRUE(text.contains("$EXTMAX\n10\n841\n20\n594\n"));
        // The name wraps in its cell: its first word begins a text.
        EXPECT_TRUE(text.contains("\n1\n" + QString(c.Name).section(' ', 0, 0)));
        EXPECT_TRUE(text.contains(QString("\n1\nЛист %1\n").arg(c.Sheet)));
        if (c.Type == typeid(TForcesWindow)) {
            EXPECT_TRUE(text.contains("\n1\nF = 250 \n"));
        }
        dxf.close();
        QFile::remove(drawing);

        const QString tiles = dir.filePath("tiles.pdf");
        dialogs.SaveAnswers.push_back(TSaveAnswer{tiles.toStdString(), 1});
        action("Сохранить PDF частями на A4…")->trigger();
        const TPdfPage tiled = ReadPdfPage(tiles);
        EXPECT_EQ(tiled.Pages, 15);
        EXPECT_EQ(tiled.Paper, "A4");

        const QString printed = dir.filePath("printed.pdf");
        dialogs.PrintAnswers.push_back(printed.toStdString());
        action("Напечатать на A1…")->trigger();
        ASSERT_EQ(dialogs.PrintPages.size(), 1u);
        EXPECT_EQ(dialogs.PrintPages.back().pageSize().id(), QPageSize::A1);
        EXPECT_EQ(dialogs.PrintPages.back().orientation(), QPageLayout::Landscape);
        EXPECT_EQ(ReadPdfPage(printed).Paper, "A1");
        QFile::remove(printed);
        dialogs.PrintAnswers.push_back(printed.toStdString());
        action("Напечатать частями на A3…")->trigger();
        ASSERT_EQ(dialogs.PrintPages.size(), 2u);
        EXPECT_EQ(dialogs.PrintPages.back().pageSize().id(), QPageSize::A3);
        EXPECT_EQ(ReadPdfPage(printed).Pages, 8);
        dialogs.PrintPages.clear();
        for (const QString& file : {whole, tiles, printed})
            QFile::remove(file);
    }
}

// Nothing drawn, nothing printed or saved: neither dialog opens, and a refusal is said.
TEST_F(SheetWindows, NoDrawingNoDialog) {
    TRichagTexts texts = DefaultRichagTexts();
    texts[static_cast<int>(TRichagField::CL1)] = "два";
    for (const TWindowEntry& entry : AnalysisWindows()) {
        SCOPED_TRACE(entry.Caption);
        auto input = std::make_shared<TUserInput>();
        input->SetTexts(texts, '.');
        const std::unique_ptr<QWidget> window = entry.Make(input);
        auto* windowThatDraws = dynamic_cast<IDrawingWindow*>(window.get());
        if (!windowThatDraws)
            continue;
        EXPECT_THROW(PrintDrawing(*windowThatDraws), Exception);
        for (const TExportFormat& format : ExportFormats())
            try {
                SaveDrawing(*windowThatDraws, format);
                ADD_FAILURE() << format.Name << " saved without a drawing";
            } catch (const Exception& e) {
                EXPECT_FALSE(e.Message().empty());
            }
    }
    EXPECT_TRUE(dialogs.PrintPages.empty());
    EXPECT_TRUE(dialogs.SaveRequests.empty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
