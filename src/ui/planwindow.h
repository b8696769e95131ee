// "План положений": the plan of positions for the window's current dimensions, N positions
// chosen in the window, drawn to fit the window and saved as PNG, SVG or PDF.
#pragma once

#include "ui/followedtexts.h"
#include "ui/follower.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QLabel;

class TPlanWindow : public QWidget, public IFollower {
public:
    explicit TPlanWindow(QWidget* parent = nullptr);

    // The window's field texts; a bad field shows its message instead of the plan.
    void SetTexts(const TRichagTexts& texts, char decimalSeparator) override;
    const std::optional<TLinkageDims>& Dims() const { return followed_.Dims(); }
    int Positions() const;
    void SetPositions(int positions);
    QString Message() const;
    QWidget* Canvas() const { return canvas_; }

    // Saving asks for a name through the program's dialogs; the files have the canvas's size.
    void SavePng();
    void SaveSvg();
    void SavePdf();

private:
    QComboBox* positions_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* canvas_ = nullptr;
    TFollowedTexts followed_;
};
