// The BMP file of a picture and its safe write.
#include "files/bmp.h"

#include "core/errors.h"
#include "files/safewrite.h"

#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 32;

void Put16(QByteArray& bytes, std::uint16_t value) {
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

void Put32(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xff));
}

constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

} // namespace

std::optional<std::uint32_t> BmpFileSize(std::uint32_t width, std::uint32_t height) {
    // 32 bits per pixel fill whole words, so a row needs no padding. Counted in 64 bits, where
    // no product of two 32-bit sizes can wrap.
    const std::uint64_t size = kPixelOffset + std::uint64_t(width) * 4 * height;
    if (size > UINT32_MAX)
        return std::nullopt;
    return std::uint32_t(size);
}

EBmpTooLarge::EBmpTooLarge(std::uint32_t width, std::uint32_t height)
    : Exception("The picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is too large for a BMP file") {}

QByteArray EncodeBmp(const QImage& image) {
    const auto width = std::uint32_t(std::max(image.width(), 0));
    const auto height = std::uint32_t(std::max(image.height(), 0));
    // Checked before the pixels are converted or the bytes reserved.
    const auto fileSize = BmpFileSize(width, height);
    if (!fileSize)
        throw EBmpTooLarge(width, height);
    const std::uint32_t imageSize = *fileSize - kPixelOffset;
    const QImage pixels = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);

    QByteArray bytes;
    bytes.reserve(qsizetype(*fileSize));
    bytes.append("BM", 2);
    Put32(bytes, *fileSize);
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put32(bytes, kPixelOffset);

    Put32(bytes, kInfoHeaderSize);
    Put32(bytes, width);
    Put32(bytes, height); // positive: bottom row first
    Put16(bytes, 1);      // planes
    Put16(bytes, kBitsPerPixel);
    Put32(bytes, 0); // uncompressed
    Put32(bytes, imageSize);
    Put32(bytes, 0); // horizontal resolution
    Put32(bytes, 0); // vertical resolution
    Put32(bytes, 0); // colours used: no colour table above 8 bits
    Put32(bytes, 0); // important colours

    // Each pixel is the little-endian word 0x00RRGGBB: blue, green, red, then 0.
    const qsizetype start = bytes.size();
    bytes.resize(start + qsizetype(imageSize));
    // On a little-endian machine a pixel's word in memory is already blue, green, red, alpha:
    // two pixels at a time are copied with their alpha bytes cleared.
    auto* out = reinterpret_cast<uchar*>(bytes.data() + start);
    const int columns = pixels.width();
    for (int y = pixels.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            for (; x + 2 <= columns; x += 2, out += 8) {
                std::uint64_t pair;
                std::memcpy(&pair, row + x, 8);
                pair &= 0x00ffffff00ffffffu;
                std::memcpy(out, &pair, 8);
            }
        }
        for (; x < columns; ++x, out += 4)
            qToLittleEndian<quint32>(row[x] & 0x00ffffffu, out);
    }
    return bytes;
}

std::string BmpFileName(const std::string& chosen) {
    return WithExtension(chosen, ".bmp");
}

void WriteBmpFile(const QImage& image, const std::string& fileName, const TBmpWriteHook& write) {
    WriteFileSafely(fileName, EncodeBmp(image), write);
}
