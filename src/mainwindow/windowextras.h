// What the program offers beyond the window as laid out: the menus after "Сохранить картинку"
// ("Анализ", "Экспорт", "Размеры", "Справка"), put together here in their order from three
// parts: the windows and dialogs they open (extrawindows.h), the commands on dimension sets
// (setcommands.h) and the exports of the window's picture (exportcommands.h). Each part sees the
// main window only through IExtrasHost (extrashost.h). A further menu is one more block in the
// constructor.
//
// What the user has entered is one document (analysis/userinput.h) that the extras own and keep
// fed from the window's fields and its steps; every extra window shows and observes it.
#pragma once

#include "analysis/userinput.h"
#include "mainwindow/exportcommands.h"
#include "mainwindow/extrawindows.h"
#include "mainwindow/setcommands.h"
#include "ui/inputview.h"

#include <QObject>
#include <QTimer>

#include <memory>

class IExtrasHost;
class QMenuBar;

class TWindowExtras : public QObject {
public:
    // Adds the menus to the bar after what it holds.
    TWindowExtras(QMenuBar& bar, IExtrasHost& host);
    ~TWindowExtras() override;

    TExtraWindows& Windows() const { return *windows_; }
    TSetCommands& Sets() const { return *sets_; }
    TExportCommands& Exports() const { return *exports_; }

    // What the user has entered, shown by every extra window and kept by the sets.
    TUserInput& Input() const { return *input_; }

    // A step has solved its scene at the crank angle (radians, Fi0 included): the document takes
    // the texts and the angle.
    void StepSolved(double crankAngle);
    // The window has closed: the extra windows and the design's dialogs close with it.
    void CloseWindows();

private:
    void FollowTyped();

    IExtrasHost& host_;
    std::shared_ptr<TUserInput> input_;
    QTimer typing_;
    std::unique_ptr<TExtraWindows> windows_;
    std::unique_ptr<TSetCommands> sets_;
    std::unique_ptr<TExportCommands> exports_;
};
