// A window's drawing on paper: printed through the print dialog, or saved as a PDF page, both
// the page of picture/sheetpage.h with its title block.
#pragma once

#include "picture/sheetpage.h"

#include <optional>
#include <string>

class QPushButton;

// The title block of a window's drawing: its name, the program with its version, the
// dimensions (empty while they do not read), n where the drawing has one, and today's date.
TTitleBlock WindowTitleBlock(const QString& title, const std::optional<TLinkageDims>& dims,
                             char separator, double rpm = 0);

// Prints the page: the print dialog opens (through the program's dialogs) on the page the
// drawing wants, and the page is drawn on the paper chosen there. False when the user cancelled.
bool PrintSheet(const TPageDrawing& drawing, const TTitleBlock& block);

// The "Печать…" button of a window, with its tooltip and Ctrl+P within that window.
QPushButton* NewPrintButton(const QString& tip);
