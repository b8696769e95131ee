// The commands of "Размеры" on dimension sets: open a set into the window's fields, save the
// fields as a set, the sets opened or saved last, and the shipped examples. A set fills the
// fields, the interval, CB1 and the document's unit, n and given values; saving takes them all.
#pragma once

#include <QObject>

#include <string>

class IExtrasHost;
class QAction;
class QMenu;
class TUserInput;

class TSetCommands : public QObject {
public:
    TSetCommands(QObject* parent, IExtrasHost& host, TUserInput& input);

    // Adds "Открыть…", "Сохранить как…", "Недавние наборы" and "Примеры" to the menu.
    void AddTo(QMenu& menu);

    QAction* OpenSet = nullptr;
    QAction* SaveSet = nullptr;
    // The sets opened or saved last, most recent first (a command each, the file's path its
    // tooltip); disabled while there are none.
    QMenu* RecentSetsMenu = nullptr;
    // The shipped examples, a command each; filled from their files the first time the menu
    // or the one that holds it is about to show.
    QMenu* Examples = nullptr;

    // The commands. Failures propagate to the caller's guard.
    void OpenDimensionSet();
    void OpenDimensionSet(const std::string& fileName);
    void SaveDimensionSet();
    // Opens a set from the recent list; a file that is no longer there leaves the list with a
    // message saying so.
    void OpenRecentSet(const std::string& fileName);

private:
    void AddExamples();
    // A set opened or saved goes first in the recent list.
    void RememberSet(const std::string& fileName);
    void ShowRecentSets();

    IExtrasHost& host_;
    TUserInput& input_;
    bool examplesRead_ = false;
};
