// The animated GIF: a real reader sees every frame exactly as it was drawn, the loop, the delay,
// and frames after the first cost only what changed.
#include "files/gif.h"

#include "model/headlesshost.h"
#include "model/step.h"
#include "picture/picture.h"
#include "picture/turngif.h"

#include "analysis/turn.h"
#include "core/convert.h"
#include "core/errors.h"

#include "picturetest.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <vector>

namespace {

QImage Frame(int width, int height, int step) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.drawLine(10, 10, 10 + 7 * step, 40);
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.drawEllipse(QPoint(60, 30), 5 + step, 5);
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    painter.drawPoint(5, 5 + step);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(0, 59, 99, 59);
    return image;
}

std::vector<QImage> Decode(const QByteArray& bytes, int* loops = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    QImage frame;
    while (reader.read(&frame))
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    if (loops)
        *loops = reader.loopCount();
    return frames;
}

TEST(Gif, ReaderSeesEveryFrameExactly) {
    TGifWriter writer(100, 60);
    std::vector<QImage> drawn;
    for (int step : {0, 1, 1, 2, 5}) { // the third frame repeats the second
        drawn.push_back(Frame(100, 60, step));
        writer.AddFrame(drawn.back(), 4);
    }
    int loops = 0;
    const std::vector<QImage> read = Decode(writer.Finish(), &loops);
    ASSERT_EQ(read.size(), drawn.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], drawn[i]) << "frame " << i;
    EXPECT_EQ(loops, -1); // forever
}

TEST(Gif, LaterFramesCostOnlyWhatChanged) {
    TGifWriter whole(400, 300);
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    whole.AddFrame(blank, 2);
    const qsizetype first = whole.Finish().size();

    TGifWriter moving(400, 300);
    moving.AddFrame(blank, 2);
    QImage dot = blank;
    dot.setPixel(200, 150, qRgb(0, 0, 255));
    for (int i = 0; i < 50; ++i)
        moving.AddFrame(i % 2 ? blank : dot, 2);
    // Fifty one-pixel changes add far less than fifty whole pictures would.
    EXPECT_LT(moving.Finish().size(), first + 50 * 64);
}

TEST(Gif, PaletteHoldsTheDrawingsColours) {
    EXPECT_EQ(GifColourIndex(qRgb(0, 0, 0)), 0);
    EXPECT_EQ(GifColourIndex(qRgb(255, 255, 255)), 1);
    EXPECT_EQ(GifColourIndex(qRgb(255, 0, 0)), 2);
    EXPECT_EQ(GifColourIndex(qRgb(0, 128, 0)), 3);
    EXPECT_EQ(GifColourIndex(qRgb(0, 0, 255)), 4);
    EXPECT_EQ(GifColourIndex(qRgb(250, 240, 245)), 1);
}

TEST(Gif, RefusesWhatTheFormatCannotHold) {
    EXPECT_THROW(TGifWriter(0, 10), Exception);
    EXPECT_THROW(TGifWriter(70000, 10), Exception);
    TGifWriter writer(10, 10);
    QImage other(11, 10, QImage::Format_RGB32);
    EXPECT_THROW(writer.AddFrame(other, 2), Exception);
}

TEST(TurnGif, EveryFrameIsTheWindowsPictureAtItsCrankAngle) {
    TTurnGifRequest request;
    request.Texts = DefaultRichagTexts();
    request.StartAngle = StoreSingle(DegToRad(60)); // a fresh window: Fi 0 plus Fi0
    int reported = 0;
    const auto bytes = MakeTurnGif(request, [&](int done, int total) {
        EXPECT_EQ(total, 60);
        reported = done;
        return true;
    });
    ASSERT_TRUE(bytes);
    EXPECT_EQ(reported, 60);
    EXPECT_LT(bytes->size(), 1024 * 1024);
    int loops = 0;
    const std::vector<QImage> frames = Decode(*bytes, &loops);
    ASSERT_EQ(frames.size(), 60u);
    EXPECT_EQ(loops, -1);
    EXPECT_EQ(frames[0].size(), QSize(665, 654));

    // Frame 0 is the window's first step with the speed field at 0: the phase it solves is Fi0.
    THeadlessHost host;
    host.Field(TRichagField::Speed) = "0";
    host.Step();
    TOffscreenPicture picture;
    picture.SetWidth(665);
    picture.SetHeight(654);
    RenderScene(picture, *host.LastScene, true);
    EXPECT_EQ(frames[0], picture.Image());

    // Every frame: the solution on a fresh state at the frame's angle, drawn as the step draws.
    for (const int k : {1, 17, 30, 59}) {
        TRichagState state;
        state.Fi = TurnFrameAngle(request, k);
        RenderScene(picture, SolveRichag(host.Model.Params, state, 665, 654, host), true);
        EXPECT_EQ(frames[std::size_t(k)], picture.Image()) << "frame " << k;
    }
}

// Cropped, every frame is the whole frame's rectangle about the linkage's extent over the turn
// with the margin; outside it the whole frames are white (nothing of the linkage is cut), and a
// linkage reaching past the picture is cut at the picture's edges.
TEST(TurnGif, CropIsTheTurnsExtentWithTheMargin) {
    const struct {
        const char* Scale;
        bool Clear;
    } cases[] = {{"30", true}, {"30", false}, {"80", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scale);
        TTurnGifRequest request;
        request.Texts[static_cast<int>(TRichagField::Mashtab)] = c.Scale;
        request.Clear = c.Clear;
        request.Frames = 24;
        request.StartAngle = StoreSingle(DegToRad(60));
        const std::vector<QImage> whole = Decode(*MakeTurnGif(request));
        request.CropMargin = GifCropMargin;
        const std::vector<QImage> cropped = Decode(*MakeTurnGif(request));
        ASSERT_EQ(whole.size(), 24u);
        ASSERT_EQ(cropped.size(), 24u);

        const QRect picture(0, 0, request.Width, request.Height);
        const QRect extent = TurnExtent(request);
        ASSERT_FALSE(extent.isEmpty());
        const QRect rect = TurnGifFrameRect(request);
        EXPECT_EQ(rect,
                  extent.adjusted(-GifCropMargin, -GifCropMargin, GifCropMargin, GifCropMargin)
                      .intersected(picture));
        if (std::string(c.Scale) == "30") {
            EXPECT_TRUE(picture.contains(rect));
            EXPECT_EQ(cropped[0].size(), extent.size() + QSize(2, 2) * GifCropMargin);
            EXPECT_LT(rect.width() * rect.height(), picture.width() * picture.height() / 2);
        } else {
            EXPECT_EQ(rect.left(), 0);
        }
        QRect ink;
        for (std::size_t k = 0; k < whole.size(); ++k) {
            EXPECT_EQ(cropped[k], whole[k].copy(rect)) << "frame " << k;
            for (int y = 0; y < whole[k].height(); ++y)
                for (int x = 0; x < whole[k].width(); ++x)
                    if (whole[k].pixel(x, y) != qRgb(255, 255, 255))
                        ink |= QRect(x, y, 1, 1);
        }
        // The extent is what the frames draw, to within the pens' caps.
        EXPECT_TRUE(extent.contains(ink));
        if (std::string(c.Scale) == "30") {
            EXPECT_LE(ink.left() - extent.left(), 2);
            EXPECT_LE(extent.right() - ink.right(), 2);
            EXPECT_LE(ink.top() - extent.top(), 2);
            EXPECT_LE(extent.bottom() - ink.bottom(), 2);
        }
    }
}

TEST(TurnGif, CancelGivesNothingAndABadFieldNamesItself) {
    TTurnGifRequest request;
    request.Texts = DefaultRichagTexts();
    request.Frames = 24;
    EXPECT_FALSE(MakeTurnGif(request, [](int done, int) { return done < 5; }));
    request.Texts[static_cast<int>(TRichagField::CL2)] = "2..";
    EXPECT_THROW(MakeTurnGif(request), EAnalysisInput);
}

TEST(TurnGif, DelayFollowsTheIntervalField) {
    EXPECT_EQ(GifDelayFromInterval(300), 30);
    EXPECT_EQ(GifDelayFromInterval(14), 2);
    EXPECT_EQ(GifDelayFromInterval(0), 2);
    EXPECT_EQ(GifDelayFromInterval(255), 26);
    EXPECT_EQ(GifDelayFromInterval(1e10), 65535);
}

} // namespace

int main(int argc, char** argv) {
    return RunDrawingTests(argc, argv);
}
