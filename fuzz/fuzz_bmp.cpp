// The BMP file of fuzzed sizes and pixels. The size is counted without wrapping; a picture too
// large for the format is refused before a byte of it is read or any memory is reserved; one
// that fits gives the headers and the pixels, bottom row first.
#include "files/bmp.h"
#include "fuzzinput.h"

#include <QImage>

#include <vector>

namespace {

std::uint32_t Le32(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const std::uint32_t bigWidth = input.U32();
    const std::uint32_t bigHeight = input.U32();
    const std::uint64_t exact = 54 + std::uint64_t(bigWidth) * 4 * bigHeight;
    const auto fileSize = BmpFileSize(bigWidth, bigHeight);
    FUZZ_CHECK(fileSize.has_value() == (exact <= UINT32_MAX));
    FUZZ_CHECK(!fileSize || *fileSize == exact);

    // A picture of a size QImage can describe, over a one-pixel buffer: refusing it must not
    // touch its pixels.
    const int width = int(bigWidth % 0x10000) + 1;
    const int height = int(bigHeight % 0x10000) + 1;
    if (!BmpFileSize(width, height)) {
        quint32 pixel = 0;
        const QImage huge(reinterpret_cast<const uchar*>(&pixel), width, height, width * 4,
                          QImage::Format_RGB32);
        bool refused = false;
        try {
            EncodeBmp(huge);
        } catch (const EBmpTooLarge&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
    }

    // A small picture with fuzzed pixels.
    const int w = input.Range(0, 64);
    const int h = input.Range(0, 64);
    QImage image;
    if (w > 0 && h > 0) {
        image = QImage(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, 0xff000000u | (input.U32() & 0xffffffu));
    }
    const QByteArray bytes = EncodeBmp(image);
    const int pw = image.isNull() ? 0 : w;
    const int ph = image.isNull() ? 0 : h;
    FUZZ_CHECK(bytes.size() == qsizetype(*BmpFileSize(pw, ph)));
    FUZZ_CHECK(bytes.startsWith("BM"));
    FUZZ_CHECK(Le32(bytes, 2) == std::uint32_t(bytes.size()));
    FUZZ_CHECK(Le32(bytes, 18) == std::uint32_t(pw) && Le32(bytes, 22) == std::uint32_t(ph));
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            FUZZ_CHECK(Le32(bytes, 54 + ((ph - 1 - y) * pw + x) * 4) ==
                       (image.pixel(x, y) & 0xffffffu));
    return 0;
}
