// The off-screen picture's sizes and pixels, and the drawing of a solved linkage.
#include "picture/picture.h"

#include "core/errors.h"
#include "files/bmp.h"
#include "model/headlesshost.h"
#include "model/params.h"

#include "picturetest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGrey = qRgb(200, 200, 200);

TOffscreenPicture MakePicture(std::int32_t width, std::int32_t height) {
    TOffscreenPicture picture;
    picture.SetWidth(width);
    picture.SetHeight(height);
    return picture;
}

// Every pixel of the image has the colour.
bool AllOf(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

// Each pixel (x, y) gets a colour of its own.
QRgb PatternAt(int x, int y) {
    return qRgb(x, y, 7);
}

void PaintPattern(QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, PatternAt(x, y));
}

struct TBox {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    friend bool operator==(const TBox&, const TBox&) = default;
};

std::ostream& operator<<(std::ostream& out, const TBox& box) {
    return out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
               << ")";
}

// The smallest box holding every pixel of the colour within the given area (inclusive).
TBox BoundsOf(const QImage& image, QRgb colour, int left, int top, int right, int bottom) {
    TBox box;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (image.pixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Some pixel of the colour lies within one pixel of (x, y).
bool ColourNear(const QImage& image, int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

bool ColourAnywhere(const QImage& image, QRgb colour) {
    return BoundsOf(image, colour, 0, 0, image.width() - 1, image.height() - 1) != TBox{};
}

TScreenPoint Mid(TScreenPoint a, TScreenPoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Step 2 of the worked example, after WorkedStep1.
TRichagScene WorkedStep2() {
    TRichagScene scene = WorkedStep1();
    scene.P = {115, 269};
    scene.B = {222, 287};
    scene.S = {45, 257};
    scene.C = {460, 158};
    return scene;
}

// Every element apart from the others: the crank and lever have no length, the rod runs
// straight left into the slider.
TRichagScene IsolatedScene(TScreenPoint o) {
    TRichagScene scene;
    scene.O = o;
    scene.P = o;
    scene.A = {150, 60};
    scene.S = scene.A;
    scene.B = {200, 60};
    scene.C = {250, 60};
    return scene;
}

// --- The picture's size and pixels -------------------------------------------------------

TEST(OffscreenPicture, GetsItsWhitePixelsWhenTheSecondSizeIsSet) {
    TOffscreenPicture picture;
    EXPECT_TRUE(picture.Image().isNull());
    picture.SetWidth(665);
    EXPECT_TRUE(picture.Image().isNull());
    picture.SetHeight(654);
    ASSERT_EQ(picture.Image().size(), QSize(665, 654));
    EXPECT_EQ(picture.Width(), 665);
    EXPECT_EQ(picture.Height(), 654);
    EXPECT_TRUE(AllOf(picture.Image(), kWhite));
}

// A resize keeps each of the drawing's five colours exactly (nothing is converted on the way).
TEST(OffscreenPicture, ResizeKeepsTheFiveColoursExactly) {
    TOffscreenPicture picture = MakePicture(5, 1);
    const QRgb colours[] = {kBlack, kWhite, kRed, kGreen, kBlue};
    for (int x = 0; x < 5; ++x)
        picture.Image().setPixel(x, 0, colours[x]);
    picture.SetWidth(7);
    picture.SetHeight(3);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(picture.Copy(5, 1).pixel(x, 0), colours[x]);
    EXPECT_EQ(picture.Image().pixel(6, 2), kWhite);
}

struct TResizeCase {
    std::int32_t width;
    std::int32_t height;
};

std::ostream& operator<<(std::ostream& out, const TResizeCase& size) {
    return out << size.width << " x " << size.height;
}

class PictureResize : public ::testing::TestWithParam<TResizeCase> {};

// The window sets the width, then the height; what fits of the old picture stays at the
// top-left and the rest is white.
TEST_P(PictureResize, KeepsTheTopLeftAndWhitensTheRest) {
    TOffscreenPicture picture = MakePicture(40, 30);
    PaintPattern(picture.Image());
    const auto [width, height] = GetParam();
    picture.SetWidth(width);
    picture.SetHeight(height);
    ASSERT_EQ(picture.Image().size(), QSize(width, height));
    EXPECT_EQ(picture.Width(), width);
    EXPECT_EQ(picture.Height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb expected = x < 40 && y < 30 ? PatternAt(x, y) : kWhite;
            ASSERT_EQ(picture.Image().pixel(x, y), expected) << "at " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureResize,
                         ::testing::Values(TResizeCase{60, 30}, TResizeCase{20, 30},
                                           TResizeCase{40, 50}, TResizeCase{40, 10},
                                           TResizeCase{60, 50}, TResizeCase{10, 45},
                                           TResizeCase{1, 1}));

TEST(OffscreenPicture, SettingTheSameSizeChangesNothing) {
    TOffscreenPicture picture = MakePicture(40, 30);
    picture.Image().setPixel(39, 29, kRed);
    const qint64 key = picture.Image().cacheKey();
    picture.SetWidth(40);
    picture.SetHeight(30);
    EXPECT_EQ(picture.Image().cacheKey(), key);
    EXPECT_EQ(picture.Image().pixel(39, 29), kRed);
}

class PictureWithoutPixels : public ::testing::TestWithParam<std::int32_t> {};

// A zero or negative width (a window narrower than the picture area's margins) leaves no
// pixels and raises nothing; the next positive size starts again from white.
TEST_P(PictureWithoutPixels, EmptiesThePictureUntilTheNextPositiveSize) {
    const std::int32_t width = GetParam();
    TOffscreenPicture picture = MakePicture(40, 30);
    picture.Image().fill(kRed);

    EXPECT_NO_THROW(picture.SetWidth(width));
    EXPECT_TRUE(picture.Image().isNull());
    EXPECT_EQ(picture.Width(), width);
    EXPECT_EQ(picture.Height(), 30);
    EXPECT_NO_THROW(RenderScene(picture, WorkedStep1(), true));
    EXPECT_TRUE(picture.Image().isNull());
    EXPECT_TRUE(AllOf(picture.Copy(8, 4), kWhite));

    picture.SetHeight(25);
    EXPECT_TRUE(picture.Image().isNull());
    picture.SetWidth(40);
    ASSERT_EQ(picture.Image().size(), QSize(40, 25));
    EXPECT_TRUE(AllOf(picture.Image(), kWhite));
}

INSTANTIATE_TEST_SUITE_P(Widths, PictureWithoutPixels, ::testing::Values(0, -1, -130, INT_MIN));

TEST(OffscreenPicture, ZeroHeightEmptiesThePictureToo) {
    TOffscreenPicture picture = MakePicture(40, 30);
    picture.Image().fill(kRed);
    picture.SetHeight(0);
    EXPECT_TRUE(picture.Image().isNull());
    picture.SetHeight(30);
    ASSERT_EQ(picture.Image().size(), QSize(40, 30));
    EXPECT_TRUE(AllOf(picture.Image(), kWhite));
}

// An image of INT_MAX pixels across is beyond what the system gives: its rows alone overflow
// what an image can address, so the refusal comes before any memory is asked for. (A tall
// image of a narrow width would be asked of the allocator instead, which a sanitizer build
// treats as fatal.) Width and height share the same resize.
TEST(OffscreenPicture, RefusedImageRaisesAndKeepsThePicture) {
    TOffscreenPicture picture = MakePicture(40, 30);
    picture.Image().setPixel(3, 4, kRed);
    const qint64 key = picture.Image().cacheKey();
    try {
        picture.SetWidth(INT_MAX);
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), "Out of system resources");
    }
    EXPECT_EQ(picture.Width(), 40);
    EXPECT_EQ(picture.Height(), 30);
    EXPECT_EQ(picture.Image().cacheKey(), key);
    EXPECT_EQ(picture.Image().pixel(3, 4), kRed);
    // The picture still takes a size it can have.
    picture.SetWidth(50);
    ASSERT_EQ(picture.Image().size(), QSize(50, 30));
    EXPECT_EQ(picture.Image().pixel(3, 4), kRed);
}

TEST(OffscreenPicture, CopyTakesTheBlockFromTheCornerWithWhiteBeyond) {
    TOffscreenPicture picture = MakePicture(40, 30);
    PaintPattern(picture.Image());
    const TResizeCase sizes[] = {{20, 10}, {40, 30}, {60, 50}, {50, 5}};
    for (const auto& [width, height] : sizes) {
        const QImage copy = picture.Copy(width, height);
        ASSERT_EQ(copy.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb expected = x < 40 && y < 30 ? PatternAt(x, y) : kWhite;
                ASSERT_EQ(copy.pixel(x, y), expected) << "at " << x << ", " << y;
            }
    }
    EXPECT_TRUE(picture.Copy(0, 10).isNull());
    EXPECT_TRUE(picture.Copy(10, -3).isNull());
    // The copy is the command's own: drawing on it leaves the picture alone.
    QImage copy = picture.Copy(40, 30);
    copy.fill(kBlack);
    EXPECT_EQ(picture.Image().pixel(0, 0), PatternAt(0, 0));
}

// --- The drawing -------------------------------------------------------------------------

class RenderWorkedExample : public ::testing::Test {
protected:
    TOffscreenPicture picture = MakePicture(665, 654);
    TRichagScene scene = WorkedStep1();
    const QImage& image() const { return picture.Image(); }
};

TEST_F(RenderWorkedExample, UsesTheFiveColoursOnly) {
    RenderScene(picture, scene, true);
    for (int y = 0; y < image().height(); ++y)
        for (int x = 0; x < image().width(); ++x) {
            const QRgb c = image().pixel(x, y);
            ASSERT_TRUE(c == kBlack || c == kWhite || c == kRed || c == kGreen || c == kBlue)
                << "at " << x << ", " << y;
        }
}

// The joints are the painter's own circles, pixel for pixel, wherever they stand: the same
// circles painted again straight over the drawing change no pixel. The centres lie inside, on
// and across the picture's edges and at odd and even places.
TEST_F(RenderWorkedExample, JointsAreThePaintersCirclesAtAnyPlace) {
    const TScreenPoint centres[] = {{0, 0},    {1, 2},    {664, 653}, {665, 654}, {-5, 300},
                                    {670, 10}, {333, -6}, {200, 659}, {123, 457}, {-11, -11}};
    for (const TScreenPoint at : centres) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        TRichagScene moved = scene;
        moved.P = at;
        moved.C = {at.x + 37, at.y + 3};
        RenderScene(picture, moved, true);
        QImage again = image().copy();
        {
            QPainter painter(&again);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setBrush(QColor(255, 255, 255));
            const auto circle = [&painter](TScreenPoint c, int r, const QColor& colour) {
                painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawEllipse(QRectF(c.x - r, c.y - r, 2.0 * r, 2.0 * r));
            };
            circle(moved.P, 6, QColor(0, 0, 0));
            circle(moved.O, 6, QColor(0, 0, 0));
            circle(moved.A, 6, QColor(0, 0, 0));
            circle(moved.B, 6, QColor(0, 0, 0));
            circle(moved.C, 4, QColor(0, 0, 255));
        }
        EXPECT_EQ(again, image());
    }
}

TEST_F(RenderWorkedExample, DrawsEachLinkInItsColourUnderWhiteJoints) {
    RenderScene(picture, scene, true);
    EXPECT_TRUE(ColourNear(image(), Mid(scene.O, scene.P).x, Mid(scene.O, scene.P).y, kRed));
    EXPECT_TRUE(ColourNear(image(), Mid(scene.A, scene.S).x, Mid(scene.A, scene.S).y, kGreen));
    EXPECT_TRUE(ColourNear(image(), Mid(scene.B, scene.C).x, Mid(scene.B, scene.C).y, kBlack));
    // The circles come last: their white interiors cover the link ends.
    for (const TScreenPoint joint : {scene.P, scene.O, scene.A, scene.B, scene.C}) {
        EXPECT_EQ(image().pixel(joint.x, joint.y), kWhite) << joint.x << ", " << joint.y;
        EXPECT_EQ(image().pixel(joint.x - 1, joint.y - 1), kWhite) << joint.x << ", " << joint.y;
    }
    // The slider's ring is blue on both sides, over the rod's end.
    EXPECT_EQ(image().pixel(scene.C.x - 5, scene.C.y), kBlue);
    EXPECT_EQ(image().pixel(scene.C.x + 4, scene.C.y), kBlue);
    // Nothing is drawn at the lever's end S.
    EXPECT_NE(image().pixel(scene.S.x, scene.S.y), kBlack);
}

TEST_F(RenderWorkedExample, ClearingDecidesWhetherEarlierStepsStay) {
    const TScreenPoint crank1 = Mid(scene.O, scene.P);
    RenderScene(picture, scene, true);
    ASSERT_TRUE(ColourNear(image(), crank1.x, crank1.y, kRed));

    RenderScene(picture, WorkedStep2(), false);
    EXPECT_TRUE(ColourNear(image(), crank1.x, crank1.y, kRed));
    EXPECT_TRUE(ColourNear(image(), Mid(scene.O, WorkedStep2().P).x,
                           Mid(scene.O, WorkedStep2().P).y, kRed));

    RenderScene(picture, WorkedStep2(), true);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(image().pixel(crank1.x + dx, crank1.y + dy), kWhite);
}

// Circles are inscribed in their square without its right and bottom edges, with the 2-pixel
// outline centred on the circle: 12 pixels across from X - 6 for a joint, 8 from X - 4 for the
// slider, and one pixel of outline either side.
TEST(RenderScene, CirclesSitInTheirSquares) {
    TOffscreenPicture picture = MakePicture(300, 120);
    const TRichagScene scene = IsolatedScene({60, 60});
    RenderScene(picture, scene, true);
    const QImage& image = picture.Image();
    const TScreenPoint a = scene.A;
    const TScreenPoint c = scene.C;
    EXPECT_EQ(BoundsOf(image, kBlack, a.x - 12, a.y - 12, a.x + 12, a.y + 12),
              (TBox{a.x - 7, a.y - 7, a.x + 6, a.y + 6}));
    EXPECT_EQ(BoundsOf(image, kBlue, c.x - 12, c.y - 12, c.x + 12, c.y + 12),
              (TBox{c.x - 5, c.y - 5, c.x + 4, c.y + 4}));
    EXPECT_EQ(image.pixel(a.x - 5, a.y), kWhite);
    EXPECT_EQ(image.pixel(a.x - 6, a.y), kBlack);
    EXPECT_EQ(image.pixel(c.x - 3, c.y), kWhite);
}

// The ground line is 4 pixels thick about O.y and reaches past its ends by its round caps.
TEST(RenderScene, GroundLineIsFourPixelsThickWithRoundCaps) {
    TOffscreenPicture picture = MakePicture(300, 120);
    const TScreenPoint o{60, 60};
    RenderScene(picture, IsolatedScene(o), true);
    const QImage& image = picture.Image();
    EXPECT_EQ(BoundsOf(image, kBlack, o.x - 20, o.y - 8, o.x - 20, o.y + 1),
              (TBox{o.x - 20, o.y - 2, o.x - 20, o.y + 1}));
    EXPECT_EQ(BoundsOf(image, kBlack, o.x - 40, o.y - 1, o.x + 40, o.y - 1),
              (TBox{o.x - 32, o.y - 1, o.x + 31, o.y - 1}));
}

struct THatchCase {
    TScreenPoint o;
    bool clear;
};

std::ostream& operator<<(std::ostream& out, const THatchCase& hatch) {
    return out << "O = (" << hatch.o.x << ", " << hatch.o.y << ")"
               << (hatch.clear ? ", cleared" : ", over grey");
}

class GroundBlockHatch : public ::testing::TestWithParam<THatchCase> {};

// The block from (O.x - 30, O.y) to (O.x + 28, O.y + 18): black lines where
// (x + y) % 8 == 7, rising from left to right and fixed to the picture's corner; between them
// what was there before stays, white after a clearing. Rows under the ground line and the
// circle at O are left out.
TEST_P(GroundBlockHatch, PaintsOnlyTheLinesInsideTheBlock) {
    const auto [o, clear] = GetParam();
    TOffscreenPicture picture = MakePicture(300, 120);
    picture.Image().fill(kGrey);
    RenderScene(picture, IsolatedScene(o), clear);
    const QImage& image = picture.Image();
    const QRgb background = clear ? kWhite : kGrey;
    int lines = 0;
    for (int y = o.y + 2; y <= o.y + 20; ++y)
        for (int x = o.x - 33; x <= o.x + 31; ++x) {
            if (!image.valid(x, y) || (std::abs(x - o.x) <= 8 && y <= o.y + 7))
                continue;
            const bool inside = x >= o.x - 30 && x <= o.x + 28 && y <= o.y + 18;
            const bool line = inside && (x + y) % 8 == 7;
            lines += line;
            ASSERT_EQ(image.pixel(x, y), line ? kBlack : background) << "at " << x << ", " << y;
        }
    EXPECT_GT(lines, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, GroundBlockHatch,
                         ::testing::Values(THatchCase{{60, 60}, true}, THatchCase{{60, 60}, false},
                                           THatchCase{{63, 41}, false}, THatchCase{{5, 110}, false},
                                           THatchCase{{290, 100}, true}));

struct TFarCase {
    const char* name;
    TRichagScene scene;
};

TRichagScene WithPoints(TScreenPoint o, TScreenPoint p, TScreenPoint a, TScreenPoint s,
                        TScreenPoint b, TScreenPoint c) {
    TRichagScene scene;
    scene.O = o;
    scene.P = p;
    scene.A = a;
    scene.S = s;
    scene.B = b;
    scene.C = c;
    return scene;
}

std::ostream& operator<<(std::ostream& out, const TFarCase& far) {
    return out << far.name;
}

class RenderFarPoints : public ::testing::TestWithParam<TFarCase> {};

// Points anywhere in 32 bits are drawn without fault, in the five colours only.
TEST_P(RenderFarPoints, DrawWithoutFault) {
    TOffscreenPicture picture = MakePicture(665, 654);
    RenderScene(picture, GetParam().scene, true);
    const QImage& image = picture.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            ASSERT_TRUE(c == kBlack || c == kWhite || c == kRed || c == kGreen || c == kBlue);
        }
}

constexpr TScreenPoint kMin{INT_MIN, INT_MIN};
constexpr TScreenPoint kMax{INT_MAX, INT_MAX};
constexpr TScreenPoint kMinMax{INT_MIN, INT_MAX};
constexpr TScreenPoint kMaxMin{INT_MAX, INT_MIN};

INSTANTIATE_TEST_SUITE_P(
    Extremes, RenderFarPoints,
    ::testing::Values(TFarCase{"AllAtMin", WithPoints(kMin, kMin, kMin, kMin, kMin, kMin)},
                      TFarCase{"AllAtMax", WithPoints(kMax, kMax, kMax, kMax, kMax, kMax)},
                      TFarCase{"Crossing",
                               WithPoints(kMin, kMax, kMinMax, kMaxMin, kMaxMin, kMinMax)},
                      TFarCase{"GroundAtEdge", WithPoints({INT_MAX - 10, INT_MIN + 5}, {0, 0},
                                                          {664, 653}, kMax, kMin, {-7, 660})},
                      TFarCase{"JointsAtTheCorner", WithPoints({132, 327}, {139, 267}, {282, 297},
                                                               {46, 248}, {0, 0}, {0, 0})}),
    [](const auto& info) { return std::string(info.param.name); });

// A link toward a point far outside runs straight to the picture's edge; the far circle is
// not seen.
TEST_F(RenderWorkedExample, RodTowardAFarSliderRunsToTheEdge) {
    scene.C = {INT_MIN, INT_MAX};
    RenderScene(picture, scene, true);
    // From B = (223, 284) the rod heads down and left at 45 degrees: x + y stays 507.
    EXPECT_TRUE(ColourNear(image(), 100, 407, kBlack));
    EXPECT_TRUE(ColourNear(image(), 1, 506, kBlack));
    EXPECT_FALSE(ColourAnywhere(image(), kBlue));
}

TEST(RenderScene, LineBetweenOppositeFarCornersCrossesThePicture) {
    TOffscreenPicture picture = MakePicture(665, 654);
    RenderScene(picture, WithPoints(kMin, kMax, kMin, kMin, kMin, kMin), true);
    // The crank from (INT_MIN, INT_MIN) to (INT_MAX, INT_MAX) is the diagonal y = x.
    for (int i = 10; i < 650; i += 40)
        EXPECT_TRUE(ColourNear(picture.Image(), i, i, kRed)) << i;
}

// --- Pen widths, the picture's far edges, and the whole first step ---------------------------

// How many pixels of the colour run through (x, y) along the direction, both ways.
int RunThrough(const QImage& image, int x, int y, int dx, int dy, QRgb colour) {
    if (image.pixel(x, y) != colour)
        return 0;
    int run = 1;
    for (int sign : {-1, 1})
        for (int i = 1; image.valid(x + sign * i * dx, y + sign * i * dy) &&
                        image.pixel(x + sign * i * dx, y + sign * i * dy) == colour;
             ++i)
            ++run;
    return run;
}

// Each link apart from the others, horizontal or upright, on a picture of 300 by 120.
TRichagScene FlatLinks() {
    return WithPoints({40, 40}, {110, 40}, {150, 20}, {280, 20}, {150, 80}, {280, 80});
}

TRichagScene UprightLinks() {
    return WithPoints({40, 20}, {40, 110}, {150, 10}, {150, 110}, {220, 10}, {220, 110});
}

struct TWidthCase {
    const char* name;
    TRichagScene scene;
    TScreenPoint at; // a pixel of the element, away from the others
    bool across;     // measured left to right; else top to bottom
    QRgb colour;
    int width;
};

std::ostream& operator<<(std::ostream& out, const TWidthCase& width) {
    return out << width.name;
}

class PenWidth : public ::testing::TestWithParam<TWidthCase> {};

// Measured straight across each element: the ground line 4 pixels, the links and the circles'
// outlines 2.
TEST_P(PenWidth, EachElementHasItsOwnWidth) {
    const TWidthCase& c = GetParam();
    TOffscreenPicture picture = MakePicture(300, 120);
    RenderScene(picture, c.scene, true);
    EXPECT_EQ(
        RunThrough(picture.Image(), c.at.x, c.at.y, c.across ? 1 : 0, c.across ? 0 : 1, c.colour),
        c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, PenWidth,
    ::testing::Values(TWidthCase{"GroundLine", FlatLinks(), {20, 40}, false, kBlack, 4},
                      TWidthCase{"FlatCrank", FlatLinks(), {85, 40}, false, kRed, 2},
                      TWidthCase{"FlatLever", FlatLinks(), {215, 20}, false, kGreen, 2},
                      TWidthCase{"FlatRod", FlatLinks(), {215, 80}, false, kBlack, 2},
                      TWidthCase{"UprightCrank", UprightLinks(), {40, 80}, true, kRed, 2},
                      TWidthCase{"UprightLever", UprightLinks(), {150, 60}, true, kGreen, 2},
                      TWidthCase{"UprightRod", UprightLinks(), {220, 60}, true, kBlack, 2},
                      TWidthCase{"JointOutline", FlatLinks(), {150, 14}, false, kBlack, 2},
                      TWidthCase{"JointOutlineAcross", UprightLinks(), {144, 10}, true, kBlack, 2},
                      TWidthCase{"SliderOutline", FlatLinks(), {280, 76}, false, kBlue, 2},
                      TWidthCase{
                          "SliderOutlineAcross", UprightLinks(), {224, 110}, true, kBlue, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct TEdgeCase {
    const char* name;
    TRichagScene scene;
    TScreenPoint seen; // a pixel of the colour lies within one pixel of it
    QRgb colour;
};

std::ostream& operator<<(std::ostream& out, const TEdgeCase& edge) {
    return out << edge.name;
}

class RightAndBottomEdges : public ::testing::TestWithParam<TEdgeCase> {};

// What lies across the right or bottom edge is cut there and nothing else changes: the picture
// is the top-left corner of the same scene drawn on a larger one. Lines run up to the edge and
// circles partly outside keep the part of their outline inside.
TEST_P(RightAndBottomEdges, CutTheDrawingAndNothingElse) {
    const TEdgeCase& c = GetParam();
    TOffscreenPicture picture = MakePicture(300, 120);
    TOffscreenPicture larger = MakePicture(340, 160);
    RenderScene(picture, c.scene, true);
    RenderScene(larger, c.scene, true);
    const QImage& image = picture.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), larger.Image().pixel(x, y)) << "at " << x << ", " << y;
    EXPECT_TRUE(ColourNear(image, c.seen.x, c.seen.y, c.colour));
}

TRichagScene Moved(TRichagScene scene, TScreenPoint TRichagScene::*point, TScreenPoint to) {
    scene.*point = to;
    return scene;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RightAndBottomEdges,
    ::testing::Values(
        TEdgeCase{"RodToTheFarRight",
                  Moved(FlatLinks(), &TRichagScene::C, {INT_MAX, 80}),
                  {299, 80},
                  kBlack},
        TEdgeCase{"CrankToTheFarBottom",
                  Moved(UprightLinks(), &TRichagScene::P, {40, INT_MAX}),
                  {40, 119},
                  kRed},
        TEdgeCase{"LeverToTheFarCorner",
                  Moved(FlatLinks(), &TRichagScene::S, {150 + 1000000000, 20 + 1000000000}),
                  {249, 119},
                  kGreen},
        TEdgeCase{"RodJustPastTheRight",
                  Moved(FlatLinks(), &TRichagScene::C, {305, 80}),
                  {299, 80},
                  kBlack},
        TEdgeCase{"SliderAcrossTheRight",
                  Moved(FlatLinks(), &TRichagScene::C, {301, 80}),
                  {296, 80},
                  kBlue},
        TEdgeCase{"JointCentreOutsideRight",
                  Moved(FlatLinks(), &TRichagScene::A, {303, 20}),
                  {297, 20},
                  kBlack},
        TEdgeCase{"JointCentreInsideRight",
                  Moved(FlatLinks(), &TRichagScene::P, {297, 40}),
                  {297, 34},
                  kBlack},
        TEdgeCase{"JointsAcrossTheBottom",
                  WithPoints({40, 40}, {110, 117}, {150, 20}, {280, 20}, {150, 123}, {280, 121}),
                  {150, 117},
                  kBlack},
        TEdgeCase{"SliderAcrossTheBottom",
                  WithPoints({40, 40}, {110, 40}, {150, 20}, {280, 20}, {150, 80}, {280, 121}),
                  {280, 117},
                  kBlue},
        TEdgeCase{"GroundAtTheCorner",
                  WithPoints({297, 117}, {297, 117}, {150, 20}, {280, 20}, {150, 80}, {250, 80}),
                  {270, 117},
                  kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole picture of the worked example's first step, as the window's step draws it at the
// laid-out size with the default texts, pixel for pixel. On a difference the test leaves the
// picture it drew and a difference image (changed pixels red on a faded copy) in its working
// folder and names them.
TEST(RenderScene, FirstStepMatchesTheGoldenPicture) {
    THeadlessHost host;
    host.Step();
    ASSERT_TRUE(host.LastScene);
    TOffscreenPicture picture = MakePicture(host.Width, host.Height);
    RenderScene(picture, *host.LastScene, true);
    const QImage& actual = picture.Image();

    const QString goldenPath = QStringLiteral(RICHAG_TEST_DATA_DIR) + "/golden-step1.bmp";
    const QImage golden = QImage(goldenPath, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << goldenPath.toStdString();
    ASSERT_EQ(golden.size(), actual.size());

    QImage difference(actual.size(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const bool same = (a | 0xff000000u) == (golden.pixel(x, y) | 0xff000000u);
            differing += !same;
            difference.setPixel(
                x, y,
                same ? qRgb(128 + qGray(a) / 2, 128 + qGray(a) / 2, 128 + qGray(a) / 2) : kRed);
        }
    if (differing == 0)
        return;
    const QString actualPath = QDir::current().absoluteFilePath("golden-step1-actual.bmp");
    const QString differencePath = QDir::current().absoluteFilePath("golden-step1-difference.png");
    WriteBmpFile(actual, actualPath.toStdString());
    difference.save(differencePath, "PNG");
    ADD_FAILURE() << differing << " pixels differ from " << goldenPath.toStdString()
                  << "; the picture drawn is " << actualPath.toStdString() << ", the difference "
                  << differencePath.toStdString();
}

} // namespace
