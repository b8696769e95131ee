// The BMP file of a picture and its safe write.
#include "picture/bmp.h"

#include "platform/errors.h"

#include <QSaveFile>
#include <QtEndian>

#include <cstdint>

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

} // namespace

QByteArray EncodeBmp(const QImage& image) {
    const QImage pixels = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    const auto width = std::uint32_t(pixels.width());
    const auto height = std::uint32_t(pixels.height());
    // 32 bits per pixel fill whole words, so a row needs no padding.
    const std::uint32_t stride = width * 4;
    const std::uint32_t imageSize = stride * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray bytes;
    bytes.reserve(qsizetype(offset) + qsizetype(imageSize));
    bytes.append("BM", 2);
    Put32(bytes, offset + imageSize);
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put32(bytes, offset);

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
    auto* out = reinterpret_cast<uchar*>(bytes.data() + start);
    for (int y = pixels.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x, out += 4)
            qToLittleEndian<quint32>(row[x] & 0x00ffffffu, out);
    }
    return bytes;
}

std::string BmpFileName(const std::string& chosen) {
    const auto slash = chosen.rfind('/');
    const std::string ownName = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    const std::string extension = ".bmp";
    if (ownName.size() >= extension.size()) {
        bool same = true;
        const std::size_t start = ownName.size() - extension.size();
        for (std::size_t i = 0; i < extension.size(); ++i) {
            const char c = ownName[start + i];
            const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            same = same && lower == extension[i];
        }
        if (same)
            return chosen;
    }
    return chosen + extension;
}

void WriteBmpFile(const QImage& image, const std::string& fileName, const TBmpWriteHook& write) {
    const QByteArray bytes = EncodeBmp(image);
    // The new file is written under a temporary name beside the final one and renamed into
    // place only when complete; leaving this function any other way discards the temporary.
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(FormatMessage("Cannot create file %s", fileName));
    const qint64 written = write ? write(file, bytes) : file.write(bytes);
    if (written != bytes.size()) {
        file.cancelWriting();
        throw EWriteError();
    }
    if (!file.commit())
        throw EWriteError();
}
