/*
 * Draws the A4 sheet of a slider's s, v and a diagrams with a comparison table, and packs it for
 * export. DrawKinematicDiagrams takes the numbers from KinematicDiagrams(), fits the page into the
 * target, then lays the three bands, the chord constructions over the exact curves, the captions
 * and the table. Places are worked out in sheet millimetres: TBand turns a diagram's values into
 * millimetres by its scale, and TPage turns millimetres into device units.
 * KinematicDiagramsDrawing wraps the same routine in callbacks that run later. TDrawnAs objects
 * name the kind of what is drawn while they live, which a DXF painter sorts into layers.
 */
#include "picture/diagramsdrawing.h"

#include "core/present.h"
#include "picture/dxf.h"
#include "picture/presenttext.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 200);
const QColor Red(210, 0, 0);
const QColor Grey(120, 120, 120);
const QColor Light(150, 170, 200);

constexpr double Turn = 2 * std::numbers::pi;

QString Tr(const char* text) {
    return QCoreApplication::translate("DiagramsDrawing", text);
}

// Rounding noise below 5e-12 in magnitude is written as zero, so a value that should vanish does
// not appear as a tiny or negative number.
QString Number(double value, char separator, TUse use = TUse::Sheet) {
    return PresentText(std::fabs(value) < 5e-12 ? 0 : value, use, separator);
}

// Millimetres of the printed sheet to device units.
struct TPage {
    // Device units in one millimetre of the sheet; line widths and font sizes are multiplied by it
    // too, so they keep their printed size on a painter of another resolution.
    double K = 1;
    QPointF Origin;
    QPointF operator()(double x, double y) const { return Origin + QPointF(x * K, y * K); }
    QRectF Rect(double x, double y, double w, double h) const {
        return QRectF((*this)(x, y), QSizeF(w * K, h * K));
    }
};

// The size is set in pixels because k already holds the painter's resolution: 3.2 mm at 3.78 units
// a millimetre gives 12 pixels. The lower limit of 1 covers a very small target, as Qt refuses a
// pixel size of zero.
QFont Font(double mm, double k, bool italic = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(std::max(1, int(std::lround(mm * k))));
    font.setItalic(italic);
    return font;
}

// The axes' origin on the sheet and the bands of the three diagrams, millimetres.
constexpr double AxisX = 44;
// The tops are 60 mm apart and a band is 58 mm high, so 2 mm stay free between bands and the last
// one ends at 198 mm, just above the footnote.
constexpr double BandTop[3] = {20, 80, 140};
constexpr double BandHeight = 58;
// The strip at a band's top that holds its caption, clear of the curves.
constexpr double CaptionMm = 5;

// One diagram's band: where its zero line lies and how its values map to the sheet.
struct TBand {
    double Top = 0;
    double Zero = 0; // the zero line's y, mm
    double Mu = 1;   // the value per mm
    // The sheet's y grows downwards, so a positive value is taken off the zero line to stand above
    // it.
    double Y(double value) const { return Zero - value / Mu; }
};

// Example: top 20, mu 0.002 and values from 0 to 0.08. The room under the caption runs from 25 to
// 78 mm with its middle at 51.5; half the span is 20 mm, so the zero line lands at 71.5 and the
// highest value at 31.5, which leaves 6.5 mm free at both ends.
TBand FitBand(double top, double mu, double low, double high) {
    TBand band;
    band.Top = top;
    band.Mu = mu;
    // The values' span centred in the band; a span wider than the band is clipped.
    band.Zero = top + CaptionMm + (BandHeight - CaptionMm) / 2 + (high + low) / 2 / mu;
    // The zero line stays at least 3 mm inside the room even when the values are lopsided or too
    // large, so the phi axis can still be seen; the values then lose their centring.
    band.Zero = std::clamp(band.Zero, top + CaptionMm + 3, top + BandHeight - 3);
    return band;
}

} // namespace

// Works from the page inwards: the scale and origin, the heading, the exact curves, the bands, the
// chord constructions, then the captions and the table. The painter's state is saved at the start
// and restored on both ways out, so the caller gets back its own pen, font and clip.
TKinematicDiagrams DrawKinematicDiagrams(QPainter& painter, const QRectF& target,
                                         const TDiagramsRequest& r) {
    const TKinematicDiagrams diagrams =
        KinematicDiagrams(r.Dims, r.Working, r.Positions, r.Rpm, r.Unit, r.Poles);
    TPage page;
    // The smaller of the two ratios makes the whole page fit; the spare room along the other side
    // is split evenly by the origin below.
    page.K =
        std::min(target.width() / DiagramsSheetWidthMm, target.height() / DiagramsSheetHeightMm);
    page.Origin = target.center() -
                  QPointF(DiagramsSheetWidthMm * page.K / 2, DiagramsSheetHeightMm * page.K / 2);
    const double k = page.K;
    const char sep = r.Separator;
    const QFont text = Font(3.2, k), small = Font(2.4, k), tiny = Font(2.0, k);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(target);
    painter.setPen(Black);
    painter.setFont(text);
    // The first arg() fills %1; the second call takes three strings at once and puts them in %2 to
    // %4.
    DrawText(painter, page.Rect(6, 3, 285, 7), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate(
                 "DiagramsDrawing",
                 "Кинематические диаграммы ползуна: %1 положений, n = %2 об/мин, "
                 "ω₁ = %3 рад/с, единица длины — %4")
                 .arg(r.Positions)
                 .arg(Number(r.Rpm, sep), Number(diagrams.Omega1, sep),
                      QString::fromStdString(LengthUnitName(r.Unit))));
    // Without a closed linkage at the positions there is nothing to plot, so the sheet says so and
    // returns before the scales and rows are used.
    if (!diagrams.Assembled) {
        DrawText(painter, page.Rect(6, 90, 285, 10), Qt::AlignCenter,
                 QCoreApplication::translate(
                     "DiagramsDrawing", "Механизм не собирается во всех положениях: диаграмм нет"));
        painter.restore();
        return diagrams;
    }
    const TDiagramScales& sc = diagrams.Scales;
    painter.setFont(small);
    DrawText(painter, page.Rect(6, 10, 285, 6), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate(
                 "DiagramsDrawing",
                 "μφ = 2π/L = 2π/%1 = %2 рад/мм;  μt = μφ/ω₁ = (2π/ω₁)/L = %3 с/мм;  "
                 "значения — в серединах хорд")
                 .arg(Number(sc.LengthMm, sep), Number(sc.MuPhi, sep), Number(sc.MuT, sep)));

    // The exact curves, at 1 degree.
    const TLinkageDims& dims = r.Dims;
    const double metres = MetresPerUnit(r.Unit);
    const double w = diagrams.Omega1;
    const double s0 = PoseAt(dims, diagrams.Phi0).S;
    std::vector<double> exact[3];
    // There are 361 samples, both 0 and 360 degrees included, so the curve spans the full turn;
    // the index is the crank's turn in degrees from Phi0. Derivatives by angle become derivatives
    // by time through the steady speed w, once for v and squared for a: with w = 10 rad/s, 0.05
    // m/rad gives 0.5 m/s and 0.05 m/rad² gives 5 m/s².
    for (int i = 0; i <= 360; ++i) {
        const TPose pose = PoseAt(dims, diagrams.Phi0 + Radians(i));
        exact[0].push_back((pose.S - s0) * metres);
        exact[1].push_back(w * pose.Ds * metres);
        exact[2].push_back(w * w * pose.D2s * metres);
    }
    // Takes an angle in radians from the starting position. As MuPhi is 2π/L, half a turn lands
    // L/2 mm to the right of the ordinate.
    const auto x = [&](double t) { return AxisX + t / sc.MuPhi; };
    const double mus[3] = {sc.MuS, sc.MuV, sc.MuA};
    TBand bands[3];
    // The bands are fitted to the exact values, and the chord diagrams are then drawn in the same
    // bands, so the two can be compared by eye at one scale.
    for (int b = 0; b < 3; ++b) {
        const auto [low, high] = std::minmax_element(exact[b].begin(), exact[b].end());
        bands[b] = FitBand(BandTop[b], mus[b], *low, *high);
    }
    const double thin = 0.2 * k, line = 0.4 * k;
    const auto point = [&](const TBand& band, double t, double value) {
        return page(x(t), band.Y(value));
    };

    for (int b = 0; b < 3; ++b) {
        const TBand& band = bands[b];
        // Held in an optional so that the Frame kind can end before the curve is drawn, ahead of
        // the end of the loop's body.
        std::optional<TDrawnAs> frame(std::in_place, painter, EDrawn::Frame);
        painter.setPen(QPen(Grey, 0.25 * k));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(page.Rect(6, band.Top, 222, BandHeight));
        painter.setPen(QPen(Grey, 0.1 * k));
        painter.drawLine(page(6, band.Top + CaptionMm), page(228, band.Top + CaptionMm));
        const QRectF room = page.Rect(6, band.Top + CaptionMm, 222, BandHeight - CaptionMm);
        // From here to the matching restore the drawing is cut to the room under the caption
        // strip, which keeps a wide curve off the caption and the neighbouring bands. The outline
        // above is drawn first, outside this clip.
        painter.save();
        painter.setClipRect(room);
        // The axes: phi along the zero line, the values up the origin's ordinate.
        painter.setPen(QPen(Black, thin));
        painter.drawLine(page(AxisX - 2, band.Zero), page(AxisX + sc.LengthMm + 3, band.Zero));
        painter.drawLine(page(AxisX, band.Top + CaptionMm + 1),
                         page(AxisX, band.Top + BandHeight - 1));
        painter.setFont(tiny);
        for (const TDiagramRow& row : diagrams.Rows) {
            const double at = x(row.T);
            painter.setPen(QPen(Black, thin));
            painter.drawLine(page(at, band.Zero - 0.8), page(at, band.Zero + 0.8));
            // The position names stand in the first band alone; the other two have the same ticks
            // at the same x below it.
            if (b == 0)
                DrawText(painter, page.Rect(at - 4, band.Zero + 1, 8, 3), Qt::AlignCenter,
                         QString::fromStdString(row.Position.Name()));
        }
        DrawText(painter, page.Rect(AxisX + sc.LengthMm - 2, band.Zero - 4, 8, 3), Qt::AlignCenter,
                 "φ");
        // The exact curve.
        frame.reset();
        const TDrawnAs plot(painter, EDrawn::Plots);
        QPolygonF curve;
        for (int i = 0; i <= 360; ++i)
            curve << point(band, Radians(i), exact[b][i]);
        painter.setPen(QPen(Light, line));
        painter.drawPolyline(curve);
        painter.restore();
    }

    // The s diagram: its points at the positions and the chords between them.
    {
        const TBand& band = bands[0];
        const TDrawnAs plot(painter, EDrawn::Plots);
        QPolygonF chords;
        for (const TDiagramRow& row : diagrams.Rows)
            chords << point(band, row.T, row.S);
        // The slider is back where it began after a full turn, and s is measured from the start,
        // so the last chord ends at zero.
        chords << point(band, Turn, 0);
        painter.setPen(QPen(Blue, line));
        painter.drawPolyline(chords);
        painter.setBrush(Blue);
        for (const QPointF& p : chords)
            painter.drawEllipse(p, 0.6 * k, 0.6 * k);
        painter.setBrush(Qt::NoBrush);
    }
    // A derived diagram: the pole at H left of the origin, a ray parallel to each chord to the
    // ordinate, the value carried to the chord's middle, the broken line through the middles.
    const auto derived = [&](const TBand& band, const std::vector<TDiagramPoint>& points,
                             double h) {
        const QRectF room = page.Rect(6, band.Top + CaptionMm, 222, BandHeight - CaptionMm);
        painter.save();
        painter.setClipRect(room);
        // The pole lies h mm left of the origin, so a ray to height y on the ordinate has the
        // slope y/h. With h = 20, a chord rising 10 mm over 20 mm has its parallel ray meet the
        // ordinate at 10 mm, and the scale in the caption makes that height the derivative. The
        // frame's edge is 38 mm from the ordinate, so a larger h puts the pole outside the clip.
        const QPointF pole = page(AxisX - h, band.Zero);
        std::optional<TDrawnAs> construction(std::in_place, painter, EDrawn::Dimensions);
        for (const TDiagramPoint& p : points) {
            painter.setPen(QPen(Grey, 0.15 * k));
            // The ray's end is placed from the computed value rather than by measuring the chord;
            // the dotted line then carries the same height across to the point.
            painter.drawLine(pole, page(AxisX, band.Y(p.Value)));
            painter.setPen(QPen(Grey, 0.15 * k, Qt::DotLine));
            painter.drawLine(page(AxisX, band.Y(p.Value)), point(band, p.T, p.Value));
        }
        construction.reset();
        std::optional<TDrawnAs> plot(std::in_place, painter, EDrawn::Plots);
        QPolygonF broken;
        // The points stand in the middles of the chords, so the line needs values at the ends of
        // the turn. Angles 0 and 2π are the same crank position, so one reading serves both ends
        // and the diagram joins up with itself.
        broken << point(band, 0, ReadBrokenLine(points, 0));
        for (const TDiagramPoint& p : points)
            broken << point(band, p.T, p.Value);
        broken << point(band, Turn, ReadBrokenLine(points, 0));
        painter.setPen(QPen(Blue, line));
        painter.drawPolyline(broken);
        painter.setBrush(Blue);
        // Dots mark the computed points but not the two end values, which are read off the broken
        // line.
        for (const TDiagramPoint& p : points)
            painter.drawEllipse(point(band, p.T, p.Value), 0.6 * k, 0.6 * k);
        plot.reset();
        const TDrawnAs poleDistance(painter, EDrawn::Dimensions);
        painter.setBrush(Black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(pole, 0.8 * k, 0.8 * k);
        painter.setPen(QPen(Red, line));
        painter.drawLine(pole, page(AxisX, band.Zero));
        painter.restore();
    };
    derived(bands[1], diagrams.VPoints, sc.H1);
    derived(bands[2], diagrams.APoints, sc.H2);

    // Each diagram's name and scale, as the course writes them.
    const QString captions[3] = {
        QCoreApplication::translate("DiagramsDrawing", "s(φ): μs = %1 м/мм")
            .arg(Number(sc.MuS, sep)),
        QCoreApplication::translate("DiagramsDrawing",
                                    "v(φ): полюс P₁, H₁ = %1 мм;  μv = μs/(μt·H₁) = %2 (м/с)/мм")
            .arg(Number(sc.H1, sep), Number(sc.MuV, sep)),
        QCoreApplication::translate("DiagramsDrawing",
                                    "a(φ): полюс P₂, H₂ = %1 мм;  μa = μv/(μt·H₂) = %2 (м/с²)/мм")
            .arg(Number(sc.H2, sep), Number(sc.MuA, sep))};
    painter.setFont(small);
    for (int b = 0; b < 3; ++b) {
        painter.setPen(Black);
        DrawText(painter, page.Rect(8, BandTop[b] + 0.5, 218, 4), Qt::AlignLeft | Qt::AlignVCenter,
                 captions[b]);
    }
    painter.setPen(Grey);
    DrawText(painter, page.Rect(6, 199, 222, 9), Qt::AlignLeft | Qt::TextWordWrap,
             QCoreApplication::translate(
                 "DiagramsDrawing",
                 "Синие — по методу хорд, светлые — точно; красный — полюсное расстояние. "
                 "Масштабы — на чертеже 297 × 210 мм в натуральную величину."));

    // The comparison table: v_C and a_C by the diagrams and the plans, and the difference.
    const double left = 230, right = 291;
    // Eight edges bound seven columns, 6, 10, 10, 7, 10, 10 and 8 mm wide; column c runs from edge
    // c to edge c + 1, so a new column needs an edge, a head and a cell.
    const double columns[] = {left,      left + 6,  left + 16, left + 26,
                              left + 33, left + 43, left + 53, right};
    // The macro marks the words for translation without translating them here; Tr() looks them up
    // when they are drawn and gives back the source text where no translation exists.
    const char* const heads[] = {"№",
                                 QT_TRANSLATE_NOOP("DiagramsDrawing", "v диагр."),
                                 QT_TRANSLATE_NOOP("DiagramsDrawing", "v план"),
                                 "δ, %",
                                 QT_TRANSLATE_NOOP("DiagramsDrawing", "a диагр."),
                                 QT_TRANSLATE_NOOP("DiagramsDrawing", "a план"),
                                 "δ, %"};
    // Rows share the 172 mm between 26 and 198 but grow no taller than 4.5 mm: 12 rows take 4.5 mm
    // each, 72 rows about 2.39 mm.
    const double rowHeight =
        std::min(4.5, (198.0 - 26) / static_cast<double>(diagrams.Rows.size()));
    painter.setPen(Black);
    painter.setFont(tiny);
    DrawText(painter, page.Rect(left, 14, right - left, 5), Qt::AlignCenter,
             QCoreApplication::translate("DiagramsDrawing", "v_C, м/с и a_C, м/с²"));
    for (int c = 0; c < 7; ++c)
        DrawText(painter, page.Rect(columns[c], 20, columns[c + 1] - columns[c], 5),
                 Qt::AlignCenter, Tr(heads[c]));
    for (std::size_t i = 0; i < diagrams.Rows.size(); ++i) {
        const TDiagramRow& row = diagrams.Rows[i];
        const double y = 26 + rowHeight * i;
        const double dv = DifferencePercent(row.VDiagrams, row.VPlans, diagrams.VPeak);
        const double da = DifferencePercent(row.ADiagrams, row.APlans, diagrams.APeak);
        // A difference that is not finite is shown as a dash instead of a number.
        const QString cells[] = {
            QString::fromStdString(row.Position.Name()),
            Number(row.VDiagrams, sep, TUse::Label),
            Number(row.VPlans, sep, TUse::Label),
            std::isfinite(dv) ? QString::fromStdString(PresentFixed(dv, 1, sep)) : QString("—"),
            Number(row.ADiagrams, sep, TUse::Label),
            Number(row.APlans, sep, TUse::Label),
            std::isfinite(da) ? QString::fromStdString(PresentFixed(da, 1, sep)) : QString("—")};
        painter.setPen(Black);
        for (int c = 0; c < 7; ++c)
            DrawText(painter,
                     page.Rect(columns[c], y, columns[c + 1] - columns[c] - 0.5, rowHeight),
                     (c == 0 ? Qt::AlignCenter : Qt::AlignRight) | Qt::AlignVCenter, cells[c]);
        const TDrawnAs rule(painter, EDrawn::Frame);
        painter.setPen(QPen(Grey, 0.1 * k));
        painter.drawLine(page(left, y + rowHeight), page(right, y + rowHeight));
    }
    painter.restore();
    return diagrams;
}

namespace {

// Rounds to whole dots: 1123 x 794 at 96 dots an inch and 1754 x 1240 at 150.
QSize SheetDots(double dotsPerInch) {
    return QSize(int(std::lround(DiagramsSheetWidthMm / 25.4 * dotsPerInch)),
                 int(std::lround(DiagramsSheetHeightMm / 25.4 * dotsPerInch)));
}

} // namespace

TExportDrawing KinematicDiagramsDrawing(const TDiagramsRequest& request) {
    TExportDrawing drawing;
    drawing.Title = QCoreApplication::translate("DiagramsDrawing", "Кинематические диаграммы");
    drawing.Stem = "diagrams";
    drawing.Size = SheetDots(96);
    // The request is captured by value, since both callbacks may run after the caller's object is
    // gone.
    drawing.Draw = [request](QPainter& painter, const QRectF& target) {
        DrawKinematicDiagrams(painter, target, request);
    };
    drawing.Picture = [request] {
        const QSize size = SheetDots(150);
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it has to be filled before it is painted on.
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is changed further and returned.
            QPainter painter(&image);
            DrawKinematicDiagrams(painter, QRectF(QPointF(0, 0), QSizeF(size)), request);
        }
        // The picture carries its resolution, 5906 dots a metre, so a program that honours it
        // prints the sheet at 297 mm and the written scales hold.
        image.setDotsPerMeterX(int(std::lround(150 / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(150 / 0.0254)));
        return image;
    };
    // With no margins the page is exactly the sheet's size, so a millimetre of the drawing is a
    // millimetre of paper.
    drawing.BarePage =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    return drawing;
}
