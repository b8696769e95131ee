/*
 * Judges a typed number against the value the program computes for the same quantity from the
 * linkage's input. CheckValue asks ProgramValue for the reference, and ProgramValue picks the
 * flywheel, plan, force or kinematic analysis by the quantity's code and kind. A refusal comes
 * back as an empty optional with its text in the reason, and the verdict then stays at NoValue.
 * Apart from the table of quantities nothing is kept between calls, so each call runs its analysis
 * anew. The codes are the only tie between the table and the lookup helpers, so a new row needs a
 * matching entry in one of them.
 */
#include "analysis/studentcheck.h"

#include "analysis/dynamics.h"
#include "analysis/motionplans.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>

const TNumberRange AllowedErrorRange{0, 100, true};

const std::vector<TCheckQuantity>& CheckQuantities() {
    using enum TQuantity;
    // Built once, on the first call, so pointers handed out by CheckQuantity stay valid for the
    // rest of the run. The marked captions are translated where they are shown; translating them
    // here would freeze the language of the first call.
    static const std::vector<TCheckQuantity> rows = {
        {"v_B", "v_B", Velocity, true},
        {"v_C", "v_C", Velocity, true},
        {"omega3", "ω3", AngularVelocity, true},
        {"omega4", "ω4", AngularVelocity, true},
        {"a_B", "a_B", Acceleration, true},
        {"a_C", "a_C", Acceleration, true},
        {"eps3", "ε3", AngularAcceleration, true},
        {"eps4", "ε4", AngularAcceleration, true},
        {"R01", "R01", Force, true},
        {"R12", "R12", Force, true},
        {"R03", "R03", Force, true},
        {"R34", "R34", Force, true},
        {"R45", "R45", Force, true},
        {"R05", "R05", Force, true},
        {"M_b", MarkText("StudentCheck", "Мур"), Moment, true},
        {"J_fw", MarkText("StudentCheck", "Jм"), MomentOfInertia, false},
        // The vectors of the plans as the sheet prints their lengths.
        {"pb", "pb", SheetLength, true, TScaleKind::Velocity},
        {"pc", "pc", SheetLength, true, TScaleKind::Velocity},
        {"bc", "bc", SheetLength, true, TScaleKind::Velocity},
        {"pi_b", "πb", SheetLength, true, TScaleKind::Acceleration},
        {"pi_c", "πc", SheetLength, true, TScaleKind::Acceleration},
        {"pi_n3", "πn3", SheetLength, true, TScaleKind::Acceleration},
        {"p3k", "p3k", SheetLength, true, TScaleKind::Acceleration},
        // The forces of the force polygons as the force sheet prints their lengths.
        {"F_pc_mm", MarkText("StudentCheck", "Fпс на плане сил"), SheetLength, true,
         TScaleKind::Force},
        {"R34_mm", MarkText("StudentCheck", "R34 на плане сил"), SheetLength, true,
         TScaleKind::Force},
        {"R05_mm", MarkText("StudentCheck", "R05 на плане сил"), SheetLength, true,
         TScaleKind::Force},
        {"R12_mm", MarkText("StudentCheck", "R12 на плане сил"), SheetLength, true,
         TScaleKind::Force},
        {"R03_mm", MarkText("StudentCheck", "R03 на плане сил"), SheetLength, true,
         TScaleKind::Force},
    };
    return rows;
}

// An exact, case-sensitive match on the code, not on the caption.
const TCheckQuantity* CheckQuantity(std::string_view code) {
    for (const TCheckQuantity& row : CheckQuantities())
        if (code == row.Code)
            return &row;
    return nullptr;
}

namespace {

// v_B and a_B are built from two components and so are never negative; the other values keep the
// sign the analysis gives them. CheckValue drops the signs later.
std::optional<double> KinematicValue(const TLinkKinematics& k, std::string_view code) {
    if (code == "v_B")
        return std::hypot(k.B.Vel.x, k.B.Vel.y);
    if (code == "v_C")
        return k.VC;
    if (code == "omega3")
        return k.Lever.Omega;
    if (code == "omega4")
        return k.Rod.Omega;
    if (code == "a_B")
        return std::hypot(k.B.Acc.x, k.B.Acc.y);
    if (code == "a_C")
        return k.AC;
    if (code == "eps3")
        return k.Lever.Eps;
    if (code == "eps4")
        return k.Rod.Eps;
    return std::nullopt;
}

std::optional<double> ForceValue(const TForceResult& r, std::string_view code) {
    const std::pair<const char*, double> rows[] = {{"R01", r.R01}, {"R12", r.R12}, {"R03", r.R03},
                                                   {"R34", r.R34}, {"R45", r.R45}, {"R05", r.R05},
                                                   {"M_b", r.Mb}};
    for (const auto& [name, value] : rows)
        if (code == name)
            return value;
    return std::nullopt;
}

// A vector of the plans by the code of its length: its magnitude.
std::optional<double> PlanVector(const TMotionPlans& plans, std::string_view code) {
    const TVelocityPlan& v = plans.V;
    const TAccelerationPlan& a = plans.Acc;
    const std::pair<const char*, double> rows[] = {
        {"pb", Length(v.B)},      {"pc", std::abs(v.VC)},   {"bc", std::abs(v.VCB)},
        {"pi_b", Length(a.B)},    {"pi_c", std::abs(a.AC)}, {"pi_n3", Length(a.N3)},
        {"p3k", std::abs(a.ACor)}};
    for (const auto& [name, value] : rows)
        if (code == name)
            return value;
    return std::nullopt;
}

std::string NotAssembled() {
    return Translate("StudentCheck", "механизм в этом положении не собирается");
}

} // namespace

std::optional<double> ProgramValue(const TCheckInput& input, const TCheckQuantity& quantity,
                                   double phiDeg, std::string* reason) {
    const std::string_view code = quantity.Code;
    // Lets each failing branch store its reason and return the empty result in one statement; a
    // caller that passed no reason pointer gets just the empty result.
    const auto refuse = [&](std::string why) -> std::optional<double> {
        if (reason)
            *reason = std::move(why);
        return std::nullopt;
    };
    if (code == "J_fw") {
        if (!input.Delta)
            return refuse(Translate("StudentCheck", "для Jм нужен коэффициент неравномерности δ"));
        // An exception from the dynamics becomes an ordinary refusal, so CheckValue reports it as
        // a missing value instead of letting it escape.
        try {
            return DynamicsSummary(input.Dims, input.Given, input.Rpm, input.Unit, *input.Delta)
                .Jfw;
        } catch (const Exception& e) {
            return refuse(e.what());
        }
    }
    const double phi = Radians(phiDeg);
    // This has to come before the test for a leading "R" below: "R34_mm" starts with "R" too, but
    // ForceValue has no row for the full code.
    if (quantity.Quantity == TQuantity::SheetLength) {
        // A scale given by the student wins. The callback is asked only when there is none, and
        // only if it is set, since calling an empty std::function throws.
        std::optional<double> scale = input.Scales[quantity.Scale];
        if (!scale && input.SheetScale)
            scale = input.SheetScale(quantity.Scale, phiDeg);
        std::optional<double> vector;
        if (quantity.Scale == TScaleKind::Force) {
            // The force's magnitude: its name on the sheet is the code without "_mm".
            const TForceAnalysis forces(input.Dims, input.Given, input.Rpm, input.Unit);
            if (!forces.Refusal().empty())
                return refuse(forces.Refusal());
            const TForceResult r = forces.At(phi);
            if (!r.Assembled)
                return refuse(NotAssembled());
            // Dropping the last three characters turns "R34_mm" into "R34", a name ForceValue
            // knows. F_pc_mm is taken apart from the rest because ForceValue has no row for that
            // force.
            vector = code == "F_pc_mm" ? std::optional(r.Fpc)
                                       : ForceValue(r, code.substr(0, code.size() - 3));
        } else {
            const TMotionPlans plans = BuildMotionPlans(input.Dims, phi, input.Rpm, input.Unit);
            if (!plans.Assembled)
                return refuse(NotAssembled());
            vector = PlanVector(plans, code);
        }
        // Written as a negated comparison so that a NaN scale is refused along with zero and
        // negative ones, before the division.
        if (!scale || !(*scale > 0)) {
            const TScaleRow& row = ScaleRowOf(quantity.Scale);
            return refuse(FillText(Translate("StudentCheck", "для длины %1 нужен масштаб %2"),
                                   {Translate("StudentCheck", quantity.Caption), row.Symbol}));
        }
        // A magnitude of 1.2 at a scale of 0.02 per mm gives 60 mm. The vector is dereferenced
        // untested, so every sheet-length row must have a code that PlanVector or ForceValue
        // knows.
        return std::abs(*vector) / *scale;
    }
    if (code.starts_with("R") || code == "M_b") {
        const TForceAnalysis forces(input.Dims, input.Given, input.Rpm, input.Unit);
        if (!forces.Refusal().empty())
            return refuse(forces.Refusal());
        const TForceResult r = forces.At(phi);
        if (!r.Assembled)
            return refuse(NotAssembled());
        return ForceValue(r, code);
    }
    const TLinkKinematics k = LinkKinematicsAt(input.Dims, phi, input.Rpm, input.Unit);
    if (!k.Assembled)
        return refuse(NotAssembled());
    return KinematicValue(k, code);
}

TCheckVerdict CheckValue(const TCheckInput& input, const TCheckQuantity& quantity, double phiDeg,
                         double typed, double allowedPercent) {
    TCheckVerdict verdict;
    const std::optional<double> value = ProgramValue(input, quantity, phiDeg, &verdict.Reason);
    if (!value || !std::isfinite(*value) || !std::isfinite(typed)) {
        // Reason is still empty when the analysis gave a number that is not finite, or when the
        // typed value itself is not finite.
        if (verdict.Reason.empty())
            verdict.Reason = Translate("StudentCheck", "значение не определено");
        return verdict;
    }
    verdict.Program = std::abs(*value);
    double base = verdict.Program;
    if (quantity.AtPosition) {
        // The value's size over the turn, every degree, for the value that is zero here.
        double largest = 0;
        // The whole turn is computed even when the value here is not zero, because the threshold
        // for "zero" depends on the largest magnitude. Angles without a value are skipped.
        for (int deg = 0; deg < 360; ++deg) {
            const std::optional<double> at = ProgramValue(input, quantity, deg);
            if (at && std::isfinite(*at))
                largest = std::max(largest, std::abs(*at));
        }
        // With a largest magnitude of 3, anything up to 3e-9 counts as zero; a typed 0.03 is then
        // an error of about 1%.
        if (verdict.Program <= 1e-9 * largest) {
            base = largest;
            verdict.AgainstLargest = true;
        }
    }
    // A typed -2.1 against 2 with 5% allowed is within: the difference comes out a hair above 0.1
    // in binary, and the slack in the comparison below absorbs that.
    const double difference = std::abs(std::abs(typed) - verdict.Program);
    // The base is zero only if the value vanishes over the whole turn; then a typed zero is exact
    // and anything else is infinitely far off.
    verdict.ErrorPercent = base > 0 ? 100 * difference / base : (difference == 0 ? 0 : INFINITY);
    // A value typed at exactly the allowed error is within it, whatever the rounding of the
    // division: the comparison is made on the difference itself.
    const bool within = difference <= allowedPercent / 100 * base * (1 + 1e-12);
    verdict.Outcome = within ? TCheckOutcome::Within : TCheckOutcome::Beyond;
    return verdict;
}
