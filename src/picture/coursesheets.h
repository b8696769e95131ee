// The course project's sheets as they are handed in: three A1 sheets (841 x 594 mm), each in a
// frame with a 20 mm binding margin and the title block of a course drawing (185 x 55 mm) in
// its bottom right corner. Sheet 1: the plan of positions and the plans of velocities and
// accelerations; sheet 2: the force sheet (the groups, their force polygons, the Zhukovsky
// lever); sheet 3: the dynamics (the diagrams over the turn, the energy-mass diagram, the
// flywheel). Every drawing is at a scale of the course's series, written beside it.
//
// A sheet goes on paper whole on A1, or in tiles on A3 or A4 pages, each tile with cut marks
// and its row and column, neighbouring tiles overlapping so they can be glued edge to edge.
#pragma once

#include "picture/motionplansdrawing.h"
#include "picture/note.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class TUserInput;

// The sheet's paper, millimetres, and the frame's margins.
constexpr double CourseSheetWidthMm = 841;
constexpr double CourseSheetHeightMm = 594;
constexpr double CourseBindingMarginMm = 20;
constexpr double CourseMarginMm = 5;
constexpr double CourseBlockWidthMm = 185;
constexpr double CourseBlockHeightMm = 55;
constexpr int CourseSheetCount = 3;

// What the sheets are drawn for: the note's request (the dimensions, the given values, the
// crank angle, the title fields, the date) with the plan of positions' count and the decimal
// separator; the scales a student chose (m/mm, (m/s)/mm, (m/s^2)/mm, and the energy-mass
// diagram's kg m^2/mm and J/mm) where one is given, else each is the series' value that fits the
// drawing's room.
struct TCourseSheetRequest {
    TNoteRequest Note;
    int Positions = 12;
    char Separator = '.';
    std::optional<double> LengthScale;
    TCourseScales Plans;
};

// The request of what the user has entered, at the crank angle of the last step; nothing while
// a field is bad.
std::optional<TCourseSheetRequest> CourseSheetRequest(const TUserInput& input, int positions = 12);

// The scales a sheet wrote, one a drawing: "μl = 0,002 м/мм".
struct TDrawnSheet {
    std::vector<QString> Scales;
    double LengthScale = 0; // the plan of positions' mu_l, m/mm (sheet 1)
};

// One sheet of the project: its number, its name in the title block (context "CourseSheets"),
// the name offered for its file, and what draws its drawings inside the frame on a painter in
// millimetres of the sheet.
struct TCourseSheet {
    int Number;
    const char* Name;
    const char* Stem;
    TDrawnSheet (*Draw)(QPainter& painter, const TCourseSheetRequest& request);
};
const std::vector<TCourseSheet>& CourseSheets();
// The sheet of that number (1 to CourseSheetCount), or null.
const TCourseSheet* CourseSheetByNumber(int number);
QString CourseSheetName(const TCourseSheet& sheet);

// The papers a sheet goes on: the A1 sheet whole, A3 and A4 in tiles.
struct TSheetPaper {
    const char* Name; // "A1"
    QPageSize::PageSizeId Size;
};
const std::vector<TSheetPaper>& SheetPapers();
// The paper of that name in any letter case ("a3"), or null.
const TSheetPaper* SheetPaperByName(std::string_view name);
// The names as a sentence says them: "A1, A3 или A4".
std::string SheetPaperNames();

// Tiles: each page keeps a margin round the part of the sheet it carries, and neighbouring
// parts overlap.
constexpr double TileMarginMm = 10;
constexpr double TileOverlapMm = 10;

struct TSheetTile {
    int Row = 0, Column = 0; // from 0, top left first
    QRectF SheetMm;          // the part of the sheet on the page
    QRectF PageMm;           // where that part stands on the page
};
struct TSheetTiling {
    QPageLayout Page; // every page's paper, no margins
    int Rows = 1, Columns = 1;
    std::vector<TSheetTile> Tiles; // row by row
};
// The pages of a sheet on a paper: A1 one page holding it whole; a smaller paper, on its side
// or upright, whichever takes fewer pages.
TSheetTiling TileSheet(const TSheetPaper& paper);

// Draws the whole sheet on a painter whose origin is the sheet's top left corner, `dotsPerMm`
// of its units a millimetre.
TDrawnSheet DrawCourseSheet(QPainter& painter, double dotsPerMm, const TCourseSheet& sheet,
                            const TCourseSheetRequest& request);
// Draws one tile on a page whose top left corner is the painter's origin.
void DrawSheetTile(QPainter& painter, double dotsPerMm, const TSheetTiling& tiling,
                   const TSheetTile& tile, const TCourseSheet& sheet,
                   const TCourseSheetRequest& request);

// The sheet as a PDF document on the paper: one A1 page, or a page a tile.
QByteArray CourseSheetPdf(const TCourseSheet& sheet, const TCourseSheetRequest& request,
                          const TSheetPaper& paper);
