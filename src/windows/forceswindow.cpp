/*
 * Shows the forces in the linkage at one crank angle and over a whole turn. Recompute() makes the
 * analysis from the followed entries, or drops it when there are no dimensions, and asks for a
 * whole drawing; a new angle goes through SetPositionDegrees(), which asks only for the lighter
 * one. Both requests end in Draw(). The field, the position box, the canvas, the cursors, the
 * table and the notes all take their angle from positionDeg_, so it has to be set before they are
 * refreshed. Saving without an analysis throws.
 */
#include "windows/forceswindow.h"

#include "analysis/positions.h"
#include "files/forcescsv.h"
#include "picture/forcesheet.h"
#include "picture/presenttext.h"
#include "ui/apperror.h"
#include "ui/forcegiven.h"
#include "ui/numberbox.h"
#include "ui/positioncountbox.h"
#include "ui/saveas.h"
#include "ui/scalebox.h"
#include "ui/sheetoutput.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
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
#include <sstream>
#include <vector>

namespace {

// The sheet drawn over the whole widget whenever it is painted.
class TSheetCanvas : public QWidget {
public:
    explicit TSheetCanvas(const TForcesWindow& window) : window_(window) {
        setMinimumSize(480, 320);
        // It paints every pixel itself: nothing under it is filled first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Without an analysis the canvas stays white, and scale_ keeps the value of the sheet
        // drawn before.
        if (window_.Analysis()) {
            const TForceSheetLayout layout =
                DrawForceSheet(painter, QRectF(rect()),
                               window_.Analysis()->Detail(TurnRadians(window_.PositionDegrees())),
                               window_.Separator(), window_.Scale());
            // The polygons' largest scale: the one a single mu_F fits both at.
            scale_ = 0;
            for (const TSheetPanel& panel : layout.Panels)
                scale_ = std::max(scale_, panel.Scale);
        }
    }

public:
    double scale_ = 0; // mu_F of the sheet last drawn, N/mm

private:
    const TForcesWindow& window_;
};

// The reactions plotted, by name, with their colours.
struct TCurve {
    const char* Name;
    // A pointer to a member, so that one loop can plot every reaction from the same computed rows.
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

TForcesWindow::TForcesWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : TForceGivenWindow(tr("Силовой расчёт"), std::move(input), parent) {
    QHBoxLayout* controls = &Controls();
    controls->addWidget(new QLabel(tr("Кривошип φ, °:")));
    positionField_ = new QLineEdit("0");
    positionField_->setMaximumWidth(90);
    // Room for an angle such as "-359.5" however tight the row.
    positionField_->setMinimumWidth(positionField_->fontMetrics().horizontalAdvance("-359.5") + 12);
    controls->addWidget(positionField_);
    // The course's positions beside φ: choosing one sets φ, and the box names the position φ
    // stands at ("—" between them).
    controls->addWidget(new QLabel(tr("положение")));
    positionBox_ = new QComboBox;
    positionBox_->setMinimumContentsLength(3);
    controls->addWidget(positionBox_);
    // The count of steps beside it, without a caption: the row must fit a classroom's screen.
    positionCount_ = NewPositionCountBox();
    controls->addWidget(positionCount_);
    controls->addStretch();
    ::AddSaveButtons(*controls, *this, {tr("Схема %1…"), "%1…", QString()},
                     [this] { return SheetDrawing(); });
    // This is the base class's member. It hides the free function of the same name, which is why
    // the call above needs the leading "::".
    AddSaveButtons(
        tr("Напечатать схему сил или графики (что открыто на вкладке) с основной надписью"));

    tabs_ = new QTabWidget;
    auto* canvas = new TSheetCanvas(*this);
    canvas_ = canvas;
    // Beside the tabs, the row above being full: the polygons' scale, and the button of the
    // course's sheet 2, which holds the force sheet at the window's position.
    auto* corner = new QWidget;
    auto* cornerRow = new QHBoxLayout(corner);
    cornerRow->setContentsMargins(0, 0, 0, 0);
    cornerRow->addWidget(new QLabel(ScaleCaption(TScaleKind::Force) + ":"));
    // The box gets a way to read the canvas's scale, not a copy of it, since each repaint may
    // change the value.
    scaleBox_ = new TScaleBox(TScaleKind::Force, [canvas] { return canvas->scale_; });
    cornerRow->addWidget(scaleBox_);
    cornerRow->addWidget(NewCourseSheetButton(*this, 2, [this] {
        std::optional<TCourseSheetRequest> request =
            CourseSheetRequest(Followed(), PositionCount());
        // The course sheet is to show the angle of this window, so the angle is put into the
        // request here, turned from degrees into radians. An empty request is handed on as it is.
        if (request)
            request->Note.Phi = TurnRadians(positionDeg_);
        return request;
    }));
    tabs_->setCornerWidget(corner, Qt::TopRightCorner);
    tabs_->addTab(canvas_, tr("Схема сил"));
    plots_ = new QWidget;
    auto* plotsLayout = new QVBoxLayout(plots_);
    plotsLayout->setContentsMargins(0, 0, 0, 0);
    const QString titles[2] = {tr("Уравновешивающий момент Мур, Н·м"),
                               tr("Реакции в кинематических парах, Н")};
    for (int i = 0; i < 2; ++i) {
        plot_[i] = NewTurnPlot(titles[i], tr("Угол поворота кривошипа φ, °"));
        // Room for the title, the legend, the plot, the labels and the axis title in the
        // window's font: a chart too short for them shortens its labels to "...".
        plot_[i].View->setMinimumHeight(17 * plot_[i].View->fontMetrics().lineSpacing());
        plotsLayout->addWidget(plot_[i].View);
    }
    // The plots keep a readable size; where the window is too low for both, they scroll.
    auto* scroll = new QScrollArea;
    // The plots grow with the area; the scroll bar comes in only when the area is lower than the
    // minimum heights set above.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(plots_);
    plotsTab_ = scroll;
    tabs_->addTab(scroll, tr("Графики за оборот"));
    table_ = new QTableWidget(0, 3);
    table_->setHorizontalHeaderLabels({tr("Величина"), tr("Значение"), tr("Единица")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs_->addTab(table_, tr("Таблица результатов"));
    Layout().addWidget(tabs_, 1);

    connect(positionField_, &QLineEdit::editingFinished, this, [this] {
        Guarded([this] {
            // editingFinished also comes when the focus merely leaves the field. Text that still
            // stands for the current angle is not read back, so a rounded display cannot replace
            // the exact angle behind it.
            if (ShowsNumber(*positionField_, positionDeg_, Followed().Separator()))
                return;
            try {
                SetPositionDegrees(ReadNumberBox(*positionField_,
                                                 tr("Положение кривошипа φ, °").toStdString(),
                                                 CrankAngleRange, Followed().Separator()));
            } catch (...) {
                // Reading failed before positionDeg_ was touched, so the field can be put back to
                // the angle in force. The exception then goes on to Guarded().
                ShowNumber(*positionField_, positionDeg_, Followed().Separator());
                throw;
            }
        });
    });
    connect(positionBox_, &QComboBox::activated, this, [this](int index) {
        // Entry 0 is the dash and carries no angle. The activated signal comes from the user's
        // choice alone, so selecting an entry from code does not lead back here.
        if (index > 0)
            SetPositionDegrees(positionBox_->itemData(index).toDouble());
    });
    // Unlike activated, this signal also follows a change made by code, so SetPositionCount()
    // refills the list of positions without doing it itself.
    connect(positionCount_, &QComboBox::currentIndexChanged, this, [this] { FillPositions(); });
    // The scale can be picked from the list or typed, and the two signals lead to the same call on
    // the document.
    connect(scaleBox_, &QComboBox::activated, this,
            [this] { Guarded([this] { scaleBox_->Take(Input()); }); });
    connect(scaleBox_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { scaleBox_->Take(Input()); }); });
    resize(1100, 680); // fits a 1366 x 768 screen
    // This must stay last: Follow() calls Recompute() and FollowCrankAngle() at once, and they use
    // the controls made above. It also has to be called from this constructor, because during the
    // base class's constructor the overrides of this class are not yet in effect.
    Follow();
}

// The forces do not depend on the drawing scale, so neither the analysis nor the plots and the
// table are made again.
void TForcesWindow::ScalesChangedShown() {
    scaleBox_->Show(Scale(), Followed().Separator());
    canvas_->update();
}

void TForcesWindow::FillPositions() {
    // Clearing and refilling move the current index several times; with its signals blocked the
    // box announces none of these passing states.
    const QSignalBlocker blocker(positionBox_);
    positionBox_->clear();
    positionBox_->addItem("—");
    // Without dimensions the list holds the dash alone. Otherwise each entry carries its angle in
    // degrees as item data, which SelectPosition() compares and SetPosition() reads.
    if (Followed().Dims())
        for (const TCoursePosition& position :
             CoursePositions(*Followed().Dims(), Followed().Given().Working,
                             positionCount_->currentData().toInt()))
            positionBox_->addItem(QString::fromStdString(position.Name()), position.PhiDeg);
    SelectPosition();
}

void TForcesWindow::SelectPosition() {
    // FillPositions() calls this with the signals already blocked. A blocker restores the state it
    // found, so the inner one does not unblock them early.
    const QSignalBlocker blocker(positionBox_);
    int shown = 0;
    // The comparison is exact on purpose: an angle taken from an entry and lying from 0 to below
    // 360 passes through SetPositionDegrees() unchanged and so finds its entry again. An angle
    // between positions matches nothing and leaves index 0, the dash. If two entries share an
    // angle, the later one is shown.
    for (int i = 1; i < positionBox_->count(); ++i)
        if (positionBox_->itemData(i).toDouble() == positionDeg_)
            shown = i;
    positionBox_->setCurrentIndex(shown);
}

void TForcesWindow::SetPosition(const QString& name) {
    const int index = positionBox_->findText(name);
    // An unknown name gives -1 and the dash gives 0; both leave the position as it is.
    if (index > 0)
        SetPositionDegrees(positionBox_->itemData(index).toDouble());
}

int TForcesWindow::PositionCount() const {
    return positionCount_->currentData().toInt();
}

void TForcesWindow::SetPositionCount(int count) {
    positionCount_->setCurrentText(QString::number(count));
}

void TForcesWindow::FollowCrankAngle() {
    // The flag is up for this one call. It tells SetPositionDegrees() that the angle comes from
    // the document, so that the field and the box wait for Draw() instead of being rewritten at
    // every step of the animation.
    following_ = true;
    SetPositionDegrees(Degrees(Followed().CrankAngle()));
    following_ = false;
}

void TForcesWindow::SetPositionDegrees(double degrees) {
    // Brings the angle into one turn. The remainder keeps the sign of its argument, so a negative
    // one is moved up by 360: 725 becomes 5, 360 becomes 0, and -90 stays -90 and then becomes
    // 270.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360;
    // The remainder of an infinite angle is not a number, so infinities are dropped here together
    // with NaN. An angle equal to the present one asks for no drawing: at 5°, setting 365 changes
    // nothing.
    if (!std::isfinite(degrees) || degrees == positionDeg_)
        return;
    positionDeg_ = degrees;
    // A position typed or set shows at once; the animation's are drawn with the sheet.
    if (!following_) {
        ShowNumber(*positionField_, degrees, Followed().Separator());
        SelectPosition();
    }
    // The curves over the turn do not depend on the position, so the costly whole drawing is not
    // asked for.
    Frames().Request(AngleDrawing);
}

void TForcesWindow::Draw(unsigned parts) {
    // Redraw() ends by placing the cursors when there is an analysis, so the lighter call is
    // needed only on the other branch. What follows is done for both, since new data changes the
    // sheet and the table even at the same angle.
    if (parts & WholeDrawing)
        Redraw();
    else
        MoveCursor();
    ShowNumber(*positionField_, positionDeg_, Followed().Separator());
    SelectPosition();
    ShowPosition();
}

// There are two ways to have no forces: an empty value means no analysis, while a value with
// Assembled false means that the linkage does not close at this angle. Callers have to tell them
// apart before using the numbers.
std::optional<TForceResult> TForcesWindow::Result() const {
    if (!analysis_)
        return std::nullopt;
    return analysis_->At(TurnRadians(positionDeg_));
}

void TForcesWindow::Recompute() {
    scaleBox_->Show(Scale(), Followed().Separator());
    SetMessage(QString::fromStdString(Followed().Message()));
    // The old analysis is replaced or dropped, never kept beside entries it was not made from. The
    // later methods therefore need only ask whether analysis_ holds a value.
    if (Followed().Dims())
        analysis_.emplace(*Followed().Dims(), Followed().Given(), Followed().Rpm(),
                          Followed().Unit());
    else
        analysis_.reset();
    // An analysis may exist and still refuse the given values. Its reason then replaces the
    // document's message, and the analysis itself is kept.
    if (analysis_ && !analysis_->Refusal().empty())
        SetMessage(QString::fromStdString(analysis_->Refusal()));
    // The positions depend on the dimensions and the working direction, so they are listed anew
    // before the drawing is asked for.
    FillPositions();
    Frames().Request(WholeDrawing);
}

void TForcesWindow::Redraw() {
    // Cleared before the check, so that without an analysis no curves of earlier entries remain.
    for (TTurnPlot& plot : plot_)
        ClearTurnPlot(plot);
    if (!analysis_)
        return;
    // The turn is solved once and the rows serve all the curves of both plots. The angle is the
    // index times the step, not a running sum, so rounding does not pile up; with a step of 2
    // there would be 181 rows, from 0 to 360 inclusive.
    std::vector<std::pair<double, TForceResult>> rows;
    for (int i = 0; i * TurnPlotEvery <= 360; ++i)
        rows.emplace_back(i * TurnPlotEvery, analysis_->At(TurnRadians(i * TurnPlotEvery)));

    // A curve in stretches: no line across a position where the linkage comes apart or a value
    // that is not a number.
    const auto curve = [&](TTurnPlot& plot, const QString& name, const QColor& colour, auto value,
                           double& low, double& high, Qt::PenStyle style) {
        // Each stretch gets its points before it joins the chart, so that the chart lays its
        // line out once.
        std::vector<QList<QPointF>> stretches;
        // Starting inside a gap makes the first good row open a stretch. For rows good, good, bad,
        // good this gives two stretches, of two points and of one; with no good row there are
        // none.
        bool inGap = true;
        for (const auto& [phi, r] : rows) {
            if (!r.Assembled || !std::isfinite(value(r))) {
                inGap = true;
                continue;
            }
            if (inGap)
                stretches.emplace_back();
            inGap = false;
            const double v = value(r);
            stretches.back().append(QPointF(phi, v));
            // low and high belong to the caller and are widened by each curve in turn, so curves
            // on one plot share a range that holds them all. Values that are not finite were
            // skipped above and cannot spoil it.
            low = std::min(low, v);
            high = std::max(high, v);
        }
        bool named = false;
        for (const QList<QPointF>& points : stretches) {
            auto* stretch = new QLineSeries;
            stretch->setPen(QPen(colour, 2, style));
            stretch->setName(name);
            stretch->append(points);
            // The series has to be in the chart before its axes are attached, and the legend has a
            // marker for it only from then on.
            plot.Chart->addSeries(stretch);
            stretch->attachAxis(plot.AxisX);
            stretch->attachAxis(plot.AxisY);
            // Each stretch is a series with a marker of its own. Only the first one's stays
            // visible, so a curve broken into three still has one entry in the legend.
            if (named)
                plot.Chart->legend()->markers(stretch).front()->setVisible(false);
            named = true;
        }
    };
    // Any finite value replaces these starting limits. If no row can be plotted, low stays above
    // high and goes to FitTurnPlot() like that.
    double low = INFINITY, high = -INFINITY;
    curve(
        plot_[0], tr("Мур (группы)"), QColor(0, 70, 160),
        [](const TForceResult& r) { return r.Mb; }, low, high, Qt::SolidLine);
    // The dashes leave the solid curve visible beneath them where the two ways of finding the
    // moment agree.
    curve(
        plot_[0], tr("Мур (рычаг Жуковского)"), QColor(220, 0, 0),
        [](const TForceResult& r) { return r.MbZhukovsky; }, low, high, Qt::DashLine);
    FitTurnPlot(plot_[0], low, high, Followed().Separator());
    // The reactions start from 0, so their range takes in zero: values from 120 to 800 give 0 to
    // 800. The moment above is fitted to its own lowest value instead.
    low = 0;
    high = -INFINITY;
    for (const TCurve& c : Reactions)
        curve(
            plot_[1], c.Name, c.Colour, [&c](const TForceResult& r) { return r.*(c.Value); }, low,
            high, Qt::SolidLine);
    FitTurnPlot(plot_[1], low, high, Followed().Separator());
    for (TTurnPlot& plot : plot_) {
        AddTurnCursor(plot);
        KeepChartDrawn(*plot.Chart);
    }
    // The cursors were made just now and still have to be put at the current angle.
    MoveCursor();
}

void TForcesWindow::MoveCursor() {
    for (const TTurnPlot& plot : plot_)
        MoveTurnCursor(plot, positionDeg_);
}

void TForcesWindow::ShowPosition() {
    // This only schedules a repaint; the canvas reads the angle, the scale and the analysis when
    // it paints.
    canvas_->update();
    const std::optional<TForceResult> r = Result();
    // The rows written over in place: a step changes their values, seldom their count.
    int rows = 0;
    const int before = table_->rowCount();
    bool wider = false;
    // Writes the next row, reusing the cells that are there. The count of characters stands in for
    // the width of the text: going from "9,5" to "12,75" asks for the columns to be fitted again,
    // while a text of the same length or shorter does not.
    const auto row = [&](const QString& name, const QString& value, const QString& unit) {
        if (rows == table_->rowCount())
            table_->insertRow(rows);
        const QString texts[3] = {name, value, unit};
        for (int column = 0; column < 3; ++column) {
            if (QTableWidgetItem* item = table_->item(rows, column)) {
                wider = wider || texts[column].size() > item->text().size();
                item->setText(texts[column]);
            } else
                table_->setItem(rows, column, new QTableWidgetItem(texts[column]));
        }
        ++rows;
    };
    // Every way out of the method has to call this. It cuts off the rows left by a longer table: a
    // full one has 11 rows, one for a linkage that does not close has 2, and without an analysis
    // there are none.
    const auto end = [&] {
        table_->setRowCount(rows);
        if (rows != before || wider)
            table_->resizeColumnsToContents();
    };
    if (!r) {
        end();
        return;
    }
    const char separator = Followed().Separator();
    const auto cell = [separator](double value) {
        return PresentText(value, TUse::Cell, separator);
    };
    row("φ", cell(positionDeg_), "°");
    if (!r->Assembled) {
        row("", tr("механизм не собирается"), "");
        end();
        return;
    }
    const std::pair<QString, double> values[] = {
        {tr("Fпс (сила сопротивления)"), r->Fpc},
        {tr("R01 (стойка — кривошип, O)"), r->R01},
        {tr("R12 (кривошип — камень, P)"), r->R12},
        {tr("R23 (камень — кулиса, поперёк паза)"), r->R23},
        {tr("R03 (стойка — кулиса, A)"), r->R03},
        {tr("R34 (кулиса — шатун, B)"), r->R34},
        {tr("R45 (шатун — ползун, C)"), r->R45},
        {tr("R05 (направляющая — ползун)"), r->R05},
    };
    for (const auto& [name, value] : values)
        row(name, cell(value), tr("Н"));
    row(tr("Мур (группы)"), cell(r->Mb), tr("Н·м"));
    row(tr("Мур (рычаг Жуковского)"), cell(r->MbZhukovsky), tr("Н·м"));
    end();
}

namespace {

// The methods that save or print dereference analysis_ without asking, so they call this first.
// The exception carries a message for the user.
void NeedAnalysis(const std::optional<TForceAnalysis>& analysis) {
    if (!analysis)
        throw Exception(QCoreApplication::translate(
                            "TForcesWindow", "Силовой расчёт не выполнен: исправьте размеры в окне")
                            .toStdString());
}

} // namespace

QStringList TForcesWindow::Notes() const {
    NeedAnalysis(analysis_);
    QStringList notes;
    notes << DimensionsLine(analysis_->Dims(), Followed().Separator());
    notes << GivenNotes(Followed());
    const std::optional<TForceResult> r = Result();
    const char separator = Followed().Separator();
    const auto figure = [separator](double value) {
        return PresentText(value, TUse::Sheet, separator);
    };
    QString position = QString("φ = %1°").arg(figure(positionDeg_));
    // When the linkage does not close, the notes end with that statement and list no forces.
    if (!r || !r->Assembled) {
        notes << position + ";  " + tr("механизм не собирается");
        return notes;
    }
    notes << position + ";  " +
                 tr("Мур = %1 Н·м (группы), %2 Н·м (рычаг Жуковского)")
                     .arg(figure(r->Mb), figure(r->MbZhukovsky));
    // The null name marks the resisting force, whose label is translated; the names of the
    // reactions are printed as they stand.
    const std::pair<const char*, double> reactions[] = {
        {nullptr, r->Fpc}, {"R01", r->R01}, {"R12", r->R12}, {"R23", r->R23},
        {"R03", r->R03},   {"R34", r->R34}, {"R45", r->R45}, {"R05", r->R05}};
    QStringList forces;
    for (const auto& [name, value] : reactions)
        forces << QString("%1 = %2").arg(name ? QString::fromUtf8(name)
                                              : QCoreApplication::translate("ForceSheet", "Fпс"),
                                         figure(value));
    notes << forces.join(", ") + " " + tr("Н");
    return notes;
}

TExportDrawing TForcesWindow::SheetDrawing() const {
    NeedAnalysis(analysis_);
    TExportDrawing drawing;
    drawing.Title = tr("Силовой расчёт");
    drawing.Stem = "forces";
    drawing.Size = canvas_->size();
    // The detail, the separator and the scale are captured by value, so the drawing can be made
    // later and still shows the position it was asked for, even if the window has moved on.
    drawing.Draw = [detail = analysis_->Detail(TurnRadians(positionDeg_)), separator = Separator(),
                    scale = Scale()](QPainter& p, const QRectF& target) {
        DrawForceSheet(p, target, detail, separator, scale);
    };
    drawing.WhiteGround = false;
    drawing.Page = SheetPage();
    drawing.Block = TitleBlock(tr("Силовой расчёт"));
    return WithNotes(drawing, Notes());
}

TExportDrawing TForcesWindow::PlotsDrawing() const {
    NeedAnalysis(analysis_);
    // A drawing asked for may still be waiting. Without this the picture could show the curves or
    // the cursor of an earlier state, while the notes beside it give the current one.
    Frames().Flush();
    return WithNotes(
        WidgetDrawing(*plots_, TitleBlock(tr("Силовой расчёт: графики")), "forces-plots"), Notes());
}

TExportDrawing TForcesWindow::Drawing() const {
    // The tab holds the scrolling area, not the plots inside it, so the comparison is with
    // plotsTab_. The table's tab gives the force sheet.
    return tabs_->currentWidget() == plotsTab_ ? PlotsDrawing() : SheetDrawing();
}

TPageDrawing TForcesWindow::SheetPage() const {
    NeedAnalysis(analysis_);
    TPageDrawing page;
    page.Size = canvas_->size();
    // The page is measured in the canvas's pixels, so it needs the length of one in millimetres
    // for the scales to come out true on paper.
    page.MmPerUnit = ScreenMmPerPixel;
    page.FillsArea = true;
    page.Draw = [detail = analysis_->Detail(TurnRadians(positionDeg_)), separator = Separator(),
                 scale = Scale()](QPainter& p, const QRectF& target) {
        DrawForceSheet(p, target, detail, separator, scale);
    };
    return page;
}

std::string TForcesWindow::TableCsv() const {
    NeedAnalysis(analysis_);
    std::ostringstream out;
    WriteForcesCsv(*analysis_, 1, out);
    return out.str();
}

void TForcesWindow::SaveTable() {
    // Checked before SaveAs() starts, so that a missing analysis is reported at once and not from
    // inside the callback that makes the contents.
    NeedAnalysis(analysis_);
    SaveAs(tr("Таблица CSV").toStdString(), ".csv", "forces.csv",
           [this] { return QByteArray::fromStdString(TableCsv()); });
}
