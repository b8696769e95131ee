// "Характеристики": the figures of a crank turn (extreme positions, stroke, the angles of the
// forward and return strokes and their ratio, the lever's swing, the largest pressure angle, the
// gaps) with their units, as text the user can copy.
#pragma once

#include "analysis/turn.h"
#include "ui/followedtexts.h"
#include "ui/follower.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QPlainTextEdit;

// The figures as the window lists them, one per line, with the given decimal separator.
std::string FiguresText(const TTurnFigures& figures, char decimalSeparator);

class TMotionFiguresWindow : public QWidget, public IFollower {
public:
    explicit TMotionFiguresWindow(QWidget* parent = nullptr);

    // The window's field texts; the figures are found again only when the texts change.
    void SetTexts(const TRichagTexts& texts, char decimalSeparator) override;
    QString Text() const;
    void CopyText();

private:
    QPlainTextEdit* text_ = nullptr;
    TFollowedTexts followed_;
};
