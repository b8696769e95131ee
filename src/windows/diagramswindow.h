// "Кинематические диаграммы": the slider's s, v and a diagrams by the method of chords at the
// course's positions (N chosen in the window, the poles' distances H1 and H2 typed or fitted),
// over the exact curves, with the comparison of v_C and a_C by the diagrams and the plans; saved
// as PNG, SVG or PDF and printed on a page with the title block.
#pragma once

#include "picture/diagramsdrawing.h"
#include "ui/drawingwindow.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

class TDiagramsWindow : public QWidget, public TInputView, public IDrawingWindow {
    Q_DECLARE_TR_FUNCTIONS(TDiagramsWindow)

public:
    explicit TDiagramsWindow(std::shared_ptr<TUserInput> input = nullptr,
                             QWidget* parent = nullptr);
    ~TDiagramsWindow() override;

    void SetPositions(int positions);
    // The poles' boxes: an empty text fits the pole to the diagram. A bad text is refused with
    // the box's range and the box shows what it showed.
    void SetPoles(const QString& h1, const QString& h2);
    QString Message() const override;
    // What the sheet is drawn for; throws, saying why, while the dimensions do not read.
    TDiagramsRequest Request() const;
    // The diagrams the sheet shows, or nothing drawn while the dimensions do not read.
    TKinematicDiagrams Diagrams() const;
    QWidget* Canvas() const { return canvas_; }
    bool HasDims() const { return Followed().Dims().has_value(); }

    TExportDrawing Drawing() const override;

private:
    void ReadPoles();
    void ShowPoles();
    QComboBox* positions_ = nullptr;
    QLineEdit* poles_[2] = {};
    QLabel* message_ = nullptr;
    QWidget* canvas_ = nullptr;
};
