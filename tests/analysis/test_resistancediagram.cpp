#include "analysis/resistancediagram.h"

#include "analysis/dynamics.h"
#include "analysis/forces.h"
#include "analysis/turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Overrun = 0.05;

TEST(ResistanceDiagram, LoadAlongTheStroke) {
    const TResistanceDiagram ramp = {{0, 0}, {0.5, 1}, {1, 0.2}};
    const TResistanceDiagram step = {{0, 1}, {0.3, 1}, {0.3, 0.5}, {1, 0.5}};
    const struct {
        TResistanceDiagram Diagram;
        double Share, Load;
    } cases[] = {
        {{}, 0, 1},
        {{}, 0.7, 1},
        {OverrunDiagram(Overrun), 0.01, 0},
        {OverrunDiagram(Overrun), 0.049, 0},
        {OverrunDiagram(Overrun), 0.05, 1}, // at the step, the load after it
        {OverrunDiagram(Overrun), 0.5, 1},
        {OverrunDiagram(Overrun), 0.96, 0},
        {OverrunDiagram(Overrun), 1, 0},
        {ramp, 0.25, 0.5},
        {ramp, 0.75, 0.6},
        {ramp, -1, 0}, // outside the stroke: its end
        {ramp, 2, 0.2},
        {step, 0.29, 1},
        {step, 0.3, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DiagramText(c.Diagram) + " at " + std::to_string(c.Share));
        EXPECT_NEAR(DiagramLoad(c.Diagram, c.Share), c.Load, 1e-15);
    }
    EXPECT_TRUE(OverrunDiagram(0).empty());
    EXPECT_EQ(DiagramBreaks(OverrunDiagram(Overrun)), (std::vector<double>{0.05, 0.95}));
}

TEST(ResistanceDiagram, TextsAndFaults) {
    const TResistanceDiagram step = {{0, 1}, {0.3, 1}, {0.3, 0.5}, {1, 0.5}};
    EXPECT_EQ(DiagramText(step), "0:1,0.3:1,0.3:0.5,1:0.5");
    EXPECT_EQ(ParseDiagramText(DiagramText(step)), step);
    EXPECT_EQ(ParseDiagramText(""), TResistanceDiagram{});
    for (const char* bad : {"0:1,", "0;1", "0:1:2", "x:1", "0:1,,1:1", ":1"})
        EXPECT_FALSE(ParseDiagramText(bad)) << bad;

    EXPECT_EQ(DiagramFault({}), "");
    EXPECT_EQ(DiagramFault(step), "");
    EXPECT_EQ(DiagramFault(OverrunDiagram(0.2)), "");
    const TResistanceDiagram faulty[] = {
        {{0, 1}},                                       // one point
        {{0.1, 1}, {1, 1}},                             // not from 0
        {{0, 1}, {0.9, 1}},                             // not to 1
        {{0, 1}, {0.6, 1}, {0.4, 1}, {1, 1}},           // backwards
        {{0, 1}, {0.5, 1}, {0.5, 0}, {0.5, 1}, {1, 1}}, // three at one share
        {{0, 1}, {1, 1.5}},                             // above F
        {{0, -0.1}, {1, 1}},                            // below 0
        {{0, NAN}, {1, 1}},
    };
    for (const TResistanceDiagram& d : faulty)
        EXPECT_NE(DiagramFault(d), "") << DiagramText(d);
}

// The share of the working stroke covered at phi, from the turn's own figures: the slow stroke
// works, s/H from its start.
struct TStroke {
    TLinkageDims Dims = DefaultLinkageDims();
    TTurnFigures Figures = TurnFigures(Dims);
    int Sense = Figures.ReturnAngle > Figures.ForwardAngle ? -1 : 1;
    double Share(double phi) const {
        const double s = PoseAt(Dims, phi).S;
        return Sense > 0 ? (s - Figures.SMin) / Figures.Stroke
                         : (Figures.SMax - s) / Figures.Stroke;
    }
    bool Working(double phi) const { return Sense * PoseAt(Dims, phi).Ds > 0; }
};

// The overrun by hand: F acts only while 0.05 H < s - s_start < 0.95 H.
double HandLoad(double share) {
    return share > Overrun && share < 1 - Overrun ? 1.0 : 0.0;
}

// The frame's part of the balancing moment the resistance asks for is, by virtual work,
// F |ds/dphi| where it acts: the balancing moment with the diagram less the one without any
// resistance is that, at every angle, inside the overrun's ends and beyond them.
TEST(ResistanceDiagram, BalancingMomentWithOverrunsByVirtualWork) {
    const TStroke stroke;
    TForceParams params = DefaultForceParams(stroke.Dims, TLengthUnit::Metre);
    params.Resistance = 5000;
    params.Diagram = OverrunDiagram(Overrun);
    TForceParams none = params;
    none.Resistance = 0;
    const TForceAnalysis loaded(stroke.Dims, params, 60, TLengthUnit::Metre);
    const TForceAnalysis free(stroke.Dims, none, 60, TLengthUnit::Metre);
    int inside = 0, overrun = 0;
    for (int deg = 0; deg < 360; deg += 2) {
        const double phi = Pi * deg / 180;
        const double share = stroke.Share(phi);
        if (std::fabs(share - Overrun) < 1e-3 || std::fabs(share - (1 - Overrun)) < 1e-3)
            continue;
        const double load = stroke.Working(phi) ? HandLoad(share) : 0.0;
        (load > 0 ? inside : overrun) += stroke.Working(phi) ? 1 : 0;
        const double hand = params.Resistance * load * std::fabs(PoseAt(stroke.Dims, phi).Ds);
        SCOPED_TRACE("phi " + std::to_string(deg));
        const TForceResult with = loaded.At(phi);
        EXPECT_NEAR(with.Mb - free.At(phi).Mb, hand, 1e-7 * params.Resistance);
        EXPECT_NEAR(with.Fpc, params.Resistance * load, 1e-9);
    }
    EXPECT_GT(inside, 40); // the hand case reaches both kinds of the working stroke's points
    EXPECT_GT(overrun, 1);
}

// Over a turn the links' inertia does no net work and without gravity the drive gives back only
// what the resistance took: 2 pi M_d = F H times the diagram's area, the area by the trapezoids of
// its points.
TEST(ResistanceDiagram, WorkOfTheTurnIsTheDiagramsArea) {
    const TStroke stroke;
    const TResistanceDiagram diagrams[] = {
        {},
        OverrunDiagram(Overrun),
        {{0, 0}, {0.5, 1}, {1, 0.2}},
        {{0, 1}, {0.3, 1}, {0.3, 0.5}, {1, 0.5}},
    };
    for (const TResistanceDiagram& diagram : diagrams) {
        SCOPED_TRACE(DiagramText(diagram));
        TForceParams params = DefaultForceParams(stroke.Dims, TLengthUnit::Metre);
        params.Gravity = false;
        params.Resistance = 8000;
        params.Diagram = diagram;
        double area = diagram.empty() ? 1 : 0;
        for (std::size_t i = 1; i < diagram.size(); ++i)
            area += (diagram[i].Stroke - diagram[i - 1].Stroke) *
                    (diagram[i].Load + diagram[i - 1].Load) / 2;
        const TDynamicsSummary s =
            DynamicsSummary(stroke.Dims, params, 60, TLengthUnit::Metre, 0.05);
        EXPECT_NEAR(2 * Pi * s.Md, params.Resistance * stroke.Figures.Stroke * area,
                    1e-9 * params.Resistance * stroke.Figures.Stroke);
    }
}

// The flywheel for the overrun, the links weightless and the crank's own J0 alone turning: J_r
// stays J0, and the energy at phi is M_d phi less what the resistance has taken, F H (A(x) - A(x0))
// over the working stroke's covered share x, A(x) = the area of the diagram up to x (here
// clamp(x - 0.05, 0, 0.9)). Its span over the turn makes the flywheel: J_fw + J0 = span /
// (delta omega1^2).
TEST(ResistanceDiagram, FlywheelWithOverrunsFromTheDiagramsArea) {
    const TStroke stroke;
    TForceParams params;
    params.J1 = 2;
    params.Resistance = 3000;
    params.Gravity = false;
    params.Diagram = OverrunDiagram(Overrun);
    const double rpm = 60, delta = 0.04, omega = 2 * Pi * rpm / 60;
    const TDynamicsSummary s = DynamicsSummary(stroke.Dims, params, rpm, TLengthUnit::Metre, delta);
    const auto area = [](double x) { return std::clamp(x - Overrun, 0.0, 1 - 2 * Overrun); };
    const double h = stroke.Figures.Stroke;
    const double md = params.Resistance * h * area(1) / (2 * Pi);
    EXPECT_NEAR(s.Md, md, 1e-9 * md);
    // The energy on a fine grid, and exactly where the load steps on or off: there it has a
    // corner, which may be its extreme.
    constexpr int grid = 200000;
    double taken = 0, low = 0, high = 0;
    double before = stroke.Share(0);
    for (int i = 1; i <= grid; ++i) {
        const double last = 2 * Pi * (i - 1) / grid;
        const double phi = 2 * Pi * i / grid;
        const double now = stroke.Share(phi);
        if (stroke.Working(phi - Pi / grid)) {
            for (const double edge : {Overrun, 1 - Overrun})
                if ((before - edge) * (now - edge) < 0) {
                    const double at = last + (phi - last) * (edge - before) / (now - before);
                    const double energy =
                        md * at - taken - params.Resistance * h * (area(edge) - area(before));
                    low = std::min(low, energy);
                    high = std::max(high, energy);
                }
            taken += params.Resistance * h * (area(now) - area(before));
        }
        before = now;
        const double energy = md * phi - taken;
        low = std::min(low, energy);
        high = std::max(high, energy);
    }
    EXPECT_NEAR(taken, 2 * Pi * md, 1e-6 * md);
    EXPECT_NEAR(s.DTMax - s.DTMin, high - low, 1e-6 * (high - low));
    const double flywheel = (high - low) / (delta * omega * omega) - params.J1;
    EXPECT_NEAR(s.Jfw, flywheel, 1e-6 * flywheel);
    EXPECT_NEAR((s.OmegaMax - s.OmegaMin) / omega, delta, 1e-9);
}

} // namespace
