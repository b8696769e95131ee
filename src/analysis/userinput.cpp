/*
 * Holds the user's entries in one object and tells subscribed observers, through a bit mask, what
 * an edit altered. Field texts go from SetTexts or SetTextsIfRead through ReadLinkageDims and Take
 * to Store, which also refreshes what hangs on the dimensions: the given values, the synthesis
 * record and the crank angle. Setters with a range throw before they store anything, so a refused
 * value leaves the object as it was. New state is stored before Changed runs, so observers that
 * read back see it; while a TBatch is open, Changed only collects the bits.
 */
#include "analysis/userinput.h"

#include "analysis/givenvalues.h"
#include "analysis/trust.h"
#include "core/errors.h"
#include "core/translate.h"
#include "model/limits.h"

#include <map>

namespace {

// A value a setter refuses, named by its box's caption, with the range it needs.
Exception BadNumber(std::string_view caption, double value, const TNumberRange& range,
                    char separator) {
    return Exception(
        FillText(Translate("UserInput", "Неверное значение «%1»: %2 (нужно число %3)"),
                 {caption, ShownNumber(value, separator), range.Described(separator)}));
}

} // namespace

std::string CrankSpeedText() {
    return Translate("UserInput", std::string(CrankSpeedCaption).c_str());
}

const TNumberRange FluctuationRange{MinFluctuation, MaxFluctuation, false, true};
// The two flags exclude the lower and the upper end: here 0 is refused and 1000 accepted, while
// the width ratio below refuses both 0 and 1.
const TNumberRange DiscDiameterRange{0, 1000, true, false};
const TNumberRange DiscWidthRatioRange{0, 1, true, true};
const TNumberRange CrankSpeedRange{MinCrankSpeed, MaxCrankSpeed};
const TNumberRange CrankAngleRange{0, 360};

struct TUserInput::TObservers {
    std::map<int, TObserver> List;
    int Next = 1;
};

// The weak pointer lets a subscription outlive the document: lock() then gives null and there is
// nothing to erase. A moved-from subscription holds an empty pointer too, so only the one moved to
// removes the observer.
TUserInput::TSubscription::~TSubscription() {
    if (const auto observers = std::static_pointer_cast<TObservers>(observers_.lock()))
        observers->List.erase(id_);
}

TUserInput::TUserInput() : observers_(std::make_shared<TObservers>()), rpm_(DefaultCrankSpeed) {}

TUserInput::~TUserInput() = default;

TUserInput::TSubscription TUserInput::Observe(TObserver observer) {
    TSubscription subscription;
    subscription.id_ = observers_->Next++;
    subscription.observers_ = observers_;
    observers_->List.emplace(subscription.id_, std::move(observer));
    return subscription;
}

// Only the outermost batch brings the count to 0 and delivers. The pending bits are cleared before
// Changed, so edits made by an observer during delivery don't mix with those already being told.
// SetUnit and SetRpm in one batch give a single call with 2 | 4 = 6, plus 8 if the given values
// moved.
TUserInput::TBatch::~TBatch() {
    if (--input_.batch_ == 0 && input_.pending_ != 0) {
        const unsigned changes = input_.pending_;
        input_.pending_ = 0;
        input_.Changed(changes);
    }
}

void TUserInput::Changed(unsigned changes) {
    if (batch_ > 0) {
        pending_ |= changes;
        return;
    }
    // By id over a copy of the ids: an observer may come or go while the others are told.
    std::vector<int> ids;
    for (const auto& [id, observer] : observers_->List)
        ids.push_back(id);
    // Holds the list alive even if an observer destroys the document; from here on the loop
    // touches only locals.
    const std::shared_ptr<TObservers> keep = observers_;
    for (const int id : ids) {
        // Looked up afresh each time, since an earlier observer may have dropped this one. One
        // added during the round is not among the ids and first hears of the next change.
        const auto it = keep->List.find(id);
        if (it != keep->List.end()) {
            // A copy, because an observer may drop its own subscription while it runs, which
            // erases the stored function.
            const TObserver observer = it->second;
            observer(changes);
        }
    }
}

// Without dimensions the given values stay as they last were.
void TUserInput::TakeDefaults() {
    if (dims_)
        given_ = FollowingDefaults(given_, typed_, *dims_, unit_);
}

void TUserInput::SetTexts(const TRichagTexts& texts, char decimalSeparator) {
    // The separator is compared as well, because the same texts can read differently under another
    // one.
    if (texts_ && *texts_ == texts && separator_ == decimalSeparator)
        return;
    std::optional<TLinkageDims> dims;
    std::string message;
    try {
        dims = ReadLinkageDims(texts, decimalSeparator);
    } catch (const EAnalysisInput& e) {
        message = e.CaptionMessage();
    }
    Take(texts, decimalSeparator, dims, message);
}

void TUserInput::Take(const TRichagTexts& texts, char decimalSeparator,
                      std::optional<TLinkageDims> dims, std::string message) {
    // Dimensions that read but that no analysis can trust are refused once, here, for every
    // window alike.
    if (dims)
        if (const std::optional<std::string> reason = DistrustReason(*dims)) {
            dims.reset();
            message = *reason;
        }
    Store(texts, decimalSeparator, dims, message);
}

bool TUserInput::SetTextsIfRead(const TRichagTexts& texts, char decimalSeparator) {
    if (texts_ && *texts_ == texts && separator_ == decimalSeparator)
        return dims_.has_value();
    std::optional<TLinkageDims> dims;
    try {
        dims = ReadLinkageDims(texts, decimalSeparator);
    } catch (const EAnalysisInput&) {
        return false;
    }
    // A failed reading has already returned, keeping the old texts, dimensions and message. The
    // message is empty here as the texts did read; Take supplies one if it refuses the dimensions.
    Take(texts, decimalSeparator, dims, {});
    return true;
}

void TUserInput::Store(const TRichagTexts& texts, char decimalSeparator,
                       const std::optional<TLinkageDims>& dims, const std::string& message) {
    texts_ = texts;
    separator_ = decimalSeparator;
    dims_ = dims;
    message_ = message;
    unsigned changes = TextsChanged;
    // The record is dropped also when the new texts give no dimensions, not only when they give
    // another design.
    if (synthesis_ && !(dims_ && SameDesign(*dims_, synthesisDims_))) {
        synthesis_.reset();
        changes |= SynthesisChanged;
    }
    // Compared before and after, so GivenChanged is told only when the new dimensions really moved
    // a value.
    const TForceParams before = given_;
    TakeDefaults();
    if (!(given_ == before))
        changes |= GivenChanged;
    if (!stepAngle_)
        changes |= AngleChanged; // Fi0 may have moved
    Changed(changes);
}

void TUserInput::SetUnit(TLengthUnit unit) {
    if (unit == unit_)
        return;
    unit_ = unit;
    unsigned changes = UnitChanged;
    const TForceParams before = given_;
    TakeDefaults();
    if (!(given_ == before))
        changes |= GivenChanged;
    Changed(changes);
}

void TUserInput::SetRpm(double rpm) {
    if (!CrankSpeedAccepted(rpm))
        throw BadNumber(CrankSpeedText(), rpm, CrankSpeedRange, separator_);
    if (rpm == rpm_)
        return;
    rpm_ = rpm;
    Changed(RpmChanged);
}

void TUserInput::SetRpmText(std::string_view text) {
    SetRpm(ReadTypedNumber(text, CrankSpeedText(), CrankSpeedRange, separator_));
}

void TUserInput::SetGiven(const TForceParams& params, bool give) {
    TypeGiven(params, give ? AllGivenTyped : NoGivenTyped);
}

void TUserInput::TypeGiven(const TForceParams& params, const TGivenTyped& rows) {
    const TForceParams before = given_;
    const TGivenTyped typedBefore = typed_;
    given_ = params;
    // Typed marks only accumulate here; FillDefaultGiven and LoadGiven are what take them away.
    for (int row = 0; row < GivenValueCount; ++row)
        typed_[row] = typed_[row] || rows[row];
    TakeDefaults();
    if (!(given_ == before) || typed_ != typedBefore)
        Changed(GivenChanged);
}

void TUserInput::FillDefaultGiven() {
    typed_ = NoGivenTyped;
    TakeDefaults();
    Changed(GivenChanged);
}

// The typed marks are replaced, not merged, and are ignored when there are no params. Observers
// are told even if the values come out the same.
void TUserInput::LoadGiven(const std::optional<TForceParams>& params, const TGivenTyped& typed) {
    given_ = params.value_or(TForceParams{});
    typed_ = params ? typed : NoGivenTyped;
    TakeDefaults();
    Changed(GivenChanged);
}

std::optional<TForceParams> TUserInput::KeptGiven() const {
    const TForceParams plain;
    // A non-empty Diagram also makes the values worth keeping, even with no row typed.
    if (typed_ != NoGivenTyped || given_.Gravity != plain.Gravity ||
        given_.Working != plain.Working || !given_.Diagram.empty())
        return given_;
    return std::nullopt;
}

void TUserInput::SetDelta(double delta) {
    if (!FluctuationRange.Holds(delta))
        throw BadNumber("δ", delta, FluctuationRange, separator_);
    if (delta == delta_)
        return;
    delta_ = delta;
    Changed(FlywheelChanged);
}

void TUserInput::SetAllowedError(double percent) {
    if (!AllowedErrorRange.Holds(percent))
        throw BadNumber(Translate("UserInput", "Допустимая ошибка, %"), percent, AllowedErrorRange,
                        separator_);
    if (percent == allowedError_)
        return;
    allowedError_ = percent;
    Changed(CheckChanged);
}

void TUserInput::SetScale(TScaleKind kind, std::optional<double> perMm) {
    TCourseScales scales = scales_;
    scales[kind] = perMm;
    SetScales(scales);
}

// All scales and both poles are checked before any is stored, so one bad value leaves the whole
// former set in place. Unset ones pass unchecked.
void TUserInput::SetScales(const TCourseScales& scales) {
    for (const TScaleRow& row : ScaleRows)
        if (scales[row.Kind] && !ScaleRange.Holds(*scales[row.Kind]))
            throw BadNumber(std::string(row.Symbol) + ", " + Translate("Scales", row.Unit.data()),
                            *scales[row.Kind], ScaleRange, separator_);
    for (const auto& [name, pole] : {std::pair{"H1", scales.Poles.H1}, {"H2", scales.Poles.H2}})
        if (pole && !PoleRange.Holds(*pole))
            throw BadNumber(name, *pole, PoleRange, separator_);
    if (scales == scales_)
        return;
    scales_ = scales;
    Changed(ScalesChanged);
}

void TUserInput::SetSynthesis(const std::optional<TSynthesisRecord>& record) {
    // Without dimensions a record counts as none, which makes the dereference of dims_ below valid
    // whenever taken is set.
    const std::optional<TSynthesisRecord> taken = dims_ ? record : std::nullopt;
    if (taken == synthesis_ && (!taken || SameDesign(*dims_, synthesisDims_)))
        return;
    synthesis_ = taken;
    // Store compares later dimensions with this copy to decide whether the record still holds.
    if (taken)
        synthesisDims_ = *dims_;
    Changed(SynthesisChanged);
}

void TUserInput::SetNoteTitle(const TNoteTitle& title) {
    if (title == title_)
        return;
    title_ = title;
    Changed(TitleChanged);
}

void TUserInput::SetDiscDiameter(std::optional<double> metres) {
    if (metres && !DiscDiameterRange.Holds(*metres))
        throw BadNumber(Translate("UserInput", "D, м"), *metres, DiscDiameterRange, separator_);
    if (metres == disc_)
        return;
    disc_ = metres;
    Changed(FlywheelChanged);
}

void TUserInput::SetDiscWidthRatio(double psi) {
    if (!DiscWidthRatioRange.Holds(psi))
        throw BadNumber("ψ = b/D", psi, DiscWidthRatioRange, separator_);
    if (psi == discRatio_)
        return;
    discRatio_ = psi;
    Changed(FlywheelChanged);
}

TDisc TUserInput::FlywheelDisc(double j) const {
    return disc_ ? SteelDisc(j, *disc_) : SteelDiscOfWidthRatio(j, discRatio_);
}

void TUserInput::SetStepAngle(double radians) {
    if (stepAngle_ && *stepAngle_ == radians)
        return;
    stepAngle_ = radians;
    Changed(AngleChanged);
}

// Once a step angle is set it wins over Fi0, so later changes of the dimensions no longer move
// this angle; Store therefore reports AngleChanged only before the first step. With neither, the
// angle is 0.
double TUserInput::CrankAngle() const {
    if (stepAngle_)
        return *stepAngle_;
    return dims_ ? static_cast<double>(dims_->Fi0) : 0.0;
}
