/*
 * Puts a window's drawing or a course sheet on paper or into a PDF or DXF file, and builds the
 * buttons that start this. Both print functions take the same path: lay out the page, show the
 * print dialog, switch to the full page, then paint, with a cancelled dialog giving false and a
 * printer failure throwing. Saving hands SaveAs a callback that makes the file's bytes. The course
 * sheet button ties these together: each menu action first asks the window for its current
 * request, then saves or prints with it.
 */
#include "ui/sheetoutput.h"

#include "core/errors.h"
#include "picture/exportformats.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/saveas.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

TTitleBlock WindowTitleBlock(const QString& title, const std::optional<TLinkageDims>& dims,
                             char separator, double rpm) {
    TTitleBlock block;
    block.Title = title;
    block.Program = QString("richag ") + RICHAG_VERSION;
    // Without dimensions the block's line keeps its default, while the other entries are still
    // filled.
    if (dims)
        block.Dimensions = DimensionsLine(*dims, separator);
    block.Rpm = rpm;
    block.Separator = separator;
    block.Date = QDate::currentDate();
    return block;
}

bool PrintSheet(const TPageDrawing& drawing, const TTitleBlock& block) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(block.Title);
    printer.setCreator(block.Program);
    // Set before the dialog so that it opens on the drawing's own page. The user may choose
    // another there, so the paper's rectangle and the resolution are read from the printer only
    // afterwards.
    printer.setPageLayout(SheetPageLayout(drawing));
    if (!Dialogs().ExecutePrint(printer))
        return false;
    // The frame is drawn on the paper itself: the painter starts at the paper's corner.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QCoreApplication::translate("SheetOutput",
                                                    "Не удаётся начать печать: принтер недоступен")
                            .toStdString());
    // Dots per inch divided by 25.4 gives dots per millimetre: at 600 dpi, about 23.6.
    DrawSheetPage(painter, printer.paperRect(QPrinter::DevicePixel), printer.resolution() / 25.4,
                  drawing, block);
    // Ended by hand because the painter's destructor would end the job too, but drop the result
    // that tells of a failure.
    if (!painter.end())
        throw Exception(QCoreApplication::translate("SheetOutput",
                                                    "Печать не удалась: принтер не принял страницу")
                            .toStdString());
    return true;
}

QPushButton* NewPrintButton(const QString& tip) {
    auto* button = new QPushButton(QCoreApplication::translate("SheetOutput", "Печать…"));
    button->setShortcut(QKeySequence("Ctrl+P"));
    button->setToolTip(tip + " (Ctrl+P)");
    return button;
}

void SaveCourseSheet(const TCourseSheet& sheet, const TCourseSheetRequest& request,
                     const TSheetPaper& paper) {
    // The callback holds the arguments by reference, so it may run only while this call lasts.
    SaveAs(QCoreApplication::translate("SheetOutput", "Документ PDF").toStdString(), ".pdf",
           std::string(sheet.Stem) + ".pdf",
           [&]() -> std::optional<QByteArray> { return CourseSheetPdf(sheet, request, paper); });
}

void SaveCourseSheetDxf(const TCourseSheet& sheet, const TCourseSheetRequest& request) {
    const TExportFormat& format = ExportFormat(".dxf");
    SaveAs(FormatFilter(format).toStdString(), format.Extension,
           std::string(sheet.Stem) + format.Extension,
           [&]() -> std::optional<QByteArray> { return CourseSheetDxf(sheet, request); });
}

bool PrintCourseSheet(const TCourseSheet& sheet, const TCourseSheetRequest& request,
                      const TSheetPaper& paper) {
    // One tiling gives both the page layout and the tiles drawn, so the two agree.
    const TSheetTiling tiling = TileSheet(paper);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(CourseSheetName(sheet));
    printer.setPageLayout(tiling.Page);
    if (!Dialogs().ExecutePrint(printer))
        return false;
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QCoreApplication::translate("SheetOutput",
                                                    "Не удаётся начать печать: принтер недоступен")
                            .toStdString());
    for (std::size_t i = 0; i < tiling.Tiles.size(); ++i) {
        // Beginning the painter already opens the first page, so a new one is asked for only
        // between tiles: four tiles take three calls and leave no blank page at the end.
        if (i > 0 && !printer.newPage())
            throw Exception(QCoreApplication::translate(
                                "SheetOutput", "Печать не удалась: принтер не принял страницу")
                                .toStdString());
        DrawSheetTile(painter, printer.resolution() / 25.4, tiling, tiling.Tiles[i], sheet,
                      request);
    }
    if (!painter.end())
        throw Exception(QCoreApplication::translate("SheetOutput",
                                                    "Печать не удалась: принтер не принял страницу")
                            .toStdString());
    return true;
}

QPushButton* NewCourseSheetButton(QWidget& owner, int number,
                                  std::function<std::optional<TCourseSheetRequest>()> request) {
    // Asks for the request at each click, not when the button is made, so the sheet follows the
    // fields as they then stand. A missing request becomes an exception, which is why it is called
    // inside Guarded.
    const auto needed = [request] {
        const std::optional<TCourseSheetRequest> made = request();
        if (!made)
            throw Exception(QCoreApplication::translate(
                                "SheetOutput", "Лист не начерчен: исправьте размеры в окне")
                                .toStdString());
        return *made;
    };
    // The number must be one that CourseSheetByNumber knows, since the result is dereferenced
    // unchecked. The menu's actions keep a reference to the sheet, so it must outlive them.
    const TCourseSheet& sheet = *CourseSheetByNumber(number);
    auto* button = new QPushButton(QCoreApplication::translate("SheetOutput", "A1…"));
    button->setToolTip(
        QCoreApplication::translate("SheetOutput",
                                    "Лист %1 курсового проекта «%2» на A1 (841 x 594 мм) с рамкой "
                                    "и основной надписью: PDF или печать, целиком или частями "
                                    "на A3 и A4, или DXF")
            .arg(number)
            .arg(CourseSheetName(sheet)));
    // Setting a menu on a button does not pass ownership, so the button is made its parent.
    auto* menu = new QMenu(button);
    for (const TSheetPaper& paper : SheetPapers()) {
        // The first paper is the one that takes the sheet whole. It is told by its address, so
        // SheetPapers must give the same lasting list at each call; the actions keep references
        // into it too.
        const bool whole = &paper == &SheetPapers().front();
        const QString name = QString::fromLatin1(paper.Name);
        menu->addAction(
            whole ? QCoreApplication::translate("SheetOutput", "Сохранить PDF на %1…").arg(name)
                  : QCoreApplication::translate("SheetOutput", "Сохранить PDF частями на %1…")
                        .arg(name),
            &owner, [&sheet, &paper, needed] {
                // The request is made before SaveCourseSheet starts, so a bad field is reported
                // before a file name is asked.
                Guarded([&] { SaveCourseSheet(sheet, needed(), paper); });
            });
    }
    menu->addAction(QCoreApplication::translate("SheetOutput", "Сохранить DXF (A1, мм 1:1)…"),
                    &owner,
                    [&sheet, needed] { Guarded([&] { SaveCourseSheetDxf(sheet, needed()); }); });
    menu->addSeparator();
    for (const TSheetPaper& paper : SheetPapers()) {
        const bool whole = &paper == &SheetPapers().front();
        const QString name = QString::fromLatin1(paper.Name);
        menu->addAction(
            whole
                ? QCoreApplication::translate("SheetOutput", "Напечатать на %1…").arg(name)
                : QCoreApplication::translate("SheetOutput", "Напечатать частями на %1…").arg(name),
            &owner, [&sheet, &paper, needed] {
                // The result is dropped: a cancelled print needs no message.
                Guarded([&] { PrintCourseSheet(sheet, needed(), paper); });
            });
    }
    button->setMenu(menu);
    return button;
}
