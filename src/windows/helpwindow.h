// "Схема механизма": the linkage drawn from the window's current dimensions at the initial crank
// angle (picture/scheme.h), its points and dimensions labelled, beside a text that explains every
// field of the window, the status line and the controls. And the text of "О программе".
#pragma once

#include "analysis/turn.h"
#include "picture/scheme.h"
#include "picture/structurescheme.h"
#include "ui/inputview.h"

#include <QCoreApplication>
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

// The explanation beside the scheme, as rich text.
QString MechanismHelpHtml();

// The text of "О программе", as rich text: name, version, licence, and the folder the guides are
// in (guidesFolder, shown in the system's own form; none found when empty).
std::string AboutTextFor(const QString& guidesFolder);
// AboutTextFor the running program's guides (GuidesDirectory).
std::string AboutText();
// Shows "О программе" through the program's dialogs.
void ShowAbout();

class THelpWindow : public QWidget, public TInputView {
    Q_DECLARE_TR_FUNCTIONS(THelpWindow)

public:
    explicit THelpWindow(std::shared_ptr<TUserInput> input = nullptr, QWidget* parent = nullptr);
    ~THelpWindow() override;

    // A bad field shows its message instead of the scheme.
    const std::optional<TLinkageDims>& Dims() const { return Followed().Dims(); }
    QString Message() const override;
    QWidget* Drawing() const { return drawing_; }
    QTextBrowser* Text() const { return text_; }
    // The labels and lines of the last painting of the scheme.
    const std::vector<TSchemeLabel>& Labels() const { return scheme_.Labels; }
    const std::vector<TSchemeLine>& Lines() const { return scheme_.Lines; }
    // The mechanism taken apart below the scheme, and the panels of its last painting.
    QWidget* Groups() const { return groups_; }
    const std::vector<TStructurePanel>& Panels() const { return panels_; }

private:
    friend class TSchemeCanvas;
    friend class TGroupsCanvas;

    QLabel* message_ = nullptr;
    QWidget* drawing_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QWidget* groups_ = nullptr;
    TSchemeDrawing scheme_;
    std::vector<TStructurePanel> panels_;
};
