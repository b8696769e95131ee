// "Проверка расчёта": a student types what they found at a position (v_B, v_C, ω3, ω4, a_C, ε3,
// ε4, the reactions, Мур, Jм), and each value is marked within or beyond the allowed error of the
// program's value there; the program's values are shown on request.
#pragma once

#include "analysis/positions.h"
#include "analysis/scales.h"
#include "analysis/studentcheck.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TScaleBox;

class TCheckWindow : public QWidget, public TInputView {
    Q_DECLARE_TR_FUNCTIONS(TCheckWindow)

public:
    explicit TCheckWindow(std::shared_ptr<TUserInput> input = nullptr, QWidget* parent = nullptr);
    ~TCheckWindow() override;

    // The position the values are checked at, by its name ("7'"), and the count of steps.
    void SetPosition(const QString& name);
    QString Position() const;
    void SetPositionCount(int count);
    QComboBox* PositionBox() const { return position_; }
    // The allowed error in %, typed in its box.
    QLineEdit* AllowedBox() const { return allowed_; }
    double Allowed() const { return Followed().AllowedError(); }
    QCheckBox* ShowProgramBox() const { return showProgram_; }
    // The boxes of mu_v and mu_a the lengths on the plans are checked at, and the crank angle
    // of the position shown beside it.
    const std::vector<TScaleBox*>& ScaleBoxes() const { return scales_; }
    QString PhiText() const;
    // The table: a row per value of CheckQuantities(), its columns the value's name, what the
    // student typed, the verdict and the program's value (hidden until asked for).
    QTableWidget* Table() const { return table_; }
    static constexpr int TypedColumn = 1, VerdictColumn = 2, ProgramColumn = 3;
    int Row(const std::string& code) const;
    // What the student typed for a value, as typing it in its cell does; and the verdict shown.
    void SetTyped(const std::string& code, const QString& text);
    QString Verdict(const std::string& code) const;
    QString ProgramText(const std::string& code) const;
    QString Message() const override;

private:
    void FillPositions();
    void CheckAll();
    void CheckRow(int row);
    void ReadAllowed();
    void ShowScales();
    // The round scale the program's sheet takes at the position, per mm (0 without one).
    double SheetScale(TScaleKind kind) const;

    QComboBox* position_ = nullptr;
    QComboBox* count_ = nullptr;
    QLineEdit* allowed_ = nullptr;
    QLabel* phi_ = nullptr;
    QCheckBox* showProgram_ = nullptr;
    std::vector<TScaleBox*> scales_;
    QTableWidget* table_ = nullptr;
    QLabel* message_ = nullptr;
};
