// The step through a headless host: status lines, the strip, the reading failures, the guard
// against nested steps.
#include "core/errors.h"
#include "core/fpu.h"
#include "model/headlesshost.h"
#include "model/step.h"
#include "workedexample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using F = TRichagField;

// Records the phase at which each drawing was made, and can act inside its message box.
class TestHost : public THeadlessHost {
public:
    std::vector<float> SolvedFi;
    std::function<void()> WhileMessageOpen;

    void RenderScene(const TRichagScene& scene) override {
        THeadlessHost::RenderScene(scene);
        SolvedFi.push_back(Model.State.Fi);
    }
    void ShowMessage(const std::string& text) override {
        THeadlessHost::ShowMessage(text);
        if (WhileMessageOpen)
            WhileMessageOpen();
    }
};

class StepTest : public ::testing::Test {
protected:
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Host.Step();
    }

    TestHost Host;
    const std::vector<std::string>& Reports = Host.DomainReports;
};

TEST_F(StepTest, DefaultsGiveTheFirstThreeStatusLines) {
    for (int i = 0; i < 3; ++i) {
        Host.Step();
        EXPECT_EQ(Host.Status, WorkedStatus[i]);
        EXPECT_EQ(Host.Model.State.Fi, WorkedPhaseAfter[i]);
        EXPECT_TRUE(Host.Model.State.Ready);
    }
    EXPECT_EQ(Host.Strip.Max(), 180);
    EXPECT_EQ(Host.Strip.Frequency(), 24);
    EXPECT_EQ(Host.Model.Params.Step, 0.400000006f);
    EXPECT_EQ(Host.Presentations, 3);
    EXPECT_TRUE(Host.Messages.empty());
    EXPECT_TRUE(Reports.empty());
}

TEST_F(StepTest, CommaSeparatorReadsAndWritesCommas) {
    Host.Separator = ',';
    Host.Step();
    EXPECT_EQ(Host.Status, "Fi= 1,447 psi0=2,99 eps0,01644 Bx=3,042 By=1,406");
}

TEST_F(StepTest, StripFollowsThePhaseAndWrapsAtTheEnd) {
    Steps(12);
    EXPECT_EQ(Host.Strip.Position(), 0);
    Host.Step();
    EXPECT_EQ(Host.Strip.Position(), 1);
    EXPECT_EQ(Host.SolvedFi.back(), 6.2472f) << Host.SolvedFi.back();
    Steps(2697 - 13);
    EXPECT_EQ(Host.Strip.Position(), 179);
    Host.Step(); // 2698
    EXPECT_EQ(Host.Status.rfind("Fi= 0 psi0=", 0), 0u) << Host.Status;
    EXPECT_EQ(Host.Strip.Position(), 0);
    Host.Step(); // 2699
    EXPECT_EQ(Host.SolvedFi.back(), 0.399999976f);
    EXPECT_EQ(Host.Status.rfind("Fi= 0.4 psi0=", 0), 0u) << Host.Status;
}

TEST_F(StepTest, MovingTheStripSolvesAtItsPhase) {
    Host.Step();
    Host.UserMovesStrip(90);
    EXPECT_EQ(Host.SolvedFi.back(), 541.04718f);
    EXPECT_EQ(Host.Strip.Position(), 90);

    Host.UserMovesStrip(179);
    EXPECT_EQ(Host.SolvedFi.back(), 1075.0472f);
    EXPECT_EQ(Host.Strip.Position(), 179);

    Host.UserMovesStrip(180); // past the wrap bound: phase 0, strip back at 0
    EXPECT_EQ(Host.SolvedFi.back(), 0.0f);
    EXPECT_EQ(Host.Strip.Position(), 0);
    EXPECT_EQ(Host.SolvedFi.size(), 4u); // the step's own strip settings started no step
}

TEST_F(StepTest, MovingTheStripBeforeAnyStep) {
    Host.UserMovesStrip(2);
    EXPECT_EQ(Host.Strip.Max(), 180);
    EXPECT_EQ(Host.Strip.Position(), 72);
    // The handler set 432 with no step read yet; the step then adds the step it reads.
    EXPECT_EQ(
        Host.SolvedFi.back(),
        StoreSingle(StoreSingle(432 + Extended(Host.Model.Params.Step)) + Host.Model.Params.Fi0));

    TestHost fresh;
    fresh.UserMovesStrip(5);
    EXPECT_EQ(fresh.SolvedFi.back(), 0.0f);
    EXPECT_EQ(fresh.Strip.Position(), 0);
}

TEST_F(StepTest, StripChangeWithBadPeriodCountFailsBeforeAnything) {
    Host.Step();
    const float fi = Host.Model.State.Fi;
    Host.Field(F::KolvoPeriodov) = "x";
    Host.Strip.SetPosition(40);
    EXPECT_THROW(RichagStripChange(Host.Model, Host), EConvertError);
    EXPECT_EQ(Host.Model.State.Fi, fi);
    EXPECT_EQ(Host.SolvedFi.size(), 1u);
}

TEST_F(StepTest, ReadingStopsAtTheFirstBadFieldKeepingWhatCameBefore) {
    Host.Step();
    Host.Field(F::Ca) = "7";
    Host.Field(F::CL1) = "x";
    Host.Field(F::CL2) = "5";
    Host.Step();
    EXPECT_EQ(Host.Messages, std::vector<std::string>{RichagInputErrorMessage});
    EXPECT_EQ(Host.Model.Params.a, 7.0f);
    EXPECT_EQ(Host.Model.Params.L1, 2.0f);
    EXPECT_EQ(Host.Model.Params.L2, 2.0f);
    EXPECT_EQ(Host.Presentations, 2); // the step went on with the values held
}

// What each kind of bad input does over a few steps taken after one good step.
struct FailureCase {
    const char* name;
    std::vector<std::pair<F, const char*>> fields;
    bool message;          // the input-error message on every step
    bool drawn;            // the steps solve, draw and write the status line
    std::int32_t stripMax; // after the steps
    float fiAfterThree;    // the stored phase after the three steps (1.60000014 is four steps)
};

class StepFailureTest : public StepTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StepFailureTest, StepsGoOnAsTheyShould) {
    const FailureCase& c = GetParam();
    Host.Step(); // Fi 0.399999976, Step 0.400000006
    const std::string statusBefore = Host.Status;
    for (const auto& [field, text] : c.fields)
        Host.Field(field) = text;
    Steps(3);
    EXPECT_EQ(Host.Messages.size(), c.message ? 3u : 0u);
    EXPECT_EQ(Host.Presentations, c.drawn ? 4 : 1);
    if (!c.drawn) {
        EXPECT_EQ(Host.Status, statusBefore);
    }
    EXPECT_EQ(Host.Strip.Max(), c.stripMax);
    EXPECT_EQ(Host.Model.State.Fi, c.fiAfterThree) << Host.Model.State.Fi;
}

const float Fi0 = 1.04719758f;

INSTANTIATE_TEST_SUITE_P(
    Table, StepFailureTest,
    ::testing::Values(
        FailureCase{"BadCa", {{F::Ca, "5a"}}, true, true, 180, 1.60000014f},
        FailureCase{"NPeriodZero", {{F::NPeriod, "0"}}, true, true, 0, 1.60000014f},
        // 0/0 gives a NaN step; each step's phase wraps to 0 and the closing leaves -Fi0.
        FailureCase{
            "NPeriodAndSpeedZero", {{F::NPeriod, "0"}, {F::Speed, "0"}}, false, true, 0, -Fi0},
        FailureCase{"SpeedZero", {{F::Speed, "0"}}, false, true, 180, 0.399999976f},
        FailureCase{"PeriodsZero", {{F::KolvoPeriodov, "0"}}, false, false, 0, 1.60000014f},
        FailureCase{
            "PeriodsNotInteger", {{F::KolvoPeriodov, "3.0"}}, true, false, 180, 1.60000014f},
        FailureCase{"ScaleZero", {{F::Mashtab, "0"}}, false, false, 180, 1.60000014f},
        // The strip refuses a negative maximum; a negative step runs the phase backwards.
        FailureCase{"Negative", {{F::Speed, "-24"}}, false, true, 180, -0.799999952f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepTest, BadSpeedComesAfterTheStripMaximum) {
    Host.Step(); // Max 180, Frequency 24, Step 0.400000006
    Host.Field(F::KolvoPeriodov) = "2";
    Host.Field(F::NPeriod) = "50";
    Host.Field(F::Speed) = "5x";
    Host.Field(F::Ca) = "7";
    Host.Step();
    EXPECT_EQ(Host.Messages, std::vector<std::string>{RichagInputErrorMessage});
    EXPECT_EQ(Host.Strip.Max(), 100);
    EXPECT_EQ(Host.Strip.Frequency(), 24);
    EXPECT_EQ(Host.Model.Params.Step, 0.400000006f);
    EXPECT_EQ(Host.Model.Params.a, 5.0f);
}

// A degree text whose radians overflow on the way fails its field like a too large value.
class DegreeOverflowTest : public StepTest, public ::testing::WithParamInterface<F> {};

TEST_P(DegreeOverflowTest, FieldAndLaterFieldsKeepTheirValues) {
    Host.Step();
    const TRichagParams before = Host.Model.Params;
    Host.Field(GetParam()) = GetParam() == F::Clambda ? "4e4931" : "-4e4931";
    Host.Field(F::CL1) = "3"; // a later field
    Host.Step();
    EXPECT_EQ(Host.Messages, std::vector<std::string>{RichagInputErrorMessage});
    EXPECT_EQ(Host.Model.Params.Lambda, before.Lambda);
    EXPECT_EQ(Host.Model.Params.Fi0, before.Fi0);
    EXPECT_EQ(Host.Model.Params.L1, before.L1);
    EXPECT_EQ(Host.Status, "Fi= 1.847 psi0=2.99 eps0.01657 Bx=3.027 By=1.329");
}

INSTANTIATE_TEST_SUITE_P(Fields, DegreeOverflowTest, ::testing::Values(F::Clambda, F::CFi0),
                         [](const auto& info) {
                             return std::string(RichagFields[static_cast<int>(info.param)].Name);
                         });

TEST_F(StepTest, SliderFromExtendedDifferencesOfStoredValues) {
    // Here C0 - B0 rounded to single would put the slider one pixel higher, at y 125.
    const std::pair<F, const char*> fields[] = {
        {F::Ca, "-2.78"},        {F::Cb, "-0.12"},   {F::Cd, "6.7"},   {F::Clambda, "180"},
        {F::CFi0, "30"},         {F::CL1, "1.08"},   {F::CL2, "0.87"}, {F::CL3, "12.78"},
        {F::CL22, "6.2"},        {F::Mashtab, "30"}, {F::Speed, "5"},  {F::NPeriod, "100"},
        {F::KolvoPeriodov, "3"},
    };
    for (const auto& [field, text] : fields)
        Host.Field(field) = text;
    Steps(21);
    ASSERT_TRUE(Host.LastScene);
    EXPECT_EQ(Host.LastScene->C, (TScreenPoint{-257, 126}));
    EXPECT_EQ(Host.LastScene->eps, 2.61030626f);
}

// Guides at a slope: the third step's scene and status line as the step made them before the
// level guide got its own foot, so the level case changes nothing else. The tiny and the
// full-turn angles leave a tangent that is small but not zero; the smallest overflows the
// intercept and ends the step's solving as it always did.
struct TGuideCase {
    const char* Name;
    std::vector<std::pair<F, const char*>> Fields;
    const char* Status; // nullptr: nothing solved, the line as it stood
    TScreenPoint C;
    float Mu, Eps;
};

class SlopedGuideTest : public StepTest, public ::testing::WithParamInterface<TGuideCase> {};

TEST_P(SlopedGuideTest, ThirdStepAsBefore) {
    const TGuideCase& c = GetParam();
    for (const auto& [field, text] : c.Fields)
        Host.Field(field) = text;
    Steps(3);
    EXPECT_TRUE(Host.Messages.empty());
    if (c.Status == nullptr) {
        EXPECT_EQ(Host.Status, "Alpha=");
        EXPECT_FALSE(Host.LastScene);
        return;
    }
    EXPECT_EQ(Host.Status, c.Status);
    ASSERT_TRUE(Host.LastScene);
    const TRichagScene& scene = *Host.LastScene;
    EXPECT_EQ(scene.B, (TScreenPoint{222, 291}));
    EXPECT_EQ(scene.Bx, 3.00796556f);
    EXPECT_EQ(scene.By, 1.1783216f);
    EXPECT_EQ(scene.C, c.C);
    EXPECT_EQ(scene.mu, c.Mu);
    EXPECT_EQ(scene.eps, c.Eps);
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, SlopedGuideTest,
    ::testing::Values(
        TGuideCase{"Default",
                   {},
                   "Fi= 2.247 psi0=2.99 eps0.01686 Bx=3.008 By=1.178",
                   {458, 160},
                   0.454070032f,
                   0.505861044f},
        TGuideCase{"Thirty",
                   {{F::Clambda, "30"}},
                   "Fi= 2.247 psi0=2.99 eps-0.02054 Bx=3.008 By=1.178",
                   {442, 447},
                   1.13974082f,
                   -0.616142035f},
        TGuideCase{"Down40",
                   {{F::Clambda, "-40"}, {F::Cd, "4"}, {F::CL3, "7"}},
                   "Fi= 2.247 psi0=2.99 eps-0.02218 Bx=3.008 By=1.178",
                   {387, 421},
                   0.0325840861f,
                   -0.665547609f},
        TGuideCase{"Half",
                   {{F::Clambda, "180"}, {F::CL3, "14"}},
                   "Fi= 2.247 psi0=2.99 eps0.1355 Bx=3.008 By=1.178",
                   {-30, 627},
                   0.924718916f,
                   4.06631184f},
        TGuideCase{"Full",
                   {{F::Clambda, "360"}, {F::CL3, "14"}},
                   "Fi= 2.247 psi0=2.99 eps0.1786 Bx=3.008 By=1.178",
                   {475, 626},
                   0.924718797f,
                   5.35846663f},
        TGuideCase{"Thousandth",
                   {{F::Clambda, "1e-3"}, {F::CL3, "14"}},
                   "Fi= 2.247 psi0=2.99 eps-0.03082 Bx=3.008 By=1.178",
                   {475, 626},
                   0.924712658f,
                   -0.924695194f},
        TGuideCase{"MinusOne",
                   {{F::Clambda, "-1"}, {F::CL3, "14"}},
                   "Fi= 2.247 psi0=2.99 eps-0.03161 Bx=3.008 By=1.178",
                   {467, 632},
                   0.930769384f,
                   -0.948222697f},
        TGuideCase{"Tiny",
                   {{F::Clambda, "1e-30"}, {F::CL3, "14"}},
                   "Fi= 2.247 psi0=2.99 eps-0.002809 Bx=3.008 By=1.178",
                   {640, 326},
                   0.0842655152f,
                   -0.0842655152f},
        TGuideCase{
            "InterceptOverflows", {{F::Clambda, "1e-40"}, {F::CL3, "14"}}, nullptr, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// A level guide, entered as 0 or -0: the foot of B is straight below it on y = d. With the
// lever of no length B stands on A = (5, 1); the guide 3 below it and a rod of 5 put the slider
// 4 to the right on the guide, at (9, -2); the rod leans down at -asin(3/5). The scale keeps
// every pixel off a whole number: B at (132 + 126.25, 327 - 25.25), C at (132 + 227.25,
// 327 + 50.5).
class LevelGuideTest : public StepTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelGuideTest, FootStraightBelowTheJoint) {
    Host.Field(F::Clambda) = GetParam();
    Host.Field(F::CL2) = "0";
    Host.Field(F::Cd) = "-2";
    Host.Field(F::CL3) = "5";
    Host.Field(F::Mashtab) = "25.25";
    Host.Step();
    EXPECT_TRUE(Host.Messages.empty());
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(Host.Status, "Fi= 1.447 psi0=2.99 eps-0.02549 Bx=5 By=1");
    ASSERT_TRUE(Host.LastScene);
    const TRichagScene& scene = *Host.LastScene;
    EXPECT_EQ(scene.B, (TScreenPoint{258, 301}));
    EXPECT_EQ(scene.C, (TScreenPoint{359, 377}));
    EXPECT_EQ(scene.mu, StoreSingle(std::asin(0.6)));
    EXPECT_EQ(scene.eps, -scene.mu);
    EXPECT_EQ(Host.Model.State.Eps0, scene.eps);
    EXPECT_EQ(Host.Presentations, 1);
}

INSTANTIATE_TEST_SUITE_P(Zeros, LevelGuideTest, ::testing::Values("0", "-0"), [](const auto& info) {
    return std::string(info.param[0] == '-' ? "MinusZero" : "Zero");
});

TEST_F(StepTest, NegativeStepKeepsTheStripAtZero) {
    Host.Field(F::Speed) = "-24";
    Steps(3);
    EXPECT_EQ(Host.Strip.Position(), 0);
    EXPECT_EQ(Host.Strip.Frequency(), -24);
}

TEST_F(StepTest, RestoringTheScaleResumesAtTheAdvancedPhase) {
    Host.Step();
    Host.Field(F::Mashtab) = "0";
    Steps(2);
    Host.Field(F::Mashtab) = "30";
    Host.Step();
    EXPECT_EQ(Host.SolvedFi.size(), 2u);
    EXPECT_EQ(Host.Status.rfind("Fi= 2.647 ", 0), 0u) << Host.Status;
}

TEST_F(StepTest, BadFieldBeforeAnyStepKeepsZerosButUpdatesTheStrip) {
    Host.Field(F::Ca) = "?";
    Host.Step();
    EXPECT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Model.Params.Step, 0.400000006f);
    EXPECT_EQ(Host.Strip.Max(), 180);
    EXPECT_EQ(Host.Model.Params.a, 0.0f);
    EXPECT_EQ(Host.Model.Params.Scale, 0.0f);
    EXPECT_EQ(Host.Model.State.Fi, 0.400000006f);
}

TEST_F(StepTest, NoStepStartsInsideAStepWaitingInItsMessage) {
    Host.Field(F::Ca) = "x";
    int nested = 0;
    Host.WhileMessageOpen = [&] {
        ++nested;
        EXPECT_FALSE(Host.Model.State.Ready);
        Host.Step(); // as a timer tick would
        Host.UserMovesStrip(50);
    };
    Host.Step();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Model.State.Fi, 0.400000006f); // one advance only
    EXPECT_TRUE(Host.Model.State.Ready);
}

} // namespace
