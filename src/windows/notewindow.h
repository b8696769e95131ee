// "Пояснительная записка": the explanatory note of the course project for the window's current
// dimensions, given values and crank position, shown as it will be written, with the title
// page's fields to fill in (kept in the dimension set and, for the next note, in the settings),
// and saved as an ODT or an A4 PDF document.
#pragma once

#include "analysis/notetitle.h"
#include "picture/note.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QTextDocument;

class TNoteWindow : public QWidget, public TInputView {
    Q_DECLARE_TR_FUNCTIONS(TNoteWindow)

public:
    explicit TNoteWindow(std::shared_ptr<TUserInput> input = nullptr, QWidget* parent = nullptr);
    ~TNoteWindow() override;

    // Why there is no note (a bad field), or empty.
    QString Message() const override;
    QTextBrowser* Preview() const { return preview_; }
    // The title page's boxes: student, group, teacher, variant.
    QLineEdit* TitleBox(int field) const { return titleBoxes_[field]; }
    // The positions of the kinematics: the chosen one only, or every position of the plan in 8,
    // 12, 24 or 36 steps.
    QComboBox* PositionsBox() const { return positions_; }

    // How many times the preview has been made: typing into a title box, or the animation's
    // steps, make it once they pause.
    int NotesMade() const { return notesMade_; }

    // Saving asks for a name through the program's dialogs.
    void SaveOdt();
    void SavePdf();

private:
    void Show();
    void ShowBoxes();
    void Save(const char* filter, const char* extension);
    // The note of the document with the positions chosen; nothing while a field is bad.
    std::optional<TNoteRequest> Request() const;

    std::array<QLineEdit*, NoteTitleFields.size()> titleBoxes_{};
    QComboBox* positions_ = nullptr;
    QLabel* message_ = nullptr;
    QTextBrowser* preview_ = nullptr;
    std::unique_ptr<QTextDocument> note_;
    QTimer typing_;
    bool ownEdit_ = false;
    int notesMade_ = 0;
};
