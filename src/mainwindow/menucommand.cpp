#include "mainwindow/menucommand.h"

#include "ui/apperror.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

QAction* AddMenuCommand(QMenu& menu, const QString& caption, const char* shortcut,
                        const QString& tip, const QObject& context, std::function<void()> run) {
    QAction* action = menu.addAction(caption);
    // The menus' shortcuts work from every window of the program (not past a modal box), so that
    // Ctrl+K opens the figures from the force window as from the main one.
    if (shortcut != nullptr) {
        action->setShortcut(QKeySequence(shortcut));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (!tip.isEmpty()) {
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
    QObject::connect(action, &QAction::triggered, &context, [run] { Guarded(run); });
    return action;
}
