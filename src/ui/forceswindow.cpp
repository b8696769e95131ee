/*
 * Shows the forces in the linkage at one crank position and over a whole turn, as a drawn sheet,
 * two plots and a table, and saves or prints them. New dimensions or given values lead to
 * Recompute, which builds analysis_ anew and refreshes every view. A new crank angle only goes
 * through SetPositionDegrees, which repaints the sheet, refills the table and moves the cursors,
 * leaving the curves alone. While the dimensions cannot be used analysis_ is empty: the views go
 * blank and the save commands throw.
 */
#include "ui/forceswindow.h"

#include "files/forcescsv.h"
#include "picture/forcesheet.h"
#include "picture/imagefiles.h"
#include "ui/apperror.h"
#include "ui/forcegiven.h"
#include "ui/saveas.h"
#include "ui/sheetoutput.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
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

namespace {

// The plots' sampling, degrees.
constexpr double PlotEvery = 1;

// The window keeps the position in degrees, as the field and the plots show it, while the analysis
// takes radians; each call of At and Detail converts here.
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The sheet drawn over the whole widget whenever it is painted.
class TSheetCanvas : public QWidget {
public:
    // Only stores the reference, so the window can pass itself while still being constructed. The
    // window must outlive the canvas.
    explicit TSheetCanvas(const TForcesWindow& window) : window_(window) {
        setMinimumSize(480, 320);
    }

protected:
    // The detail is worked out at each paint from the window's current position, so an update() is
    // enough to show a new one. With no analysis only the white ground is left.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (window_.Analysis())
            DrawForceSheet(painter, QRectF(rect()),
                           window_.Analysis()->Detail(Radians(window_.PositionDegrees())));
    }

private:
    const TForcesWindow& window_;
};

// The reactions plotted, by name, with their colours.
struct TCurve {
    const char* Name;
    // A pointer to member lets one loop in Redraw plot every reaction: for the R12 row, r.*Value
    // reads r.R12.
    double TForceResult::*Value;
    QColor Colour;
};
const TCurve Reactions[] = {
    {"R01", &TForceResult::R01, QColor(0, 70, 160)},
    {"R12", &TForceResult::R12, QColor(200, 0, 0)},
    {"R23", &TForceResult::R23, QColor(0, 140, 0)},
    {"R03", &TForceResult::R03, QColor(150, 0, 150)},
    {"R34", &TForceResult::R34, QColor(200, 120, 0)},
    {"R45", &TForceResult::R45, QColor(0, 150, 150)},
    {"R05", &TForceResult::R05, QColor(90, 90, 90)},
};

} // namespace

TForcesWindow::TForcesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Силовой расчёт");
    auto* layout = new QVBoxLayout(this);
    given_ = new TForceGivenBox;
    layout->addWidget(given_);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Положение кривошипа φ, °:"));
    positionField_ = new QLineEdit("0");
    positionField_->setMaximumWidth(90);
    controls->addWidget(positionField_);
    controls->addStretch();
    // The handler copies the command, since it is called long after this constructor's locals are
    // gone. The commands may throw, so they run inside Guarded.
    const auto button = [&](const char* caption, auto command) {
        auto* b = new QPushButton(caption);
        controls->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, command] { Guarded([this, command] { command(this); }); });
    };
    button("Схема PNG…", [](TForcesWindow* w) { w->SaveSheet(".png"); });
    button("SVG…", [](TForcesWindow* w) { w->SaveSheet(".svg"); });
    button("PDF…", [](TForcesWindow* w) { w->SaveSheet(".pdf"); });
    button("Графики PNG…", [](TForcesWindow* w) { w->SavePlots(".png"); });
    button("SVG…", [](TForcesWindow* w) { w->SavePlots(".svg"); });
    button("PDF…", [](TForcesWindow* w) { w->SavePlots(".pdf"); });
    button("Таблица CSV…", [](TForcesWindow* w) { w->SaveTable(); });
    auto* print = NewPrintButton(
        "Напечатать схему сил или графики (что открыто на вкладке) с основной надписью");
    controls->addWidget(print);
    connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { Print(); }); });
    layout->addLayout(controls);

    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);

    tabs_ = new QTabWidget;
    canvas_ = new TSheetCanvas(*this);
    tabs_->addTab(canvas_, "Схема сил");
    plots_ = new QWidget;
    auto* plotsLayout = new QVBoxLayout(plots_);
    plotsLayout->setContentsMargins(0, 0, 0, 0);
    const char* const titles[2] = {"Уравновешивающий момент Mур, Н·м",
                                   "Реакции в кинематических парах, Н"};
    for (int i = 0; i < 2; ++i) {
        TPlot& plot = plot_[i];
        plot.Chart = new QChart;
        plot.Chart->setTitle(titles[i]);
        plot.Chart->setAnimationOptions(QChart::NoAnimation);
        plot.AxisX = new QValueAxis;
        plot.AxisX->setRange(0, 360);
        // Nine ticks make eight intervals over 360°, one every 45°.
        plot.AxisX->setTickCount(9);
        plot.AxisX->setLabelFormat("%d");
        plot.AxisX->setTitleText("Угол поворота кривошипа φ, °");
        plot.AxisY = new QValueAxis;
        plot.AxisY->setLabelFormat("%.4g");
        // The axes must belong to the chart before Redraw can attach series to them. They stay for
        // the window's life; only the series are replaced.
        plot.Chart->addAxis(plot.AxisX, Qt::AlignBottom);
        plot.Chart->addAxis(plot.AxisY, Qt::AlignLeft);
        plot.View = new QChartView(plot.Chart);
        plot.View->setRenderHint(QPainter::Antialiasing);
        plot.View->setMinimumHeight(200);
        plotsLayout->addWidget(plot.View);
    }
    tabs_->addTab(plots_, "Графики за оборот");
    table_ = new QTableWidget(0, 3);
    table_->setHorizontalHeaderLabels({"Величина", "Значение", "Единица"});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs_->addTab(table_, "Таблица результатов");
    layout->addWidget(tabs_, 1);

    given_->Changed = [this] { Recompute(); };
    connect(positionField_, &QLineEdit::editingFinished, this, [this] {
        Guarded([this] {
            QString text = positionField_->text().trimmed();
            text.replace(',', '.');
            bool ok = false;
            const double degrees = text.toDouble(&ok);
            if (!ok || !std::isfinite(degrees))
                throw Exception("Положение кривошипа должно быть числом градусов, например 30");
            SetPositionDegrees(degrees);
        });
    });
    resize(1100, 820);
}

QString TForcesWindow::Message() const {
    return message_->text();
}

// The message is empty when the texts read well. The box gets the dimensions before Recompute,
// which takes the force parameters from it.
void TForcesWindow::SetTexts(const TRichagTexts& texts, char decimalSeparator) {
    if (!followed_.Take(texts, decimalSeparator))
        return;
    message_->setText(QString::fromStdString(followed_.Message()));
    if (followed_.Dims())
        given_->SetDims(*followed_.Dims());
    Recompute();
}

void TForcesWindow::SetCrankAngle(double radians) {
    SetPositionDegrees(radians * 180 / std::numbers::pi);
}

// Brings the angle into one turn: 750 becomes 30, and -30, whose sign fmod keeps, becomes 330. An
// infinite angle turns into NaN in fmod and is dropped by the test for a finite value. An
// unchanged position returns early, which spares refilling the table.
void TForcesWindow::SetPositionDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360;
    if (!std::isfinite(degrees) || degrees == positionDeg_)
        return;
    positionDeg_ = degrees;
    // The field shows six digits while positionDeg_ keeps the full value. setText does not emit
    // editingFinished, so this does not come back here through the field's handler.
    positionField_->setText(QString::number(degrees, 'g', 6));
    ShowPosition();
    MoveCursor();
}

// Empty when there is no analysis at all. A position where the linkage does not close still gives
// a result, with Assembled false, so callers have to test both.
std::optional<TForceResult> TForcesWindow::Result() const {
    if (!analysis_)
        return std::nullopt;
    return analysis_->At(Radians(positionDeg_));
}

// The analysis holds one set of dimensions, parameters, speed and unit, so a change in any of them
// needs a new one. Redraw and ShowPosition run in the empty case too, to clear what was shown
// before.
void TForcesWindow::Recompute() {
    if (followed_.Dims())
        analysis_.emplace(*followed_.Dims(), given_->Params(), given_->Rpm(), given_->Unit());
    else
        analysis_.reset();
    Redraw();
    ShowPosition();
}

void TForcesWindow::Redraw() {
    for (TPlot& plot : plot_) {
        // Removing the series also deletes them, the cursor among them, so its pointer must be
        // cleared. It stays null if there is no analysis, and MoveCursor skips it.
        plot.Chart->removeAllSeries();
        plot.Cursor = nullptr;
    }
    if (!analysis_)
        return;
    std::vector<std::pair<double, TForceResult>> rows;
    // Solves each position once for all the curves: 361 rows, from 0 to 360 inclusive, so the
    // curves reach the right edge of the plot.
    for (int i = 0; i * PlotEvery <= 360; ++i)
        rows.emplace_back(i * PlotEvery, analysis_->At(Radians(i * PlotEvery)));

    // A curve in stretches: no line across a position where the linkage comes apart.
    const auto curve = [&](TPlot& plot, const QString& name, const QColor& colour, auto value,
                           double& low, double& high, Qt::PenStyle style) {
        // The current stretch, null when the next assembled position must start a new series. If
        // the linkage closes at 0 to 100° and 140 to 360°, the curve becomes two series with a gap
        // between them.
        QLineSeries* stretch = nullptr;
        bool named = false;
        for (const auto& [phi, r] : rows) {
            if (!r.Assembled) {
                stretch = nullptr;
                continue;
            }
            if (!stretch) {
                stretch = new QLineSeries;
                stretch->setPen(QPen(colour, 2, style));
                stretch->setName(name);
                // The series must be in the chart before it can be attached to the chart's axes,
                // and only then does the legend have a marker for it.
                plot.Chart->addSeries(stretch);
                stretch->attachAxis(plot.AxisX);
                stretch->attachAxis(plot.AxisY);
                // Later stretches of the same curve hide their marker, so that its name stands in
                // the legend once.
                if (named)
                    plot.Chart->legend()->markers(stretch).front()->setVisible(false);
                named = true;
            }
            const double v = value(r);
            stretch->append(phi, v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    // Both curves of the plot widen the same bounds, so its axis fits them together. Starting from
    // the infinities lets the first value set both.
    double low = INFINITY, high = -INFINITY;
    curve(
        plot_[0], "Mур (группы)", QColor(0, 70, 160), [](const TForceResult& r) { return r.Mb; },
        low, high, Qt::SolidLine);
    curve(
        plot_[0], "Mур (рычаг Жуковского)", QColor(220, 0, 0),
        [](const TForceResult& r) { return r.MbZhukovsky; }, low, high, Qt::DashLine);
    const auto range = [](TPlot& plot, double lo, double hi) {
        // True when no position was assembled and the bounds never met; the axis then gets a plain
        // range about zero.
        if (!(lo <= hi)) {
            lo = -1;
            hi = 1;
        }
        // Adds 8% on each side: bounds 0 and 100 give -8 to 108 before rounding to nice numbers.
        // For a flat curve the difference is zero, so a tenth of the value is used (5 gives 4.5 to
        // 5.5), with a small minimum that keeps the range from being empty at zero.
        const double pad = hi > lo ? (hi - lo) * 0.08 : std::max(1e-6, std::fabs(hi) * 0.1);
        plot.AxisY->setRange(lo - pad, hi + pad);
        plot.AxisY->applyNiceNumbers();
    };
    range(plot_[0], low, high);
    // Starting at zero and not at infinity keeps zero on the reactions' axis, however large the
    // smallest reaction is.
    low = 0;
    high = -INFINITY;
    for (const TCurve& c : Reactions)
        curve(
            plot_[1], c.Name, c.Colour, [&c](const TForceResult& r) { return r.*(c.Value); }, low,
            high, Qt::SolidLine);
    range(plot_[1], low, high);
    for (TPlot& plot : plot_) {
        // The cursor is made afresh, as the old one went with the other series. Its marker is
        // hidden because it is not a curve to be named.
        plot.Cursor = new QLineSeries;
        plot.Cursor->setPen(QPen(QColor(220, 120, 0), 1));
        plot.Chart->addSeries(plot.Cursor);
        plot.Cursor->attachAxis(plot.AxisX);
        plot.Cursor->attachAxis(plot.AxisY);
        plot.Chart->legend()->markers(plot.Cursor).front()->setVisible(false);
    }
    // Has to come after the ranges are set, because the cursor's ends are taken from the vertical
    // axis.
    MoveCursor();
}

// Draws the cursor as a vertical line of two points at the current position, over the full height
// of the axis. Called for a new position and at the end of Redraw.
void TForcesWindow::MoveCursor() {
    for (TPlot& plot : plot_)
        if (plot.Cursor)
            plot.Cursor->replace(QList<QPointF>{{positionDeg_, plot.AxisY->min()},
                                                {positionDeg_, plot.AxisY->max()}});
}

void TForcesWindow::ShowPosition() {
    canvas_->update();
    // Drops the old rows first, so that with no analysis the table is left empty and not showing
    // earlier numbers.
    table_->setRowCount(0);
    const std::optional<TForceResult> r = Result();
    if (!r)
        return;
    const auto row = [&](const QString& name, const QString& value, const QString& unit) {
        // Appends at the end, so the rows stand in the order of the calls below. The table owns
        // the items given to it.
        const int at = table_->rowCount();
        table_->insertRow(at);
        table_->setItem(at, 0, new QTableWidgetItem(name));
        table_->setItem(at, 1, new QTableWidgetItem(value));
        table_->setItem(at, 2, new QTableWidgetItem(unit));
    };
    row("φ", QString::number(positionDeg_, 'g', 6), "°");
    // The forces have no meaning where the linkage does not close, so the table ends after the
    // angle and this note.
    if (!r->Assembled) {
        row("", "механизм не собирается", "");
        return;
    }
    const std::pair<const char*, double> values[] = {
        {"Fпс (сила сопротивления)", r->Fpc},   {"R01 (стойка — кривошип, O)", r->R01},
        {"R12 (кривошип — камень, P)", r->R12}, {"R23 (камень — кулиса, поперёк паза)", r->R23},
        {"R03 (стойка — кулиса, A)", r->R03},   {"R34 (кулиса — шатун, B)", r->R34},
        {"R45 (шатун — ползун, C)", r->R45},    {"R05 (направляющая — ползун)", r->R05},
    };
    for (const auto& [name, value] : values)
        row(name, QString::number(value, 'g', 6), "Н");
    // Eight digits, against six for the forces, let a small difference between the two moments
    // show: 12.345678 and 12.345699 would both read 12.3457 with six.
    row("Mур (группы)", QString::number(r->Mb, 'g', 8), "Н·м");
    row("Mур (рычаг Жуковского)", QString::number(r->MbZhukovsky, 'g', 8), "Н·м");
    table_->resizeColumnsToContents();
}

namespace {

// Called before analysis_ is dereferenced in the output methods. The exception carries the text
// for the user and reaches the Guarded call around the button's command.
void NeedAnalysis(const std::optional<TForceAnalysis>& analysis) {
    if (!analysis)
        throw Exception("Силовой расчёт не выполнен: исправьте размеры в окне");
}

} // namespace

QByteArray TForcesWindow::SheetPng() const {
    NeedAnalysis(analysis_);
    const TForceDetail detail = analysis_->Detail(Radians(positionDeg_));
    // The picture takes the canvas's present size, so resizing the window changes the proportions
    // of the saved sheet.
    const QSize size = canvas_->size();
    return DrawingPng(size,
                      [&](QPainter& p) { DrawForceSheet(p, QRectF(QPointF(0, 0), size), detail); });
}

QByteArray TForcesWindow::SheetSvg() const {
    NeedAnalysis(analysis_);
    const TForceDetail detail = analysis_->Detail(Radians(positionDeg_));
    const QSize size = canvas_->size();
    return DrawingSvg(size, "Силовой расчёт",
                      [&](QPainter& p) { DrawForceSheet(p, QRectF(QPointF(0, 0), size), detail); });
}

// The detail is worked out now and stored in the drawing function, so the page keeps this position
// even if the crank moves before it is drawn. The sheet is drawn to whatever target rectangle it
// is given.
TPageDrawing TForcesWindow::SheetPage() const {
    NeedAnalysis(analysis_);
    TPageDrawing page;
    page.Size = canvas_->size();
    page.MmPerUnit = ScreenMmPerPixel;
    page.FillsArea = true;
    page.Draw = [detail = analysis_->Detail(Radians(positionDeg_))](
                    QPainter& p, const QRectF& target) { DrawForceSheet(p, target, detail); };
    return page;
}

TPageDrawing TForcesWindow::PlotsPage() const {
    NeedAnalysis(analysis_);
    TPageDrawing page;
    page.Size = plots_->size();
    // Holds only a pointer to the widget and renders it when called, so the page must be drawn
    // while the window exists and shows the plots as they are at that moment. The target is
    // ignored: the widget draws at its own size, given in page.Size.
    page.Draw = [plots = plots_](QPainter& p, const QRectF&) { plots->render(&p); };
    return page;
}

// The dimensions are passed as an optional, empty when the texts did not read well.
TTitleBlock TForcesWindow::TitleBlock(const QString& title) const {
    return WindowTitleBlock(title, followed_.Dims(), followed_.Separator(), given_->Rpm());
}

QByteArray TForcesWindow::SheetPdf() const {
    // The leading :: calls the free function that makes the document; without it the name would
    // find this method.
    return ::SheetPdf(SheetPage(), TitleBlock("Силовой расчёт"));
}

// Takes a picture of the plots' widget as it stands, with the cursor at the current position.
// SavePlots checks for an analysis before coming here.
QByteArray TForcesWindow::PlotsPng() const {
    return PngBytes(plots_->grab().toImage());
}

QByteArray TForcesWindow::PlotsSvg() const {
    return DrawingSvg(plots_->size(), "Силовой расчёт: графики",
                      [this](QPainter& p) { plots_->render(&p); });
}

QByteArray TForcesWindow::PlotsPdf() const {
    return ::SheetPdf(PlotsPage(), TitleBlock("Силовой расчёт: графики"));
}

// Prints the plots when their tab is open. Either other tab, the results table included, prints
// the sheet.
void TForcesWindow::Print() {
    if (tabs_->currentWidget() == plots_)
        PrintSheet(PlotsPage(), TitleBlock("Силовой расчёт: графики"));
    else
        PrintSheet(SheetPage(), TitleBlock("Силовой расчёт"));
}

// Covers the analysis over the turn and not just the position shown in the results tab; the text
// is built in memory and returned whole.
std::string TForcesWindow::TableCsv() const {
    NeedAnalysis(analysis_);
    std::ostringstream out;
    WriteForcesCsv(*analysis_, 1, out);
    return out.str();
}

// Checks for an analysis before SaveAs is called. An extension other than ".png" and ".svg" is
// treated as PDF. The picture is made by a function handed to SaveAs, not beforehand.
void TForcesWindow::SaveSheet(const std::string& extension) {
    NeedAnalysis(analysis_);
    if (extension == ".png")
        SaveAs("Рисунок PNG", ".png", "forces.png", [this] { return SheetPng(); });
    else if (extension == ".svg")
        SaveAs("Рисунок SVG", ".svg", "forces.svg", [this] { return SheetSvg(); });
    else
        SaveAs("Документ PDF", ".pdf", "forces.pdf", [this] { return SheetPdf(); });
}

// Chooses the format as SaveSheet does, but for the plots, under file names of their own so that
// the two sets do not share a default name.
void TForcesWindow::SavePlots(const std::string& extension) {
    NeedAnalysis(analysis_);
    if (extension == ".png")
        SaveAs("Рисунок PNG", ".png", "forces-plots.png", [this] { return PlotsPng(); });
    else if (extension == ".svg")
        SaveAs("Рисунок SVG", ".svg", "forces-plots.svg", [this] { return PlotsSvg(); });
    else
        SaveAs("Документ PDF", ".pdf", "forces-plots.pdf", [this] { return PlotsPdf(); });
}

void TForcesWindow::SaveTable() {
    NeedAnalysis(analysis_);
    SaveAs("Таблица CSV", ".csv", "forces.csv",
           [this] { return QByteArray::fromStdString(TableCsv()); });
}
