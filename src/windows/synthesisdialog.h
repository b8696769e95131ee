// "Синтез по K и H…": the target time ratio and stroke and the free pair; "Найти" designs the
// linkage from the window's current fields and shows the found values with the figures of the
// turn analysis, the dialog growing to show the whole of it; "Применить" puts the two values into
// the window's fields (the fields only: the step takes them at its next step, as always) and
// says what the design was, for the explanatory note. H is in
// the length unit of the window's fields.
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/synthesis.h"
#include "model/step.h"

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSynthesisDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TSynthesisDialog)

public:
    // The separator is the window's: its fields are read with it, and the dialog shows its
    // numbers with it.
    explicit TSynthesisDialog(QWidget* parent = nullptr, char decimalSeparator = '.');

    // The window's field texts the design starts from, and the separator they are read with.
    std::function<TRichagTexts()> Texts;
    char DecimalSeparator = '.';
    // Puts a field's new text into the window.
    std::function<void(TRichagField, const std::string&)> SetField;
    // Told after the found pair is in the fields, when they then give the linkage found: what
    // the design was.
    std::function<void(const TSynthesisRecord&)> Applied;

    // The length unit of the window's fields: H and the found lengths are in it.
    void SetLengthUnit(TLengthUnit unit);

    // "Найти": reads K and H and the window's fields, designs, shows the outcome. Failures show
    // in the result text; Apply stays off without a solution.
    void Find();
    // "Применить": the found pair into the window's fields.
    void Apply();

    // The controls, for the program's tests.
    QLineEdit* KField() const { return k_; }
    QLineEdit* HField() const { return h_; }
    QComboBox* FirstBox() const { return first_; }
    QComboBox* SecondBox() const { return second_; }
    QLabel* Result() const { return result_; }
    QPushButton* FindButton() const { return find_; }
    QPushButton* ApplyButton() const { return apply_; }

private:
    void ShowResult(const QString& text);

    QLineEdit* k_ = nullptr;
    QLineEdit* h_ = nullptr;
    QLabel* hCaption_ = nullptr;
    TLengthUnit unit_ = TLengthUnit::Metre;
    QComboBox* first_ = nullptr;
    QComboBox* second_ = nullptr;
    QLabel* result_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* apply_ = nullptr;
    std::optional<TSynthesisResult> found_;
    TSynthesisRecord record_;
};
