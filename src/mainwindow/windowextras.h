// What the program offers beyond the window as laid out: the menus after "Сохранить картинку"
// ("Анализ", "Экспорт", "Размеры", "Справка") and the windows they open. The analysis and plan
// windows follow the window's fields and its animation; every export works on a model of its
// own, so nothing here moves the window's phase, latches or strip.
//
// What the user has entered is one document (analysis/userinput.h) that the extras keep fed from
// the window's fields and its steps; every extra window shows and observes it.
//
// How a new analysis window plugs in: its class is a QWidget and a TInputView (ui/inputview.h)
// made from the shared document; one line in the constructor, AddFollower<TNewWindow>(menu,
// "Caption", ...), adds its menu action and makes the window on first use; Window<TNewWindow>()
// finds it again.
#pragma once

#include "analysis/userinput.h"
#include "model/kinematics.h"
#include "model/step.h"
#include "ui/dialogs.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TCheckBox;
class TEdit;
class TImage;
class TOffscreenPicture;
class TSynthesisDialog;
class TVariantsDialog;

// The parts of the main window the extras read and fill.
struct TExtrasControls {
    QMenuBar* MenuBar = nullptr;
    std::array<TEdit*, RichagFieldCount> Fields{};
    TEdit* Interval = nullptr;  // Edit1
    TCheckBox* Trail = nullptr; // CB1: each step starts on a clean picture
    TImage* PictureArea = nullptr;
    // The off-screen picture, or null while there is none.
    std::function<const TOffscreenPicture*()> Picture;
    char DecimalSeparator = '.';
};

class TWindowExtras : public QObject {
public:
    TWindowExtras(QObject* parent, const TExtrasControls& controls);
    ~TWindowExtras() override;

    // The menu commands, in the order of the menus.
    QAction* Plots = nullptr;
    QAction* Figures = nullptr;
    QAction* MotionPlans = nullptr;
    QAction* Forces = nullptr;
    QAction* Dynamics = nullptr;
    QAction* Plan = nullptr;
    QAction* PicturePng = nullptr;
    QAction* PictureSvg = nullptr;
    QAction* TurnGif = nullptr;
    QAction* OpenSet = nullptr;
    QAction* SaveSet = nullptr;
    // The sets opened or saved last, most recent first (a command each, the file's path its
    // tooltip); disabled while there are none.
    QMenu* RecentSetsMenu = nullptr;
    QMenu* Examples = nullptr;
    QAction* Synthesis = nullptr;
    QAction* Variants = nullptr;
    QAction* Scheme = nullptr;
    QAction* About = nullptr;

    // The open following window of that class, or null.
    template <class TWindow> TWindow* Window() const {
        for (const TFollowerSlot& slot : followers_)
            if (auto* window = dynamic_cast<TWindow*>(slot.Window.get()))
                return window;
        return nullptr;
    }

    // The window has closed: the extra windows and the design's dialogs close with it, so that
    // the program ends and no dialog is left to change the fields of a closed window.
    void CloseWindows();

    // A step has solved its scene at the crank angle (radians, Fi0 included): the document takes
    // the texts and the angle.
    void StepSolved(const TRichagScene& scene, double crankAngle);

    // What one model unit is in the course analyses: every window takes it.
    void SetLengthUnit(TLengthUnit unit) { input_->SetUnit(unit); }
    TLengthUnit LengthUnit() const { return input_->Unit(); }
    // What the user has entered, shown by every extra window and kept by the sets.
    TUserInput& Input() const { return *input_; }

    // The commands. Failures propagate to the caller's guard.
    void SavePicturePng();
    void SavePictureSvg();
    void SaveTurnGif();
    void OpenDimensionSet();
    void OpenDimensionSet(const std::string& fileName);
    void SaveDimensionSet();
    // Opens a set from the recent list; a file that is no longer there leaves the list with a
    // message saying so.
    void OpenRecentSet(const std::string& fileName);
    void ShowAboutBox();
    // The design's dialogs, made on first use: from K and H into the fields, a class's variants.
    void ShowSynthesis();
    void ShowVariants();
    TSynthesisDialog* SynthesisDialog() const { return synthesis_.get(); }
    TVariantsDialog* VariantsDialog() const { return variants_.get(); }

private:
    // A following window: made on its command's first use, kept until the extras go.
    struct TFollowerSlot {
        std::function<std::unique_ptr<QWidget>()> Make;
        std::unique_ptr<QWidget> Window;
    };

    // The pause after the last keystroke in a field before the windows follow it.
    static constexpr int TypingPauseMs = 400;

    TRichagTexts Texts() const;
    void FollowTyped();
    Extended Interval() const;
    void WriteTurnGif();
    // The document takes the fields' texts.
    void FollowFields();
    void ShowFollower(std::size_t index);
    template <class TWindow>
    QAction* AddFollower(QMenu* menu, const char* caption, const char* shortcut, const char* tip);
    // A set opened or saved goes first in the recent list.
    void RememberSet(const std::string& fileName);
    void ShowRecentSets();
    QAction* AddCommand(QMenu* menu, const char* caption, void (TWindowExtras::*command)(),
                        const char* shortcut = nullptr, const char* tip = nullptr);

    TExtrasControls controls_;
    std::shared_ptr<TUserInput> input_;
    std::vector<TFollowerSlot> followers_;
    QTimer typing_;
    std::unique_ptr<TSynthesisDialog> synthesis_;
    // Tells the synthesis dialog the length unit; goes before the dialog.
    TUserInput::TSubscription synthesisUnit_;
    std::unique_ptr<TVariantsDialog> variants_;
};
