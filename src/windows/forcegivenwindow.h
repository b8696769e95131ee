// What the force and dynamics windows have in common: the box of the given values at the top,
// under it a row of the window's own controls ending with the buttons that save the plots and
// the turn's table, and a line that says what is wrong. The window shows the shared document of
// the user's entries (the texts, the length unit, n, the given values) and makes its sheet anew
// whenever any of them changes.
#pragma once

#include "picture/sheetpage.h"
#include "ui/drawingwindow.h"
#include "ui/frameupdates.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class TForceGivenBox;

class TForceGivenWindow : public QWidget, public TInputView, public IDrawingWindow {
    Q_DECLARE_TR_FUNCTIONS(TForceGivenWindow)

public:
    ~TForceGivenWindow() override;
    QString Message() const override;
    TForceGivenBox* Given() const { return given_; }

    // The plots as the window shows them, with their page; the buttons "Графики …" save it.
    // Throws, saying why, when there are none.
    virtual TExportDrawing PlotsDrawing() const = 0;
    TExportDrawing Drawing() const override { return PlotsDrawing(); }
    bool HasTable() const override { return true; }

protected:
    // Shows and edits `input`, or a document of its own when it is null. The subclass calls
    // Follow() once its controls are made.
    TForceGivenWindow(const QString& title, std::shared_ptr<TUserInput> input, QWidget* parent);
    // Starts following the document: the sheet is made now and anew after every change.
    void Follow();

    // The window's layout, and the row for its own controls under the given values.
    QVBoxLayout& Layout() const { return *layout_; }
    QHBoxLayout& Controls() const { return *controls_; }
    // Ends the row of controls with the buttons of the plots in every format and of the table,
    // and "Печать…" (Ctrl+P), which prints the drawing shown, with the tooltip given.
    void AddSaveButtons(const QString& printTip);
    // The title block of a page of this window: the title, the dimensions followed, n given.
    TTitleBlock TitleBlock(const QString& title) const;
    void SetMessage(const QString& message);
    // Makes the sheet anew from the document.
    virtual void Recompute() = 0;
    // The crank angle of the last step (Fi0 before the first) has moved.
    virtual void FollowCrankAngle() = 0;
    // The student's scales changed: only what is drawn at them is drawn again.
    virtual void ScalesChangedShown() {}
    // Draws the parts asked for (TFramePart) through Frames(), in the loop's own time.
    virtual void Draw(unsigned parts) = 0;
    TFrameUpdates& Frames() const { return *frames_; }
    // A part of the window as drawn, what is asked for drawn first.
    template <class T> T* Drawn(T* part) const {
        frames_->Flush();
        return part;
    }

private:
    QVBoxLayout* layout_ = nullptr;
    QHBoxLayout* controls_ = nullptr;
    TForceGivenBox* given_ = nullptr;
    QLabel* message_ = nullptr;
    TFrameUpdates* frames_ = nullptr;
};
