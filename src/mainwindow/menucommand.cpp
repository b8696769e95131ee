/*
 * Turns a caption, shortcut, tip and function into a menu action whose trigger calls the function
 * through Guarded.
 */
#include "mainwindow/menucommand.h"

#include "ui/apperror.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

QAction* AddMenuCommand(QMenu& menu, const QString& caption, const char* shortcut,
                        const QString& tip, const QObject& context, std::function<void()> run) {
    QAction* action = menu.addAction(caption);
    if (shortcut != nullptr)
        action->setShortcut(QKeySequence(shortcut));
    if (!tip.isEmpty()) {
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
    // The lambda holds its own copy of run, so the caller's function object need not outlive this
    // call.
    QObject::connect(action, &QAction::triggered, &context, [run] { Guarded(run); });
    return action;
}
