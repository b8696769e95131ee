/*
 * Opens the extra windows and design dialogs from menu commands, making each on first use and
 * raising the same one afterwards. The slots built in the constructor tie registry rows to their
 * commands and windows. Showing a slot first brings the shared document up to date with the main
 * window's fields. The synthesis dialog works both ways: it reads the fields through callbacks,
 * writes them back through the host and follows the document's unit.
 */
#include "mainwindow/extrawindows.h"

#include "mainwindow/extrashost.h"
#include "mainwindow/menucommand.h"
#include "windows/helpwindow.h"
#include "windows/synthesisdialog.h"
#include "windows/variantsdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("TExtraWindows", text);
}

// Esc and Ctrl+W close a window the menus open, as they close a document's window elsewhere.
void AddCloseKeys(QWidget& window) {
    auto* close = new QAction(&window);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")});
    // Works only while its own window is active, so the same keys can serve each window.
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

void Raise(QWidget& window) {
    // A closed window is hidden, so it must be shown before it can be raised and activated.
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

TExtraWindows::TExtraWindows(QObject* parent, IExtrasHost& host, std::shared_ptr<TUserInput> input)
    : QObject(parent), host_(host), input_(std::move(input)) {
    // Each slot keeps the address of its row, so the registry's rows must stay in place while the
    // slots live.
    for (const TWindowEntry& entry : AnalysisWindows())
        slots_.push_back(TSlot{&entry, nullptr, nullptr});
}

TExtraWindows::~TExtraWindows() = default;

void TExtraWindows::AddWindows(QMenu& menu, TWindowMenu which) {
    for (TSlot& slot : slots_)
        if (slot.Entry->Menu == which)
            slot.Command =
                AddMenuCommand(menu, WindowCaption(*slot.Entry), slot.Entry->Shortcut,
                               WindowTip(*slot.Entry), *this, [this, &slot] { Show(slot); });
}

void TExtraWindows::AddDesignDialogs(QMenu& menu) {
    Synthesis =
        AddMenuCommand(menu, Text(QT_TRANSLATE_NOOP("TExtraWindows", "Син&тез по K и H…")), nullptr,
                       Text(QT_TRANSLATE_NOOP("TExtraWindows",
                                              "Подобрать два размера по коэффициенту K и ходу H")),
                       *this, [this] { ShowSynthesis(); });
    Variants = AddMenuCommand(
        menu, Text(QT_TRANSLATE_NOOP("TExtraWindows", "&Варианты для группы…")), nullptr,
        Text(QT_TRANSLATE_NOOP("TExtraWindows", "Индивидуальные задания с ответами для группы")),
        *this, [this] { ShowVariants(); });
}

void TExtraWindows::AddAbout(QMenu& menu) {
    About = AddMenuCommand(menu, Text(QT_TRANSLATE_NOOP("TExtraWindows", "&О программе")), nullptr,
                           QString(), *this, [] { ShowAbout(); });
}

QAction* TExtraWindows::Command(const TWindowEntry& entry) const {
    // Rows are matched by address, not content: a copy of a row finds nothing.
    for (const TSlot& slot : slots_)
        if (slot.Entry == &entry)
            return slot.Command;
    return nullptr;
}

void TExtraWindows::Show(TSlot& slot) {
    // Comes before the window is made, so a new one is built on the current texts.
    FollowFields(host_, *input_);
    if (!slot.Window) {
        slot.Window = slot.Entry->Make(input_);
        AddCloseKeys(*slot.Window);
    }
    Raise(*slot.Window);
}

void TExtraWindows::CloseWindows() {
    for (const TSlot& slot : slots_)
        if (slot.Window)
            slot.Window->close();
    // The cast gives both dialogs one pointer type for the list; one not yet opened is null.
    for (QDialog* dialog :
         {static_cast<QDialog*>(synthesis_.get()), static_cast<QDialog*>(variants_.get())})
        if (dialog)
            dialog->close();
}

void TExtraWindows::ShowSynthesis() {
    if (!synthesis_) {
        synthesis_ = std::make_unique<TSynthesisDialog>(nullptr, host_.DecimalSeparator());
        AddCloseKeys(*synthesis_);
        // Reads the fields whenever the dialog asks, not once when it is made.
        synthesis_->Texts = [this] { return FieldTexts(host_); };
        synthesis_->SetField = [this](TRichagField field, const std::string& text) {
            host_.SetFieldText(field, text);
            // Setting a field from code does not raise the edit signal, so the document is brought
            // up to date here.
            FollowFields(host_, *input_);
        };
        synthesis_->Applied = [this](const TSynthesisRecord& record) {
            input_->SetSynthesis(record);
        };
        // Gives the new dialog the current unit; the observer below passes on later changes.
        synthesis_->SetLengthUnit(input_->Unit());
        synthesisUnit_ = input_->Observe([this](unsigned changes) {
            // The changes are bit flags, so a batch that also changed other things still passes
            // this test.
            if (changes & UnitChanged)
                synthesis_->SetLengthUnit(input_->Unit());
        });
    }
    Raise(*synthesis_);
}

void TExtraWindows::ShowVariants() {
    if (!variants_) {
        variants_ = std::make_unique<TVariantsDialog>();
        variants_->DecimalSeparator = host_.DecimalSeparator();
        AddCloseKeys(*variants_);
    }
    Raise(*variants_);
}
