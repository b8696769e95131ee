// The motion of the linkage over a whole crank turn, in double precision: the slider's position,
// velocity and acceleration, the lever and rod angles, and the quick-return figures of the turn.
//
// The mechanism as the window draws it: the crank pin P = L1 (cos phi, sin phi) about O, phi the
// crank angle (Fi0 included); the lever from A = (a, b) toward P; the rod joint B = A + L2 (cos
// theta, sin theta); the guide through (0, d) along u = (cos Lambda, sin Lambda); the slider C on
// the guide at distance |L3| from B, ahead of the foot of the perpendicular from B for a positive
// L3 and behind it for a negative one (as the window's step places it). The slider's
// position s is its distance along u from (0, d). Where B lies farther than L3 from the guide, or
// P lies on A, the linkage cannot be assembled and there is no position.
#pragma once

#include "analysis/jet.h"
#include "core/errors.h"
#include "model/step.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The dimensions the analysis works on: the window's stored single values, widened to double.
using TLinkageDims = TDimensionValues<double>;

// The window's dimensions at start: a = 5, b = 1, d = -10, Lambda 55 degrees, Fi0 60 degrees,
// L1 = 2, L2 = 2, L3 = 9, L22 = 8, Scale = 30, each as the window stores it.
TLinkageDims DefaultLinkageDims();

// A field text the analysis cannot read: the message names the field by its caption and by
// its name (the table tool's option), and its text; CaptionMessage names the caption only, as
// the window's own windows say it.
class EAnalysisInput : public Exception {
public:
    EAnalysisInput(const std::string& message, std::string captionMessage)
        : Exception(message), captionMessage_(std::move(captionMessage)) {}
    const std::string& CaptionMessage() const { return captionMessage_; }

private:
    std::string captionMessage_;
};

// Reads the thirteen field texts (in the order of TRichagField) with the window's conversions.
// The integer fields must read as integers; the dimensions as reals stored to single, Lambda and
// Fi0 in degrees. The first bad field raises EAnalysisInput.
TLinkageDims ReadLinkageDims(const TRichagTexts& texts, char decimalSeparator);

// A point of the plane in model units.
struct TPoint2 {
    double x = 0;
    double y = 0;
};

// The linkage at one crank angle. Without Assembled the rod, the slider and its derivatives are
// NaN; without LeverDefined (P on A) the lever and B are NaN as well.
struct TPose {
    double Phi = 0; // radians
    bool LeverDefined = false;
    bool Assembled = false;
    TPoint2 P, B, C, F;
    double Theta = 0;  // lever direction, radians, continuous within (-pi, pi]
    double Eps = 0;    // rod direction from B to C, radians
    double Mu = 0;     // angle between rod and guide, radians, in [0, pi/2]
    double S = 0;      // slider position along the guide from (0, d)
    double Ds = 0;     // ds/dphi
    double D2s = 0;    // d2s/dphi2
    double DTheta = 0; // dtheta/dphi
    double Along = 0;  // position of the foot F along the guide from (0, d)
    double H = 0;      // signed distance of B from the guide, positive left of u
    double DH = 0;     // dh/dphi
};

TPose PoseAt(const TLinkageDims& dims, double phi);

// The same positions as jets of the crank angle, for the analyses that need every link's
// derivatives: the crank pin P, the lever direction theta, the rod joint B, B along the guide
// (Along) and across it (H, positive left of u), and the slider's position S along the guide.
// Without LeverDefined the lever's jets are meaningless; without Assembled, S is.
struct TPoseJets {
    bool LeverDefined = false;
    bool Assembled = false;
    TJet Px, Py, Theta, Bx, By, Along, H, S;
};
TPoseJets PoseJetsAt(const TLinkageDims& dims, double phi);

// One row of the table of a turn; velocity and acceleration for the given crank speed.
struct TMotionSample {
    double PhiDeg = 0;
    TPose Pose;
    double V = 0; // omega ds/dphi, units per second
    double A = 0; // omega^2 d2s/dphi2, units per second squared
};

// A crank-angle range, in degrees, from From up to To in the direction of rotation; To may be
// below From when the range passes 360.
struct TAngleRange {
    double From = 0;
    double To = 0;
};

// A local extreme of the slider's position over the turn: where it reverses, or where an
// assembled stretch ends.
struct TSlideExtreme {
    double PhiDeg = 0;
    double S = 0;
    bool Largest = false; // a local maximum, else a minimum
};

// The figures of one turn. Angles in degrees. Without a position anywhere (the linkage never
// assembles) HasMotion is false and the figures are NaN.
//
// The figures are found in closed form from the lever's direction theta, on which the slider
// depends alone: the slider stops where the rod lies in line with the lever, the lever stops where
// it touches the crank circle, the linkage comes apart where B stands |L3| from the guide; each
// such lever direction is then met at one or two crank angles. No extreme can fall between samples.
//
// The return stroke runs from the last arrival at the largest s to the next arrival at the
// smallest s, and the forward stroke (s growing) is the rest of the turn; this decides the pair
// when an extreme is reached more than once, and when the slider makes that descent more than
// once a turn the first that ends after phi = 0 counts. A stroke made in a jump (the pin passing
// through A) takes no angle and leaves no time ratio.
struct TTurnFigures {
    bool HasMotion = false;
    double SMin = 0, SMax = 0;
    double PhiSMin = 0, PhiSMax = 0; // the pair that makes the strokes (see above)
    double Stroke = 0;
    double ForwardAngle = 0; // crank angle from the smallest s to the largest, s increasing
    double ReturnAngle = 0;
    double TimeRatio = 0;  // the larger of the two over the smaller; NaN without whole strokes
    double LeverSwing = 0; // 360 when the lever turns round with the crank
    double MaxPressureAngle = 0;
    double PhiMaxPressure = 0;
    std::vector<TAngleRange> Unassemblable;
    // Every angle at which the smallest and the largest s are reached, in increasing order.
    std::vector<double> PhiSMinAll, PhiSMaxAll;
    // Every local extreme of s over the turn, in increasing crank angle.
    std::vector<TSlideExtreme> Extremes;
    bool ReversesMoreThanTwice = false; // a whole turn with more than one forward stroke
    bool SliderStill = false;           // the slider does not move (no crank or no lever)
    bool LeverJumps = false;            // the pin passes through A: the lever and the slider jump
};

struct TTurnAnalysis {
    std::vector<TMotionSample> Samples; // phi = 0, every, 2 every, ... below 360
    TTurnFigures Figures;
};

// The angular speed of the crank for n revolutions per minute.
double CrankOmega(double rpm);

// Samples one turn every `everyDeg` degrees (0 < everyDeg <= 360) and finds its figures.
TTurnAnalysis AnalyseTurn(const TLinkageDims& dims, double everyDeg, double rpm);

// The figures alone, found by solving for the extremes rather than read off samples.
TTurnFigures TurnFigures(const TLinkageDims& dims);

// "from-to" pairs joined by ";", in degrees, with up to 9 significant digits.
std::string FormatAngleRanges(const std::vector<TAngleRange>& ranges);
