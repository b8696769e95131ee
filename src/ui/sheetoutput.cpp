#include "ui/sheetoutput.h"

#include "core/errors.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

TTitleBlock WindowTitleBlock(const QString& title, const std::optional<TLinkageDims>& dims,
                             char separator, double rpm) {
    TTitleBlock block;
    block.Title = title;
    block.Program = QString("richag ") + RICHAG_VERSION;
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
    DrawSheetPage(painter, printer.paperRect(QPrinter::DevicePixel), printer.resolution() / 25.4,
                  drawing, block);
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
