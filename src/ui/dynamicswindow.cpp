/*
 * Turns the followed linkage, the given loads and two fields of its own into a calculated turn,
 * shown as six charts and a block of text. SetTexts, the given box's Changed and an edited δ lead
 * to Recompute, which refills dynamics_ and then calls Redraw and ShowResults; both treat an empty
 * dynamics_ as nothing to show. The crank angle takes a shorter path that only moves the cursor
 * lines. Pictures and pages are painted from the same widget that is on screen, so they carry its
 * current size, curves and cursor.
 */
#include "ui/dynamicswindow.h"

#include "files/forcescsv.h"
#include "picture/forcesheet.h"
#include "picture/imagefiles.h"
#include "ui/apperror.h"
#include "ui/forcegiven.h"
#include "ui/saveas.h"
#include "ui/sheetoutput.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

namespace {

constexpr double PlotEvery = 1; // degrees

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Six significant digits, so 0.0512345678 shows as 0.0512346; an infinite or undefined value shows
// as a dash.
QString Number(double value) {
    return std::isfinite(value) ? QString::number(value, 'g', 6) : QString("—");
}

double ReadPositive(const QLineEdit* field, const char* what, double below) {
    QString text = field->text().trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value > 0) || !(value < below))
        throw Exception(std::string("Неверное значение «") + what + "»: «" +
                        field->text().toStdString() + "»");
    return value;
}

} // namespace

// The diameter must not be zero. For j = 2 and D = 1 the mass is 16 kg; with D = 2 it drops to 4
// kg and the width to a sixteenth, since the width goes with the inverse fourth power of D.
TDisc SteelDisc(double j, double diameter) {
    // J = m D^2 / 8, m = rho pi D^2 b / 4.
    TDisc disc;
    disc.Mass = 8 * j / (diameter * diameter);
    disc.Width = disc.Mass / (SteelDensity * std::numbers::pi * diameter * diameter / 4);
    return disc;
}

TDynamicsWindow::TDynamicsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Динамика и маховик");
    auto* layout = new QVBoxLayout(this);
    given_ = new TForceGivenBox;
    layout->addWidget(given_);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Коэффициент неравномерности δ:"));
    deltaField_ = new QLineEdit("0.05");
    deltaField_->setMaximumWidth(80);
    controls->addWidget(deltaField_);
    controls->addWidget(new QLabel("Диаметр стального диска D, м:"));
    diameterField_ = new QLineEdit("1");
    diameterField_->setMaximumWidth(80);
    controls->addWidget(diameterField_);
    controls->addStretch();
    // The command is copied into the slot because this helper is gone by the time of a click.
    // Running it under Guarded matters: the saves throw when there is no calculation, and an
    // exception must not escape into Qt's event loop.
    const auto button = [&](const char* caption, auto command) {
        auto* b = new QPushButton(caption);
        controls->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, command] { Guarded([this, command] { command(this); }); });
    };
    button("Графики PNG…", [](TDynamicsWindow* w) { w->SavePlots(".png"); });
    button("SVG…", [](TDynamicsWindow* w) { w->SavePlots(".svg"); });
    button("PDF…", [](TDynamicsWindow* w) { w->SavePlots(".pdf"); });
    button("Таблица CSV…", [](TDynamicsWindow* w) { w->SaveTable(); });
    auto* print = NewPrintButton("Напечатать графики с основной надписью");
    controls->addWidget(print);
    connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { Print(); }); });
    layout->addLayout(controls);

    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);
    results_ = new QLabel;
    results_->setWordWrap(true);
    results_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(results_);

    // The charts get a parent widget of their own so that an export can paint all six without the
    // controls and texts around them.
    plots_ = new QWidget;
    auto* grid = new QGridLayout(plots_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const char* const titles[6] = {
        "Моменты Mr и Md, Н·м",      "Работа Ar и Ad, Дж",
        "Изменение энергии ΔT, Дж",  "Приведённый момент инерции Jr, кг·м²",
        "Энергия — масса: ΔT от Jr", "Скорость кривошипа ω, рад/с"};
    // The index ties a chart to its title here and to its curves in Redraw, so the two orders must
    // agree. Chart 4 lands in row 2, column 0.
    for (int i = 0; i < 6; ++i) {
        TPlot& plot = plot_[i];
        plot.Chart = new QChart;
        plot.Chart->setTitle(titles[i]);
        plot.Chart->setAnimationOptions(QChart::NoAnimation);
        plot.AxisX = new QValueAxis;
        plot.AxisX->setLabelFormat("%.4g");
        // Chart 4 has the moment of inertia across, with a range known only after a calculation.
        // The others span a full turn, and nine ticks put a label at each 45°.
        if (i != 4) {
            plot.AxisX->setRange(0, 360);
            plot.AxisX->setTickCount(9);
            plot.AxisX->setLabelFormat("%d");
            plot.AxisX->setTitleText("φ, °");
        } else {
            plot.AxisX->setTitleText("Jr, кг·м²");
        }
        plot.AxisY = new QValueAxis;
        plot.AxisY->setLabelFormat("%.4g");
        plot.Chart->addAxis(plot.AxisX, Qt::AlignBottom);
        plot.Chart->addAxis(plot.AxisY, Qt::AlignLeft);
        auto* view = new QChartView(plot.Chart);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(320, 220);
        grid->addWidget(view, i / 2, i % 2);
    }
    layout->addWidget(plots_, 1);

    // Hooked up once the labels and charts exist, because Recompute writes to all of them.
    given_->Changed = [this] { Recompute(); };
    for (QLineEdit* field : {deltaField_, diameterField_})
        connect(field, &QLineEdit::editingFinished, this, [this] {
            Guarded([this] {
                // A new δ changes the calculation itself, while the diameter enters only the steel
                // disc's line, so for that the text alone is renewed.
                const double delta = delta_;
                ReadOwn();
                if (delta != delta_)
                    Recompute();
                else
                    ShowResults();
            });
        });
    resize(1100, 950);
}

QString TDynamicsWindow::Message() const {
    return message_->text();
}

QString TDynamicsWindow::Results() const {
    return results_->text();
}

// Both fields are read before either is stored. With δ changed to 0.02 and an unreadable diameter,
// the old δ stays in force, and correcting the diameter later still shows up as a change of δ.
void TDynamicsWindow::ReadOwn() {
    const double delta = ReadPositive(deltaField_, "δ", 1);
    const double diameter = ReadPositive(diameterField_, "D, м", INFINITY);
    delta_ = delta;
    diameter_ = diameter;
}

void TDynamicsWindow::SetTexts(const TRichagTexts& texts, char decimalSeparator) {
    if (!followed_.Take(texts, decimalSeparator))
        return;
    // Without readable dimensions the given box keeps its earlier ones, but Recompute still runs,
    // to empty the charts and show the message.
    if (followed_.Dims())
        given_->SetDims(*followed_.Dims());
    Recompute();
}

// fmod keeps the sign, so -90° comes out as -90 and is lifted to 270, while 450° becomes 90.
void TDynamicsWindow::SetCrankAngle(double radians) {
    double degrees = std::fmod(radians * 180 / std::numbers::pi, 360.0);
    if (degrees < 0)
        degrees += 360;
    // An infinite angle has become NaN by now and is dropped with it, leaving the cursor where it
    // was.
    if (!std::isfinite(degrees) || degrees == cursorDeg_)
        return;
    cursorDeg_ = degrees;
    MoveCursor();
}

void TDynamicsWindow::Recompute() {
    // Cleared first, so that a failed calculation cannot leave the previous results standing
    // beside the new message.
    dynamics_.reset();
    QString message = QString::fromStdString(followed_.Message());
    if (followed_.Dims()) {
        try {
            dynamics_.emplace(LinkageDynamics(*followed_.Dims(), given_->Params(), given_->Rpm(),
                                              given_->Unit(), delta_));
        } catch (const Exception& e) {
            // A linkage that comes apart has no flywheel: the window says why and stays empty.
            message = QString::fromStdString(e.Message());
        }
    }
    message_->setText(message);
    Redraw();
    ShowResults();
}

void TDynamicsWindow::Redraw() {
    for (TPlot& plot : plot_) {
        // The chart deletes its series here, the cursor among them, so the pointer kept to it must
        // be cleared at once; MoveCursor relies on null meaning no cursor.
        plot.Chart->removeAllSeries();
        plot.Cursor = nullptr;
    }
    if (!dynamics_)
        return;
    const TDynamicsSummary& s = dynamics_->Summary();
    std::vector<double> phi;
    std::vector<TDynamicsRow> rows;
    // Both ends are included, giving 361 samples, so that each curve reaches the right edge and
    // the energy-mass curve covers the whole turn.
    for (int i = 0; i * PlotEvery <= 360; ++i) {
        phi.push_back(i * PlotEvery);
        rows.push_back(dynamics_->At(Radians(i * PlotEvery)));
    }
    // Inverted limits: the first finite point replaces both, and a chart without one keeps low
    // above high, which is recognised below.
    std::array<double, 6> low, high;
    low.fill(INFINITY);
    high.fill(-INFINITY);
    // Points with a non-finite y are left out, and the line then joins the neighbours on either
    // side. A series must belong to the chart before it can be attached to the chart's axes.
    const auto add = [&](int i, const QString& name, const QColor& colour, Qt::PenStyle style,
                         const std::vector<QPointF>& points) {
        auto* series = new QLineSeries;
        series->setName(name);
        series->setPen(QPen(colour, 2, style));
        for (const QPointF& p : points) {
            if (!std::isfinite(p.y()))
                continue;
            series->append(p);
            low[i] = std::min(low[i], p.y());
            high[i] = std::max(high[i], p.y());
        }
        plot_[i].Chart->addSeries(series);
        series->attachAxis(plot_[i].AxisX);
        series->attachAxis(plot_[i].AxisY);
    };
    // The value function also gets the angle in radians, since work is the moment times the angle.
    const auto along = [&](auto value) {
        std::vector<QPointF> points;
        for (std::size_t k = 0; k < rows.size(); ++k)
            points.emplace_back(phi[k], value(rows[k], Radians(phi[k])));
        return points;
    };
    const QColor blue(0, 70, 160), red(200, 0, 0), green(0, 130, 0);
    add(0, "Mr", blue, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.Mr; }));
    add(0, "Md", red, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.Md; }));
    // Ar is found by subtraction from ΔT = Ar + Ad. At 90° with Md = 10 and ΔT = 3, Ad is 15.7 J
    // and Ar is -12.7 J.
    add(1, "Ar", blue, Qt::SolidLine,
        along([](const TDynamicsRow& r, double at) { return r.DT - r.Md * at; }));
    add(1, "Ad", red, Qt::SolidLine,
        along([](const TDynamicsRow& r, double at) { return r.Md * at; }));
    add(2, "ΔT", blue, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.DT; }));
    add(3, "Jr", blue, Qt::SolidLine, along([](const TDynamicsRow& r, double) { return r.Jr; }));
    std::vector<QPointF> curve;
    for (const TDynamicsRow& r : rows)
        curve.emplace_back(r.Jr, r.DT);
    add(4, "ΔT(Jr)", blue, Qt::SolidLine, curve);
    // The tangents: T0 + dT = omega^2 / 2 (J_fw + J_r) at the extreme speeds.
    for (const auto& [omega, name] :
         {std::pair{s.OmegaMax, "касательная ωmax"}, std::pair{s.OmegaMin, "касательная ωmin"}}) {
        // Two end points are enough for a straight line. With ω = 10, Jfw = 2 and T0 = 120, the
        // point at j = 0.5 lies at 50 · 2.5 - 120 = 5 J.
        std::vector<QPointF> line;
        for (const double j : {s.JrMin, s.JrMax})
            line.emplace_back(j, omega * omega / 2 * (s.Jfw + j) - s.T0);
        add(4, name, red, Qt::DashLine, line);
    }
    add(5, "с маховиком", blue, Qt::SolidLine,
        along([](const TDynamicsRow& r, double) { return r.Omega; }));
    add(5, "без маховика", green, Qt::DashLine,
        along([](const TDynamicsRow& r, double) { return r.OmegaWithout; }));
    // The energy-mass diagram's own axes: J_r across, dT up, the tangents within the curve's span.
    plot_[4].AxisX->setRange(s.JrMin, s.JrMax > s.JrMin ? s.JrMax : s.JrMin + 1);
    plot_[4].AxisX->applyNiceNumbers();
    // A steep tangent may run far past the curve and would flatten it. The axis therefore goes at
    // most one span of ΔT beyond it: for ΔT from -10 to 30 the limits are -50 and 70.
    low[4] = std::max(low[4], s.DTMin - (s.DTMax - s.DTMin));
    high[4] = std::min(high[4], s.DTMax + (s.DTMax - s.DTMin));
    for (int i = 0; i < 6; ++i) {
        double lo = low[i], hi = high[i];
        if (!(lo <= hi)) {
            lo = -1;
            hi = 1;
        }
        // Limits of 0 and 100 become -8 and 108. A flat curve has no span, so a tenth of its value
        // is used, 5 giving 4.5 to 5.5, with a small floor for a curve at zero.
        const double pad = hi > lo ? (hi - lo) * 0.08 : std::max(1e-6, std::fabs(hi) * 0.1);
        plot_[i].AxisY->setRange(lo - pad, hi + pad);
        plot_[i].AxisY->applyNiceNumbers();
        if (i == 4)
            continue;
        // Added empty, after the curves' limits are settled, so that the cursor has no part in
        // them.
        plot_[i].Cursor = new QLineSeries;
        plot_[i].Cursor->setPen(QPen(QColor(220, 120, 0), 1));
        plot_[i].Chart->addSeries(plot_[i].Cursor);
        plot_[i].Cursor->attachAxis(plot_[i].AxisX);
        plot_[i].Cursor->attachAxis(plot_[i].AxisY);
        // The legend has a marker for the cursor only once the series is in the chart; it is
        // hidden so that the legend names the curves alone.
        plot_[i].Chart->legend()->markers(plot_[i].Cursor).front()->setVisible(false);
    }
    // Comes after all the ranges are set, because the cursor runs from the bottom to the top of
    // each vertical axis.
    MoveCursor();
}

// Skips charts without a cursor: the energy-mass one, and all of them while there is no
// calculation. The angle is still kept then, so the next Redraw puts the cursor in the right
// place.
void TDynamicsWindow::MoveCursor() {
    for (TPlot& plot : plot_)
        if (plot.Cursor)
            plot.Cursor->replace(
                QList<QPointF>{{cursorDeg_, plot.AxisY->min()}, {cursorDeg_, plot.AxisY->max()}});
}

void TDynamicsWindow::ShowResults() {
    if (!dynamics_) {
        results_->setText("");
        return;
    }
    const TDynamicsSummary& s = dynamics_->Summary();
    const TDisc disc = SteelDisc(s.Jfw, diameter_);
    // The first arg call fills %1 to %9 together and the second the remaining %10 to %12, so the
    // values must stay in the order of their numbers.
    results_->setText(QString("Md = %1 Н·м;  ΔT от %2 до %3 Дж;  Jr от %4 до %5 кг·м²\n"
                              "Маховик (точно): Jм = %6 кг·м²;  ω от %7 до %8 рад/с\n"
                              "Маховик (приближённо, по методу курса): Jм ≈ %9 кг·м²\n"
                              "Стальной диск D = %10 м: ширина %11 м, масса %12 кг")
                          .arg(Number(s.Md), Number(s.DTMin), Number(s.DTMax), Number(s.JrMin),
                               Number(s.JrMax), Number(s.Jfw), Number(s.OmegaMin),
                               Number(s.OmegaMax), Number(s.JfwApprox))
                          .arg(Number(diameter_), Number(disc.Width), Number(disc.Mass)));
}

namespace {

void NeedDynamics(const std::optional<TDynamics>& dynamics) {
    if (!dynamics)
        throw Exception("Расчёт динамики не выполнен: механизм должен делать полный оборот");
}

} // namespace

// Does not ask for a calculation: called directly without one, it gives a picture of empty charts.
// The check is in SavePlots.
QByteArray TDynamicsWindow::PlotsPng() const {
    return PngBytes(plots_->grab().toImage());
}

QByteArray TDynamicsWindow::PlotsSvg() const {
    return DrawingSvg(plots_->size(), "Динамика и маховик",
                      [this](QPainter& p) { plots_->render(&p); });
}

TPageDrawing TDynamicsWindow::PlotsPage() const {
    NeedDynamics(dynamics_);
    TPageDrawing page;
    page.Size = plots_->size();
    // The callback holds the widget's pointer, so the page must be drawn while the window still
    // exists. The charts are painted at their own size, the one given in page.Size.
    page.Draw = [plots = plots_](QPainter& p, const QRectF&) { plots->render(&p); };
    return page;
}

TTitleBlock TDynamicsWindow::TitleBlock() const {
    return WindowTitleBlock("Динамика и маховик", followed_.Dims(), followed_.Separator(),
                            given_->Rpm());
}

QByteArray TDynamicsWindow::PlotsPdf() const {
    return SheetPdf(PlotsPage(), TitleBlock());
}

void TDynamicsWindow::Print() {
    PrintSheet(PlotsPage(), TitleBlock());
}

std::string TDynamicsWindow::TableCsv() const {
    NeedDynamics(dynamics_);
    std::ostringstream out;
    WriteDynamicsCsv(*dynamics_, 1, out);
    return out.str();
}

// The check comes before SaveAs, so that a missing calculation is reported without first asking
// for a file name. Any extension other than the first two means PDF.
void TDynamicsWindow::SavePlots(const std::string& extension) {
    NeedDynamics(dynamics_);
    if (extension == ".png")
        SaveAs("Рисунок PNG", ".png", "dynamics.png", [this] { return PlotsPng(); });
    else if (extension == ".svg")
        SaveAs("Рисунок SVG", ".svg", "dynamics.svg", [this] { return PlotsSvg(); });
    else
        SaveAs("Документ PDF", ".pdf", "dynamics.pdf", [this] { return PlotsPdf(); });
}

void TDynamicsWindow::SaveTable() {
    NeedDynamics(dynamics_);
    SaveAs("Таблица CSV", ".csv", "dynamics.csv",
           [this] { return QByteArray::fromStdString(TableCsv()); });
}
