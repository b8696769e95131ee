#include "windows/motionfigures.h"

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

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::string Fixed(double value, int decimals, char separator) {
    if (std::isnan(value))
        return "—";
    // to_chars, unlike printf, writes "." whatever the process's locale.
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string result(text, written.ptr);
    for (char& c : result)
        if (c == '.')
            c = separator;
    return result;
}

} // namespace

std::string FiguresText(const TTurnFigures& f, char sep, TLengthUnit unit) {
    const double metres = MetresPerUnit(unit);
    // Lengths in metres: four decimals of the model unit, whatever the unit (4 in metres, 7 in
    // millimetres).
    const int decimals = 4 + static_cast<int>(std::lround(-std::log10(metres)));
    const auto len = [sep, metres, decimals](double v) { return Fixed(v * metres, decimals, sep); };
    const auto deg = [sep](double v) { return Fixed(v, 2, sep) + "°"; };
    const auto angles = [&deg](const std::vector<double>& all) {
        std::string text;
        for (const double phi : all)
            text += (text.empty() ? "" : " и ") + deg(phi);
        return text;
    };
    std::string text;
    const auto line = [&text](const std::string& s) { text += s + "\n"; };
    if (!f.HasMotion) {
        line("Механизм не собирается ни при каком угле поворота кривошипа.");
        return text;
    }
    if (f.SliderStill) {
        line("Ползун неподвижен: s = " + len(f.SMin) + " м при любом угле поворота кривошипа" +
             " (длина кривошипа или кулисы равна нулю).");
        line("Ход, углы хода и коэффициент K не определены: ползун не движется.");
        line("Угол размаха кулисы = " + deg(f.LeverSwing));
        line("Угол давления = " + deg(f.MaxPressureAngle));
        return text;
    }
    line("Крайние положения ползуна:");
    const auto extreme = [&](const char* name, double s, const std::vector<double>& all,
                             double phi) {
        if (all.size() > 1)
            line(std::string("  ") + name + " = " + len(s) + " м при φ = " + angles(all) +
                 " (достигается " + std::to_string(all.size()) + " раза за оборот)");
        else
            line(std::string("  ") + name + " = " + len(s) + " м при φ = " + deg(phi));
    };
    extreme("s min", f.SMin, f.PhiSMinAll, f.PhiSMin);
    extreme("s max", f.SMax, f.PhiSMaxAll, f.PhiSMax);
    line("Ход ползуна H = " + len(f.Stroke) + " м");
    if (f.ReversesMoreThanTwice) {
        line("Ползун меняет направление движения " + std::to_string(f.Extremes.size()) +
             " раз за оборот, а не дважды; его местные крайние положения:");
        for (const TSlideExtreme& e : f.Extremes)
            line(std::string("  ") + (e.Largest ? "наибольшее" : "наименьшее") +
                 " s = " + len(e.S) + " м при φ = " + deg(e.PhiDeg));
    }
    if (f.PhiSMinAll.size() > 1 || f.PhiSMaxAll.size() > 1 || f.ReversesMoreThanTwice)
        line("Обратный ход — от последнего прихода в s max (φ = " + deg(f.PhiSMax) +
             ") до следующего прихода в s min (φ = " + deg(f.PhiSMin) +
             "); прямой ход — остальная часть оборота.");
    line("Угол прямого хода (s растёт) = " + deg(f.ForwardAngle));
    line("Угол обратного хода = " + deg(f.ReturnAngle));
    std::string ratio = "Коэффициент изменения средней скорости K = " + Fixed(f.TimeRatio, 4, sep);
    if (std::isnan(f.TimeRatio))
        ratio += !f.Unassemblable.empty()
                     ? " (механизм разбирается на части оборота: целых ходов нет)"
                     : " (ход совершается скачком, за нулевой угол поворота)";
    line(ratio);
    line("Угол размаха кулисы = " + deg(f.LeverSwing));
    if (f.LeverJumps)
        line("Палец кривошипа проходит через ось кулисы A: кулиса поворачивается на 180° "
             "скачком, и ползун перескакивает.");
    line("Наибольший угол давления = " + deg(f.MaxPressureAngle) +
         " при φ = " + deg(f.PhiMaxPressure));
    line("Наименьший угол передачи = " + deg(90 - f.MaxPressureAngle));
    if (f.Unassemblable.empty()) {
        line("Механизм собирается при всех углах поворота кривошипа.");
    } else {
        std::string ranges;
        for (const TAngleRange& r : f.Unassemblable)
            ranges += (ranges.empty() ? "" : "; ") + std::string("от ") + deg(r.From) + " до " +
                      deg(r.To);
        line("Механизм не собирается: " + ranges + ".");
    }
    line("Углы отсчитаны от оси x против часовой стрелки; кривошип вращается в сторону роста φ.");
    return text;
}

TMotionFiguresWindow::TMotionFiguresWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle("Характеристики");
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit;
    text_->setReadOnly(true);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    unitBox_ = NewLengthUnitBox();
    buttons->addWidget(unitBox_);
    buttons->addStretch();
    auto* copy = new QPushButton("Копировать");
    buttons->addWidget(copy);
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, [this] { Guarded([this] { CopyText(); }); });
    connect(unitBox_, &QComboBox::currentIndexChanged, this,
            [this] { Input().SetUnit(LengthUnitOf(*unitBox_)); });
    resize(520, 320);
    Show();
    ObserveInput([this](unsigned changes) {
        if (changes & (TextsChanged | UnitChanged))
            Show();
    });
}

TMotionFiguresWindow::~TMotionFiguresWindow() {
    Unplug(*this);
}

void TMotionFiguresWindow::Show() {
    ShowLengthUnit(*unitBox_, Followed().Unit());
    const auto& dims = Followed().Dims();
    text_->setPlainText(QString::fromStdString(
        dims ? FiguresText(TurnFigures(*dims), Followed().Separator(), Followed().Unit())
             : Followed().Message()));
}

QString TMotionFiguresWindow::Text() const {
    return text_->toPlainText();
}

void TMotionFiguresWindow::CopyText() {
    QApplication::clipboard()->setText(text_->toPlainText());
}
