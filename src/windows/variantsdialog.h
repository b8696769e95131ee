// "Варианты для группы…": how many variants, the seed, a ranges file (the defaults without one),
// the folder, whether each variant's explanatory note joins the answer key and whether each task
// sheet is also written as DXF; "Создать" draws
// the variants and writes their dimension sets, task sheets and answer key (with the notes, in
// the run's language) into the folder, with a progress box that can cancel (then nothing is left
// behind); closing the dialog while it works cancels too.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TVariantsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TVariantsDialog)

public:
    explicit TVariantsDialog(QWidget* parent = nullptr);

    // "Создать": true when the files were written. Every failure and the outcome are told in a
    // box of the dialogs hub.
    bool Make();

    // The controls, for the program's tests; the "Обзор…" buttons are named rangesBrowse and
    // folderBrowse.
    QLineEdit* CountBox() const { return count_; }
    QLineEdit* SeedField() const { return seed_; }
    QLineEdit* RangesField() const { return ranges_; }
    QLineEdit* FolderField() const { return folder_; }
    QPushButton* MakeButton() const { return make_; }
    // Each variant's explanatory note into the folder with the answer key.
    QCheckBox* NotesBox() const { return notes_; }
    // Each task sheet also as a DXF document.
    QCheckBox* DxfBox() const { return dxf_; }

    // The decimal sign the task sheets and the key show numbers with (the files keep ".").
    char DecimalSeparator = '.';

protected:
    // Closed while it works (the main window's close closes it): the work stops as on Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    bool closed_ = false; // since the work began
    QLineEdit* count_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QLineEdit* ranges_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QCheckBox* notes_ = nullptr;
    QCheckBox* dxf_ = nullptr;
    QPushButton* make_ = nullptr;
};
