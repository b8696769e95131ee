// "План положений": the plan of positions for the window's current dimensions, N positions
// chosen in the window, drawn to fit the window, saved as PNG, SVG or a PDF page with a title
// block, and printed on such a page.
#pragma once

#include "picture/sheetpage.h"
#include "ui/drawingwindow.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class TScaleBox;

class TPlanWindow : public QWidget, public TInputView, public IDrawingWindow {
    Q_DECLARE_TR_FUNCTIONS(TPlanWindow)

public:
    explicit TPlanWindow(std::shared_ptr<TUserInput> input = nullptr, QWidget* parent = nullptr);
    ~TPlanWindow() override;

    // A bad field shows its message instead of the plan.
    const std::optional<TLinkageDims>& Dims() const { return Followed().Dims(); }
    char Separator() const { return Followed().Separator(); } // the window's decimal sign
    int Positions() const;
    // The working stroke the positions start from, the document's.
    TWorkingStroke Working() const;
    void SetPositions(int positions);
    QString Message() const override;
    QWidget* Canvas() const { return canvas_; }
    // mu_l as the document holds it (nothing: the round value that fits), and its box.
    std::optional<double> Scale() const { return Followed().Scales()[TScaleKind::Length]; }
    TScaleBox* ScaleBox() const { return scaleBox_; }

    // The plan at the canvas's size; on paper, a page with the title block.
    TExportDrawing Drawing() const override;
    // The page printed and saved as PDF: the plan at the canvas's size, and its title block.
    TPageDrawing Page() const;
    TTitleBlock TitleBlock() const;

private:
    QComboBox* positions_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* canvas_ = nullptr;
    // The scale bar says the length unit of the course analyses.
    QComboBox* unitBox_ = nullptr;
    TScaleBox* scaleBox_ = nullptr;
};
