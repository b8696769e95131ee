/*
 * Draws the course project's sheets, each with a frame and a title block, and turns a sheet into
 * PDF bytes, on one page or in overlapping parts. CourseSheetRequest gathers the user's input, and
 * the table in CourseSheets pairs each sheet with the function that draws it. DrawCourseSheet
 * scales the painter to millimetres of the sheet, calls that function, then adds the frame and the
 * block. CourseSheetPdf takes the layout from TileSheet and passes each part to DrawSheetTile,
 * which draws the complete sheet again, shifted, so the sheet's calculations run once for each
 * part. The functions return their scale texts, and the first of them goes into the title block,
 * so their order matters.
 */
#include "picture/coursesheets.h"

#include "analysis/dynamics.h"
#include "analysis/flywheeldisc.h"
#include "analysis/kinematicdiagrams.h"
#include "analysis/positions.h"
#include "analysis/scales.h"
#include "analysis/userinput.h"
#include "core/errors.h"
#include "core/lengthunit.h"
#include "core/present.h"
#include "core/translate.h"
#include "picture/forcesheet.h"
#include "picture/plan.h"
#include "picture/presenttext.h"
#include "picture/sheetpage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A capital letter's height in a face's pixel size.
constexpr double CapShare = 0.72;

// Lines of the sheet, millimetres: the frame and the block's outline thick, the rest thin.
constexpr double ThickLineMm = 0.7;
constexpr double ThinLineMm = 0.25;

// The width is in the painter's current units, so it means millimetres only while the painter is
// scaled to the sheet. Flat caps end a line exactly at its end points, and miter joins keep the
// corners of frames square.
QPen LinePen(double widthMm, const QColor& colour = Qt::black) {
    QPen pen(colour, widthMm);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Writes a text into a rectangle of the sheet (millimetres), its capital letters `heightMm`
// high. The face is sized in tenths of a millimetre, so that small letters keep their size.
void Write(QPainter& painter, const QRectF& mm, double heightMm, const QString& text,
           int flags = Qt::AlignCenter, bool bold = false) {
    // A pixel size must be a whole number of at least 1, hence the tenfold finer units: for 2.5 mm
    // capitals, 25 / 0.72 = 34.7 rounds to 35 and gives 2.52 mm, while in whole millimetres 3.47
    // would round to 3. The rectangle is multiplied by 10 to stay where the caller put it. Save
    // and restore keep the scale, font and pen from reaching the caller.
    painter.save();
    painter.scale(0.1, 0.1);
    QFont font("Liberation Sans");
    font.setPixelSize(std::max(1, int(std::lround(heightMm * 10 / CapShare))));
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(mm.topLeft() * 10, mm.size() * 10), flags | Qt::TextWordWrap, text);
    painter.restore();
}

// A value that is infinite or not a number becomes a dash, so a failed quotient never reaches the
// sheet as "nan" or "inf".
QString Figure(double value, char separator) {
    return std::isfinite(value) ? PresentText(value, TUse::Sheet, separator) : QString("—");
}

// "μl = 0,002 м/мм", "μv = 0,01 (м/с)/мм": a scale as the sheet writes it.
QString ScaleText(const QString& name, double value, const QString& unit, char separator) {
    // A unit that is itself a fraction is bracketed before "/мм" is added, since "м/с/мм" would be
    // ambiguous. All three texts are filled in by one call, so a percent sign inside one of them
    // is not taken for a place marker.
    return QCoreApplication::translate("CourseSheets", "%1 = %2 %3/мм")
        .arg(name, Figure(value, separator), unit.contains('/') ? "(" + unit + ")" : unit);
}

// The unit is asked for without the user's length unit, unlike the length unit in WriteNotes,
// which passes note.Unit.
QString UnitOf(TQuantity quantity) {
    return QString::fromStdString(QuantityUnit(quantity));
}

// The bytes are read as UTF-8, which is what fromStdString expects.
QString Field(const std::string& text) {
    return QString::fromStdString(text);
}

// Inside the frame, millimetres of the sheet.
const QRectF Inside(CourseBindingMarginMm + CourseMarginMm, 2 * CourseMarginMm,
                    CourseSheetWidthMm - CourseBindingMarginMm - 3 * CourseMarginMm,
                    CourseSheetHeightMm - 4 * CourseMarginMm);
// The right and bottom edges lie one margin from the sheet's edges, exactly on the frame that
// DrawCourseSheet draws, while Inside stops one margin short of that frame. Room and NotesBand are
// computed from Inside and this rectangle when the program starts, in the order of definition, so
// both must stay defined above them.
const QRectF Block(CourseSheetWidthMm - CourseMarginMm - CourseBlockWidthMm,
                   CourseSheetHeightMm - CourseMarginMm - CourseBlockHeightMm, CourseBlockWidthMm,
                   CourseBlockHeightMm);
// The room for the drawings: inside the frame, above the block.
const QRectF Room(Inside.left(), Inside.top(), Inside.width(),
                  Block.top() - CourseMarginMm - Inside.top());
// The band beside the block, for the lines of what a sheet was drawn for.
const QRectF NotesBand(Inside.left(), Block.top(), Block.left() - CourseMarginMm - Inside.left(),
                       Inside.bottom() - Block.top());

// Brings the crank angle into one turn for printing. fmod keeps the sign of its argument, so -30
// degrees stays -30 and needs the added 360 to become 330; 750 degrees becomes 30.
double CrankDegrees(double phi) {
    double deg = std::fmod(Degrees(phi), 360.0);
    return deg < 0 ? deg + 360 : deg;
}

// The lines a sheet writes beside its block: the dimensions, and what it was drawn for.
void WriteNotes(QPainter& painter, const TCourseSheetRequest& request, const QString& more) {
    // The text always has the line of dimensions and the line of speed, angle and unit; `more`
    // adds a third line only when it isn't empty, so no blank line is left.
    const char separator = request.Separator;
    const TNoteRequest& note = request.Note;
    const QString text =
        DimensionsLine(note.Dims, separator) + "\n" +
        QCoreApplication::translate("CourseSheets", "n = %1 об/мин, φ = %2°, единица длины — %3")
            .arg(Figure(note.Rpm, separator), Figure(CrankDegrees(note.Phi), separator),
                 QString::fromStdString(QuantityUnit(TQuantity::Length, note.Unit))) +
        (more.isEmpty() ? QString() : "\n" + more);
    // The band is narrowed by 2 mm on each side to hold the text off its borders. The painter must
    // be in millimetres here, so callers restore their local scale first.
    Write(painter, NotesBand.adjusted(2, 2, -2, -2), 3.5, text, Qt::AlignLeft | Qt::AlignTop);
}

// Sheet 1: the plan of positions on the left at mu_l of the series, the plans of velocities and
// accelerations at their printed size on the right.
TDrawnSheet DrawKinematics(QPainter& painter, const TCourseSheetRequest& request) {
    // Scales is filled in the order μl, μv, μa. The notes below read it by index, and the title
    // block shows element 0, so the length scale has to be pushed first.
    TDrawnSheet drawn;
    const TNoteRequest& note = request.Note;
    const char separator = request.Separator;
    const TWorkingStroke working = note.Given.Working;

    // The plan in its room, in the screen's pixels as on the window's page, where a millimetre
    // of the sheet is mu_l: the student's, or the round value of the series that fits.
    const QRectF planMm(Room.left(), Room.top(), 430, Room.height() - 12);
    // Dividing by ScreenMmPerPixel cancels the painter's scale set below, so the plan lands
    // exactly on planMm while its texts and marks keep their screen proportions.
    const QRectF plan(planMm.topLeft() / ScreenMmPerPixel, planMm.size() / ScreenMmPerPixel);
    painter.save();
    // The clip is given in millimetres and so must come before the change of scale. The restore
    // after the drawing lifts it again, otherwise the scale text under the plan would be cut off.
    painter.setClipRect(planMm);
    painter.scale(ScreenMmPerPixel, ScreenMmPerPixel);
    // The scale comes back from the plan itself, because request.LengthScale may be empty and the
    // plan then chooses one. The printed μl is therefore the one the plan reports.
    const double muL = DrawPositionPlan(painter, plan, note.Dims, request.Positions, note.Unit,
                                        separator, working, request.LengthScale)
                           .LengthScale;
    painter.restore();
    drawn.LengthScale = muL;
    const QString lengthScale = ScaleText("μl", muL, UnitOf(TQuantity::Length), separator);
    // Uses the strip left free under the plan: the plan's room is 12 mm shorter than Room, and
    // this text takes 10 mm of that.
    Write(painter, QRectF(planMm.left(), planMm.bottom(), planMm.width(), 10), 5, lengthScale);
    drawn.Scales.push_back(lengthScale);

    // The plans in tenths of a millimetre: their page at its printed size, their scales true.
    const QRectF plansMm(planMm.right() + 10, Inside.top(), PlansSheetWidthMm, PlansSheetHeightMm);
    // Same pattern as in Write: units of 0.1 mm, with the rectangle multiplied by 10 to keep its
    // place. The thin border is drawn after the restore, since its width is in millimetres.
    painter.save();
    painter.scale(0.1, 0.1);
    const TPlansSheet plans =
        DrawMotionPlans(painter, QRectF(plansMm.topLeft() * 10, plansMm.size() * 10), note.Dims,
                        note.Phi, note.Rpm, note.Unit, separator, request.Plans);
    painter.restore();
    painter.setPen(LinePen(ThinLineMm));
    painter.drawRect(plansMm);
    drawn.Scales.push_back(
        ScaleText("μv", plans.VelocityScale, UnitOf(TQuantity::Velocity), separator));
    drawn.Scales.push_back(
        ScaleText("μa", plans.AccelerationScale, UnitOf(TQuantity::Acceleration), separator));
    // Needs all three scale texts, so it must stay after the last push_back.
    WriteNotes(painter, request,
               drawn.Scales[0] + ";  " + drawn.Scales[1] + ";  " + drawn.Scales[2]);
    return drawn;
}

// Sheet 2: the force sheet over the whole room above the block, laid out in the screen's
// pixels as the window's page lays it out; it writes its own scales.
TDrawnSheet DrawForces(QPainter& painter, const TCourseSheetRequest& request) {
    // The forces are found for the one crank angle note.Phi, the same angle that WriteNotes prints
    // beside the block.
    const TNoteRequest& note = request.Note;
    const TForceAnalysis analysis(note.Dims, note.Given, note.Rpm, note.Unit);
    const QRectF roomMm = Room;
    painter.save();
    painter.setClipRect(roomMm);
    painter.scale(ScreenMmPerPixel, ScreenMmPerPixel);
    DrawForceSheet(painter,
                   QRectF(roomMm.topLeft() / ScreenMmPerPixel, roomMm.size() / ScreenMmPerPixel),
                   analysis.Detail(note.Phi), request.Separator);
    painter.restore();
    WriteNotes(painter, request, QString());
    // No scale text is returned, so DrawCourseSheet passes an empty string on and the block's
    // scale cell shows a dash.
    return {};
}

// A diagram over its room: values (x, y) at mu_x and mu_y per millimetre, the origin of x at
// the room's left, y = 0 where the values' span puts it.
struct TDiagram {
    // Room is in millimetres of the sheet and the Min and Max fields are in the values' own units;
    // MuX and MuY, in units per millimetre, link the two and must not be zero.
    QRectF Room; // the axes' room, millimetres
    double MinX = 0, MinY = 0, MaxX = 0;
    double MuX = 1, MuY = 1;
    // Maps a value to a point of the sheet. The y term is subtracted because the painter's y grows
    // downwards: with MinY = 0 and MuY = 2, the value 100 lies 50 mm above the room's bottom.
    // Values outside the span give points outside the room, as nothing is clamped here.
    QPointF operator()(double x, double y) const {
        return {Room.left() + (x - MinX) / MuX, Room.bottom() - (y - MinY) / MuY};
    }
};

// The scales of the series that fit the spans into the room.
TDiagram FitDiagram(const QRectF& room, double minX, double maxX, double minY, double maxY) {
    // Each span divided by the room gives the smallest scale that fits, and CourseScale turns it
    // into one of the series: 360 degrees over 480 mm ask for 0.75 degrees per millimetre. The
    // spans have to be positive, so callers widen an empty one beforehand.
    TDiagram d;
    d.Room = room;
    d.MinX = minX;
    d.MinY = minY;
    d.MaxX = maxX;
    d.MuX = CourseScale((maxX - minX) / room.width());
    d.MuY = CourseScale((maxY - minY) / room.height());
    return d;
}

// A diagram's frame: its name with its scales above, the axes, the curves; on a diagram over
// the turn, the course's positions marked and numbered on its axis.
void DrawDiagram(QPainter& painter, const TDiagram& d, const QString& caption, const QString& xName,
                 const QString& yName, const std::vector<std::vector<QPointF>>& curves,
                 const std::vector<QColor>& colours,
                 const std::vector<TCoursePosition>& positions = {}) {
    // The caption starts 14 mm above the axes' room and the name of the y axis 6 mm above it, so
    // whoever places a diagram must leave that height free.
    Write(painter, QRectF(d.Room.left(), d.Room.top() - 14, d.Room.width(), 8), 4, caption,
          Qt::AlignLeft | Qt::AlignVCenter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(LinePen(0.35));
    // The horizontal axis stands at y = 0, held to the room's edge when zero lies outside it. The
    // vertical axis always stands at the room's left, that is at MinX, which need not be zero.
    const double y0 = std::clamp(d(0, 0).y(), d.Room.top(), d.Room.bottom());
    painter.drawLine(QPointF(d.Room.left(), d.Room.bottom()), QPointF(d.Room.left(), d.Room.top()));
    // The axis across runs a little beyond the values' end.
    const double right = std::min(d.Room.right(), d(d.MaxX, 0).x() + 15);
    // At 1 degree per millimetre, for example, the 360 degrees end 360 mm from the left and the
    // axis stops at 375 mm, not at the 480 mm of the room.
    painter.drawLine(QPointF(d.Room.left(), y0), QPointF(right, y0));
    Write(painter, QRectF(right - 30, y0 + 1, 30, 5), 3, xName, Qt::AlignRight | Qt::AlignTop);
    Write(painter, QRectF(d.Room.left() + 2, d.Room.top() - 6, 60, 5), 3, yName,
          Qt::AlignLeft | Qt::AlignVCenter);
    // PhiDeg is used directly as x, so positions belong only to diagrams whose x is the crank
    // angle in degrees; the energy-mass diagram passes none.
    for (const TCoursePosition& position : positions) {
        const double x = d(position.PhiDeg, 0).x();
        painter.drawLine(QPointF(x, y0 - 1.5), QPointF(x, y0 + 1.5));
        Write(painter, QRectF(x - 6, y0 + 1.5, 12, 4), 2.5,
              QString::fromStdString(position.Name()));
    }
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QPolygonF line;
        for (const QPointF& v : curves[i])
            line << d(v.x(), v.y());
        // Colours are reused in turn when there are more curves than colours. With any curve at
        // all the list of colours must not be empty, as its size is the divisor.
        painter.setPen(LinePen(0.5, colours[i % colours.size()]));
        painter.drawPolyline(line);
    }
    painter.restore();
}

// Sheet 3: the diagrams over the turn (the reduced moments, the energy, the reduced moment of
// inertia), the energy-mass diagram with the tangents that give the flywheel, the flywheel's
// figures.
TDrawnSheet DrawDynamics(QPainter& painter, const TCourseSheetRequest& request) {
    TDrawnSheet drawn;
    const TNoteRequest& note = request.Note;
    const char separator = request.Separator;
    // Held in an optional so that the object can be built inside the try block and used after it.
    // If the analysis throws an Exception, its message is written on the sheet in place of the
    // diagrams; the frame, block and notes still appear, and the scale cell gets a dash because
    // Scales stays empty.
    std::optional<TDynamics> dynamics;
    QString failure;
    try {
        dynamics.emplace(LinkageDynamics(note.Dims, note.Given, note.Rpm, note.Unit, note.Delta));
    } catch (const Exception& e) {
        failure = QString::fromStdString(e.what());
    }
    if (!dynamics) {
        Write(painter, Inside.adjusted(10, 10, -10, -80), 6, failure);
        WriteNotes(painter, request, QString());
        return drawn;
    }
    const TDynamicsSummary& s = dynamics->Summary();
    std::vector<QPointF> mr, md, dt, jr, energyMass;
    // Both 0 and 360 are included, 361 points in all, so the curves reach the right end of the
    // turn. The energy-mass points come from the same rows, which keeps each energy paired with
    // the inertia at its own angle.
    for (int deg = 0; deg <= 360; ++deg) {
        const TDynamicsRow row = dynamics->At(Radians(deg));
        mr.emplace_back(deg, row.Mr);
        md.emplace_back(deg, row.Md);
        dt.emplace_back(deg, row.DT);
        jr.emplace_back(deg, row.Jr);
        energyMass.emplace_back(row.Jr, row.DT);
    }
    const auto span = [](const std::vector<QPointF>& points, bool alongX) {
        // Both ends start from 0, so the span always contains zero and the horizontal axis falls
        // inside the diagram: values from 5 to 8 give the span 0 to 8.
        double low = 0, high = 0;
        for (const QPointF& p : points) {
            const double v = alongX ? p.x() : p.y();
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return std::pair(low, high);
    };

    // The three diagrams over the turn, one under the other on the left.
    const double left = Inside.left() + 12;
    const double width = 480;
    const double height = 130;
    // The gap holds the caption and the axis name of the next diagram, which reach 14 mm above its
    // room, and the position numbers under the axis. The rooms start 22, 192 and 362 mm below
    // Inside's top.
    const double gap = 40;
    const std::vector<TCoursePosition> positions =
        CoursePositions(note.Dims, note.Given.Working, request.Positions);
    const auto diagram = [&](int row, const std::vector<QPointF>& a,
                             const std::vector<QPointF>* b) {
        // With two curves the span covers both, so one scale serves them and they can be compared
        // by eye.
        auto [low, high] = span(a, false);
        if (b) {
            const auto [lowB, highB] = span(*b, false);
            low = std::min(low, lowB);
            high = std::max(high, highB);
        }
        // Curves that are zero throughout leave an empty span, which would make the scale zero and
        // divide by it; one unit of height avoids that. The negated test also catches a comparison
        // with NaN.
        if (!(high > low))
            high = low + 1;
        return FitDiagram(QRectF(left, Inside.top() + 22 + row * (height + gap), width, height), 0,
                          360, low, high);
    };
    const QString phiName = "φ, " + UnitOf(TQuantity::Angle);
    const TDiagram moments = diagram(0, mr, &md);
    const QString muPhi = ScaleText("μφ", moments.MuX, UnitOf(TQuantity::Angle), separator);
    const QString muM = ScaleText("μM", moments.MuY, UnitOf(TQuantity::Moment), separator);
    DrawDiagram(painter, moments,
                QCoreApplication::translate(
                    "CourseSheets", "Приведённые моменты Мпр (сил) и Мд (движущий);  %1;  %2")
                    .arg(muPhi, muM),
                phiName, "M, " + UnitOf(TQuantity::Moment), {mr, md},
                {QColor(0, 0, 200), QColor(210, 0, 0)}, positions);
    const TDiagram energy = diagram(1, dt, nullptr);
    const QString muE = ScaleText("μE", energy.MuY, UnitOf(TQuantity::Energy), separator);
    DrawDiagram(
        painter, energy,
        QCoreApplication::translate("CourseSheets", "Приращение кинетической энергии ΔT;  %1;  %2")
            .arg(ScaleText("μφ", energy.MuX, UnitOf(TQuantity::Angle), separator), muE),
        phiName, "ΔT, " + UnitOf(TQuantity::Energy), {dt}, {QColor(0, 0, 200)}, positions);
    const TDiagram inertia = diagram(2, jr, nullptr);
    const QString muJ = ScaleText("μJ", inertia.MuY, UnitOf(TQuantity::MomentOfInertia), separator);
    DrawDiagram(
        painter, inertia,
        QCoreApplication::translate("CourseSheets", "Приведённый момент инерции Jпр;  %1;  %2")
            .arg(ScaleText("μφ", inertia.MuX, UnitOf(TQuantity::Angle), separator), muJ),
        phiName,
        QCoreApplication::translate("CourseSheets", "Jпр, %1")
            .arg(UnitOf(TQuantity::MomentOfInertia)),
        {jr}, {QColor(0, 0, 200)}, positions);

    // The energy-mass diagram: dT over J_r. Its tangents of slopes omega_max^2 / 2 and
    // omega_min^2 / 2 meet at (-J_fw, -T0): the flywheel the speed's fluctuation asks for.
    const double emLeft = left + width + 30;
    const QRectF emRoom(emLeft, Inside.top() + 22, Inside.right() - 10 - emLeft, 300);
    // Unlike the diagrams over the turn, this one starts at the smallest inertia and not at zero,
    // so the loop fills the width. If the inertia is constant, the span is widened by a
    // thousandth: 2 becomes 2 to 2.002.
    double jLow = s.JrMin, jHigh = s.JrMax;
    if (!(jHigh > jLow))
        jHigh = jLow + 1e-9 + std::fabs(jLow) * 1e-3;
    TDiagram em = FitDiagram(emRoom, jLow, jHigh, std::min(0.0, s.DTMin), std::max(0.0, s.DTMax));
    // The student's scales replace the fitted ones only where they were entered. This has to
    // precede the drawing, the scale texts and the angles below, which all use em.MuX and em.MuY.
    // MinX and MinY stay as fitted, so the room's lower left corner keeps its values.
    em.MuX = request.Plans[TScaleKind::Inertia].value_or(em.MuX);
    em.MuY = request.Plans[TScaleKind::Energy].value_or(em.MuY);
    DrawDiagram(
        painter, em,
        QCoreApplication::translate("CourseSheets", "Диаграмма энергия — масса ΔT(Jпр);  %1;  %2")
            .arg(ScaleText("μJ", em.MuX, UnitOf(TQuantity::MomentOfInertia), separator),
                 ScaleText("μE", em.MuY, UnitOf(TQuantity::Energy), separator)),
        QCoreApplication::translate("CourseSheets", "Jпр, %1")
            .arg(UnitOf(TQuantity::MomentOfInertia)),
        "ΔT, " + UnitOf(TQuantity::Energy), {energyMass}, {QColor(0, 0, 200)});
    // Revolutions per minute to radians per second: 60 rpm gives 6.283 rad/s.
    const double omega1 = 2 * std::numbers::pi * note.Rpm / 60;
    painter.save();
    // The tangents are drawn from one span left of the loop to one span right of it, and the clip
    // trims them to the diagram's room. Their meeting point at -Jм usually lies far to the left,
    // outside the drawing.
    painter.setClipRect(emRoom);
    painter.setPen(LinePen(0.35, QColor(210, 0, 0)));
    // Delta is split evenly about the mean speed: for 10 rad/s and 0.04 the limits are 10.2 and
    // 9.8 rad/s, and the slopes 52.02 and 48.02.
    for (const double omega : {omega1 * (1 + note.Delta / 2), omega1 * (1 - note.Delta / 2)}) {
        const double k = omega * omega / 2;
        // At j = -Jfw the bracket is zero whatever the slope, so both lines pass through (-Jfw,
        // -T0).
        const auto lineAt = [&](double j) { return k * (j + s.Jfw) - s.T0; };
        painter.drawLine(em(jLow - (jHigh - jLow), lineAt(jLow - (jHigh - jLow))),
                         em(jHigh + (jHigh - jLow), lineAt(jHigh + (jHigh - jLow))));
    }
    painter.restore();
    // On paper a slope k appears as k·μJ/μE, so the angles depend on the final scales. The printed
    // formula has 1 ± δ where the lines use (1 ± δ/2)²; for δ = 0.04 that is 1.04 against 1.0404.
    const TTangentAngles angles = EnergyMassTangents(em.MuX, em.MuY, omega1, note.Delta);
    Write(painter, QRectF(emRoom.left(), emRoom.bottom() + 2, emRoom.width(), 6), 3,
          QCoreApplication::translate(
              "CourseSheets", "Касательные: ψmax = %1°, ψmin = %2° (tg ψ = μJ/(2·μE)·ω1²·(1 "
                              "± δ)); они пересекаются в (−Jм, −T0)")
              .arg(Figure(angles.PsiMax, separator), Figure(angles.PsiMin, separator)),
          Qt::AlignLeft | Qt::AlignTop);

    // The flywheel's figures.
    const TDisc disc = note.DiscDiameter ? SteelDisc(s.Jfw, *note.DiscDiameter)
                                         : SteelDiscOfWidthRatio(s.Jfw, note.DiscWidthRatio);
    // The first call fills the nine lowest markers, %1 to %9, and the second the four left, %10 to
    // %13. Both the order of the arguments and the split after the ninth must match the text.
    const QString figures =
        QCoreApplication::translate(
            "CourseSheets",
            "Маховик при δ = %1:\nМд = %2 Н·м;  ΔT от %3 до %4 Дж\nJпр от %5 до %6 кг·м²\n"
            "Jм = %7 кг·м² (по методу курса ≈ %8 кг·м²)\nω от %9 до %10 рад/с\n"
            "Стальной диск: D = %11 м, b = %12 м, m = %13 кг")
            .arg(Figure(note.Delta, separator), Figure(s.Md, separator), Figure(s.DTMin, separator),
                 Figure(s.DTMax, separator), Figure(s.JrMin, separator), Figure(s.JrMax, separator),
                 Figure(s.Jfw, separator), Figure(s.JfwApprox, separator),
                 Figure(s.OmegaMin, separator))
            .arg(Figure(s.OmegaMax, separator), Figure(disc.Diameter, separator),
                 Figure(disc.Width, separator), Figure(disc.Mass, separator));
    Write(painter, QRectF(emRoom.left(), emRoom.bottom() + 20, emRoom.width(), 120), 4.5, figures,
          Qt::AlignLeft | Qt::AlignTop);
    // μφ stands first and is thus the scale shown in the title block. The energy-mass diagram's
    // own scales appear only in its caption.
    drawn.Scales = {muPhi, muM, muE, muJ};
    WriteNotes(painter, request, QString());
    return drawn;
}

// The title block of a course drawing, 185 x 55 mm: on the left the signatures' columns
// (7, 10, 23, 15 and 10 mm, rows of 5 mm), on the right the designation, the drawing's name,
// the letter, the mass and the scale, sheet N of M and the organisation.
void DrawTitleBlock(QPainter& painter, const TCourseSheet& sheet,
                    const TCourseSheetRequest& request, const QString& scale) {
    const TNoteTitle& title = request.Note.Title;
    const double x = Block.left(), y = Block.top();
    // Both helpers take offsets in millimetres from the block's upper left corner. Cells are drawn
    // in by 0.6 mm at the sides and 0.3 mm above and below, so that texts stay clear of the lines.
    const auto line = [&](double x1, double y1, double x2, double y2) {
        painter.drawLine(QPointF(x + x1, y + y1), QPointF(x + x2, y + y2));
    };
    const auto cell = [&](double cx, double cy, double w, double h) {
        return QRectF(x + cx, y + cy, w, h).adjusted(0.6, 0.3, -0.6, -0.3);
    };
    painter.save();
    painter.setPen(LinePen(ThinLineMm));
    // Rows 5 and 6, at 25 and 30 mm, are left out because they border the row of headings and are
    // drawn thick below.
    for (int row = 1; row < 11; ++row)
        if (row != 5 && row != 6)
            line(0, row * 5, 65, row * 5);
    for (const double cx : {140.0, 145.0})
        line(cx, 20, cx, 35);
    painter.setPen(LinePen(ThickLineMm));
    painter.drawRect(Block);
    // The line at 7 mm stops at 30 mm: under the headings the first two columns merge into one 17
    // mm cell for the roles. The other column lines carry on to the block's bottom in the next
    // loop.
    for (const double cx : {7.0, 17.0, 40.0, 55.0})
        line(cx, 0, cx, 30);
    for (const double cx : {17.0, 40.0, 55.0})
        line(cx, 30, cx, 55);
    line(65, 0, 65, 55);
    line(0, 25, 65, 25);
    line(0, 30, 65, 30);
    line(65, 15, 185, 15);
    line(135, 15, 135, 55);
    line(65, 40, 135, 40);
    line(135, 20, 185, 20);
    line(150, 15, 150, 35);
    line(167, 15, 167, 35);
    line(135, 35, 185, 35);
    line(135, 40, 185, 40);
    line(155, 35, 155, 40);
    painter.restore();

    const double small = 1.8;
    const double text = 2.5;
    const QStringList heads = {QCoreApplication::translate("CourseSheets", "Изм."),
                               QCoreApplication::translate("CourseSheets", "Лист"),
                               QCoreApplication::translate("CourseSheets", "№ докум."),
                               QCoreApplication::translate("CourseSheets", "Подп."),
                               QCoreApplication::translate("CourseSheets", "Дата")};
    // Six edges for five columns: heading i lies between edges i and i + 1.
    const double columns[] = {0, 7, 17, 40, 55, 65};
    for (int i = 0; i < 5; ++i)
        Write(painter, cell(columns[i], 25, columns[i + 1] - columns[i], 5), small, heads[i]);
    const QString date =
        request.Note.Date.isValid() ? request.Note.Date.toString("dd.MM.yy") : QString();
    // Roles and names are matched by index, so both lists need five entries. The empty role keeps
    // its row blank, and only the first two rows get a name.
    const QStringList roles = {QCoreApplication::translate("CourseSheets", "Разраб."),
                               QCoreApplication::translate("CourseSheets", "Пров."),
                               QCoreApplication::translate("CourseSheets", "Т. контр."), QString(),
                               QCoreApplication::translate("CourseSheets", "Н. контр.")};
    const QString names[] = {Field(title.Student), Field(title.Teacher), {}, {}, {}};
    for (int i = 0; i < 5; ++i) {
        Write(painter, cell(0, 30 + 5 * i, 17, 5), small, roles[i],
              Qt::AlignLeft | Qt::AlignVCenter);
        Write(painter, cell(17, 30 + 5 * i, 23, 5), small, names[i],
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Only the first signature row, the student's, gets a date. An invalid date leaves this cell
    // empty and skips the longer one under the drawing's name.
    Write(painter, cell(55, 30, 10, 5), 1.5, date);

    Write(painter, cell(65, 0, 120, 15), 5,
          title.Variant.empty()
              ? QCoreApplication::translate("CourseSheets", "Курсовой проект")
              : QCoreApplication::translate("CourseSheets", "Курсовой проект, вариант %1")
                    .arg(Field(title.Variant)));
    Write(painter, cell(65, 15, 70, 25), 3.5, CourseSheetName(sheet), Qt::AlignCenter, true);
    if (request.Note.Date.isValid())
        Write(painter, cell(65, 40, 70, 15), text, request.Note.Date.toString("dd.MM.yyyy"));
    Write(painter, cell(135, 15, 15, 5), small,
          QCoreApplication::translate("CourseSheets", "Лит."));
    Write(painter, cell(150, 15, 17, 5), small,
          QCoreApplication::translate("CourseSheets", "Масса"));
    Write(painter, cell(167, 15, 18, 5), small,
          QCoreApplication::translate("CourseSheets", "Масштаб"));
    // The letter goes into the first of the three 5 mm cells that the thin lines at 140 and 145 mm
    // make.
    Write(painter, cell(135, 20, 5, 15), text, QCoreApplication::translate("CourseSheets", "У"));
    Write(painter, cell(167, 20, 18, 15), small, scale.isEmpty() ? QString("—") : scale);
    Write(painter, cell(135, 35, 20, 5), small,
          QCoreApplication::translate("CourseSheets", "Лист %1").arg(sheet.Number));
    // The total comes from CourseSheetCount and not from the table's size, so the two have to be
    // changed together when a sheet is added.
    Write(painter, cell(155, 35, 30, 5), small,
          QCoreApplication::translate("CourseSheets", "Листов %1").arg(CourseSheetCount));
    // Empty fields are skipped before joining, so a missing department leaves no blank line
    // between university and group.
    QStringList organisation;
    for (const std::string* field : {&title.University, &title.Department, &title.Group})
        if (!field->empty())
            organisation << Field(*field);
    Write(painter, cell(135, 40, 50, 15), small, organisation.join("\n"));
}

} // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Names are only marked for translation here and are translated when
// CourseSheetName is called, which lets them follow a later change of language.
const std::vector<TCourseSheet>& CourseSheets() {
    static const std::vector<TCourseSheet> sheets = {
        {1, QT_TRANSLATE_NOOP("CourseSheets", "Кинематический анализ механизма"), "sheet1",
         DrawKinematics},
        {2, QT_TRANSLATE_NOOP("CourseSheets", "Силовой анализ механизма"), "sheet2", DrawForces},
        {3, QT_TRANSLATE_NOOP("CourseSheets", "Динамический анализ механизма. Маховик"), "sheet3",
         DrawDynamics},
    };
    return sheets;
}

// Returns null for a number not in the table, so callers must check. The pointer belongs to the
// table and must not be deleted.
const TCourseSheet* CourseSheetByNumber(int number) {
    for (const TCourseSheet& sheet : CourseSheets())
        if (sheet.Number == number)
            return &sheet;
    return nullptr;
}

QString CourseSheetName(const TCourseSheet& sheet) {
    // The context has to equal the one in the table's QT_TRANSLATE_NOOP, otherwise the translation
    // is not found and the source text is returned.
    return QCoreApplication::translate("CourseSheets", sheet.Name);
}

const std::vector<TSheetPaper>& SheetPapers() {
    static const std::vector<TSheetPaper> papers = {
        {"A1", QPageSize::A1},
        {"A3", QPageSize::A3},
        {"A4", QPageSize::A4},
    };
    return papers;
}

// Letter case is ignored, so "a3" finds A3; an unknown name gives null. The view's length is
// passed on because a string_view need not end in a zero byte.
const TSheetPaper* SheetPaperByName(std::string_view name) {
    for (const TSheetPaper& paper : SheetPapers())
        if (QString::fromUtf8(name.data(), qsizetype(name.size()))
                .compare(paper.Name, Qt::CaseInsensitive) == 0)
            return &paper;
    return nullptr;
}

std::string SheetPaperNames() {
    std::string names;
    const std::vector<TSheetPaper>& papers = SheetPapers();
    // Joins the names as a phrase: the first stands alone, the last follows "или", the others
    // follow a comma, giving "A1, A3 или A4". Testing for the first before the last keeps a list
    // of one free of the conjunction.
    for (std::size_t i = 0; i < papers.size(); ++i)
        names += i == 0 ? std::string(papers[i].Name)
                 : i + 1 == papers.size()
                     ? FillText(Translate("CourseSheets", " или %1"), {papers[i].Name})
                     : ", " + std::string(papers[i].Name);
    return names;
}

// Gives nothing when NoteRequest can't form a request from the input, so a request that does come
// back has its note filled in.
std::optional<TCourseSheetRequest> CourseSheetRequest(const TUserInput& input, int positions) {
    const std::optional<TNoteRequest> note = NoteRequest(input);
    if (!note)
        return std::nullopt;
    TCourseSheetRequest request;
    request.Note = *note;
    request.Positions = positions;
    request.Separator = input.Separator();
    // The student's scales, as the windows' boxes hold them.
    request.Plans = input.Scales();
    request.LengthScale = input.Scales()[TScaleKind::Length];
    return request;
}

// Tries both orientations and keeps the one with fewer parts. The comparison is strict, so on a
// tie landscape, tried first, wins.
TSheetTiling TileSheet(const TSheetPaper& paper) {
    const QMarginsF none(0, 0, 0, 0);
    TSheetTiling best;
    int fewest = std::numeric_limits<int>::max();
    for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        const QPageLayout page(QPageSize(paper.Size), orientation, none, QPageLayout::Millimeter);
        const QSizeF size = page.fullRect(QPageLayout::Millimeter).size();
        TSheetTiling tiling;
        tiling.Page = page;
        QSizeF room = size;
        double margin = 0, overlap = 0;
        // A page that reaches the sheet's size to within half a millimetre is used edge to edge. A
        // smaller one gives up a margin on every side, where DrawSheetTile puts the cut marks, and
        // its parts overlap.
        if (size.width() + 0.5 < CourseSheetWidthMm || size.height() + 0.5 < CourseSheetHeightMm) {
            margin = TileMarginMm;
            overlap = TileOverlapMm;
            room = size - QSizeF(2 * margin, 2 * margin);
        }
        const double stepX = room.width() - overlap, stepY = room.height() - overlap;
        // n parts cover n steps plus one overlap, hence the overlap taken off the width. For
        // instance, 841 mm with a room of 277 and an overlap of 10 gives 831 / 267 = 3.11, so 4
        // columns. The 1e-9 keeps rounding error from adding a part when the division comes out
        // exact.
        tiling.Columns = std::max(1, int(std::ceil((CourseSheetWidthMm - overlap) / stepX - 1e-9)));
        tiling.Rows = std::max(1, int(std::ceil((CourseSheetHeightMm - overlap) / stepY - 1e-9)));
        for (int r = 0; r < tiling.Rows; ++r)
            for (int c = 0; c < tiling.Columns; ++c) {
                TSheetTile tile;
                tile.Row = r;
                tile.Column = c;
                const QRectF part(c * stepX, r * stepY, room.width(), room.height());
                // Parts in the last row or column may run past the sheet and are cut to it. PageMm
                // takes the cut size, so a part is placed at the page's upper left margin at true
                // scale, never stretched.
                tile.SheetMm = part & QRectF(0, 0, CourseSheetWidthMm, CourseSheetHeightMm);
                tile.PageMm = QRectF(QPointF(margin, margin), tile.SheetMm.size());
                tiling.Tiles.push_back(tile);
            }
        if (int(tiling.Tiles.size()) < fewest) {
            fewest = int(tiling.Tiles.size());
            best = tiling;
        }
    }
    return best;
}

// Expects a painter whose origin is the sheet's upper left corner, in device dots; dotsPerMm makes
// the units millimetres for everything called from here. The outer save gives the caller its
// painter back unchanged, and the inner one undoes the pen, clip or scale left by the sheet's own
// function.
TDrawnSheet DrawCourseSheet(QPainter& painter, double dotsPerMm, const TCourseSheet& sheet,
                            const TCourseSheetRequest& request) {
    painter.save();
    painter.scale(dotsPerMm, dotsPerMm);
    painter.fillRect(QRectF(0, 0, CourseSheetWidthMm, CourseSheetHeightMm), Qt::white);
    painter.save();
    const TDrawnSheet drawn = sheet.Draw(painter, request);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(LinePen(ThickLineMm));
    painter.drawRect(QRectF(CourseBindingMarginMm, CourseMarginMm,
                            CourseSheetWidthMm - CourseBindingMarginMm - CourseMarginMm,
                            CourseSheetHeightMm - 2 * CourseMarginMm));
    // Clears whatever the drawing left under the block, so it must come after the drawing and
    // before the block's lines. It also covers part of the frame's line in this corner, which the
    // block's thick outline then draws again.
    painter.fillRect(Block, Qt::white);
    DrawTitleBlock(painter, sheet, request, drawn.Scales.empty() ? QString() : drawn.Scales[0]);
    painter.restore();
    return drawn;
}

void DrawSheetTile(QPainter& painter, double dotsPerMm, const TSheetTiling& tiling,
                   const TSheetTile& tile, const TCourseSheet& sheet,
                   const TCourseSheetRequest& request) {
    painter.save();
    const QRectF page = tiling.Page.fullRect(QPageLayout::Millimeter);
    painter.fillRect(QRectF(QPointF(0, 0), page.size() * dotsPerMm), Qt::white);
    painter.save();
    painter.setClipRect(QRectF(tile.PageMm.topLeft() * dotsPerMm, tile.PageMm.size() * dotsPerMm));
    // Moves the part's corner on the sheet to its place on the page. For a part that starts 267 mm
    // across the sheet and 10 mm in from the page's edge, the sheet shifts left by 257 mm.
    painter.translate((tile.PageMm.topLeft() - tile.SheetMm.topLeft()) * dotsPerMm);
    DrawCourseSheet(painter, dotsPerMm, sheet, request);
    painter.restore();
    if (tiling.Tiles.size() > 1) {
        // Cut marks at the part's corners, out in the margin; a tick where the next part's
        // overlap begins; the part's row and column under it.
        painter.scale(dotsPerMm, dotsPerMm);
        painter.setPen(LinePen(0.2));
        const QRectF r = tile.PageMm;
        // The marks stop 2 mm short of the page's edge. The signs below point them away from the
        // part, so they never cross the drawing.
        const double mark = TileMarginMm - 2;
        for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            const double sx = corner.x() == r.left() ? -1 : 1;
            const double sy = corner.y() == r.top() ? -1 : 1;
            painter.drawLine(corner, corner + QPointF(sx * mark, 0));
            painter.drawLine(corner, corner + QPointF(0, sy * mark));
        }
        // The next part starts one step further, which is this part's right edge less the overlap.
        // Only a part with a neighbour on that side gets the tick, and such a part is always of
        // full width.
        if (tile.Column + 1 < tiling.Columns) {
            const double x = r.right() - TileOverlapMm;
            painter.drawLine(QPointF(x, r.top() - mark), QPointF(x, r.top()));
            painter.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + mark));
        }
        if (tile.Row + 1 < tiling.Rows) {
            // The same rule for the row below, with ticks in the left and right margins.
            const double y = r.bottom() - TileOverlapMm;
            painter.drawLine(QPointF(r.left() - mark, y), QPointF(r.left(), y));
            painter.drawLine(QPointF(r.right(), y), QPointF(r.right() + mark, y));
        }
        Write(painter, QRectF(r.left(), r.bottom() + 1, r.width(), TileMarginMm - 2), 2.5,
              QCoreApplication::translate(
                  "CourseSheets",
                  "Лист %1: ряд %2 из %3, столбец %4 из %5; соседняя часть заходит на %6 мм за "
                  "риску")
                  .arg(sheet.Number)
                  .arg(tile.Row + 1)
                  .arg(tiling.Rows)
                  .arg(tile.Column + 1)
                  .arg(tiling.Columns)
                  .arg(TileOverlapMm),
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.restore();
}

QByteArray CourseSheetPdf(const TCourseSheet& sheet, const TCourseSheetRequest& request,
                          const TSheetPaper& paper) {
    // One tiling serves the whole document, so all pages share one orientation and can be set up
    // once before painting starts.
    const TSheetTiling tiling = TileSheet(paper);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block's end matters: the painter is destroyed first and the writer after it, which
        // finishes the document in the buffer. Returning the bytes before that would give an
        // incomplete PDF.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(SheetPdfDotsPerInch);
        pdf.setPageLayout(tiling.Page);
        pdf.setTitle(CourseSheetName(sheet));
        pdf.setCreator("richag");
        QPainter painter(&pdf);
        for (std::size_t i = 0; i < tiling.Tiles.size(); ++i) {
            // The painter opens the first page by itself, so a new page is asked for only from the
            // second part on; otherwise the document would start with a blank page.
            if (i > 0)
                pdf.newPage();
            // Dots per inch divided by 25.4 gives dots per millimetre, so the parts print at true
            // size when the page is not scaled: 300 dots per inch would be 11.81 per millimetre.
            DrawSheetTile(painter, SheetPdfDotsPerInch / 25.4, tiling, tiling.Tiles[i], sheet,
                          request);
        }
    }
    return bytes;
}
