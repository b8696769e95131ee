// The one document of what the user has entered, shared by every extra window: the thirteen
// field texts and the dimensions read from them (read once, here), the length unit, the crank
// speed n, the force sheet's given values, the coefficient of fluctuation delta, the flywheel
// disc (its width ratio and the user's diameter) and the crank angle of the last step. A window
// shows and edits these through the document and keeps no copy; the document tells every
// observer once after each change, saying what changed. The main window's own step reads its
// fields as before.
#pragma once

#include "analysis/allowederror.h"
#include "analysis/flywheeldisc.h"
#include "analysis/forces.h"
#include "analysis/givenvalues.h"
#include "analysis/notetitle.h"
#include "analysis/scales.h"
#include "analysis/synthesis.h"
#include "core/numberread.h"
#include "core/translate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The coefficient of fluctuation at first, and what it accepts: above 0, below 1.
constexpr double DefaultFluctuation = 0.05;
extern const TNumberRange FluctuationRange;
// The flywheel disc's diameter: above 0 up to 1000 m.
extern const TNumberRange DiscDiameterRange;
// The disc's width over its diameter, psi = b/D: above 0, below 1.
extern const TNumberRange DiscWidthRatioRange;
// A crank angle typed into a window's box, degrees: 0 to 360 in every window, as the course
// measures it from the x axis.
extern const TNumberRange CrankAngleRange;
// The crank speed n's rule (model/limits.h) as a box's range.
extern const TNumberRange CrankSpeedRange;
constexpr std::string_view CrankSpeedCaption = MarkText("UserInput", "n, об/мин");
// The same in the run's language.
std::string CrankSpeedText();

// What changed; an observer is told the union of the changes of one edit.
enum TUserInputChange : unsigned {
    TextsChanged = 1,       // the texts, the separator, hence the dimensions or the message
    UnitChanged = 2,        // the length unit
    RpmChanged = 4,         // the crank speed
    GivenChanged = 8,       // the masses, moments of inertia, resistance, gravity, working stroke
    FlywheelChanged = 16,   // delta or the disc
    AngleChanged = 32,      // the crank angle the windows show
    TitleChanged = 64,      // the note's title page
    CheckChanged = 128,     // the error a student's check allows
    SynthesisChanged = 256, // the design from K and H the dimensions came from
    ScalesChanged = 512,    // the student's scales
};

class TUserInput {
public:
    using TObserver = std::function<void(unsigned changes)>;
    // Keeps an observer told for as long as it lives; dropping it (with its window) stops that.
    class TSubscription {
    public:
        TSubscription() = default;
        TSubscription(TSubscription&&) noexcept = default;
        TSubscription& operator=(TSubscription&&) noexcept = default;
        ~TSubscription();

    private:
        friend class TUserInput;
        std::weak_ptr<void> observers_;
        int id_ = 0;
    };

    TUserInput();
    ~TUserInput();
    TUserInput(const TUserInput&) = delete;
    TUserInput& operator=(const TUserInput&) = delete;

    [[nodiscard]] TSubscription Observe(TObserver observer);

    // Several edits told as one: the observers hear once when the outermost batch ends.
    class TBatch {
    public:
        explicit TBatch(TUserInput& input) : input_(input) { ++input_.batch_; }
        ~TBatch();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        TUserInput& input_;
    };

    // The field texts with the window's separator; the same ones again read nothing.
    void SetTexts(const TRichagTexts& texts, char decimalSeparator);
    // The same, but texts that do not read (a number half typed) leave everything as it was;
    // false then.
    bool SetTextsIfRead(const TRichagTexts& texts, char decimalSeparator);
    const std::optional<TRichagTexts>& Texts() const { return texts_; }
    char Separator() const { return separator_; }
    // The dimensions the texts give, or nothing with Message() naming the bad field or saying
    // why no analysis of these dimensions can be trusted.
    const std::optional<TLinkageDims>& Dims() const { return dims_; }
    const std::string& Message() const { return message_; }

    void SetUnit(TLengthUnit unit);
    TLengthUnit Unit() const { return unit_; }

    // n inside the one rule (model/limits.h), else an Exception saying the rule.
    void SetRpm(double rpm);
    // The text of an n box: read by the one reader of number boxes, then as SetRpm.
    void SetRpmText(std::string_view text);
    double Rpm() const { return rpm_; }

    // The given values. Each follows its default (for the dimensions, the unit and the values
    // its rule reads) until it is typed; from then on it stays as typed whatever the dimensions.
    // SetGiven with `give` types every one of them; without, only gravity and the working stroke
    // are taken.
    void SetGiven(const TForceParams& params, bool give);
    // The values of `params` in the rows `rows` typed; the rows typed before stay typed.
    void TypeGiven(const TForceParams& params, const TGivenTyped& rows);
    // Every value follows its default again; gravity and the working stroke stay as they are.
    void FillDefaultGiven();
    // A dimension set's section "forces" and the rows it says were typed (a set without that
    // list: all of them); without the section every value is its default (gravity on, the slow
    // stroke working).
    void LoadGiven(const std::optional<TForceParams>& params,
                   const TGivenTyped& typed = AllGivenTyped);
    // What a set keeps: the values when the user has typed any or set gravity or the stroke,
    // or nothing while they are the defaults; GivenTyped says which were typed.
    std::optional<TForceParams> KeptGiven() const;
    const TGivenTyped& GivenTyped() const { return typed_; }
    const TForceParams& Given() const { return given_; }

    void SetDelta(double delta);
    double Delta() const { return delta_; }
    // The error a student's check allows, %: the teacher's set may give another than 5.
    void SetAllowedError(double percent);
    double AllowedError() const { return allowedError_; }
    // The student's scales: one typed (inside ScaleRange, else an Exception saying the rule), or
    // nothing for the round value that fits the drawing.
    void SetScale(TScaleKind kind, std::optional<double> perMm);
    void SetScales(const TCourseScales& scales);
    const TCourseScales& Scales() const { return scales_; }
    // The disc's diameter in metres as the user gave it; nothing while the disc follows the
    // course's rule by its width ratio.
    void SetDiscDiameter(std::optional<double> metres);
    const std::optional<double>& DiscDiameter() const { return disc_; }
    // psi = b/D of the disc the course's rule offers.
    void SetDiscWidthRatio(double psi);
    double DiscWidthRatio() const { return discRatio_; }
    // The steel disc of the flywheel's moment of inertia j (kg m^2): of the user's diameter,
    // the width following from j, else of the width ratio by the course's rule.
    TDisc FlywheelDisc(double j) const;

    // The explanatory note's title page: student, group, teacher, variant.
    void SetNoteTitle(const TNoteTitle& title);
    const TNoteTitle& NoteTitle() const { return title_; }

    // The design from K and H that gave the current dimensions: taken only while the dimensions
    // read, and forgotten as soon as any of them (the picture's scale aside) is changed, so that
    // it never claims dimensions it did not give.
    void SetSynthesis(const std::optional<TSynthesisRecord>& record);
    const std::optional<TSynthesisRecord>& Synthesis() const { return synthesis_; }

    // The crank angle (radians, Fi0 included) of the last solved step. Before the first step
    // the windows show the crank at Fi0 of the dimensions.
    void SetStepAngle(double radians);
    double CrankAngle() const;
    bool StepSolved() const { return stepAngle_.has_value(); }

private:
    struct TObservers;
    void Changed(unsigned changes);
    void Take(const TRichagTexts& texts, char decimalSeparator, std::optional<TLinkageDims> dims,
              std::string message);
    void Store(const TRichagTexts& texts, char decimalSeparator,
               const std::optional<TLinkageDims>& dims, const std::string& message);
    void TakeDefaults();

    std::shared_ptr<TObservers> observers_;
    int batch_ = 0;
    unsigned pending_ = 0;

    std::optional<TRichagTexts> texts_;
    char separator_ = '.';
    std::optional<TLinkageDims> dims_;
    std::string message_;
    TLengthUnit unit_ = TLengthUnit::Metre;
    double rpm_;
    TForceParams given_;
    TGivenTyped typed_{};
    double delta_ = DefaultFluctuation;
    double allowedError_ = DefaultAllowedError;
    TCourseScales scales_;
    std::optional<double> disc_;
    double discRatio_ = DefaultDiscWidthRatio;
    std::optional<double> stepAngle_;
    TNoteTitle title_;
    std::optional<TSynthesisRecord> synthesis_;
    TLinkageDims synthesisDims_; // the dimensions the design gave
};
