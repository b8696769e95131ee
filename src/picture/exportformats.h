// The formats a drawing is saved in, one row each: its name as buttons say it, the file's
// extension, the save dialog's name for the kind, what it costs in memory, and its writer. Every
// window that draws builds its buttons from the rows, and the table tool picks its row by the
// file's name; a new format is one row and its writer.
#pragma once

#include "picture/sheetpage.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;

// A drawing as every format takes it.
struct TExportDrawing {
    QString Title;    // the document's title, where a format keeps one
    std::string Stem; // the name offered for its file, without the extension: "plan"
    // Its size on the screen, in pixels: the picture's and the vector document's.
    QSize Size;
    // Draws it into the rectangle given: (0, 0, Size) for a picture or a vector document, the
    // page's own size for a bare page.
    std::function<void(QPainter&, const QRectF&)> Draw;
    // Whether a vector document gets a white ground under it (a widget paints its own).
    bool WhiteGround = true;
    // Its picture, where that is more than the drawing at Size on white: a widget as the screen
    // shows it, a sheet at its printed resolution.
    std::function<QImage()> Picture;
    // On paper: the page with its title block, as it is printed; without one, a bare page of the
    // layout given, or of the drawing's size in points when none is.
    std::optional<TPageDrawing> Page;
    TTitleBlock Block;
    std::optional<QPageLayout> BarePage;
};

// The drawing with lines of text above it (what it was drawn for and what it found), in every
// format: the picture and the vector document grow by the lines' band, and the page carries them
// above its drawing (WithNotes of picture/sheetpage.h). No lines, the drawing as it is.
TExportDrawing WithNotes(const TExportDrawing& drawing, const QStringList& notes);

struct TExportFormat {
    const char* Name;      // "PNG"
    const char* Extension; // ".png", in small letters
    const char* Filter;    // the save dialog's name for the kind (context "ExportFormats")
    const char* Saves; // how a button's tip says it: "рисунком PNG" (context "ExportFormats")
    // Bytes of memory a pixel of the drawing's Size takes while the file is made: the picture and
    // its copy for a picture, nothing for a document of lines.
    double BytesPerPixel;
    QByteArray (*Write)(const TExportDrawing& drawing);
};

// Every format, in the order of the buttons.
const std::vector<TExportFormat>& ExportFormats();

// The format a file's name ends in, in any letter case; null when it ends in none.
const TExportFormat* FormatOfFile(const std::string& fileName);
// The row of an extension (".png"); it must be one of the table's.
const TExportFormat& ExportFormat(const std::string& extension);

// The extensions as a sentence says them: ".png, .svg или .pdf".
std::string ExportExtensionsText();

QString FormatFilter(const TExportFormat& format);
QString FormatSaves(const TExportFormat& format);

// Several drawings as one PDF document, a page each: a sheet with its title block where the
// drawing has one, else its bare page.
QByteArray WritePdfPages(const std::vector<TExportDrawing>& drawings);
