#include "analysis/forces.h"

#include "core/translate.h"

#include <cmath>

namespace {

// The moment about the pole of the Zhukovsky lever of a force applied at the image of its point:
// the plan of velocities turned through 90 degrees counterclockwise.
double LeverMoment(const TPointMotion& point, TVec2 force) {
    return Cross(Turned(point.Vel), force);
}

// A moment on a link as a couple at two of its points x and y (force f at x, -f at y), and the
// couple's moment on the lever.
double LeverMomentOfCouple(const TPointMotion& x, const TPointMotion& y, double moment) {
    const TVec2 arm = x.Pos - y.Pos;
    const TVec2 f = (moment / Dot(arm, arm)) * Turned(arm);
    return LeverMoment(x, f) + LeverMoment(y, -f);
}

} // namespace

int WorkingStrokeSense(TWorkingStroke working, const TTurnFigures& figures) {
    switch (working) {
    case TWorkingStroke::Increasing:
        return 1;
    case TWorkingStroke::Decreasing:
        return -1;
    case TWorkingStroke::Slow:
        break;
    }
    return figures.ReturnAngle > figures.ForwardAngle ? -1 : 1;
}

double WorkingStrokeAngle(TWorkingStroke working, const TTurnFigures& figures) {
    return WorkingStrokeSense(working, figures) > 0 ? figures.ForwardAngle : figures.ReturnAngle;
}

double IdleStrokeAngle(TWorkingStroke working, const TTurnFigures& figures) {
    return WorkingStrokeSense(working, figures) > 0 ? figures.ReturnAngle : figures.ForwardAngle;
}

TForceParams DefaultForceParams(const TLinkageDims& dims, TLengthUnit unit) {
    const double k = MetresPerUnit(unit);
    const double crank = std::fabs(dims.L1) * k;
    const double lever = std::fabs(dims.L22) * k;
    const double rod = std::fabs(dims.L3) * k;
    TForceParams params;
    params.Mass[0] = DefaultMassPerMetre * crank;
    params.Mass[1] = params.Mass[0] / 2;
    params.Mass[2] = DefaultMassPerMetre * lever;
    params.Mass[3] = DefaultMassPerMetre * rod;
    params.Mass[4] = params.Mass[3];
    params.J1 = params.Mass[0] * crank * crank / 12;
    params.J3 = params.Mass[2] * lever * lever / 12;
    params.J4 = params.Mass[3] * rod * rod / 12;
    params.Resistance = 10 * GravityAcceleration * params.Mass[4];
    return params;
}

TForceAnalysis::TForceAnalysis(const TLinkageDims& dims, const TForceParams& params, double rpm,
                               TLengthUnit unit)
    : LinkageDims(dims), Given(params), Rpm(rpm),
      Unit(unit), GuideDir{std::cos(dims.Lambda), std::sin(dims.Lambda)} {
    const TTurnFigures figures = TurnFigures(dims);
    SMin = figures.SMin;
    SMax = figures.SMax;
    if (figures.LeverJumps)
        RefusalText = Translate(
            "Forces", "Палец кривошипа проходит через ось кулисы A: кулиса поворачивается на 180° "
                      "скачком, её угловая скорость и ускорение, а с ними и силы там бесконечны; "
                      "силовой расчёт и расчёт маховика для такого механизма не выполняются");
    Sense = WorkingStrokeSense(params.Working, figures);
}

double TForceAnalysis::Omega1() const {
    return CrankOmega(Rpm);
}

TLinkKinematics TForceAnalysis::Kinematics(double phi) const {
    return LinkKinematicsAt(LinkageDims, phi, Rpm, Unit);
}

TVec2 TForceAnalysis::ResistanceOn(const TLinkKinematics& kin) const {
    if (!(Sense * kin.VC > 0))
        return {};
    if (Given.Diagram.empty())
        return (-Sense * Given.Resistance) * GuideDir;
    const double load = DiagramLoad(Given.Diagram, StrokeShare(kin.Phi));
    return (-Sense * Given.Resistance * load) * GuideDir;
}

double TForceAnalysis::StrokeShare(double phi) const {
    const double stroke = SMax - SMin;
    if (!(stroke > 0))
        return 0;
    const double s = PoseAt(LinkageDims, phi).S;
    return Sense > 0 ? (s - SMin) / stroke : (SMax - s) / stroke;
}

double TForceAnalysis::PositionAtShare(double share) const {
    return Sense > 0 ? SMin + share * (SMax - SMin) : SMax - share * (SMax - SMin);
}

TForceDetail TForceAnalysis::Detail(double phi) const {
    TForceDetail f;
    f.Kin = Kinematics(phi);
    const TLinkKinematics& kin = f.Kin;
    if (!RefusalText.empty())
        f.Kin.Assembled = false;
    if (!kin.Assembled)
        return f;

    const TVec2 g{0, Given.Gravity ? -GravityAcceleration : 0.0};
    const std::array<const TPointMotion*, 5> centres = {&kin.S1, &kin.P, &kin.S3, &kin.S4, &kin.C};
    for (std::size_t i = 0; i < 5; ++i) {
        f.Gravity[i] = Given.Mass[i] * g;
        f.Inertia[i] = -Given.Mass[i] * centres[i]->Acc;
        f.At[i] = centres[i]->Pos;
    }
    f.InertiaMoment1 = -Given.J1 * kin.Crank.Eps;
    f.InertiaMoment3 = -Given.J3 * kin.Lever.Eps;
    f.InertiaMoment4 = -Given.J4 * kin.Rod.Eps;
    f.Resistance = ResistanceOn(kin);
    std::array<TVec2, 5> given;
    for (std::size_t i = 0; i < 5; ++i)
        given[i] = f.Gravity[i] + f.Inertia[i];
    given[4] = given[4] + f.Resistance;

    const TVec2 o = kin.O.Pos, a = kin.A.Pos, p = kin.P.Pos, b = kin.B.Pos, c = kin.C.Pos;

    // Group 4-5 (rod and slider). The rod's moments about C give R34's part across the rod; the
    // group's forces then give R34's part along the rod and the guide's reaction.
    const TVec2 along = Direction(c - b);
    const TVec2 across = Turned(along);
    const double rodLength = Length(c - b);
    const double rodMoment = Cross(f.At[3] - c, given[3]) + f.InertiaMoment4;
    const double r34Across = rodMoment / rodLength;
    const TVec2 normal = Turned(GuideDir);
    const TVec2 rest = -(r34Across * across + given[3] + given[4]);
    const double det = Cross(along, normal); // cos of the angle between rod and guide
    const double r34Along = Cross(rest, normal) / det;
    const double n05 = Cross(along, rest) / det;
    f.R34 = r34Across * across + r34Along * along;
    f.R05 = n05 * normal;
    f.R45 = -(f.R05 + given[4]);

    // Group 2-3 (block and lever). The block bears only forces through P and has no inertia
    // moment, so the slot presses it through P, across the slot. The lever's moments about A give
    // that reaction, its forces R03; the block's forces R12.
    const TVec2 slot = Direction(p - a);
    const double leverMoment =
        Cross(b - a, -f.R34) + Cross(f.At[2] - a, given[2]) + f.InertiaMoment3;
    f.R23 = (-leverMoment / Length(p - a)) * Turned(slot);
    f.R03 = -(f.R23 - f.R34 + given[2]);
    f.R12 = f.R23 - given[1];

    // The crank: its moments about O give the balancing moment, its forces R01.
    f.Mb = -(Cross(p - o, -f.R12) + Cross(f.At[0] - o, given[0]) + f.InertiaMoment1);
    f.R01 = f.R12 - given[0];

    // The Zhukovsky lever: every given and inertia force at the image of its point, each inertia
    // moment as a couple; the balancing moment, as a couple on the crank, balances the lever.
    double lever = 0;
    for (std::size_t i = 0; i < 5; ++i)
        lever += LeverMoment(*centres[i], f.Gravity[i] + f.Inertia[i]);
    lever += LeverMoment(kin.C, f.Resistance);
    if (f.InertiaMoment1 != 0)
        lever += LeverMomentOfCouple(kin.P, kin.O, f.InertiaMoment1);
    lever += LeverMomentOfCouple(kin.P3, kin.A, f.InertiaMoment3);
    lever += LeverMomentOfCouple(kin.C, kin.B, f.InertiaMoment4);
    // A couple of moment M on the crank has the lever moment -M omega1.
    f.MbZhukovsky = lever / kin.Omega1;
    return f;
}

TForceResult TForceAnalysis::At(double phi) const {
    const TForceDetail f = Detail(phi);
    TForceResult result;
    result.Assembled = f.Kin.Assembled;
    if (!result.Assembled)
        return result;
    result.Fpc = Length(f.Resistance);
    result.R01 = Length(f.R01);
    result.R12 = Length(f.R12);
    result.R23 = Length(f.R23);
    result.R03 = Length(f.R03);
    result.R34 = Length(f.R34);
    result.R45 = Length(f.R45);
    result.R05 = Length(f.R05);
    result.Mb = f.Mb;
    result.MbZhukovsky = f.MbZhukovsky;
    return result;
}
