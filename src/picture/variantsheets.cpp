/*
 * Draws the printed sheets of a set of mechanism variants with QPainter and writes them, with
 * their data files, into a folder. DrawTaskSheet works in points and serves both the PDF and the
 * DXF form; only the device around it differs. The answer sheet computes no figures of its own: it
 * takes them by column name from the text of VariantAnswersCsv, so the CSV and the printed key
 * agree. WriteVariantPackage first queues a closure per file, then runs them in order, adding the
 * bytes to a TPackageWrite that is committed only after the last one.
 */
#include "picture/variantsheets.h"

#include "analysis/forces.h"
#include "analysis/givenvalues.h"
#include "analysis/studentcheck.h"
#include "core/translate.h"
#include "files/packagefolder.h"
#include "files/variantfiles.h"
#include "picture/dxf.h"
#include "picture/note.h"
#include "picture/presenttext.h"
#include "picture/resistanceplot.h"
#include "picture/scheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

const QColor Black(0, 0, 0);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A number written with "." (a field's text, a value of the key) as the sheet shows it.
QString Shown(const std::string& number, char separator) {
    return QString::fromStdString(ShownDecimal(number, separator));
}

// The value of a name in the turn's summary, as the answer key holds it.
QString Figure(const std::string& csvRow, const std::string& header, const std::string& name,
               char separator) {
    // Header and row are split alike, and the value is the one at the name's index: with header
    // "variant,n,F" and row "1,90,500", "F" stands at index 2 and gives "500". The split is on
    // plain commas, so neither names nor values may hold one.
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const auto& [text, into] : {std::pair{&header, &names}, std::pair{&csvRow, &values}}) {
        std::size_t from = 0;
        while (true) {
            const auto comma = text->find(',', from);
            // For the last field comma is npos; the count is then larger than what is left, and
            // substr stops at the end of the text.
            into->push_back(text->substr(from, comma - from));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
    }
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name)
            return Shown(values[i], separator);
    // A name that is not among the columns gives an empty string. The answer sheet's table of
    // positions takes an empty name of a position as a sign to leave the row out.
    return {};
}

// Gives a font whose height in painter units equals the points asked for. On a 96 dpi device 9
// points are set as 6.75, which is 9 pixels; the painter's scale of 96/72 then makes them 12
// pixels, 9 points of the page again. At 72 dpi the factor is 1.
QFont SheetFont(const QPainter& painter, double points, bool bold = false) {
    QFont font("Liberation Sans");
    // Points of the page whatever the device: the PDF is drawn in points, a DXF document in
    // pixels with the painter scaled to points.
    font.setPointSizeF(points * 72 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

// An A4 document at 72 dots per inch, so painter units are points.
class TSheetPdf {
public:
    // The buffer must be open before the writer is made on it, and the page's size, orientation
    // and margins must be set before the painter is, because starting to paint starts the first
    // page.
    TSheetPdf(bool landscape, const QString& title) : buffer_(&bytes_) {
        buffer_.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&buffer_);
        pdf_->setResolution(72);
        pdf_->setPageSize(QPageSize(QPageSize::A4));
        pdf_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Without margins of the writer, Page() is the whole sheet and the drawing code keeps its
        // own margins.
        pdf_->setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf_->setTitle(title);
        pdf_->setCreator("richag");
        painter_ = std::make_unique<QPainter>(pdf_.get());
        painter_->setRenderHint(QPainter::Antialiasing, true);
    }
    QPainter& Painter() { return *painter_; }
    QRectF Page() const { return QRectF(0, 0, pdf_->width(), pdf_->height()); }
    void NewPage() { pdf_->newPage(); }
    // Ends the document and returns its bytes. The painter goes first, since ending the painting
    // writes the rest of the PDF into the buffer, and it must not outlive the writer it paints on.
    // Painter(), Page() and NewPage() may not be called afterwards, as both pointers are then
    // null.
    QByteArray Finish() {
        painter_.reset();
        pdf_.reset();
        return bytes_;
    }

private:
    // The order of these members matters: each one uses the one before it. They are destroyed in
    // reverse, so the painter still ends on a live writer and buffer when an exception leaves
    // before Finish().
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
};

// A table of rows of cells: the first row bold, every cell boxed.
void DrawTable(QPainter& painter, QPointF at, const std::vector<double>& widths, double rowHeight,
               const std::vector<QStringList>& rows) {
    // The number of columns comes from the widths, not from the rows. The 9 point font, bold in
    // row 0, must stay the same as in FittedWidths, which measures the texts for this drawing.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        painter.setFont(SheetFont(painter, 9, r == 0));
        double x = at.x();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, at.y() + rowHeight * double(r), widths[c], rowHeight);
            painter.setPen(QPen(Black, 0.5));
            {
                // The mark lives in a block of its own so that it covers the rectangle alone and
                // has ended before the cell's text is drawn.
                const TDrawnAs frame(painter, EDrawn::Frame);
                painter.drawRect(cell);
            }
            // A row may be shorter than the widths: its missing cells are boxed and left blank.
            // The task sheet uses this for answer rows that hold only the name of a position.
            if (c < std::size_t(rows[r].size()))
                painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 rows[r][int(c)]);
            x += widths[c];
        }
    }
}

// Column widths that fill `total` and hold every cell's text whole (the first row in bold): each
// column as wide as its widest text, what is left over shared alike; squeezed in proportion only
// where even the texts alone are wider.
std::vector<double> FittedWidths(const QPainter& painter, const std::vector<QStringList>& rows,
                                 double total) {
    // Rows may differ in length, so the longest one sets the number of columns.
    std::size_t columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, std::size_t(row.size()));
    std::vector<double> widths(columns, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Measured for the painter's own device, because the font's point size was already adapted
        // to that device's resolution.
        const QFontMetricsF metrics(SheetFont(painter, 9, r == 0), painter.device());
        // The 8 points added cover the inset of 3 on either side that DrawTable leaves around the
        // text, and 2 to spare.
        for (std::size_t c = 0; c < std::size_t(rows[r].size()); ++c)
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(rows[r][int(c)]) + 8);
    }
    double sum = 0;
    for (const double w : widths)
        sum += w;
    // With no columns there is nothing to share out, and the divisions below need a count and a
    // sum above zero.
    if (columns == 0 || sum <= 0)
        return widths;
    // Texts of 100 and 50 in a total of 200 leave 50 over, 25 for each column, giving 125 and 75.
    // In a total of 120 they are scaled by 120/150 to 80 and 40, and the texts no longer fit their
    // cells.
    for (double& w : widths)
        w = sum <= total ? w + (total - sum) / double(columns) : w * total / sum;
    return widths;
}

// Looks up a text that reaches it as a variable. The context must be the one the callers name in
// MarkText, or the translation is not found.
QString Tr(const char* text) {
    return QCoreApplication::translate("VariantSheets", text);
}

// A position of the task as the sheets name it: "3 (рабочий ход, φ = 143,217°)".
QString TaskPositionText(const TCoursePosition& position, TTaskStroke stroke, char separator) {
    return Tr(stroke == TTaskStroke::Working
                  ? MarkText("VariantSheets", "%1 (рабочий ход, φ = %2°)")
                  : MarkText("VariantSheets", "%1 (холостой ход, φ = %2°)"))
        .arg(Text(position.Name()), PresentText(position.PhiDeg, TUse::Sheet, separator));
}

// The headings of what the answers give at a position: "v_C, м/с", ..., "Мур, Н·м".
QStringList TaskPositionHeadings() {
    // The headings follow the order of TaskPositionCodes. The answer sheet fills its cells by a
    // loop over the same list, which keeps figures and headings in step.
    QStringList headings;
    for (const char* code : TaskPositionCodes) {
        // The result is dereferenced at once, so each code in TaskPositionCodes must be one that
        // CheckQuantity knows.
        const TCheckQuantity& q = *CheckQuantity(code);
        headings << Text(ColumnHeading(Translate("StudentCheck", q.Caption), q.Quantity));
    }
    return headings;
}

} // namespace

namespace {

// The task sheet on an A4 page upright of `page` points.
void DrawTaskSheet(QPainter& painter, const QRectF& page, const TVariant& variant,
                   const TVariantRanges& ranges, char separator) {
    const double margin = 50;
    const double width = page.width() - 2 * margin;
    // The running top of the next block: each block is drawn at y and then moves it down by its
    // own height and a gap, so a block added or resized shifts what follows.
    double y = margin - 10;

    painter.setPen(Black);
    painter.setFont(SheetFont(painter, 14, true));
    painter.drawText(QRectF(margin, y, width, 22), Qt::AlignHCenter,
                     QCoreApplication::translate("VariantSheets", "Кулисный механизм. Вариант %1")
                         .arg(variant.Number));
    y += 30;

    // The force sheet's given values as the variant's set holds them: the resistance F, drawn
    // for the variant, among its loads; every other row of the table of given values (the
    // masses and moments of inertia for these dimensions) in a table of its own, to four digits.
    TForceParams params = *VariantDimensionSet(variant, ranges).Forces;
    // A resistance that is not the whole stroke at full F is drawn beside the scheme.
    const double schemeHeight = 215;
    // Without a diagram nothing is reserved and the scheme takes the full width; otherwise the
    // right-hand 190 points are kept for the diagram.
    const double diagramWidth = params.Diagram.empty() ? 0 : 190;
    DrawMechanismScheme(painter, QRectF(margin, y, width - diagramWidth, schemeHeight),
                        variant.Dims, TSchemeStyle{.TextPixels = 10, .Motion = false});
    // The diagram is 130 high and starts 215 - 130 = 85 below the top of the scheme's area, so the
    // two areas end at the same height.
    if (!params.Diagram.empty())
        DrawResistanceDiagram(
            painter,
            QRectF(margin + width - diagramWidth, y + schemeHeight - 130, diagramWidth, 130),
            params.Diagram, params.Resistance, separator, 8);
    y += schemeHeight + 8;

    const QString unit = Text(LengthUnitName(ranges.Unit));
    const QString delta = PresentText(ranges.Delta, TUse::Sheet, separator);
    // Tells the row of the resistance by address, not by its caption or number: it is the row
    // whose Value refers to the Resistance member of this very params. The test holds only while
    // both sides look into the same object.
    const auto drawn = [&](int row) {
        return &GivenValues[row].Value(params) == &params.Resistance;
    };
    // Two rows, symbols above values. Both must get a cell at each step, or the values slide under
    // the wrong symbols.
    std::vector<QStringList> dims(2);
    for (const TDimension dim : DrawnDimensions) {
        dims[0] << QString::fromUtf8(DimensionInfo(dim).Symbol);
        // The length is shown from the text the variant holds, not formatted again from a number,
        // so the sheet has the same digits as that text; only the decimal sign is changed.
        dims[1] << Shown(variant.Texts[int(DimensionInfo(dim).Field)], separator);
    }
    dims[0] << QCoreApplication::translate("VariantSheets", "n, об/мин");
    dims[1] << Shown(variant.RpmText, separator);
    QStringList masses[2];
    for (int row = 0; row < GivenValueCount; ++row) {
        // The resistance joins the dimensions and the other rows go to the second table. As this
        // loop runs after n and before δ is added, the first table reads lengths, n, F, δ.
        QStringList* into = drawn(row) ? dims.data() : masses;
        into[0] << Text(Translate("GivenValues", std::string(GivenValues[row].Caption).c_str()));
        into[1] << (drawn(row) ? Shown(variant.ForceText, separator)
                               : PresentText(GivenValue(params, row), TUse::Label, separator));
    }
    dims[0] << "δ";
    dims[1] << delta;
    DrawTable(painter, QPointF(margin, y), FittedWidths(painter, dims, width), 18, dims);
    // Two rows of 18 and a gap of 6. The 18 repeats the row height passed to DrawTable and has to
    // change with it.
    y += 2 * 18 + 6;
    const std::vector<QStringList> massRows = {masses[0], masses[1]};
    DrawTable(painter, QPointF(margin, y), FittedWidths(painter, massRows, width), 18, massRows);
    y += 2 * 18 + 6;
    painter.setFont(SheetFont(painter, 9));
    painter.drawText(QRectF(margin, y, width, 28), Qt::AlignLeft | Qt::TextWordWrap,
                     QCoreApplication::translate(
                         "VariantSheets",
                         "Длины a, b, d, L1, L2, L3, L22 — в %1; A = (a, b) относительно "
                         "O; направляющая проходит через (0, d) под углом λ к оси x; "
                         "L22 — длина кулисы AS; центры масс — середины OP, AS, BC; "
                         "ускорение свободного падения %2 м/с².")
                         .arg(unit, PresentText(9.81, TUse::Sheet, separator)));
    y += 34;

    // The positions of the plans and the force analysis, and the diagram the force follows.
    std::vector<std::pair<TTaskStroke, TCoursePosition>> positions;
    for (const TTaskStrokeInfo& stroke : TaskStrokes)
        if (const std::optional<TCoursePosition> position = TaskPosition(variant, stroke.Stroke))
            positions.emplace_back(stroke.Stroke, *position);
    QStringList named;
    for (const auto& [stroke, position] : positions)
        named << TaskPositionText(position, stroke, separator);
    // Stays empty unless there is both an overrun text and a diagram; the marker %6 in the task
    // then vanishes and the sentence reads on without it.
    const QString diagram =
        variant.OverrunText.empty() || params.Diagram.empty()
            ? QString()
            : Tr(MarkText("VariantSheets",
                          " по диаграмме (без силы на первых и последних %1 H рабочего хода)"))
                  .arg(Shown(variant.OverrunText, separator));
    painter.setFont(SheetFont(painter, 10));
    // The six values go into one call of arg, which fills the markers in a single pass, so text
    // inside a value is never taken for a marker. They are given in the order of the marker
    // numbers, not in the order the text uses them: %5 is the positions and %6 the diagram.
    const QString task =
        QCoreApplication::translate(
            "VariantSheets",
            "Задание. Кривошип OP вращается против часовой стрелки с постоянной частотой "
            "n = %1 об/мин; φ — угол кривошипа от оси x. Для механизма варианта %2:\n"
            "1. Построить план положений (12 положений, положение 0 — начало рабочего хода) и "
            "найти крайние положения ползуна C (s — расстояние C вдоль направляющей от точки "
            "(0, d)), ход H и коэффициент изменения скорости K.\n"
            "2. Построить планы скоростей и ускорений в положениях %5; найти наибольший угол "
            "давления.\n"
            "3. Выполнить силовой расчёт в тех же положениях при силе полезного сопротивления "
            "F = %3 Н, приложенной к ползуну на рабочем ходу%6; найти уравновешивающий момент "
            "Мур на кривошипе и его наибольшую величину.\n"
            "4. Определить момент инерции маховика Jм при коэффициенте неравномерности "
            "δ = %4.")
            .arg(Shown(variant.RpmText, separator), QString::number(variant.Number),
                 Shown(variant.ForceText, separator), delta,
                 named.join(Tr(MarkText("VariantSheets", " и "))), diagram);
    const QRectF taskBox(margin, y, width, 150);
    QRectF used;
    painter.drawText(taskBox, Qt::AlignLeft | Qt::TextWordWrap, task, &used);
    // Moves on by the height the wrapped text took, not by the 150 of its box, so the answers
    // follow closely whether a translation runs shorter or longer.
    y += used.height() + 14;

    painter.setFont(SheetFont(painter, 11, true));
    painter.drawText(QRectF(margin, y, width, 16), Qt::AlignLeft,
                     QCoreApplication::translate("VariantSheets", "Ответы"));
    y += 20;
    const QString quantity = QCoreApplication::translate("VariantSheets", "Величина");
    const QString answer = QCoreApplication::translate("VariantSheets", "Ответ");
    // Each row holds two pairs of a quantity and a blank for its answer. The empty strings keep
    // the second pair in the third and fourth columns.
    const std::vector<QStringList> answers = {
        {quantity, answer, quantity, answer},
        {"s_min, " + unit, "", QCoreApplication::translate("VariantSheets", "φ при s_min, °"), ""},
        {"s_max, " + unit, "", QCoreApplication::translate("VariantSheets", "φ при s_max, °"), ""},
        {QCoreApplication::translate("VariantSheets", "Ход H, %1").arg(unit), "", "K", ""},
        {QCoreApplication::translate("VariantSheets", "Наибольший угол давления, °"), "",
         QCoreApplication::translate("VariantSheets", "φ при нём, °"), ""},
        {QCoreApplication::translate("VariantSheets", "Наибольший |Мур|, Н·м"), "",
         QCoreApplication::translate("VariantSheets", "φ при нём, °"), ""},
        {QCoreApplication::translate("VariantSheets", "Jм, кг·м²"), "", "", ""}};
    const double answerHeight = 18;
    // Fixed shares that add up to the full width, 2 × (0.32 + 0.18) = 1. Fitted widths would
    // follow the texts and leave the blank columns only a share of the spare room.
    DrawTable(painter, QPointF(margin, y), {width * 0.32, width * 0.18, width * 0.32, width * 0.18},
              answerHeight, answers);
    y += answerHeight * double(answers.size()) + 8;
    // Room for the values at each of the task's positions.
    std::vector<QStringList> atPositions = {
        QStringList{Tr(MarkText("VariantSheets", "Положение"))} + TaskPositionHeadings()};
    // Just the first cell is given. DrawTable boxes the others empty, because the widths are
    // counted from the longer heading row.
    for (const auto& [stroke, position] : positions)
        atPositions.push_back({Text(position.Name()) + " (φ = " +
                               PresentText(position.PhiDeg, TUse::Sheet, separator) + "°)"});
    DrawTable(painter, QPointF(margin, y), FittedWidths(painter, atPositions, width), answerHeight,
              atPositions);
    y += answerHeight * double(atPositions.size()) + 12;
    painter.setFont(SheetFont(painter, 10));
    painter.drawText(
        QRectF(margin, y, width, 16), Qt::AlignLeft,
        QCoreApplication::translate(
            "VariantSheets",
            "Студент: ______________________   Группа: __________   Дата: __________"));
}

} // namespace

QByteArray VariantTaskSheetPdf(const TVariant& variant, const TVariantRanges& ranges,
                               char separator) {
    // Upright, and a single page: DrawTaskSheet never asks for another one.
    TSheetPdf pdf(false,
                  QCoreApplication::translate("VariantSheets", "Вариант %1").arg(variant.Number));
    DrawTaskSheet(pdf.Painter(), pdf.Page(), variant, ranges, separator);
    return pdf.Finish();
}

QByteArray VariantTaskSheetDxf(const TVariant& variant, const TVariantRanges& ranges,
                               char separator) {
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
    // The document is sized in pixels at 96 to the inch: A4 of 595 by 842 points becomes about 793
    // by 1123.
    return DxfBytes(page * 96 / 72, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // After this scaling one painter unit is a point, so the page handed to DrawTaskSheet is
        // in points, as it is for the PDF.
        painter.scale(96.0 / 72, 96.0 / 72);
        DrawTaskSheet(painter, QRectF(QPointF(0, 0), page), variant, ranges, separator);
    });
}

QByteArray VariantAnswerSheetPdf(const std::vector<TVariant>& variants,
                                 const TVariantRanges& ranges, char separator) {
    TSheetPdf pdf(true, QCoreApplication::translate("VariantSheets", "Ответы к вариантам"));
    QPainter& painter = pdf.Painter();
    const QRectF page = pdf.Page();
    const double margin = 36;
    const double width = page.width() - 2 * margin;
    // The rows come from this text and the column names from VariantAnswersHeader, and Figure
    // matches them by position, so the two functions must keep the same columns in the same order.
    const std::string csv = VariantAnswersCsv(variants, ranges);
    const std::string header = VariantAnswersHeader();
    std::vector<std::string> rows;
    {
        // Starts after the first newline to skip the CSV's own header. The loop counts on a
        // newline after each row, the last one included, to step past the end and stop.
        std::size_t from = csv.find('\n') + 1;
        while (from < csv.size()) {
            const auto end = csv.find('\n', from);
            rows.push_back(csv.substr(from, end - from));
            from = end + 1;
        }
    }
    // The key's figures a task sheet asks for, under their captions; the overrun where the
    // ranges draw one.
    std::vector<std::pair<const char*, const char*>> shown = {
        {"№", "variant"},
        {QT_TRANSLATE_NOOP("VariantSheets", "n, об/мин"), "n"},
        {QT_TRANSLATE_NOOP("VariantSheets", "F, Н"), "F"},
        {"s_min", "s_min"},
        {"s_max", "s_max"},
        {"φ(s_min), °", "phi_s_min"},
        {"φ(s_max), °", "phi_s_max"},
        {"H", "stroke"},
        {"K", "time_ratio"},
        {"γ_max, °", "max_pressure_angle"},
        {"φ(γ_max), °", "phi_max_pressure"},
        {QT_TRANSLATE_NOOP("VariantSheets", "|Мур|max, Н·м"), "max_abs_M_b"},
        {QT_TRANSLATE_NOOP("VariantSheets", "φ(|Мур|max), °"), "phi_max_abs_M_b"},
        {QT_TRANSLATE_NOOP("VariantSheets", "Jм, кг·м²"), "J_fw"}};
    // Position 3 is right after №, n and F, so the overrun stands next to the force it belongs to.
    // Putting a column before F means changing this offset.
    if (ranges.Overrun.Max > 0)
        shown.insert(shown.begin() + 3,
                     {QT_TRANSLATE_NOOP("VariantSheets", "Перебег, доля H"), "overrun"});
    QStringList columns;
    // Captions such as "s_min" are passed through translate as well; a text without a translation
    // comes back as it is.
    for (const auto& [caption, name] : shown)
        columns << QCoreApplication::translate("VariantSheets", caption);
    const QString title = QCoreApplication::translate(
                              "VariantSheets", "Ответы к вариантам (единица длины: %1, δ = %2)")
                              .arg(Text(LengthUnitName(ranges.Unit)),
                                   PresentText(ranges.Delta, TUse::Sheet, separator));
    std::vector<QStringList> table;
    // The cells are taken by column name, so the order in the list above sets the order on the
    // sheet, whatever the order in the CSV.
    for (const std::string& row : rows) {
        QStringList cells;
        for (const auto& [caption, name] : shown)
            cells << Figure(row, header, name, separator);
        table.push_back(cells);
    }
    // Shared by both tables below. The document opens with a page ready, so only the very first
    // one skips NewPage; the second table therefore begins on a fresh page.
    bool first = true;
    const double rowHeight = 15;
    // A table over as many pages as it needs, its title and heading on each.
    const auto pages = [&](const QString& pageTitle, const QStringList& heading,
                           const std::vector<QStringList>& body) {
        // The rows of the body that fit, with one taken off for the heading. A landscape A4 page
        // is 595 high: (595 - 72 - 40) / 15 gives 32, less one is 31, so 40 variants take two
        // pages, of 31 and 9 rows.
        const int perPage = int((page.height() - 2 * margin - 40) / rowHeight) - 1;
        // An empty body draws nothing at all, not even the title.
        for (std::size_t from = 0; from < body.size(); from += std::size_t(perPage)) {
            if (!first)
                pdf.NewPage();
            first = false;
            painter.setPen(Black);
            painter.setFont(SheetFont(painter, 13, true));
            painter.drawText(QRectF(margin, margin, width, 20), Qt::AlignLeft, pageTitle);
            std::vector<QStringList> shownRows = {heading};
            for (std::size_t r = from; r < std::min(body.size(), from + std::size_t(perPage)); ++r)
                shownRows.push_back(body[r]);
            // The widths are fitted to the rows of this page alone, so the columns of one table
            // may differ a little from page to page.
            DrawTable(painter, QPointF(margin, margin + 30),
                      FittedWidths(painter, shownRows, width), rowHeight, shownRows);
        }
    };
    pages(title, columns, table);

    // The values at the task's positions: a row per variant and position.
    QStringList heading = {"№", Tr(MarkText("VariantSheets", "Положение")), "φ, °"};
    heading += TaskPositionHeadings();
    std::vector<QStringList> atPositions;
    for (const std::string& row : rows)
        for (const TTaskStrokeInfo& stroke : TaskStrokes) {
            // The columns of a position carry the stroke's key as a suffix: "position", "phi" and
            // each of the codes are followed by "_" and that key.
            const std::string key = std::string("_") + stroke.Key;
            const QString name = Figure(row, header, "position" + key, separator);
            // No name means that the variant has no position for this stroke, so it gets no row. A
            // variant gives as many rows as it has named positions.
            if (name.isEmpty())
                continue;
            // The cells must keep the order of the heading: variant, position, angle, then the
            // codes.
            QStringList cells = {Figure(row, header, "variant", separator),
                                 Tr(stroke.Stroke == TTaskStroke::Working
                                        ? MarkText("VariantSheets", "%1 (рабочий ход)")
                                        : MarkText("VariantSheets", "%1 (холостой ход)"))
                                     .arg(name),
                                 Figure(row, header, "phi" + key, separator)};
            for (const char* code : TaskPositionCodes)
                cells << Figure(row, header, code + key, separator);
            atPositions.push_back(cells);
        }
    pages(Tr(MarkText("VariantSheets",
                      "Ответы в положениях задания (план положений из %1 положений)"))
              .arg(TaskPositionCount),
          heading, atPositions);
    return pdf.Finish();
}

// The number is padded to two digits, so 7 gives "variant-07.pdf" and the files sort by number.
// IsPackageFile looks for the same form; a change here has to be made there too.
std::string VariantSheetFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "variant-%02d.pdf", number);
    return name;
}

std::string VariantSheetDxfFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "variant-%02d.dxf", number);
    return name;
}

// The name is 5 + 2 + 4 = 11 characters long for a number of up to two digits, which is the length
// IsPackageFile tests.
std::string VariantNoteFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "note-%02d.pdf", number);
    return name;
}

namespace {

// The note of a variant: what its set gives, at the crank angle Fi0, its number on the title page.
QByteArray VariantNotePdf(const TVariant& variant, const TVariantRanges& ranges) {
    // Built from the same dimension set that is written as the variant's own file, so the note
    // starts from the same data.
    const TDimensionSet set = VariantDimensionSet(variant, ranges);
    TNoteRequest request;
    // The fields of the set are written with a point, whatever separator the sheets use. The
    // dimensions are read first because the default forces and the crank angle below depend on
    // them.
    request.Dims = ReadLinkageDims(set.Fields, '.');
    request.Unit = set.Unit;
    request.Rpm = set.Rpm;
    request.Delta = set.Delta;
    request.Given = set.Forces.value_or(DefaultForceParams(request.Dims, set.Unit));
    request.DiscDiameter = set.DiscDiameter;
    request.Phi = request.Dims.Fi0;
    request.Title.Variant = std::to_string(variant.Number);
    // The day of the run, so the same variant written on another day gives a note with another
    // date.
    request.Date = QDate::currentDate();
    return NoteBytes(request, TNoteFormat::Pdf);
}

// A file of a package: what WriteVariantPackage writes, and what it replaces: answers.csv,
// answers.pdf, variant-NN.richag, variant-NN.pdf, variant-NN.dxf and note-NN.pdf.
bool IsPackageFile(const std::string& name) {
    if (name == "answers.csv" || name == "answers.pdf")
        return true;
    // Compared by exact length and place: "note-" at 0, digits at 5 and 6, ".pdf" at 7. The casts
    // are needed because isdigit is undefined for negative values, which bytes of a non-ASCII name
    // can have as plain char.
    if (name.size() == 11 && name.compare(0, 5, "note-") == 0 && name.compare(7, 4, ".pdf") == 0 &&
        std::isdigit((unsigned char)name[5]) && std::isdigit((unsigned char)name[6]))
        return true;
    const std::string prefix = "variant-";
    // Makes sure that two characters follow the prefix before they are read below.
    if (name.size() < prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string rest = name.substr(prefix.size());
    const bool twoDigits =
        std::isdigit((unsigned char)rest[0]) && std::isdigit((unsigned char)rest[1]);
    // The rest must be equal to an extension, not merely begin with it: "variant-01.pdf" matches,
    // "variant-01.pdf.bak" and "variant-1.pdf" do not, and files with such names are not counted
    // as the package's.
    return twoDigits &&
           (rest.substr(2) == ".richag" || rest.substr(2) == ".pdf" || rest.substr(2) == ".dxf");
}

// The failure told in the run's language: which file, why, and whether the folder's files are as
// they were.
[[noreturn]] void PackageFailure(const EPackageFolderError& failure, const std::string& folder) {
    // Both texts get the same three values; the one for files that were not kept has no %3 and so
    // does not name the folder.
    const char* const told =
        failure.Kept
            ? MarkText("VariantSheets", "Не удаётся записать файл %1: %2; варианты не сохранены, "
                                        "файлы папки %3 остались прежними.")
            : MarkText("VariantSheets", "Не удаётся записать файл %1: %2; варианты не сохранены.");
    throw EVariantPackageError(
        FillText(Translate("VariantSheets", told), {failure.File, failure.Reason, folder}));
}

} // namespace

bool WriteVariantPackage(const std::string& folder, const std::vector<TVariant>& variants,
                         const TVariantRanges& ranges,
                         const std::function<bool(int done, int total)>& progress, char separator,
                         TPackageNotes notes, TPackageDxf dxf) {
    try {
        // Made inside the try, so that a failure to open the folder is told in the same way as a
        // failure to write a file.
        TPackageWrite write(folder, IsPackageFile);
        // The files in the order written, each with what makes it.
        std::vector<std::pair<std::string, std::function<QByteArray()>>> files;
        // The closures run after this loop has ended. The loop variable is a reference, so they
        // refer to the elements of variants, which outlive them; a loop by value would leave them
        // with a dead copy.
        for (const TVariant& variant : variants) {
            files.emplace_back(VariantSetFileName(variant.Number), [&] {
                return FormatDimensionSet(VariantDimensionSet(variant, ranges), '.');
            });
            files.emplace_back(VariantSheetFileName(variant.Number),
                               [&] { return VariantTaskSheetPdf(variant, ranges, separator); });
            if (dxf == TPackageDxf::With)
                files.emplace_back(VariantSheetDxfFileName(variant.Number),
                                   [&] { return VariantTaskSheetDxf(variant, ranges, separator); });
        }
        files.emplace_back("answers.csv", [&] {
            return QByteArray::fromStdString(VariantAnswersCsv(variants, ranges));
        });
        files.emplace_back("answers.pdf",
                           [&] { return VariantAnswerSheetPdf(variants, ranges, separator); });
        if (notes == TPackageNotes::With)
            for (const TVariant& variant : variants)
                files.emplace_back(VariantNoteFileName(variant.Number),
                                   [&] { return VariantNotePdf(variant, ranges); });
        // Known before any work is done, as progress needs it: 3 variants make 3 × 2 + 2 = 8
        // files, and with DXF and notes 3 × 3 + 2 + 3 = 14.
        const int total = int(files.size());
        for (int done = 0; done < total; ++done) {
            // Each document is made only when its turn comes, so a stopped run does not make the
            // rest and progress follows the real work.
            write.Add(files[std::size_t(done)].first, files[std::size_t(done)].second());
            // Asked after each file, the last one too: a refusal even then returns before Commit.
            // An empty function means no reports and no way to stop.
            if (progress && !progress(done + 1, total))
                return false;
        }
        write.Commit();
    } catch (const EPackageFolderError& e) {
        // Only the folder's own failures are reworded here; other exceptions, from drawing for
        // instance, pass to the caller unchanged. The call never returns, so the line below is
        // reached by success alone.
        PackageFailure(e, folder);
    }
    return true;
}
