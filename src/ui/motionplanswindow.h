// "Планы скоростей и ускорений": the sheet of the plans at one crank position for the window's
// current dimensions. The position is the main window's (following its animation), a crank angle
// the user types, or position k of the N of the plan of positions; the crank speed and the length
// unit are chosen here. Saved as PNG, SVG or PDF at the sheet's printed size; the PDF and the
// print put it on an A3 page with the title block, where its scales hold.
#pragma once

#include "analysis/linkmotion.h"
#include "picture/sheetpage.h"
#include "ui/followedtexts.h"
#include "ui/follower.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// Where the sheet's crank position comes from.
enum class TPlansPositionSource { Window, Angle, PlanPosition };

class TMotionPlansWindow : public QWidget, public IFollower {
public:
    explicit TMotionPlansWindow(QWidget* parent = nullptr);

    // The window's field texts; a bad field shows its message instead of the sheet.
    void SetTexts(const TRichagTexts& texts, char decimalSeparator) override;
    // The crank angle of the last solved step, radians, Fi0 included: the sheet follows it while
    // the position is the window's.
    void SetCrankAngle(double radians) override;

    void SetSource(TPlansPositionSource source);
    TPlansPositionSource Source() const;
    void SetAngleDegrees(double degrees);
    // Position k (from 0) of the plan of positions with N positions.
    void SetPlanPosition(int k, int positions);
    void SetRpm(double rpm);
    double Rpm() const;
    void SetUnit(TLengthUnit unit);
    TLengthUnit Unit() const;
    void SetLengthUnit(TLengthUnit unit) override { SetUnit(unit); }
    void OnLengthUnitChosen(std::function<void(TLengthUnit)> chosen) override {
        unitChosen_ = std::move(chosen);
    }

    // The crank angle the sheet shows, radians, Fi0 included (NaN while the dimensions are bad).
    double CrankAngle() const;
    const std::optional<TLinkageDims>& Dims() const { return followed_.Dims(); }
    QString Message() const;
    QWidget* Canvas() const { return canvas_; }
    QComboBox* UnitBox() const { return unit_; }

    // Saving asks for a name through the program's dialogs and writes the sheet safely.
    void SavePng();
    void SaveSvg();
    void SavePdf();
    void Print();
    TPageDrawing Page() const;
    TTitleBlock TitleBlock() const;

private:
    void Changed();

    QComboBox* source_ = nullptr;
    QDoubleSpinBox* angle_ = nullptr;
    QSpinBox* position_ = nullptr;
    QComboBox* positions_ = nullptr;
    QDoubleSpinBox* rpm_ = nullptr;
    QComboBox* unit_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* canvas_ = nullptr;
    TFollowedTexts followed_;
    double windowAngle_ = 0;
    bool windowAngleKnown_ = false;
    std::function<void(TLengthUnit)> unitChosen_;
};
