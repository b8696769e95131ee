// The one place through which every modal box and dialog of the program goes. The program
// uses the Qt boxes below; tests install their own TDialogs that records and answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QPrinter;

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

// The GIF export's choices: frames per turn, and the frames cut to the linkage or whole.
struct TGifChoice {
    int Frames = 60;
    bool Crop = true;
    friend bool operator==(const TGifChoice&, const TGifChoice&) = default;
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
    // The open-file dialog with the given file types; the chosen file, nothing when cancelled.
    virtual std::optional<std::string> ExecuteOpen(const std::vector<TFileFilter>& filters);
    // The folder dialog: an existing folder chosen, nothing when cancelled.
    virtual std::optional<std::string> ExecuteFolder(const std::string& title);
    // The GIF export's box: frames per turn (from `least` to `most`) and the crop, opened with
    // the offered choice; nothing when cancelled.
    virtual std::optional<TGifChoice> AskGifOptions(const TGifChoice& offered, int least, int most);
    // A long piece of work: the progress box shows the text and done of total with a Cancel
    // button, from the first call until done reaches total (or the user cancels). Returns false
    // once the user has cancelled. A work of several phases calls it for each in turn: the
    // next phase opens a fresh box, which knows nothing of the last one's end.
    virtual bool ShowProgress(const std::string& text, int done, int total);
    // Puts the progress box away, if one is open, without cancelling: for a work that ends
    // before done reaches total (a failure), so that its box neither stays on the screen nor
    // carries over into the next work.
    virtual void EndProgress();
    // The print dialog for the printer, set up with the page the drawing wants; the user may
    // choose the printer, the paper and the rest there. True when the user chose to print.
    virtual bool ExecutePrint(QPrinter& printer);
};

// The folder the open and save dialogs start in: the one last chosen in any of them, kept in the
// program's settings between runs; empty before the first choice.
std::string RememberedFolder();
// Keeps the folder of a file the user chose (or that folder itself) for the next dialog.
void RememberFolder(const std::string& fileOrFolder);
// The GIF export's last choice, kept in the settings between runs; the defaults before the first.
TGifChoice RememberedGifChoice();
void RememberGifChoice(const TGifChoice& choice);

class QWidget;
class QMessageBox;
class QFileDialog;

// The side of the square preview pane of the save dialog, in pixels.
inline constexpr int SavePreviewSize = 200;

// The save dialog as ExecuteSave runs it, built but not shown (the caller owns it): Qt's own
// file dialog with the request's file types and name, and a preview pane (a label named
// "preview") beside the file list that shows the picture file selected there, scaled down to
// fit, and nothing for folders and other files.
QFileDialog* MakeSaveDialog(const TSaveRequest& request, QWidget* parent = nullptr);

// The boxes a step opens, for as long as the step runs. The step waits in each box, and the
// other controls stay blocked while it is open, but two ways out stay open behind it, so that
// a step that opens a box on every tick can always be stopped or the program closed:
// - the given control (the window's Stop button) still takes the user's clicks and keys;
// - the window's close request closes the box at once; it is refused for the moment and
//   CloseRequested() tells the step's caller to close the window once the step has returned.
//   No further box opens in that step.
// Over a dialog or box that holds the window modal (a tick came through its loop), the box
// opens on top of it and usable; that dialog takes no input until the box is closed, and its
// close request closes the box and the dialog, after which Stop and the close work again.
// One scope at a time: one made while another is in force (a step inside a step, which returns
// at once) leaves the outer one in charge.
class TStepBoxes {
public:
    TStepBoxes(QWidget* window, QWidget* passThrough);
    ~TStepBoxes();
    TStepBoxes(const TStepBoxes&) = delete;
    TStepBoxes& operator=(const TStepBoxes&) = delete;

    bool CloseRequested() const { return closeRequested_; }

    // The scope in force, or nullptr.
    static TStepBoxes* Current();
    // Shows the box and waits until it is closed; returns its result, or QDialog::Rejected
    // without showing it once the window's close was requested.
    int Run(QMessageBox& box);

private:
    class TFilter;
    friend class TFilter;

    QWidget* window_;
    QWidget* passThrough_;
    bool outer_;
    bool closeRequested_ = false;
    QMessageBox* open_ = nullptr;
    QWidget* under_ = nullptr; // the modal dialog the open box lies over, if any
};

// The dialogs in use: the Qt ones unless a test has installed others.
TDialogs& Dialogs();
// Installs replacement dialogs (not owned); nullptr restores the Qt ones.
void SetDialogs(TDialogs* dialogs);
