/*
 * Encodes pictures of one size into an animated GIF held in memory. The constructor opens the
 * encoder on bytes_ and writes the screen header, palette and loop extension; AddFrame then writes
 * a delay and the changed pixels, and Finish closes the stream and returns the bytes. The encoder
 * delivers its output through the callback Append, so bytes_ must stay at one address while gif_
 * is open. A null gif_ marks a finished writer, on which AddFrame and Finish raise EWriteError.
 */
#include "files/gif.h"

#include "core/errors.h"

#include <gif_lib.h>

#include <array>
#include <vector>

namespace {

// The drawing's colours, then three unused entries: a GIF palette has a power of two entries.
constexpr std::array<QRgb, 8> Palette = {
    0xff000000, 0xffffffff, 0xffff0000, 0xff008000, 0xff0000ff, 0xff000000, 0xff000000, 0xff000000,
};
constexpr int PaletteColours = 5;

// UserData is the first argument given to EGifOpen, here the writer's bytes_; a returned count
// other than length would be taken as a failed write.
int Append(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<QByteArray*>(gif->UserData);
    bytes->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// The smallest rectangle holding every pixel that differs between two pictures of one size.
QRect ChangedRect(const QImage& before, const QImage& after) {
    // The bounds start inverted, so the first differing row sets all four. If only pixels (3,2)
    // and (5,7) differ, the result is left 3, top 2, width 3, height 6, since both corners belong
    // to it.
    int left = after.width();
    int right = -1;
    int top = after.height();
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] != b[x]) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

int GifColourIndex(QRgb colour) {
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so entry 0 is always accepted
    // first. Orange (255,128,0) lies 81409 from black and 16384 from red, which gives 2; a tie
    // keeps the lower index.
    int bestDistance = 1 << 30;
    for (int i = 0; i < PaletteColours; ++i) {
        const int dr = qRed(colour) - qRed(Palette[i]);
        const int dg = qGreen(colour) - qGreen(Palette[i]);
        const int db = qBlue(colour) - qBlue(Palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

TGifWriter::TGifWriter(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > 65535 || height > 65535)
        throw Exception("A GIF picture must be 1 to 65535 pixels wide and high");
    int error = 0;
    gif_ = EGifOpen(&bytes_, Append, &error);
    if (!gif_)
        throw EWriteError();
    // Selects GIF89a, which the loop and delay extensions require.
    EGifSetGifVersion(gif_, true);

    std::array<GifColorType, Palette.size()> colours{};
    for (std::size_t i = 0; i < Palette.size(); ++i)
        colours[i] = {GifByteType(qRed(Palette[i])), GifByteType(qGreen(Palette[i])),
                      GifByteType(qBlue(Palette[i]))};
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    const int result = EGifPutScreenDesc(gif_, width, height, 8, 1, map);
    // The encoder keeps its own copy of the map, so this one is freed before Check can throw.
    GifFreeMapObject(map);
    Check(result);

    // Loops forever: the application extension that players read as a loop count of 0.
    static const GifByteType Netscape[] = "NETSCAPE2.0";
    static const GifByteType LoopForever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    // The length 11 leaves out the string's terminating zero.
    Check(EGifPutExtensionBlock(gif_, 11, Netscape));
    Check(EGifPutExtensionBlock(gif_, 3, LoopForever));
    Check(EGifPutExtensionTrailer(gif_));
}

TGifWriter::~TGifWriter() {
    // Reached with an open encoder when Finish was not called; bytes_ still exists here to take
    // the closing output.
    if (gif_) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

void TGifWriter::Check(int result) {
    if (result != GIF_OK)
        throw EWriteError();
}

void TGifWriter::AddFrame(const QImage& frame, int delayCs) {
    if (!gif_)
        throw EWriteError();
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    if (image.width() != width_ || image.height() != height_)
        throw Exception("Every frame of a GIF picture must have the picture's size");

    // After the first frame only the changed rectangle is written; the frame before stays
    // underneath. An unchanged frame still takes one pixel, to keep its time.
    QRect rect(0, 0, width_, height_);
    if (!previous_.isNull()) {
        rect = ChangedRect(previous_, image);
        if (rect.isEmpty())
            rect = QRect(0, 0, 1, 1);
    }

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delayCs;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    // The delay applies to the image that follows, so this block must precede the image
    // descriptor.
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(length), extension));
    Check(EGifPutImageDesc(gif_, rect.left(), rect.top(), rect.width(), rect.height(), false,
                           nullptr));

    std::vector<GifPixelType> line(std::size_t(rect.width()));
    // Runs of one colour reuse the last index instead of searching the palette again; the starting
    // pair must agree, black with 0.
    QRgb lastColour = Palette[0];
    int lastIndex = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < rect.width(); ++x) {
            const QRgb colour = row[rect.left() + x] | 0xff000000u;
            if (colour != lastColour) {
                lastColour = colour;
                lastIndex = GifColourIndex(colour);
            }
            line[std::size_t(x)] = GifPixelType(lastIndex);
        }
        Check(EGifPutLine(gif_, line.data(), rect.width()));
    }
    previous_ = image;
    ++frames_;
}

QByteArray TGifWriter::Finish() {
    if (!gif_)
        throw EWriteError();
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    // Cleared before Check, so that a failed close is not repeated by the destructor.
    gif_ = nullptr;
    Check(result);
    return bytes_;
}
