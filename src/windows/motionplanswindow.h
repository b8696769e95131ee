// "Планы скоростей и ускорений": the sheet of the plans at one crank position for the window's
// current dimensions. The position is the main window's (following its animation), a crank angle
// the user types, or position k of the N of the plan of positions; the crank speed and the length
// unit are chosen here. Saved as PNG, SVG or PDF at the sheet's printed size; the PDF and the
// print put it on an A3 page with the title block, where its scales hold.
#pragma once

#include "analysis/linkmotion.h"
#include "analysis/positions.h"
#include "picture/sheetpage.h"
#include "ui/drawingwindow.h"
#include "ui/frameupdates.h"
#include "ui/inputview.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class TScaleBox;

// Where the sheet's crank position comes from.
enum class TPlansPositionSource { Window, Angle, PlanPosition };

class TMotionPlansWindow : public QWidget, public TInputView, public IDrawingWindow {
    Q_DECLARE_TR_FUNCTIONS(TMotionPlansWindow)

public:
    explicit TMotionPlansWindow(std::shared_ptr<TUserInput> input = nullptr,
                                QWidget* parent = nullptr);
    ~TMotionPlansWindow() override;

    // A bad field shows its message instead of the sheet. While the position is the window's,
    // the sheet follows the crank angle of the last solved step (Fi0 before the first).

    void SetSource(TPlansPositionSource source);
    TPlansPositionSource Source() const;
    void SetAngleDegrees(double degrees);
    // Position k (from 0) of the plan of positions with N positions; by its name ("5'") the
    // prime one too (an unknown name leaves the position as it was).
    void SetPlanPosition(int k, int positions);
    void SetPlanPosition(const std::string& name, int positions);
    // The course's positions the box steps through, and the name of the one shown.
    std::vector<TCoursePosition> PlanPositionList() const;
    std::string PlanPositionName() const;
    // The name the sheet writes beside φ: the position's while the sheet shows one, else none.
    std::string SheetPosition() const;
    void SetRpm(double rpm) { Input().SetRpm(rpm); }
    double Rpm() const { return Followed().Rpm(); }
    void SetUnit(TLengthUnit unit) { Input().SetUnit(unit); }
    TLengthUnit Unit() const { return Followed().Unit(); }
    char Separator() const { return Followed().Separator(); } // the window's decimal sign
    const TCourseScales& Scales() const { return Followed().Scales(); }

    // The crank angle the sheet shows, radians, Fi0 included (NaN while the dimensions are bad).
    double CrankAngle() const;
    const std::optional<TLinkageDims>& Dims() const { return Followed().Dims(); }
    QString Message() const override;
    QWidget* Canvas() const { return canvas_; }
    QComboBox* UnitBox() const { return unit_; }
    // The number boxes: the crank angle, the position k and n.
    QLineEdit* AngleBox() const { return angle_; }
    QLineEdit* PositionBox() const { return position_; }
    QLineEdit* RpmBox() const { return rpm_; }
    // The boxes of mu_v and mu_a.
    const std::vector<TScaleBox*>& ScaleBoxes() const { return scales_; }

    // The sheet: a picture at 150 dots an inch, a document of the page's size, and the page with
    // the title block, printed on A3 where its scales need it.
    TExportDrawing Drawing() const override;
    TPageDrawing Page() const;
    TTitleBlock TitleBlock() const;

private:
    void Changed();
    void ShowBoxes();
    void ReadAngle();
    void ReadPosition();

    QComboBox* source_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLineEdit* position_ = nullptr;
    QComboBox* positions_ = nullptr;
    QLineEdit* rpm_ = nullptr;
    QComboBox* unit_ = nullptr;
    std::vector<TScaleBox*> scales_;
    QLabel* message_ = nullptr;
    QWidget* canvas_ = nullptr;
    double angleDeg_ = 0;            // the typed crank angle
    std::string planPosition_ = "0"; // the name of the position of the plan of positions
    // The animation's steps, drawn at most once per screen refresh.
    TFrameUpdates* frames_ = nullptr;
};
