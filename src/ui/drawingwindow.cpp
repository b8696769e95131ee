/*
 * Turns a drawing into a saved file or a printed sheet; both SaveDrawing overloads end in SaveAs
 * with the format's writer, and a button asks for its drawing anew at each click.
 */
#include "ui/drawingwindow.h"

#include "ui/apperror.h"
#include "ui/saveas.h"
#include "ui/sheetoutput.h"

#include <QBoxLayout>
#include <QPushButton>

#include <stdexcept>

void SaveDrawing(const TExportDrawing& drawing, const TExportFormat& format) {
    SaveAs(FormatFilter(format).toStdString(), format.Extension, drawing.Stem + format.Extension,
           [&] { return format.Write(drawing); });
}

void SaveDrawing(const IDrawingWindow& window, const TExportFormat& format) {
    SaveDrawing(window.Drawing(), format);
}

void PrintDrawing(const IDrawingWindow& window) {
    const TExportDrawing drawing = window.Drawing();
    // Page is dereferenced below, so a drawing without one stops here with an exception.
    if (!drawing.Page)
        throw std::logic_error("a window's drawing without its page");
    PrintSheet(*drawing.Page, drawing.Block);
}

void AddSaveButtons(QBoxLayout& row, QWidget& owner, const TSaveButtons& says,
                    std::function<TExportDrawing()> drawing) {
    bool first = true;
    for (const TExportFormat& format : ExportFormats()) {
        auto* button = new QPushButton((first ? says.FirstCaption : says.Caption).arg(format.Name));
        first = false;
        if (!says.Tip.isEmpty())
            button->setToolTip(says.Tip.arg(FormatSaves(format)));
        row.addWidget(button);
        // The slot copies `drawing` but only refers to the format, so the list from
        // ExportFormats() must outlive the buttons; with owner as context, the connection ends
        // when owner is destroyed.
        QObject::connect(button, &QPushButton::clicked, &owner, [&format, drawing] {
            Guarded([&format, &drawing] { SaveDrawing(drawing(), format); });
        });
    }
}
