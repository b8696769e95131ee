/*
 * Turns the figures of a crank turn into lines of text and shows them in a read-only window.
 * SetTexts passes the field texts to followed_, which reports whether they changed. On a change
 * the dimensions go through TurnFigures and FiguresText into the text box; without dimensions the
 * box gets followed_'s message instead. Copying reads the box, so the clipboard gets what is on
 * screen.
 */
#include "ui/motionfigures.h"

#include "ui/apperror.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

// A NaN, a figure with no value, becomes a dash. Otherwise the point is swapped after formatting:
// 12.5 with 4 decimals and ',' gives "12,5000".
std::string Fixed(double value, int decimals, char separator) {
    if (std::isnan(value))
        return "—";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    for (char& c : result)
        if (c == '.')
            c = separator;
    return result;
}

} // namespace

std::string FiguresText(const TTurnFigures& f, char sep) {
    const auto len = [sep](double v) { return Fixed(v, 4, sep); };
    const auto deg = [sep](double v) { return Fixed(v, 2, sep) + "°"; };
    std::string text;
    const auto line = [&text](const std::string& s) { text += s + "\n"; };
    // Without motion the text is this one line, and none of the other figures is read.
    if (!f.HasMotion) {
        line("Механизм не собирается ни при каком угле поворота кривошипа.");
        return text;
    }
    line("Крайние положения ползуна:");
    line("  s min = " + len(f.SMin) + " ед. при φ = " + deg(f.PhiSMin));
    line("  s max = " + len(f.SMax) + " ед. при φ = " + deg(f.PhiSMax));
    line("Ход ползуна H = " + len(f.Stroke) + " ед.");
    line("Угол прямого хода (s растёт) = " + deg(f.ForwardAngle));
    line("Угол обратного хода = " + deg(f.ReturnAngle));
    line("Коэффициент изменения средней скорости K = " + Fixed(f.TimeRatio, 4, sep));
    line("Угол размаха кулисы = " + deg(f.LeverSwing));
    line("Наибольший угол давления = " + deg(f.MaxPressureAngle) +
         " при φ = " + deg(f.PhiMaxPressure));
    // The transmission angle is the complement of the pressure angle, so its minimum comes from
    // the largest pressure angle: 35° gives 55°.
    line("Наименьший угол передачи = " + deg(90 - f.MaxPressureAngle));
    if (f.Unassemblable.empty()) {
        line("Механизм собирается при всех углах поворота кривошипа.");
    } else {
        std::string ranges;
        // The "; " goes before each range except the first, so the list has no trailing separator.
        for (const TAngleRange& r : f.Unassemblable)
            ranges += (ranges.empty() ? "" : "; ") + std::string("от ") + deg(r.From) + " до " +
                      deg(r.To);
        line("Механизм не собирается: " + ranges + ".");
    }
    line("Углы отсчитаны от оси x против часовой стрелки; кривошип вращается в сторону роста φ.");
    return text;
}

TMotionFiguresWindow::TMotionFiguresWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Характеристики");
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit;
    text_->setReadOnly(true);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* copy = new QPushButton("Копировать");
    buttons->addWidget(copy);
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, [this] { Guarded([this] { CopyText(); }); });
    resize(520, 320);
}

void TMotionFiguresWindow::SetTexts(const TRichagTexts& texts, char sep) {
    // Leaving here when nothing changed also spares the user's selection, which setPlainText would
    // reset.
    if (!followed_.Take(texts, sep))
        return;
    const auto& dims = followed_.Dims();
    text_->setPlainText(
        QString::fromStdString(dims ? FiguresText(TurnFigures(*dims), sep) : followed_.Message()));
}

QString TMotionFiguresWindow::Text() const {
    return text_->toPlainText();
}

void TMotionFiguresWindow::CopyText() {
    QApplication::clipboard()->setText(text_->toPlainText());
}
