/*
 * Calculates the linkage's dynamics and shows them as six plots, a results text and a flywheel
 * disc, all fed from one optional result, dynamics_. Recompute empties and refills that result,
 * then updates the boxes, requests a whole drawing and writes the text. Draw either rebuilds the
 * plots or just moves their cursors. Typed values travel the other way: ReadOwn and
 * ReadEnergyMassScales check the boxes and pass the numbers to the shared input. Whatever is saved
 * or printed needs a result and throws without one.
 */
#include "windows/dynamicswindow.h"

#include "analysis/kinematicdiagrams.h"
#include "files/forcescsv.h"
#include "picture/presenttext.h"
#include "ui/apperror.h"
#include "ui/forcegiven.h"
#include "ui/numberbox.h"
#include "ui/saveas.h"
#include "ui/sheetoutput.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <tuple>
#include <vector>

TDynamicsWindow::TDynamicsWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : TForceGivenWindow(tr("Динамика и маховик"), std::move(input), parent) {
    QHBoxLayout* controls = &Controls();
    controls->addWidget(new QLabel(tr("Коэффициент неравномерности δ:")));
    deltaField_ = new QLineEdit;
    deltaField_->setMaximumWidth(80);
    controls->addWidget(deltaField_);
    controls->addWidget(new QLabel(tr("Стальной диск: ψ = b/D")));
    ratioField_ = new QLineEdit;
    ratioField_->setMaximumWidth(60);
    ratioField_->setToolTip(tr("Ширина диска b в долях диаметра D (обычно 0,1…0,3)"));
    controls->addWidget(ratioField_);
    controls->addWidget(new QLabel(tr("D, м:")));
    diameterField_ = new QLineEdit;
    diameterField_->setMaximumWidth(80);
    diameterField_->setPlaceholderText(tr("по ψ"));
    diameterField_->setToolTip(tr("Диаметр по правилу курса для ψ; введите свой — ширина найдётся "
                                  "по Jм; пустое поле — снова по ψ"));
    controls->addWidget(diameterField_);
    controls->addStretch();
    AddSaveButtons(tr("Напечатать графики с основной надписью"));

    auto* scales = new QHBoxLayout;
    const QString captions[2] = {tr("Диаграмма энергия — масса: μJ, кг·м²/мм:"), tr("μE, Дж/мм:")};
    // The order matters: box 0 is μJ and box 1 is μE, as in EnergyMassScaleKinds, and the reading
    // and showing loops pair them by index.
    for (int i = 0; i < 2; ++i) {
        scales->addWidget(new QLabel(captions[i]));
        scaleFields_[i] = new QLineEdit;
        scaleFields_[i]->setMaximumWidth(80);
        scaleFields_[i]->setPlaceholderText(tr("из ряда"));
        scaleFields_[i]->setToolTip(tr("Масштаб вашей диаграммы; пустое поле — круглый масштаб "
                                       "из ряда 1, 2, 2,5, 4, 5 для квадрата 100 мм"));
        scales->addWidget(scaleFields_[i]);
        connect(scaleFields_[i], &QLineEdit::editingFinished, this,
                [this] { Guarded([this] { ReadEnergyMassScales(); }); });
    }
    scales->addStretch();
    // The course's sheet 3 at the row's end.
    scales->addWidget(
        NewCourseSheetButton(*this, 3, [this] { return CourseSheetRequest(Followed()); }));
    Layout().addLayout(scales);

    results_ = new QLabel;
    results_->setWordWrap(true);
    results_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Layout().addWidget(results_);

    plots_ = new QWidget;
    auto* grid = new QGridLayout(plots_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const QString titles[6] = {
        tr("Моменты Mr и Md, Н·м"),      tr("Работа Ar и Ad, Дж"),
        tr("Изменение энергии ΔT, Дж"),  tr("Приведённый момент инерции Jr, кг·м²"),
        tr("Энергия — масса: ΔT от Jr"), tr("Скорость кривошипа ω, рад/с")};
    for (int i = 0; i < 6; ++i) {
        // The energy-mass diagram has J_r across; the others the crank angle.
        plot_[i] = NewTurnPlot(titles[i], i != 4 ? "φ, °" : "");
        if (i == 4)
            plot_[i].AxisX->setTitleText(tr("Jr, кг·м²"));
        // Room for the title, the legend, the plot, the labels and the axis title in the
        // window's font: a chart too short for them shortens its labels to "...".
        const int line = plot_[i].View->fontMetrics().lineSpacing();
        plot_[i].View->setMinimumSize(320, 17 * line);
        // Two plots a row: i = 4, the energy-mass diagram, lands in row 2, column 0.
        grid->addWidget(plot_[i].View, i / 2, i % 2);
    }
    // The plots keep a readable size; where the screen is too small for all six, they scroll.
    auto* scroll = new QScrollArea;
    // Lets the plots grow with the window; their minimum sizes stop them shrinking, and from there
    // on the area scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(plots_);
    Layout().addWidget(scroll, 1);

    // One reader serves all three boxes, because the ratio and the diameter depend on each other.
    for (QLineEdit* field : {deltaField_, ratioField_, diameterField_})
        connect(field, &QLineEdit::editingFinished, this,
                [this] { Guarded([this] { ReadOwn(); }); });
    resize(1100, 680); // fits a 1366 x 768 screen
    // Comes last: Recompute and Draw use the boxes, the label and the plots without checking the
    // pointers, so all of them must exist before following starts.
    Follow();
}

QString TDynamicsWindow::Results() const {
    return results_->text();
}

// Without a result the disc is sized for a Jfw of 0, so ShowOwn can call this even when the
// calculation has failed.
TDisc TDynamicsWindow::Disc() const {
    return Followed().FlywheelDisc(dynamics_ ? dynamics_->Summary().Jfw : 0);
}

void TDynamicsWindow::ShowOwn() {
    const char separator = Followed().Separator();
    ShowEnergyMassScales();
    ShowNumber(*deltaField_, Delta(), separator);
    // With a diameter typed, the width follows from Jм and D: the box shows the ratio that
    // disc has, and takes nothing until the diameter is emptied again.
    const bool typedDiameter = Followed().DiscDiameter().has_value();
    const TDisc disc = Disc();
    // With D typed as 0.5 m and a width found as 0.1 m the box shows 0.2. The test for a positive
    // diameter avoids dividing by zero when there is no disc, and the stored ratio is shown
    // instead.
    ShowNumber(*ratioField_,
               typedDiameter && disc.Diameter > 0 ? disc.Width / disc.Diameter
                                                  : Followed().DiscWidthRatio(),
               separator);
    // ReadOwn tests this flag as well: while it is set the shown ratio is a derived one and must
    // not replace the stored ratio.
    ratioField_->setReadOnly(typedDiameter);
    ratioField_->setToolTip(typedDiameter
                                ? tr("Ширина диска b в долях диаметра D, как её дают Jм и "
                                     "заданный D; очистите D, чтобы задавать ψ")
                                : tr("Ширина диска b в долях диаметра D (обычно 0,1…0,3)"));
    // The diameter offered by the rule, or the user's; empty while there is no disc.
    const double diameter = disc.Diameter;
    if (diameter > 0)
        ShowNumber(*diameterField_, diameter, separator);
    else
        diameterField_->clear();
}

void TDynamicsWindow::ReadOwn() {
    // All read before any changes: a bad one leaves them as they were.
    const char separator = Followed().Separator();
    try {
        // A box that still shows the current value keeps the stored number, so merely leaving the
        // box cannot replace it with what its text reads as.
        const double delta = ShowsNumber(*deltaField_, Delta(), separator)
                                 ? Delta()
                                 : ReadNumberBox(*deltaField_, "δ", FluctuationRange, separator);
        const double ratio = Followed().DiscWidthRatio();
        // When D is emptied in this same pass the box is still read-only, so the stored ratio is
        // kept and the disc returns to it, not to the ratio derived from the old D.
        const double newRatio =
            ratioField_->isReadOnly() || ShowsNumber(*ratioField_, ratio, separator)
                ? ratio
                : ReadNumberBox(*ratioField_, "ψ = b/D", DiscWidthRatioRange, separator);
        // The field shows the offered diameter until the user types another; emptied, the disc
        // follows the rule again.
        std::optional<double> diameter = Followed().DiscDiameter();
        // There are three cases: an empty box drops the user's diameter, a text equal to the shown
        // one changes nothing, so an offered diameter stays offered, and another text becomes the
        // user's own.
        if (diameterField_->text().trimmed().isEmpty())
            diameter.reset();
        else if (!ShowsNumber(*diameterField_, Disc().Diameter, separator))
            diameter = ReadNumberBox(*diameterField_, tr("D, м").toStdString(), DiscDiameterRange,
                                     separator);
        // Opened only after all three boxes have been read, and it lives to the end of the block
        // so that it spans the three setters.
        const TUserInput::TBatch batch(Input());
        Input().SetDelta(delta);
        Input().SetDiscWidthRatio(newRatio);
        Input().SetDiscDiameter(diameter);
    } catch (...) {
        ShowOwn();
        throw;
    }
}

// An angle that is not finite leaves the cursor where it was, and an unchanged one requests no
// drawing. The new angle is stored at once, so CursorDegrees and Notes have it before the plots
// are drawn.
void TDynamicsWindow::FollowCrankAngle() {
    const double degrees = TurnDegrees(Followed().CrankAngle());
    if (!std::isfinite(degrees) || degrees == cursorDeg_)
        return;
    cursorDeg_ = degrees;
    Frames().Request(AngleDrawing);
}

// The parts are bits and may come together; the whole drawing wins, since Redraw ends by placing
// the cursors itself.
void TDynamicsWindow::Draw(unsigned parts) {
    if (parts & WholeDrawing)
        Redraw();
    else
        MoveCursor();
}

void TDynamicsWindow::Recompute() {
    // Emptied first: if the dimensions do not read or the calculation throws, no result of earlier
    // values is left for the plots, the table or the notes.
    dynamics_.reset();
    QString message = QString::fromStdString(Followed().Message());
    if (Followed().Dims()) {
        try {
            dynamics_.emplace(LinkageDynamics(*Followed().Dims(), Followed().Given(),
                                              Followed().Rpm(), Followed().Unit(), Delta()));
        } catch (const Exception& e) {
            // A linkage that comes apart has no flywheel: the window says why and stays empty.
            message = QString::fromStdString(e.Message());
        }
    }
    SetMessage(message);
    // Must follow the calculation, as the boxes for ψ and D show a disc sized from the new Jfw.
    ShowOwn();
    Frames().Request(WholeDrawing);
    ShowResults();
}

// Clears the plots before looking for a result, so a failed calculation leaves them empty and not
// showing the last good turn.
void TDynamicsWindow::Redraw() {
    for (TTurnPlot& plot : plot_)
        ClearTurnPlot(plot);
    if (!dynamics_)
        return;
    const TDynamicsSummary& s = dynamics_->Summary();
    std::vector<double> phi;
    std::vector<TDynamicsRow> rows;
    // Both ends of the turn are included: a step of 5° would give 73 points, from 0° to 360°.
    // Multiplying by i avoids the drift of adding the step up.
    for (int i = 0; i * TurnPlotEvery <= 360; ++i) {
        phi.push_back(i * TurnPlotEvery);
        rows.push_back(dynamics_->At(TurnRadians(i * TurnPlotEvery)));
    }
    // The ranges start out empty, so the first finite point sets both ends: the values 3 and −2
    // give a low of −2 and a high of 3. A plot without a finite point keeps its low above its
    // high.
    std::array<double, 6> low, high;
    low.fill(INFINITY);
    high.fill(-INFINITY);
    // Adds one line to plot i and widens that plot's range, so lines sharing a plot, such as Mr
    // and Md, fit one axis.
    const auto add = [&](int i, const QString& name, const QColor& colour, Qt::PenStyle style,
                         const std::vector<QPointF>& points) {
        auto* series = new QLineSeries;
        series->setName(name);
        series->setPen(QPen(colour, 2, style));
        // The points before the series joins the chart: the chart lays the line out once.
        QList<QPointF> shown;
        for (const QPointF& p : points) {
            // A value that is not finite would spoil the range, so the point is left out of both
            // the range and the line, which then joins its neighbours directly.
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            shown.append(p);
            low[i] = std::min(low[i], p.y());
            high[i] = std::max(high[i], p.y());
        }
        series->append(shown);
        // The chart takes ownership of the series here. This must come before attachAxis, which
        // refuses a series that is not yet in a chart.
        plot_[i].Chart->addSeries(series);
        series->attachAxis(plot_[i].AxisX);
        series->attachAxis(plot_[i].AxisY);
    };
    // Pairs each row's value with its angle in degrees for the axis, but hands the angle to the
    // callback in radians, as the work needs it.
    const auto along = [&](auto value) {
        std::vector<QPointF> points;
        for (std::size_t k = 0; k < rows.size(); ++k)
            points.emplace_back(phi[k], value(rows[k], TurnRadians(phi[k])));
        return points;
    };
    const QColor blue(0, 70, 160), red(200, 0, 0), green(0, 130, 0);
    add(0, "Mr", blue, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.Mr; }));
    add(0, "Md", red, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.Md; }));
    // Ad is Md·φ and ΔT is Ar + Ad, so Ar is found as the difference. With Md = 10 N·m, φ = 2 rad
    // and ΔT = 5 J, Ad is 20 J and Ar is −15 J.
    add(1, "Ar", blue, Qt::SolidLine,
        along([](const TDynamicsRow& r, double at) { return r.DT - r.Md * at; }));
    add(1, "Ad", red, Qt::SolidLine,
        along([](const TDynamicsRow& r, double at) { return r.Md * at; }));
    add(2, "ΔT", blue, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.DT; }));
    add(3, "Jr", blue, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.Jr; }));
    const TEnergyMassDiagram diagram = EnergyMassDiagram(*dynamics_, TurnPlotEvery);
    const auto points = [](const std::vector<TEnergyMassPoint>& line) {
        std::vector<QPointF> shown;
        for (const TEnergyMassPoint& p : line)
            shown.emplace_back(p.Jr, p.DT);
        return shown;
    };
    add(4, "ΔT(Jr)", blue, Qt::SolidLine, points(diagram.Curve));
    // The tangents at the extreme speeds, each in its own colour and line so that the legend
    // tells them apart.
    const QColor violet(130, 0, 170);
    add(4, tr("касательная при ωmax"), red, Qt::DashLine, points(diagram.Tangents[0]));
    add(4, tr("касательная при ωmin"), violet, Qt::DashDotLine, points(diagram.Tangents[1]));
    add(5, tr("с маховиком"), blue, Qt::SolidLine,
        along([](const TDynamicsRow& r, double) { return r.Omega; }));
    add(5, tr("без маховика"), green, Qt::DashLine,
        along([](const TDynamicsRow& r, double) { return r.OmegaWithout; }));
    // The energy-mass diagram's own axes: J_r across, dT up, the tangents within the curve's span.
    plot_[4].AxisX->setRange(s.JrMin, s.JrMax > s.JrMin ? s.JrMax : s.JrMin + 1);
    // Adjusts the range just set to round tick values, so it has to come after setRange.
    plot_[4].AxisX->applyNiceNumbers();
    PlainTickLabels(*plot_[4].AxisX);
    // The tangents went through add and may have stretched the range far past the curve, so it is
    // cut back: a low of −300 with a DTLow of −40 becomes −40.
    low[4] = std::max(low[4], diagram.DTLow);
    high[4] = std::min(high[4], diagram.DTHigh);
    for (int i = 0; i < 6; ++i) {
        FitTurnPlot(plot_[i], low[i], high[i], Followed().Separator());
        // Plot 4 has Jr across, so a crank angle has no place on its axis.
        if (i != 4)
            AddTurnCursor(plot_[i]);
        KeepChartDrawn(*plot_[i].Chart);
    }
    MoveCursor();
}

// Leaves the series and axes alone, so following the animation needs neither a new calculation nor
// new lines.
void TDynamicsWindow::MoveCursor() {
    for (const TTurnPlot& plot : plot_)
        MoveTurnCursor(plot, cursorDeg_);
}

void TDynamicsWindow::ShowResults() {
    if (!dynamics_) {
        results_->setText("");
        return;
    }
    const TDynamicsSummary& s = dynamics_->Summary();
    // A typed D of 0.2 m that needs a width of 0.3 m is reported with ψ = 1.5 and the advice to
    // take a larger D; by the ratio, the text names the stored ψ instead.
    const TDisc disc = Disc();
    // A figure the summary has not ("—" where the disc cannot be sized).
    const auto figure = [separator = Followed().Separator()](double value) {
        return std::isfinite(value) ? PresentText(value, TUse::Sheet, separator) : QString("—");
    };
    // The first arg call fills %1 to %9 in one pass and the second %10 to %14, so the figures must
    // keep this order. The disc's remark has a %1 of its own, filled before it is inserted, and
    // the energy-mass line is appended after the filling.
    results_->setText(
        tr("Md = %1 Н·м;  ΔT от %2 до %3 Дж;  Jr от %4 до %5 кг·м²\n"
           "Маховик (точно): Jм = %6 кг·м²;  ω от %7 до %8 рад/с\n"
           "Маховик (приближённо, по методу курса): Jм ≈ %9 кг·м²\n"
           "Стальной диск (%10 кг/м³) D = %11 м: ширина b = %12 м, масса %13 кг%14")
            .arg(figure(s.Md), figure(s.DTMin), figure(s.DTMax), figure(s.JrMin), figure(s.JrMax),
                 figure(s.Jfw), figure(s.OmegaMin), figure(s.OmegaMax), figure(s.JfwApprox))
            .arg(figure(SteelDensity), figure(disc.Diameter), figure(disc.Width), figure(disc.Mass),
                 Followed().DiscDiameter()
                     ? tr(" (D задан, ψ = %1)").arg(figure(disc.Width / disc.Diameter)) +
                           (disc.Width > disc.Diameter
                                ? tr("; такой диск шире своего диаметра: возьмите D больше")
                                : QString())
                     : tr(" (D по ψ = %1)").arg(figure(Followed().DiscWidthRatio()))) +
        EnergyMassLine());
}

// Setting the texts does not emit editingFinished, so the reading is called directly, and a bad
// text throws to the caller.
void TDynamicsWindow::SetEnergyMassScales(const QString& muJ, const QString& muE) {
    scaleFields_[0]->setText(muJ);
    scaleFields_[1]->setText(muE);
    ReadEnergyMassScales();
}

void TDynamicsWindow::ReadEnergyMassScales() {
    // Both read before either is taken: a bad one leaves them as the document has them.
    const char separator = Followed().Separator();
    TCourseScales scales = Followed().Scales();
    try {
        for (int i = 0; i < 2; ++i) {
            const TScaleRow& row = ScaleRowOf(EnergyMassScaleKinds[i]);
            // Unset first, so an emptied box drops the typed scale and EnergyMassLine goes back to
            // the offered one. This touches only the local copy until both boxes have been read.
            scales[row.Kind].reset();
            if (!scaleFields_[i]->text().trimmed().isEmpty())
                scales[row.Kind] =
                    ReadNumberBox(*scaleFields_[i], row.Symbol, ScaleRange, separator);
        }
    } catch (...) {
        ShowEnergyMassScales();
        throw;
    }
    Input().SetScales(scales);
}

void TDynamicsWindow::ShowEnergyMassScales() {
    const char separator = Followed().Separator();
    for (int i = 0; i < 2; ++i) {
        const std::optional<double>& typed = Followed().Scales()[EnergyMassScaleKinds[i]];
        if (typed)
            ShowNumber(*scaleFields_[i], *typed, separator);
        else
            scaleFields_[i]->clear();
    }
}

// The scales are no input to LinkageDynamics, so dynamics_ and the plots stay as they are; only
// the boxes and the energy-mass line of the results can differ.
void TDynamicsWindow::ScalesChangedShown() {
    ShowEnergyMassScales();
    ShowResults();
}

// Dereferences dynamics_ unchecked: ShowResults calls it only after finding a result, and a new
// caller must do the same.
QString TDynamicsWindow::EnergyMassLine() const {
    // The energy-mass diagram at the student's scales, or the course's round ones for a square
    // of 100 mm, and the tangents' angles a student draws at them.
    const TDynamicsSummary& s = dynamics_->Summary();
    // Offered from the spans of Jr and ΔT, not their largest values: a span of 0.8 kg·m² over 100
    // mm is 0.008 kg·m²/mm before rounding to the series.
    const TEnergyMassScales offered = OfferedEnergyMassScales(s.JrMax - s.JrMin, s.DTMax - s.DTMin);
    // Each scale falls back separately, so a typed μJ can be paired with an offered μE.
    const TTangentAngles angles =
        EnergyMassTangents(Followed().Scales()[TScaleKind::Inertia].value_or(offered.MuJ),
                           Followed().Scales()[TScaleKind::Energy].value_or(offered.MuE),
                           CrankOmega(Followed().Rpm()), Delta());
    const char separator = Followed().Separator();
    return tr("\nЭнергия — масса при μJ = %1 кг·м²/мм, μE = %2 Дж/мм: касательные под углами "
              "ψmax = %3°, ψmin = %4°")
        .arg(PresentText(angles.MuJ, TUse::Sheet, separator),
             PresentText(angles.MuE, TUse::Sheet, separator),
             PresentText(angles.PsiMax, TUse::Sheet, separator),
             PresentText(angles.PsiMin, TUse::Sheet, separator));
}

namespace {

// Guards the methods that hand results out of the window: they dereference the optional next, and
// the user gets a reason in place of an empty sheet.
void NeedDynamics(const std::optional<TDynamics>& dynamics) {
    if (!dynamics)
        throw Exception(QCoreApplication::translate(
                            "TDynamicsWindow",
                            "Расчёт динамики не выполнен: механизм должен делать полный оборот")
                            .toStdString());
}

} // namespace

std::string TDynamicsWindow::TableCsv() const {
    NeedDynamics(dynamics_);
    std::ostringstream out;
    WriteDynamicsCsv(*dynamics_, 1, out);
    return out.str();
}

QStringList TDynamicsWindow::Notes() const {
    NeedDynamics(dynamics_);
    QStringList notes;
    if (const std::optional<TLinkageDims>& dims = Followed().Dims())
        notes << DimensionsLine(*dims, Followed().Separator());
    notes << GivenNotes(Followed());
    notes << QString("φ = %1°;  δ = %2")
                 .arg(PresentText(cursorDeg_, TUse::Sheet, Followed().Separator()),
                      PresentText(Delta(), TUse::Sheet, Followed().Separator()));
    // Taken from the label itself, so the paper repeats what the window shows; splitting at the
    // line breaks makes each line a note of its own.
    notes << results_->text().split('\n');
    return notes;
}

TExportDrawing TDynamicsWindow::PlotsDrawing() const {
    NeedDynamics(dynamics_);
    // A drawing may be requested but not yet done. It has to be finished before the widget is
    // taken as a picture, or the plots could lag behind the notes, which come from the current
    // values.
    Frames().Flush();
    return WithNotes(WidgetDrawing(*plots_, TitleBlock(tr("Динамика и маховик")), "dynamics"),
                     Notes());
}

void TDynamicsWindow::SaveTable() {
    // TableCsv checks this too, but only when the table is written; checking here reports a
    // missing result before saving starts.
    NeedDynamics(dynamics_);
    SaveAs(tr("Таблица CSV").toStdString(), ".csv", "dynamics.csv",
           [this] { return QByteArray::fromStdString(TableCsv()); });
}
