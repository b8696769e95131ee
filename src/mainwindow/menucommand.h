// One command of the menus after "Сохранить картинку": its caption, shortcut and tip, and what
// it runs, under the program's guard.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QObject;

// Adds the command at the end of the menu. The tip is the command's tooltip and status tip
// (none when empty); a null shortcut is none. `run` runs while `context` lives.
QAction* AddMenuCommand(QMenu& menu, const QString& caption, const char* shortcut,
                        const QString& tip, const QObject& context, std::function<void()> run);
