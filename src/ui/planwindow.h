// "План положений": the plan of positions for the window's current dimensions, N positions
// chosen in the window, drawn to fit the window, saved as PNG, SVG or a PDF page with a title
// block, and printed on such a page.
#pragma once

#include "picture/sheetpage.h"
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
    // The scale bar says the length unit of the course analyses.
    void SetLengthUnit(TLengthUnit unit) override;
    void OnLengthUnitChosen(std::function<void(TLengthUnit)> chosen) override {
        unitChosen_ = std::move(chosen);
    }
    TLengthUnit LengthUnit() const { return unit_; }

    // Saving asks for a name through the program's dialogs; the pictures have the canvas's size,
    // the PDF is a page with the title block, as printed.
    void SavePng();
    void SaveSvg();
    void SavePdf();
    void Print();
    // The page printed and saved as PDF: the plan at the canvas's size, and its title block.
    TPageDrawing Page() const;
    TTitleBlock TitleBlock() const;

private:
    QComboBox* positions_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* canvas_ = nullptr;
    TFollowedTexts followed_;
    TLengthUnit unit_ = TLengthUnit::Metre;
    QComboBox* unitBox_ = nullptr;
    std::function<void(TLengthUnit)> unitChosen_;
};
