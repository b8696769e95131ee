// "Характеристики": the figures of a crank turn (extreme positions, stroke, the angles of the
// forward and return strokes and their ratio, the lever's swing, the largest pressure angle, the
// gaps) with their units, as text the user can copy.
#pragma once

#include "analysis/forces.h"
#include "analysis/turn.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QPlainTextEdit;

// The figures as the window lists them, one per line, with the given decimal separator; lengths
// in metres for the given length unit; the strokes named working and idle by the working stroke
// of the force sheet.
std::string FiguresText(const TTurnFigures& figures, char decimalSeparator,
                        TLengthUnit unit = TLengthUnit::Metre,
                        TWorkingStroke working = TWorkingStroke::Slow);

class TMotionFiguresWindow : public QWidget, public TInputView {
    Q_DECLARE_TR_FUNCTIONS(TMotionFiguresWindow)

public:
    explicit TMotionFiguresWindow(std::shared_ptr<TUserInput> input = nullptr,
                                  QWidget* parent = nullptr);
    ~TMotionFiguresWindow() override;

    // The figures are found again when the texts or the unit change.
    QString Text() const;
    // The text when it says why there are no figures.
    QString Message() const override;
    void CopyText();

private:
    QPlainTextEdit* text_ = nullptr;
    QComboBox* unitBox_ = nullptr;
    void Show();
};
