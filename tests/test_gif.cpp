// The animated GIF: a real reader sees every frame exactly as it was drawn, the loop, the delay,
// and frames after the first cost only what changed.
#include "picture/gif.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <vector>

namespace {

// Draws small frames, has them written as an animated GIF and reads the bytes back with Qt's own
// reader. The drawing uses plain white, black, red, green and blue without smoothing, colours the
// palette test finds at entries of their own, so frames can be compared pixel for pixel. Other
// tests bound the size of later frames and the picture sizes the writer accepts.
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
    // read returns false at the end and on an error alike, so a broken file shows up as too few
    // frames; the caller has to check the count.
    while (reader.read(&frame))
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    if (loops)
        *loops = reader.loopCount();
    return frames;
}

TEST(Gif, ReaderSeesEveryFrameExactly) {
    TGifWriter writer(100, 60);
    std::vector<QImage> drawn;
    // Besides the repeat, which must still come back as a frame of its own, the jump from 2 to 5
    // changes more at once.
    for (int step : {0, 1, 1, 2, 5}) { // the third frame repeats the second
        drawn.push_back(Frame(100, 60, step));
        writer.AddFrame(drawn.back(), 4);
    }
    int loops = 0;
    const std::vector<QImage> read = Decode(writer.Finish(), &loops);
    ASSERT_EQ(read.size(), drawn.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], drawn[i]) << "frame " << i;
    // QImageReader gives -1 for an animation that repeats without end.
    EXPECT_EQ(loops, -1); // forever
}

TEST(Gif, LaterFramesCostOnlyWhatChanged) {
    TGifWriter whole(400, 300);
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    whole.AddFrame(blank, 2);
    // The size of a file with one blank frame, the base for the limit below.
    const qsizetype first = whole.Finish().size();

    TGifWriter moving(400, 300);
    moving.AddFrame(blank, 2);
    QImage dot = blank;
    dot.setPixel(200, 150, qRgb(0, 0, 255));
    // Starts with the dot, since the frame before it is blank; from then on each frame differs
    // from the last in one pixel.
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
    // A colour outside the palette still gets an entry: this near-white goes to white.
    EXPECT_EQ(GifColourIndex(qRgb(250, 240, 245)), 1);
}

TEST(Gif, RefusesWhatTheFormatCannotHold) {
    EXPECT_THROW(TGifWriter(0, 10), Exception);
    // GIF stores the width in 16 bits, so 65535 is the largest it can hold.
    EXPECT_THROW(TGifWriter(70000, 10), Exception);
    TGifWriter writer(10, 10);
    // One pixel wider than the writer's picture: a frame must have the size given at the start.
    QImage other(11, 10, QImage::Format_RGB32);
    EXPECT_THROW(writer.AddFrame(other, 2), Exception);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which chooses its platform when it is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
