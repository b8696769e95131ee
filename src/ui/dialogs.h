// The one place through which every modal box and dialog of the program goes. The program
// uses the Qt boxes below; tests install their own TDialogs that records and answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

// One entry of a save dialog's file-type list: what it shows and its pattern.
struct TFileFilter {
    std::string Caption; // "Bitmaps (*.bmp)"
    std::string Pattern; // "*.bmp"
};

// What a save dialog is opened with.
struct TSaveRequest {
    std::vector<TFileFilter> Filters;
    int FilterIndex = 1;  // 1-based, as the dialog reports it
    std::string FileName; // offered in the name field
};

// What the user chose: the full path, exactly as the dialog returns it, and the entry.
struct TSaveAnswer {
    std::string FileName;
    int FilterIndex = 1;
};

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // The standard message box: the text, an OK button; returns when closed.
    virtual void ShowMessage(const std::string& text);
    // The platform's error box: error icon, OK, the application's title as caption.
    virtual void ShowErrorBox(const std::string& title, const std::string& text);
    // The mathematics library's report: stop icon, OK, the given caption, modal to the whole
    // application and brought to the front.
    virtual void ShowDomainError(const std::string& caption, const std::string& text);
    // A question with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& title, const std::string& text);
    // "О программе": the given caption, the program's icon, rich text, OK.
    virtual void ShowAbout(const std::string& title, const std::string& richText);
    // The save-file dialog; nothing when cancelled.
    virtual std::optional<TSaveAnswer> ExecuteSave(const TSaveRequest& request);
};

// The dialogs in use: the Qt ones unless a test has installed others.
TDialogs& Dialogs();
// Installs replacement dialogs (not owned); nullptr restores the Qt ones.
void SetDialogs(TDialogs* dialogs);
