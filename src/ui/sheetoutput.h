// A window's drawing on paper: printed through the print dialog, or saved as a PDF page, both
// the page of picture/sheetpage.h with its title block.
#pragma once

#include "picture/coursesheets.h"
#include "picture/sheetpage.h"

#include <functional>
#include <optional>
#include <string>

class QPushButton;
class QWidget;

// The title block of a window's drawing: its name, the program with its version, the
// dimensions (empty while they do not read), n where the drawing has one, and today's date.
TTitleBlock WindowTitleBlock(const QString& title, const std::optional<TLinkageDims>& dims,
                             char separator, double rpm = 0);

// Prints the page: the print dialog opens (through the program's dialogs) on the page the
// drawing wants, and the page is drawn on the paper chosen there. False when the user cancelled.
bool PrintSheet(const TPageDrawing& drawing, const TTitleBlock& block);

// The "Печать…" button of a window, with its tooltip and Ctrl+P within that window.
QPushButton* NewPrintButton(const QString& tip);

// A course sheet saved as a PDF document (the name asked, "sheet1.pdf" offered) or printed (the
// print dialog opens on the paper's page), whole on A1 or a tile a page. Printing gives false
// when the user cancelled.
void SaveCourseSheet(const TCourseSheet& sheet, const TCourseSheetRequest& request,
                     const TSheetPaper& paper);
bool PrintCourseSheet(const TCourseSheet& sheet, const TCourseSheetRequest& request,
                      const TSheetPaper& paper);

// The button "A1…" of a window whose drawing goes on a course sheet: its menu saves the
// sheet as PDF and prints it, on each paper, under the program's guard; while `request` gives
// nothing (a bad field), each says so.
QPushButton* NewCourseSheetButton(QWidget& owner, int sheet,
                                  std::function<std::optional<TCourseSheetRequest>()> request);
