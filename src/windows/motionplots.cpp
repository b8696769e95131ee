/*
 * Shows how a slider moves over one crank turn as three charts, s, v and a against the crank
 * angle, and gives them out as a picture, a printed page or a CSV table. A change of the input
 * reaches Changed, which refreshes the boxes and either analyses the turn again or only asks for a
 * drawing. Drawing is deferred: requests go to frames_, which calls Draw, and that rebuilds the
 * charts or just moves the cursor. Methods that read the drawn charts therefore call Flush first.
 * The analysis holds values per unit of length as typed, and the factor to metres is applied where
 * values are drawn or printed. The values under the mouse are computed from the linkage at that
 * angle, not looked up in the samples.
 */
#include "windows/motionplots.h"

#include "core/convert.h"
#include "core/translate.h"
#include "files/analysiscsv.h"
#include "picture/presenttext.h"
#include "picture/sheetpage.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"
#include "ui/numberbox.h"
#include "ui/saveas.h"
#include "ui/sheetoutput.h"
#include "ui/turnplot.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// The plots' sampling: fine enough for a smooth curve at any window size.
constexpr double PlotEvery = 0.5;

// The order is that of the plot index used throughout: 0 is s, 1 is v, 2 is a. Value and the
// special cases for i == 0 and i == 2 rely on it. The texts are only marked for translation here;
// the constructor passes them through tr.
const char* const Titles[3] = {
    QT_TRANSLATE_NOOP("TMotionPlotsWindow", "Перемещение ползуна s, м"),
    QT_TRANSLATE_NOOP("TMotionPlotsWindow", "Скорость ползуна v, м/с"),
    QT_TRANSLATE_NOOP("TMotionPlotsWindow", "Ускорение ползуна a, м/с²")};

// The result is still in the typed length unit, so the caller multiplies by MetresPerUnit. An
// index other than 0 or 1 gives the acceleration.
double Value(const TMotionSample& sample, int plot) {
    switch (plot) {
    case 0:
        return sample.Pose.S;
    case 1:
        return sample.V;
    default:
        return sample.A;
    }
}

// The dimensions the plots were made for, and n, as a line for the saved picture.
QString DimensionsAndRpmLine(const TLinkageDims& dims, double rpm, char separator) {
    return DimensionsLine(dims, separator) +
           QCoreApplication::translate("TMotionPlotsWindow", ";   n = %1 об/мин")
               .arg(PresentText(rpm, TUse::Sheet, separator));
}

} // namespace

// Builds the widgets first, then the connections, then frames_, and only then fills everything in
// through Changed, because Changed ends in requests to frames_.
TMotionPlotsWindow::TMotionPlotsWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("Графики движения"));
    auto* layout = new QVBoxLayout(this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Частота вращения кривошипа n, об/мин:")));
    rpmField_ = new QLineEdit;
    rpmField_->setMaximumWidth(80);
    KeepDigitsShown(*rpmField_, RpmDigits);
    controls->addWidget(rpmField_);
    unitBox_ = NewLengthUnitBox();
    controls->addWidget(unitBox_);
    controls->addStretch();
    AddSaveButtons(*controls, *this,
                   {tr("Сохранить %1…"), tr("Сохранить %1…"), tr("Сохранить три графика %1")},
                   [this] { return Drawing(); });
    auto* print = NewPrintButton(tr("Напечатать три графика на листе с основной надписью"));
    auto* copy = new QPushButton(tr("Копировать таблицу"));
    auto* saveTable = new QPushButton(tr("Сохранить таблицу…"));
    copy->setToolTip(tr("Таблица, строка на каждый градус, в буфер обмена в формате CSV: "
                        "значения в единицах графиков, десятичная точка, столбцы через запятую, "
                        "в заголовке единицы и имена столбцов richag-table"));
    saveTable->setToolTip(tr("Таблица, строка на каждый градус, в файл CSV: значения в единицах "
                             "графиков, десятичная точка, столбцы через запятую, в заголовке "
                             "единицы и имена столбцов richag-table"));
    controls->addWidget(print);
    controls->addWidget(copy);
    controls->addWidget(saveTable);
    layout->addLayout(controls);

    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);

    plots_ = new QWidget;
    plots_->setAutoFillBackground(true);
    auto* plotsLayout = new QVBoxLayout(plots_);
    plotsLayout->setContentsMargins(0, 0, 0, 0);
    plotsLayout->setSpacing(0);
    // What the plots are of, so that a saved or printed picture says it too.
    dimensions_ = new QLabel(" ");
    dimensions_->setAlignment(Qt::AlignCenter);
    plotsLayout->addWidget(dimensions_);
    for (int i = 0; i < 3; ++i) {
        TPlot& plot = plot_[i];
        plot.Chart = new QChart;
        plot.Chart->setTitle(tr(Titles[i]));
        plot.Chart->legend()->hide();
        plot.Chart->setAnimationOptions(QChart::NoAnimation);
        plot.AxisX = new QValueAxis;
        plot.AxisX->setRange(0, 360);
        // Nine ticks over 0 to 360 leave eight steps of 45 degrees.
        plot.AxisX->setTickCount(9);
        PlainTickLabels(*plot.AxisX);
        // Only the lowest plot names the angle; the plots above it have the same horizontal axis.
        plot.AxisX->setTitleText(i == 2 ? tr("Угол поворота кривошипа φ, °") : QString());
        plot.AxisY = new QValueAxis;
        plot.AxisY->setLabelFormat("%.0f");
        TickSeparator(*plot.Chart, '.');
        plot.Chart->addAxis(plot.AxisX, Qt::AlignBottom);
        plot.Chart->addAxis(plot.AxisY, Qt::AlignLeft);
        plot.View = NewChartView(plot.Chart);
        plot.Cursor = NewChartCursor(*plot.Chart, QPen(QColor(220, 120, 0), 1));
        plot.View->setRenderHint(QPainter::Antialiasing);
        plot.View->setMouseTracking(true);
        plot.View->viewport()->setMouseTracking(true);
        // A graphics view receives its mouse events on its viewport, so the filter and the mouse
        // tracking have to be set there. Without tracking, moves would arrive only while a button
        // is held.
        plot.View->viewport()->installEventFilter(this);
        plot.View->setToolTip(tr("Значения s, v и a под указателем — в строке под графиками"));
        // A resize changes the plot areas, so they are aligned again whenever a chart's geometry
        // changes.
        connect(plot.Chart, &QGraphicsWidget::geometryChanged, this, [this] { AlignPlotAreas(); });
        // Room for the title, the plot and its labels in the window's font: a chart too short
        // for them shortens its labels to "...".
        plot.View->setMinimumHeight(17 * plot.View->fontMetrics().lineSpacing());
        plotsLayout->addWidget(plot.View);
    }
    auto* legend = new QLabel(
        "<span style='color:#a0a0a0'>&#9608;&#9608;</span> " + tr("механизм не собирается") +
        " &nbsp;&nbsp; <span style='color:#dc7800'>&#9474;</span> " +
        tr("угол кривошипа последнего шага") +
        " &nbsp;&nbsp; <span style='color:#606060'>&#9478;</span> " + tr("под указателем мыши") +
        " &nbsp;&nbsp; <span style='color:#c80000'>&#9679;</span> " +
        tr("крайние положения ползуна"));
    legend->setObjectName("legend");
    legend->setAlignment(Qt::AlignCenter);
    plotsLayout->addWidget(legend);
    // The plots keep a readable size; where the window is too low for all three, they scroll.
    auto* scroll = new QScrollArea;
    // The plots grow with the window, and the scroll bar appears once the minimum heights set
    // above no longer fit.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(plots_);
    layout->addWidget(scroll, 1);

    hover_ = new QLabel(" ");
    layout->addWidget(hover_);

    connect(unitBox_, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { Input().SetUnit(LengthUnitOf(*unitBox_)); }); });
    connect(rpmField_, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { ReadRpm(); }); });
    connect(print, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrintDrawing(*this); }); });
    connect(copy, &QPushButton::clicked, this, [this] { Guarded([this] { CopyTable(); }); });
    connect(saveTable, &QPushButton::clicked, this, [this] { Guarded([this] { SaveTable(); }); });
    resize(720, 680); // fits a 1366 x 768 screen
    frames_ = new TFrameUpdates(*this, [this](unsigned parts) { Draw(parts); });
    // All bits set means that everything counts as changed, which fills the boxes, the message,
    // the analysis and the cursor angle in one pass. The Flush that follows carries out the
    // requested drawing before the constructor returns.
    Changed(~0u);
    frames_->Flush();
    ObserveInput([this](unsigned changes) { Changed(changes); });
}

TMotionPlotsWindow::~TMotionPlotsWindow() {
    Unplug(*this);
}

// The argument is a set of bits, and several may be set in one call. The boxes and the message are
// updated at once, while the charts are only requested.
void TMotionPlotsWindow::Changed(unsigned changes) {
    if (changes & (TextsChanged | RpmChanged))
        ShowNumber(*rpmField_, Followed().Rpm(), Followed().Separator());
    if (changes & UnitChanged)
        ShowLengthUnit(*unitBox_, Followed().Unit());
    if (changes & TextsChanged)
        message_->setText(QString::fromStdString(Followed().Message()));
    // New texts or a new n need a new analysis, and Recompute requests the drawing itself. A new
    // unit alone keeps the analysis, since Redraw applies the factor to metres to the stored
    // samples.
    if (changes & (TextsChanged | RpmChanged))
        Recompute();
    else if (changes & UnitChanged)
        frames_->Request(WholeDrawing);
    if (changes & AngleChanged)
        FollowCrankAngle();
}

QString TMotionPlotsWindow::Message() const {
    return message_->text();
}

// A pending drawing could still change the margins, so it is carried out before the area is read.
QRectF TMotionPlotsWindow::PlotArea(int plot) const {
    frames_->Flush();
    return plot_[plot].Chart->plotArea();
}

QString TMotionPlotsWindow::HoverText() const {
    return hover_->text();
}

// Brings the crank angle into 0 to 360 for the plots' axis. The remainder keeps the sign of the
// angle, hence the correction: 750 gives 30, and -30 stays -30 and becomes 330.
void TMotionPlotsWindow::FollowCrankAngle() {
    double degrees = std::fmod(Degrees(Followed().CrankAngle()), 360.0);
    if (degrees < 0)
        degrees += 360;
    // An angle that is not finite leaves the cursor where it was, and an unchanged one costs no
    // drawing.
    if (!std::isfinite(degrees) || degrees == cursorDeg_)
        return;
    cursorDeg_ = degrees;
    frames_->Request(AngleDrawing);
}

// When both parts are asked for, the whole drawing is enough, because Redraw finishes by placing
// the cursor too. During an animation only the cursor has to move.
void TMotionPlotsWindow::Draw(unsigned parts) {
    if (parts & WholeDrawing)
        Redraw();
    else if (parts & AngleDrawing)
        MoveCursor();
}

void TMotionPlotsWindow::ReadRpm() {
    ReadRpmBox(*rpmField_, Input());
}

// Runs at once, so analysis_ is current even while the charts still wait for their drawing.
// Without valid dimensions the analysis is dropped, and the next Redraw leaves the charts empty.
void TMotionPlotsWindow::Recompute() {
    if (Followed().Dims())
        analysis_ = AnalyseTurn(*Followed().Dims(), PlotEvery, Followed().Rpm());
    else
        analysis_.reset();
    frames_->Request(WholeDrawing);
}

// Rebuilds each chart from the analysis: the curve, the axis range that fits it, the shaded gaps,
// the marks of the extremes and an empty line for the mouse. Without an analysis each chart is
// only emptied and its cursor hidden.
void TMotionPlotsWindow::Redraw() {
    for (int i = 0; i < 3; ++i) {
        TPlot& plot = plot_[i];
        plot.Chart->removeAllSeries();
        ShowChartCursor(*plot.Cursor, false);
        // removeAllSeries deletes the series it removes, this one included. The pointer must be
        // cleared here, as HideValues, ShowValuesAt and HoverDegrees test it before use.
        plot.Hover = nullptr;
        if (!analysis_)
            continue;

        // The curve in stretches: no line is drawn across a gap. Each stretch gets its points
        // before it joins the chart, so that the chart lays its line out once.
        double low = INFINITY;
        // The limits start the wrong way round, so that low <= high holds only once a point has
        // been taken in.
        double high = -INFINITY;
        std::vector<QList<QPointF>> stretches;
        // Starting as if in a gap makes the first usable sample open the first stretch.
        bool inGap = true;
        const auto& samples = analysis_->Samples;
        const double metres = MetresPerUnit(Followed().Unit());
        for (std::size_t k = 0; k <= samples.size(); ++k) {
            // The turn closes at 360 with the value at 0.
            const TMotionSample& sample = samples[k % samples.size()];
            const double phi = k == samples.size() ? 360.0 : sample.PhiDeg;
            const double value = Value(sample, i) * metres;
            if (!sample.Pose.Assembled || !std::isfinite(value)) {
                // The stretch ends here, and the next usable sample opens a new one. Samples
                // usable at 10 and 10.5, missing at 11 and usable again at 11.5 give two
                // stretches.
                inGap = true;
                continue;
            }
            if (inGap)
                stretches.emplace_back();
            inGap = false;
            stretches.back().append(QPointF(phi, value));
            low = std::min(low, value);
            high = std::max(high, value);
        }
        // No point was drawn, so the axis gets a plain range around zero instead of infinite
        // limits.
        if (!(low <= high)) {
            low = -1;
            high = 1;
        }
        // Room above and below the curve for the extremes' markers and their labels.
        const double pad = high > low ? (high - low) * (i == 0 ? 0.3 : 0.12)
                                      : std::max(1e-6, std::fabs(high) * 0.1);
        // The plot of s gets more room because its marks carry labels: a curve from 0.1 to 0.3 has
        // a pad of 0.2 * 0.3 = 0.06 and a range of 0.04 to 0.36. A flat curve is padded by a tenth
        // of its value, or by 1e-6 near zero, so that the axis never has zero height.
        plot.AxisY->setRange(low - pad, high + pad);
        // Rounds the range to even tick values, so the limits set just above may move outwards.
        plot.AxisY->applyNiceNumbers();
        const char separator = Followed().Separator();
        TickSeparator(*plot.Chart, separator);
        PlainTickLabels(*plot.AxisY);
        for (const QList<QPointF>& points : stretches) {
            auto* stretch = new QLineSeries;
            stretch->setPen(QPen(QColor(0, 70, 160), 2));
            stretch->append(points);
            // The series has to belong to the chart before its axes can be attached, here and for
            // every series below.
            plot.Chart->addSeries(stretch);
            stretch->attachAxis(plot.AxisX);
            stretch->attachAxis(plot.AxisY);
        }
        // The limits are read back from the axis after the rounding; low - pad and high + pad
        // could leave the shading short of the plot's edges.
        const double bottom = plot.AxisY->min();
        const double top = plot.AxisY->max();

        // The gaps, shaded across the plot's height.
        for (const TAngleRange& gap : analysis_->Figures.Unassemblable) {
            const auto shade = [&](double from, double to) {
                auto* upper = new QLineSeries;
                auto* lower = new QLineSeries;
                upper->append(from, top);
                upper->append(to, top);
                lower->append(from, bottom);
                lower->append(to, bottom);
                auto* area = new QAreaSeries(upper, lower);
                // The area does not own its edges; they go with it.
                upper->setParent(area);
                lower->setParent(area);
                area->setBrush(QColor(160, 160, 160, 90));
                area->setPen(Qt::NoPen);
                // The chart now owns the area, and the next removeAllSeries deletes it together
                // with its two edges.
                plot.Chart->addSeries(area);
                area->attachAxis(plot.AxisX);
                area->attachAxis(plot.AxisY);
            };
            // A gap whose start is greater than its end runs through 0 and needs two areas: 350 to
            // 10 is shaded from 350 to 360 and from 0 to 10.
            if (gap.From <= gap.To) {
                shade(gap.From, gap.To);
            } else {
                shade(gap.From, 360);
                shade(0, gap.To);
            }
        }

        // The extreme positions on the plot of s, in the plot's unit like the curve, a dot at
        // every angle where the smallest or the largest s is reached, each with its own label
        // in plain decimals, kept inside the plot.
        const TTurnFigures& figures = analysis_->Figures;
        // Only the plot of s carries the marks, and only where the analysis found motion.
        if (i == 0 && figures.HasMotion) {
            const auto mark = [&](const std::vector<double>& angles, double value) {
                for (const double phi : angles) {
                    auto* extreme = new QScatterSeries;
                    extreme->setMarkerSize(9);
                    extreme->setColor(QColor(200, 0, 0));
                    extreme->append(phi, value * MetresPerUnit(Followed().Unit()));
                    extreme->setPointLabelsVisible(true);
                    extreme->setPointLabelsClipping(true);
                    extreme->setPointLabelsFormat(
                        "φ = " + QString::fromStdString(PresentFixed(phi, 1, separator)) + "°");
                    plot.Chart->addSeries(extreme);
                    extreme->attachAxis(plot.AxisX);
                    extreme->attachAxis(plot.AxisY);
                }
            };
            mark(figures.PhiSMinAll, figures.SMin);
            mark(figures.PhiSMaxAll, figures.SMax);
        }

        // The cursor was hidden at the top of the loop and comes back only for a chart that has
        // something to show.
        ShowChartCursor(*plot.Cursor, true);

        // Made anew on every drawing, since the former one went with the other series. It stays
        // empty, and so invisible, until ShowValuesAt gives it two points.
        plot.Hover = new QLineSeries;
        plot.Hover->setPen(QPen(QColor(96, 96, 96), 1, Qt::DashLine));
        plot.Chart->addSeries(plot.Hover);
        plot.Hover->attachAxis(plot.AxisX);
        plot.Hover->attachAxis(plot.AxisY);
        KeepChartDrawn(*plot.Chart);
    }
    if (analysis_)
        dimensions_->setText(
            DimensionsAndRpmLine(*Followed().Dims(), Followed().Rpm(), Followed().Separator()));
    else
        dimensions_->setText(" ");
    // The values under the mouse belonged to the former curves, so they are taken away. The
    // alignment comes last because it measures the tick labels set in the loop.
    HideValues();
    MoveCursor();
    AlignPlotAreas();
}

void TMotionPlotsWindow::MoveCursor() {
    for (TPlot& plot : plot_)
        PlaceChartCursor(*plot.Cursor, cursorDeg_);
}

void TMotionPlotsWindow::AlignPlotAreas() {
    // The three plots share the horizontal extent of their plot areas, so that a crank angle lies
    // at the same x in each: the plots with narrower value labels get a wider left margin. Each
    // chart is laid out at once with the base margin to learn the width its labels need.
    if (aligning_)
        return;
    // Changing the margins and activating the layout can signal a new geometry, which is connected
    // to this method. The flag stops it from calling itself again.
    aligning_ = true;
    constexpr int BaseMargin = 10;
    std::array<qreal, 3> natural{};
    qreal widest = 0;
    for (int i = 0; i < 3; ++i) {
        QChart* chart = plot_[i].Chart;
        chart->setMargins(QMargins(BaseMargin, BaseMargin, BaseMargin, BaseMargin));
        // Activating a layout that counts as up to date does nothing, so it is invalidated first
        // to have the labels measured anew.
        chart->layout()->invalidate();
        chart->layout()->activate();
        natural[i] = chart->plotArea().left();
        widest = std::max(widest, natural[i]);
    }
    for (int i = 0; i < 3; ++i) {
        QChart* chart = plot_[i].Chart;
        // Left edges at 50, 62 and 58 give a widest of 62 and extra margins of 12, 0 and 4, after
        // which the three edges all lie at 62.
        const int extra = static_cast<int>(std::lround(widest - natural[i]));
        chart->setMargins(QMargins(BaseMargin + extra, BaseMargin, BaseMargin, BaseMargin));
        chart->layout()->activate();
    }
    aligning_ = false;
}

// Watches the viewports of the three charts. The event is passed on to the base class and not
// consumed, so the charts still get it.
bool TMotionPlotsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave)
        HideValues();
    if (event->type() == QEvent::MouseMove) {
        for (TPlot& plot : plot_) {
            if (watched != plot.View->viewport())
                continue;
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            // The position goes from the viewport to the scene and from there to axis values. The
            // same scene point is tested against the plot area, so over the titles and the tick
            // labels the values are hidden.
            const QPointF value = plot.Chart->mapToValue(plot.View->mapToScene(at.toPoint()));
            if (plot.Chart->plotArea().contains(plot.View->mapToScene(at.toPoint())))
                ShowValuesAt(value.x());
            else
                HideValues();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Empties the lines but keeps the series in their charts, ready for the next move of the mouse.
// The pointers are null while there is nothing plotted.
void TMotionPlotsWindow::HideValues() {
    hover_->setText(" ");
    for (TPlot& plot : plot_)
        if (plot.Hover)
            plot.Hover->clear();
}

// Draws the line at this angle in the three plots and writes s, v and a below them. The pose is
// solved for the exact angle, so the text does not depend on the half-degree sampling of the
// curves.
void TMotionPlotsWindow::ShowValuesAt(double degrees) {
    // A pending Redraw would replace the Hover series and the axis ranges used below, so it has to
    // run first.
    frames_->Flush();
    if (!Followed().Dims()) {
        HideValues();
        return;
    }
    // The line under the mouse stands at the same angle in the three plots.
    for (TPlot& plot : plot_)
        if (plot.Hover)
            plot.Hover->replace(
                QList<QPointF>{{degrees, plot.AxisY->min()}, {degrees, plot.AxisY->max()}});
    const TPose pose = PoseAt(*Followed().Dims(), Radians(degrees));
    const char separator = Followed().Separator();
    QString text = "φ = " + PresentText(degrees, TUse::Sheet, separator) + "°";
    if (!pose.Assembled) {
        text += tr(": механизм не собирается");
    } else {
        // Ds and D2s are derivatives by the crank angle. At a constant crank speed v is omega * Ds
        // and a is omega squared * D2s, so an omega of 10 multiplies them by 10 and by 100.
        const double omega = CrankOmega(Followed().Rpm());
        const double metres = MetresPerUnit(Followed().Unit());
        text += tr("   s = %1 м   v = %2 м/с   a = %3 м/с²")
                    .arg(PresentText(metres * pose.S, TUse::Sheet, separator),
                         PresentText(metres * omega * pose.Ds, TUse::Sheet, separator),
                         PresentText(metres * omega * omega * pose.D2s, TUse::Sheet, separator));
    }
    hover_->setText(text);
}

// The table is computed afresh from the dimensions in steps of one degree, not taken from the
// plots' samples. Without valid dimensions the result is an empty string.
std::string TMotionPlotsWindow::TableCsv() const {
    if (!Followed().Dims())
        return {};
    std::ostringstream out;
    WriteMotionTableCsv(*Followed().Dims(), 1, Followed().Rpm(), Followed().Unit(), out);
    return out.str();
}

TTitleBlock TMotionPlotsWindow::TitleBlock() const {
    return WindowTitleBlock(tr("Графики движения"), Followed().Dims(), Followed().Separator(),
                            Followed().Rpm());
}

namespace {

// Stops a command that needs the plots, with the input's own message as the reason.
void NeedAnalysis(const std::optional<TTurnAnalysis>& analysis, const TUserInput& input) {
    if (!analysis)
        throw Exception(
            FillText(TMotionPlotsWindow::tr("Графиков нет: %1").toStdString(), {input.Message()}));
}

} // namespace

// The check comes first, as without an analysis the charts are empty. The Flush then brings the
// widget up to date before it is handed over as a drawing.
TExportDrawing TMotionPlotsWindow::Drawing() const {
    NeedAnalysis(analysis_, Followed());
    frames_->Flush();
    return WidgetDrawing(*plots_, TitleBlock(), "graphs");
}

void TMotionPlotsWindow::CopyTable() {
    QApplication::clipboard()->setText(QString::fromStdString(TableCsv()));
}

// Refuses before the save is started if there are no dimensions, where TableCsv would give only an
// empty text.
void TMotionPlotsWindow::SaveTable() {
    if (!Followed().Dims())
        throw Exception(FillText(tr("Таблицы нет: %1").toStdString(), {Followed().Message()}));
    const std::string csv = TableCsv();
    // The function passed here refers to the local csv, so it must not be called after this method
    // has returned.
    SaveAs(tr("Таблица CSV").toStdString(), ".csv", "motion.csv",
           [&csv] { return QByteArray::fromStdString(csv); });
}

// Works the labels out again from the axis's range, tick count and label format, with the chart's
// own locale for the decimal sign.
QStringList TMotionPlotsWindow::TickLabels(int plot) const {
    frames_->Flush();
    const TPlot& p = plot_[plot];
    const QString format = p.AxisY->labelFormat();
    // Takes the digits between "%." and the closing letter: "%.2f" has four characters, so one is
    // read from index 2, giving 2 decimals.
    const int decimals = format.mid(2, format.size() - 3).toInt();
    QStringList labels;
    const int ticks = p.AxisY->tickCount();
    for (int k = 0; k < ticks; ++k) {
        // The ticks are evenly spaced with both ends included: -0.2 to 0.6 with 5 ticks gives
        // -0.2, 0, 0.2, 0.4 and 0.6.
        const double value = p.AxisY->min() + k * (p.AxisY->max() - p.AxisY->min()) / (ticks - 1);
        labels << p.Chart->locale().toString(value, 'f', decimals);
    }
    return labels;
}

QString TMotionPlotsWindow::DimensionsText() const {
    return dimensions_->text();
}

// Both points of the line have the same angle, so the first is enough. A line that is missing or
// has no points counts as hidden.
std::optional<double> TMotionPlotsWindow::HoverDegrees(int plot) const {
    frames_->Flush();
    const QLineSeries* hover = plot_[plot].Hover;
    if (!hover || hover->count() == 0)
        return std::nullopt;
    return hover->at(0).x();
}
