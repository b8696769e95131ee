// "Схема механизма": the linkage drawn from the window's current dimensions at the initial crank
// angle, its points and dimensions labelled, beside a text that explains every field of the
// window, the status line and the controls. And the text of "О программе".
#pragma once

#include "analysis/turn.h"
#include "ui/inputview.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QTextBrowser;

// One label the scheme placed: its text and where it was drawn.
struct TSchemeLabel {
    QString Text;
    QRectF Box;
};

// Draws the linkage at crank angle Fi0, scaled to fit the area, with the points O, A, P, B, C
// and the dimensions a, b, d, λ, φ0, L1, L2, L3, L22 marked. Returns the labels it drew.
std::vector<TSchemeLabel> DrawMechanismScheme(QPainter& painter, const QRectF& area,
                                              const TLinkageDims& dims);

// The explanation beside the scheme, as rich text.
QString MechanismHelpHtml();

// The text of "О программе", as rich text: name, version, licence, where the guides are.
std::string AboutText();
// Shows "О программе" through the program's dialogs.
void ShowAbout();

class THelpWindow : public QWidget, public TInputView {
public:
    explicit THelpWindow(std::shared_ptr<TUserInput> input = nullptr, QWidget* parent = nullptr);

    // A bad field shows its message instead of the scheme.
    const std::optional<TLinkageDims>& Dims() const { return Followed().Dims(); }
    QString Message() const;
    QWidget* Drawing() const { return drawing_; }
    QTextBrowser* Text() const { return text_; }
    // The labels of the last painting of the scheme.
    const std::vector<TSchemeLabel>& Labels() const { return labels_; }

private:
    friend class TSchemeCanvas;

    QLabel* message_ = nullptr;
    QWidget* drawing_ = nullptr;
    QTextBrowser* text_ = nullptr;
    std::vector<TSchemeLabel> labels_;
};
