/*
 * Turns the figures of one crank turn into translated plain text and shows it in a window with a
 * unit box and a copy button. FiguresText formats finished TTurnFigures and picks its lines by
 * their flags, leaving early when there is no motion or the slider stands still. Choosing a unit
 * writes to the shared input, and the observer set in the constructor then rebuilds the whole text
 * through Show. When the input has no dimensions, the same text box holds the input's message.
 */
#include "windows/motionfigures.h"

#include "core/present.h"
#include "core/translate.h"
#include "ui/apperror.h"
#include "ui/lengthunitbox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A figure with its decimals, "—" for one the turn has not.
std::string Fixed(double value, int decimals, char separator) {
    // NaN marks a missing figure, so it is caught before PresentFixed and callers can pass a
    // figure without testing it first.
    return std::isnan(value) ? "—" : PresentFixed(value, decimals, separator);
}

// A text of the figures in the run's language, its values put in for %1, %2, ...
std::string Text(const QString& pattern, std::initializer_list<std::string_view> values = {}) {
    return FillText(pattern.toStdString(), values);
}

} // namespace

std::string FiguresText(const TTurnFigures& f, char sep, TLengthUnit unit, TWorkingStroke working) {
    // The factor scales the lengths and also sets their decimals below: for millimetres it is
    // 0.001, -log10 is 3, and 4 + 3 gives 7. lround absorbs a log10 result a hair off the whole
    // number.
    const double metres = MetresPerUnit(unit);
    // Lengths in metres: four decimals of the model unit, whatever the unit (4 in metres, 7 in
    // millimetres).
    const int decimals = 4 + static_cast<int>(std::lround(-std::log10(metres)));
    const auto len = [sep, metres, decimals](double v) { return Fixed(v * metres, decimals, sep); };
    const auto deg = [sep](double v) { return Fixed(v, 2, sep) + "°"; };
    // Joins the angles with the translated word for "and": 10 and 350 give "10.00° и 350.00°" with
    // a dot as separator. An empty list gives an empty string.
    const auto angles = [&deg](const std::vector<double>& all) {
        std::string text;
        for (const double phi : all)
            text += (text.empty() ? "" : Text(TMotionFiguresWindow::tr(" и "))) + deg(phi);
        return text;
    };
    std::string text;
    const auto line = [&text](const std::string& s) { text += s + "\n"; };
    if (!f.HasMotion) {
        line(Text(TMotionFiguresWindow::tr(
            "Механизм не собирается ни при каком угле поворота кривошипа.")));
        return text;
    }
    // A still slider has a position but no strokes, so SMin alone stands for s and the lines on
    // extremes, strokes and K below are skipped.
    if (f.SliderStill) {
        line(Text(TMotionFiguresWindow::tr(
                      "Ползун неподвижен: s = %1 м при любом угле поворота кривошипа (длина "
                      "кривошипа или кулисы равна нулю)."),
                  {len(f.SMin)}));
        line(Text(TMotionFiguresWindow::tr(
            "Ход, углы хода и коэффициент K не определены: ползун не движется.")));
        line(Text(TMotionFiguresWindow::tr("Угол размаха кулисы = %1"), {deg(f.LeverSwing)}));
        line(Text(TMotionFiguresWindow::tr("Угол давления = %1"), {deg(f.MaxPressureAngle)}));
        return text;
    }
    line(Text(TMotionFiguresWindow::tr("Крайние положения ползуна:")));
    // The list decides the wording: with two or more angles it prints them all and their count,
    // otherwise the single phi, so an empty list also takes the short form.
    const auto extreme = [&](const char* name, double s, const std::vector<double>& all,
                             double phi) {
        if (all.size() > 1)
            line(Text(
                TMotionFiguresWindow::tr("  %1 = %2 м при φ = %3 (достигается %4 раза за оборот)"),
                {name, len(s), angles(all), std::to_string(all.size())}));
        else
            line(
                Text(TMotionFiguresWindow::tr("  %1 = %2 м при φ = %3"), {name, len(s), deg(phi)}));
    };
    extreme("s min", f.SMin, f.PhiSMinAll, f.PhiSMin);
    extreme("s max", f.SMax, f.PhiSMaxAll, f.PhiSMax);
    line(Text(TMotionFiguresWindow::tr("Ход ползуна H = %1 м"), {len(f.Stroke)}));
    if (f.ReversesMoreThanTwice) {
        line(Text(TMotionFiguresWindow::tr(
                      "Ползун меняет направление движения %1 раз за оборот, а не дважды; его "
                      "местные крайние положения:"),
                  {std::to_string(f.Extremes.size())}));
        for (const TSlideExtreme& e : f.Extremes)
            line(Text(e.Largest ? TMotionFiguresWindow::tr("  наибольшее s = %1 м при φ = %2")
                                : TMotionFiguresWindow::tr("  наименьшее s = %1 м при φ = %2"),
                      {len(e.S), deg(e.PhiDeg)}));
    }
    // With several arrivals at an extreme or extra reversals the falling stroke is ambiguous, so
    // the text names the angles that bound it: with PhiSMax 300 and PhiSMin 100 it runs from 300°
    // through 360° to 100°, and the rising stroke takes the other 200°.
    if (f.PhiSMinAll.size() > 1 || f.PhiSMaxAll.size() > 1 || f.ReversesMoreThanTwice)
        line(Text(TMotionFiguresWindow::tr(
                      "Ход, на котором s убывает, — от последнего прихода в s max (φ = %1) до "
                      "следующего прихода в s min (φ = %2); ход, на котором s растёт, — "
                      "остальная часть оборота."),
                  {deg(f.PhiSMax), deg(f.PhiSMin)}));
    // The strokes by their work, as the force sheet takes them: the working one the stroke chosen
    // there (the slow one unless chosen), the other idle.
    const bool rising = WorkingStrokeSense(working, f) > 0;
    const std::string up = Text(TMotionFiguresWindow::tr("s растёт"));
    const std::string down = Text(TMotionFiguresWindow::tr("s убывает"));
    line(Text(TMotionFiguresWindow::tr("Угол рабочего хода (%1) = %2"),
              {rising ? up : down, deg(WorkingStrokeAngle(working, f))}));
    line(Text(TMotionFiguresWindow::tr("Угол холостого хода (%1) = %2"),
              {rising ? down : up, deg(IdleStrokeAngle(working, f))}));
    std::string ratio =
        Text(TMotionFiguresWindow::tr("Коэффициент изменения средней скорости K = %1"),
             {Fixed(f.TimeRatio, 4, sep)});
    // K prints as a dash when it is NaN, and the reason follows on the same line. Gaps in assembly
    // are tested first, so the jump is given as the reason only when Unassemblable is empty.
    if (std::isnan(f.TimeRatio))
        ratio += !f.Unassemblable.empty()
                     ? Text(TMotionFiguresWindow::tr(
                           " (механизм разбирается на части оборота: целых ходов нет)"))
                     : Text(TMotionFiguresWindow::tr(
                           " (ход совершается скачком, за нулевой угол поворота)"));
    line(ratio);
    line(Text(TMotionFiguresWindow::tr("Угол размаха кулисы = %1"), {deg(f.LeverSwing)}));
    if (f.LeverJumps)
        line(Text(TMotionFiguresWindow::tr(
            "Палец кривошипа проходит через ось кулисы A: кулиса поворачивается на "
            "180° скачком, и ползун перескакивает.")));
    line(Text(TMotionFiguresWindow::tr("Наибольший угол давления = %1 при φ = %2"),
              {deg(f.MaxPressureAngle), deg(f.PhiMaxPressure)}));
    // The transmission angle is the complement of the pressure angle, so the largest of one gives
    // the smallest of the other: 25° gives 65°.
    line(Text(TMotionFiguresWindow::tr("Наименьший угол передачи = %1"),
              {deg(90 - f.MaxPressureAngle)}));
    if (f.Unassemblable.empty()) {
        line(Text(
            TMotionFiguresWindow::tr("Механизм собирается при всех углах поворота кривошипа.")));
    } else {
        // Ranges are joined with semicolons, as in "от 10.00° до 40.00°; от 200.00° до 230.00°",
        // then set into one sentence.
        std::string ranges;
        for (const TAngleRange& r : f.Unassemblable)
            ranges += (ranges.empty() ? "" : "; ") +
                      Text(TMotionFiguresWindow::tr("от %1 до %2"), {deg(r.From), deg(r.To)});
        line(Text(TMotionFiguresWindow::tr("Механизм не собирается: %1."), {ranges}));
    }
    line(Text(TMotionFiguresWindow::tr(
        "Углы отсчитаны от оси x против часовой стрелки; кривошип вращается в "
        "сторону роста φ.")));
    return text;
}

TMotionFiguresWindow::TMotionFiguresWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("Характеристики"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit;
    text_->setReadOnly(true);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    unitBox_ = NewLengthUnitBox();
    buttons->addWidget(unitBox_);
    buttons->addStretch();
    auto* copy = new QPushButton(tr("Копировать"));
    buttons->addWidget(copy);
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, [this] { Guarded([this] { CopyText(); }); });
    // The box only writes the unit to the input; the text is refreshed when the observer below
    // sees UnitChanged.
    connect(unitBox_, &QComboBox::currentIndexChanged, this,
            [this] { Input().SetUnit(LengthUnitOf(*unitBox_)); });
    resize(520, 320);
    Show();
    ObserveInput([this](unsigned changes) {
        if (changes & (TextsChanged | UnitChanged | GivenChanged))
            Show();
    });
}

TMotionFiguresWindow::~TMotionFiguresWindow() {
    // Runs in the destructor's body, while text_ and unitBox_, which the observer's Show uses,
    // still exist.
    Unplug(*this);
}

void TMotionFiguresWindow::Show() {
    ShowLengthUnit(*unitBox_, Followed().Unit());
    const auto& dims = Followed().Dims();
    text_->setPlainText(
        QString::fromStdString(dims ? FiguresText(TurnFigures(*dims), Followed().Separator(),
                                                  Followed().Unit(), Followed().Given().Working)
                                    : Followed().Message()));
}

QString TMotionFiguresWindow::Text() const {
    return text_->toPlainText();
}

QString TMotionFiguresWindow::Message() const {
    // With dimensions present the box holds figures, not a message, so the result is empty;
    // otherwise it is the message Show put there.
    return Followed().Dims() ? QString() : Text();
}

void TMotionFiguresWindow::CopyText() {
    QApplication::clipboard()->setText(text_->toPlainText());
}
