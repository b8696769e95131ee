// The windows and dialogs the menus open: a command for each row of the registry of analysis
// windows (windows/windowregistry.h), which makes its window on first use from the shared
// document and raises it after; the design's dialogs (from K and H into the fields, a class's
// variants) and "О программе". The windows close with the main window.
#pragma once

#include "analysis/userinput.h"
#include "windows/windowregistry.h"

#include <QObject>

#include <memory>
#include <typeindex>
#include <vector>

class IExtrasHost;
class QAction;
class QMenu;
class QWidget;
class TSynthesisDialog;
class TVariantsDialog;

class TExtraWindows : public QObject {
public:
    TExtraWindows(QObject* parent, IExtrasHost& host, std::shared_ptr<TUserInput> input);
    ~TExtraWindows() override;

    // Adds the commands of the registry's windows of that menu, in the registry's order.
    void AddWindows(QMenu& menu, TWindowMenu which);
    // "Синтез по K и H…" and "Варианты для группы…".
    void AddDesignDialogs(QMenu& menu);
    // "О программе".
    void AddAbout(QMenu& menu);

    // The command opening the window of the registry's row, or of that class; null when it has
    // none.
    QAction* Command(const TWindowEntry& entry) const;
    template <class TWindow> QAction* Command() const {
        const TWindowEntry* entry = FindWindowEntry(std::type_index(typeid(TWindow)));
        return entry ? Command(*entry) : nullptr;
    }
    // The open window of that class, or null.
    template <class TWindow> TWindow* Window() const {
        for (const TSlot& slot : slots_)
            if (auto* window = dynamic_cast<TWindow*>(slot.Window.get()))
                return window;
        return nullptr;
    }

    QAction* Synthesis = nullptr;
    QAction* Variants = nullptr;
    QAction* About = nullptr;

    // The design's dialogs, made on first use.
    void ShowSynthesis();
    void ShowVariants();
    TSynthesisDialog* SynthesisDialog() const { return synthesis_.get(); }
    TVariantsDialog* VariantsDialog() const { return variants_.get(); }

    // The main window has closed: every window and dialog closes with it, so that the program
    // ends and no dialog is left to change the fields of a closed window.
    void CloseWindows();

private:
    // A registry row's window: made on its command's first use, kept until the extras go.
    struct TSlot {
        const TWindowEntry* Entry = nullptr;
        QAction* Command = nullptr;
        std::unique_ptr<QWidget> Window;
    };

    void Show(TSlot& slot);

    IExtrasHost& host_;
    std::shared_ptr<TUserInput> input_;
    // Filled before any command is added: a slot's place never moves.
    std::vector<TSlot> slots_;
    std::unique_ptr<TSynthesisDialog> synthesis_;
    // Tells the synthesis dialog the length unit; goes before the dialog.
    TUserInput::TSubscription synthesisUnit_;
    std::unique_ptr<TVariantsDialog> variants_;
};
