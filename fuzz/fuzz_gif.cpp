// Animated GIFs of fuzzed small frames in the drawing's five colours: Qt's GIF reader gives back
// exactly the frames written, however little changes between them.
#include "files/gif.h"
#include "fuzzinput.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <vector>

namespace {

constexpr QRgb Colours[] = {0xff000000, 0xffffffff, 0xffff0000, 0xff008000, 0xff0000ff};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The reader's GIF support is a plugin, found through the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const int width = input.Range(1, 64);
    const int height = input.Range(1, 64);
    const int count = input.Range(1, 4);
    std::vector<QImage> frames;
    for (int f = 0; f < count; ++f) {
        // Each frame starts as the one before and changes a fuzzed run of pixels.
        QImage frame = frames.empty() ? QImage(width, height, QImage::Format_RGB32) : frames.back();
        if (frames.empty())
            frame.fill(Colours[1]);
        const int start = input.Range(0, width * height - 1);
        const int length = input.Byte();
        for (int i = start; i < std::min(start + length, width * height); ++i)
            frame.setPixel(i % width, i / width, Colours[input.Byte() % 5]);
        frames.push_back(frame);
    }

    TGifWriter writer(width, height);
    for (const QImage& frame : frames)
        writer.AddFrame(frame, 4);
    QByteArray bytes = writer.Finish();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    for (const QImage& frame : frames) {
        const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
        FUZZ_CHECK(decoded.size() == frame.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                FUZZ_CHECK(decoded.pixel(x, y) == frame.pixel(x, y));
    }
    FUZZ_CHECK(!reader.canRead() || reader.read().isNull());
    return 0;
}
