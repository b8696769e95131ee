// What a window that draws offers: its drawing saved as a PNG picture, an SVG or a PDF page with
// the title block, printed on such a page, and its table saved as CSV where it has one. Every
// save asks for the name through the program's dialogs and writes safely; failures propagate to
// the caller's guard. The windows' buttons, the tests and the guides' pictures reach every drawing
// window through this, whatever else the window shows.
#pragma once

class IDrawingWindow {
public:
    // The drawing the window shows (for a window of tabs, the one on the open tab).
    virtual void SavePng() = 0;
    virtual void SaveSvg() = 0;
    virtual void SavePdf() = 0;
    // Prints the drawing on a page with the title block (the print dialog asks where).
    virtual void Print() = 0;

    // Whether the window has a table of the turn to save; SaveTable does nothing when it has not.
    virtual bool HasTable() const { return false; }
    virtual void SaveTable() {}

protected:
    ~IDrawingWindow() = default;
};
