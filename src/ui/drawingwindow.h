// What a window that draws offers: its drawing, as every export format and the printer take it,
// and its table where it has one. Its buttons save the drawing in each format of
// picture/exportformats.h and print it on a page with the title block; every save asks for the
// name through the program's dialogs and writes safely, and failures propagate to the caller's
// guard. The windows' buttons and the tests reach every drawing window through this, whatever
// else the window shows.
#pragma once

#include "picture/exportformats.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QWidget;

class IDrawingWindow {
public:
    // The drawing the window shows (for a window of tabs, the one on the open tab), with the
    // page it is printed on. Throws, saying why, when the window has nothing drawn.
    virtual TExportDrawing Drawing() const = 0;

    // Whether the window has a table of the turn to save; SaveTable does nothing when it has not.
    virtual bool HasTable() const { return false; }
    virtual void SaveTable() {}

protected:
    ~IDrawingWindow() = default;
};

// Saves the drawing in the format: the name asked with the drawing's stem and the format's
// extension offered; nothing is written when the user cancels.
void SaveDrawing(const TExportDrawing& drawing, const TExportFormat& format);
void SaveDrawing(const IDrawingWindow& window, const TExportFormat& format);
// Prints the window's drawing on its page (the print dialog asks where).
void PrintDrawing(const IDrawingWindow& window);

// What a window's row of save buttons says: each button's caption and tip, %1 the format's name
// ("Сохранить %1…") and its way of saving ("Сохранить план %1": "… рисунком PNG"); the first
// button may say more than the rest ("Схема %1…", then "%1…"). An empty tip gives no tip.
struct TSaveButtons {
    QString FirstCaption;
    QString Caption;
    QString Tip;
};

// Adds a button for every format to the row, each saving the drawing `drawing` gives under the
// program's guard.
void AddSaveButtons(QBoxLayout& row, QWidget& owner, const TSaveButtons& says,
                    std::function<TExportDrawing()> drawing);
