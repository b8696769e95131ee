#include "model/step.h"

#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/translate.h"

const std::string RichagInputErrorMessage = MarkText(
    "Step", " Вы не правильно ввели количество точек, количество периодов или скорость точек. "
            "Они должны быть целые и больше нуля");

namespace {

std::int32_t IntField(const IRichagHost& host, TRichagField field) {
    return StrToInt(host.FieldText(field));
}

// A real or degrees field, by its kind in the table of fields.
Single RealField(const IRichagHost& host, TRichagField field) {
    return ReadRealField(field, host.FieldText(field), host.DecimalSeparator());
}

// Fi / (K x 360), the phase as a share of the strip's K periods. K x 360 wraps in 32 bits;
// a non-zero phase over K = 0 fails, a zero one gives NaN.
Extended PhaseShare(const TRichagState& state, const IRichagHost& host) {
    const std::int32_t k = IntField(host, TRichagField::KolvoPeriodov);
    return CheckedDivide(state.Fi, WrapMul(k, 360));
}

std::string StatusLine(const TRichagModel& model, const TRichagScene& scene, char sep) {
    std::string line = "Fi= " + FloatToStrF(model.State.Fi, sep);
    line += " psi0=" + FloatToStrF(model.State.Psi0, sep);
    line += " eps" + FloatToStrF(CheckedDivide(scene.eps, model.Params.Scale), sep);
    line += " Bx=" + FloatToStrF(scene.Bx, sep);
    line += " By=" + FloatToStrF(scene.By, sep);
    return line;
}

// Advances, wraps, solves, writes the status line and the strip, draws and shows.
// A failure anywhere ends it; what was done before stays.
void SolveAndShow(TRichagModel& model, IRichagHost& host) {
    TRichagState& state = model.State;
    const TRichagParams& params = model.Params;

    state.Fi = StoreSingle(state.Fi + params.Step);
    state.Fi = StoreSingle(state.Fi + params.Fi0);

    // The wrap bound is K x 360 in the strip's units, compared with the strip's current Max;
    // an unordered comparison (a NaN phase) wraps as well.
    const Extended max = host.StripMax();
    if (!(max >= PhaseShare(state, host) * max))
        state.Fi = 0.0f;

    const TRichagScene scene =
        SolveRichag(params, state, host.PictureWidth(), host.PictureHeight(), host);
    host.SceneSolved(scene);

    host.SetStatus(StatusLine(model, scene, host.DecimalSeparator()));
    host.SetStripPosition(TruncToInt32(PhaseShare(state, host) * host.StripMax()));
    host.RenderScene(scene);
    host.PresentPicture();
}

} // namespace

void ReadRichagParams(TRichagModel& model, IRichagHost& host) {
    using F = TRichagField;
    TRichagParams& p = model.Params;

    const std::int32_t k = IntField(host, F::KolvoPeriodov);
    std::int32_t n = IntField(host, F::NPeriod);
    host.SetStripMax(WrapMul(k, n));
    host.SetStripFrequency(IntField(host, F::Speed));
    const std::int32_t s = IntField(host, F::Speed);
    n = IntField(host, F::NPeriod);
    p.Step = StoreSingle(CheckedDivide(s, n));
    for (const TDimensionInfo& row : Dimensions)
        p[row.Dimension] = RealField(host, row.Field);
}

void RichagStep(TRichagModel& model, IRichagHost& host) {
    TRichagState& state = model.State;
    // A tick or click that comes while a step waits in one of its boxes starts nothing.
    if (!state.Ready)
        return;
    state.Ready = false;

    bool readFailed = false;
    try {
        ReadRichagParams(model, host);
    } catch (...) {
        readFailed = true;
    }
    if (readFailed) {
        try {
            host.ShowMessage(Translate("Step", RichagInputErrorMessage.c_str()));
        } catch (...) {
        }
    }

    try {
        SolveAndShow(model, host);
    } catch (...) {
    }

    state.Ready = true;
    try {
        state.Fi = StoreSingle(state.Fi - model.Params.Fi0);
    } catch (const EOverflow&) {
        // The phase keeps its value rather than leaving the step with a failure.
    }
}

void RichagStripChange(TRichagModel& model, IRichagHost& host) {
    TRichagState& state = model.State;
    if (!state.Ready)
        return;
    const std::int32_t k = IntField(host, TRichagField::KolvoPeriodov);
    const std::int32_t turns = WrapMul(WrapMul(k, host.StripPosition()), 360);
    state.Fi = StoreSingle(CheckedDivide(turns, host.StripMax()));
    state.Fi = StoreSingle(state.Fi - model.Params.Step);
    RichagStep(model, host);
}
