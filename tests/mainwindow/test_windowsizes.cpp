// Every extra window and dialog, opened through the real window's menu commands on Qt's offscreen
// platform, opens and can be made small enough for a classroom's screen: a projector or a
// student's laptop of 1366 x 768 pixels, less the task bar.
#include "mainwindow/Unit1.h"

#include "guitest.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QTabWidget>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The screen's room for a window: 1366 x 768 less a task bar, less the window manager's
// borders and title bar (taken generously).
const QSize ClassroomRoom = QSize(1366, 720) - QSize(16, 38);

bool Fits(QSize size) {
    return size.width() <= ClassroomRoom.width() && size.height() <= ClassroomRoom.height();
}

std::string Text(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// The chart texts of the window's visible plots cut short to "..." (tick labels, titles).
std::vector<std::string> ElidedChartTexts(QWidget& window) {
    std::vector<std::string> elided;
    for (QChartView* view : window.findChildren<QChartView*>()) {
        if (!view->isVisible())
            continue;
        for (QGraphicsItem* item : view->scene()->items()) {
            QString text;
            if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
                text = rich->toPlainText();
            else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                text = simple->text();
            if (item->isVisible() && (text.contains("...") || text.contains(QChar(0x2026))))
                elided.push_back(text.toStdString() + " in " +
                                 view->chart()->title().toStdString());
        }
    }
    return elided;
}

std::set<QWidget*> VisibleWindows() {
    std::set<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows.insert(widget);
    return windows;
}

// The smallest the window can be made: what its layout allows, or a minimum set by hand.
QSize SmallestSize(const QWidget& window) {
    const QSize hint = window.minimumSizeHint().expandedTo(QSize(0, 0));
    return window.minimumSize().expandedTo(hint);
}

TEST(WindowSizes, EveryExtraWindowAndDialogFitsAClassroomScreen) {
    TInstalledDialogs dialogs;
    {
        TForm1 form;
        form.show();
        QApplication::processEvents();
        TWindowExtras& extras = *form.Extras;
        std::vector<QAction*> commands;
        for (const TWindowEntry& entry : AnalysisWindows())
            commands.push_back(extras.Windows().Command(entry));
        commands.push_back(extras.Windows().Synthesis);
        commands.push_back(extras.Windows().Variants);
        for (QAction* command : commands) {
            const std::set<QWidget*> open = VisibleWindows();
            command->trigger();
            QApplication::processEvents();
            const std::string name = command->text().toStdString();
            bool opened = false;
            for (QWidget* window : VisibleWindows()) {
                if (open.contains(window))
                    continue;
                opened = true;
                EXPECT_TRUE(Fits(SmallestSize(*window)))
                    << name << ": cannot be made smaller than " << Text(SmallestSize(*window));
                EXPECT_TRUE(Fits(window->size())) << name << ": opens " << Text(window->size());
                // Made as small as it goes, the window still holds its layout's minimum.
                window->resize(SmallestSize(*window));
                QApplication::processEvents();
                EXPECT_TRUE(Fits(window->size())) << name << ": at least " << Text(window->size());
                // And there every plot's labels show whole, on every tab.
                const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
                const int pages = tabs.empty() ? 1 : tabs.front()->count();
                for (int page = 0; page < pages; ++page) {
                    if (!tabs.empty())
                        tabs.front()->setCurrentIndex(page);
                    for (int i = 0; i < 3; ++i)
                        QApplication::processEvents();
                    for (const std::string& text : ElidedChartTexts(*window))
                        ADD_FAILURE() << name << " at " << Text(window->size()) << ": " << text;
                }
            }
            EXPECT_TRUE(opened) << name << ": opened no window";
        }
        EXPECT_TRUE(dialogs.Boxes.empty());
    }
    // The save dialog of every export, as the dialogs hub opens it, with its preview.
    const std::unique_ptr<QFileDialog> save(
        MakeSaveDialog(TSaveRequest{{{"Рисунок PNG (*.png)", "*.png"}}, 1, "richag.png"}));
    save->show();
    QApplication::processEvents();
    EXPECT_TRUE(Fits(SmallestSize(*save))) << "save dialog: " << Text(SmallestSize(*save));
    EXPECT_TRUE(Fits(save->size())) << "save dialog opens " << Text(save->size());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
