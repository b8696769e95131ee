// The off-screen picture: its size, its pixels and the copy that export takes of it.
#include "picture/picture.h"

#include "core/errors.h"

#include <algorithm>
#include <cstring>

namespace {

// A white image of the given size with the block of source that fits copied at its top-left;
// a null image when either size is not positive. The system refusing the image raises
// EOutOfResources.
QImage WhiteImageWith(const QImage& source, std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw EOutOfResources();
    if (source.isNull()) {
        image.fill(Qt::white);
    } else {
        const QImage old = source.convertToFormat(QImage::Format_RGB32);
        // White only where the source does not reach: a presentation's copy of the whole
        // picture fills nothing.
        if (old.width() < width || old.height() < height)
            image.fill(Qt::white);
        const int rows = std::min(height, old.height());
        const auto rowBytes = std::size_t(std::min(width, old.width())) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(image.scanLine(y), old.constScanLine(y), rowBytes);
    }
    return image;
}

} // namespace

std::int32_t TOffscreenPicture::Width() const {
    return width_;
}

std::int32_t TOffscreenPicture::Height() const {
    return height_;
}

void TOffscreenPicture::SetWidth(std::int32_t width) {
    if (width != width_)
        Resize(width, height_);
}

void TOffscreenPicture::SetHeight(std::int32_t height) {
    if (height != height_)
        Resize(width_, height);
}

// A size of zero or below leaves no pixels, so nothing of the old picture survives it. The size
// is kept as set, negative values included, because the step places the linkage's origin from
// it; a picture without pixels shows nothing wherever that origin falls.
void TOffscreenPicture::Resize(std::int32_t width, std::int32_t height) {
    QImage image = WhiteImageWith(image_, width, height);
    image_ = std::move(image);
    if (image_.isNull())
        drawn_.clear();
    width_ = width;
    height_ = height;
}

QImage TOffscreenPicture::Copy(std::int32_t width, std::int32_t height) const {
    return WhiteImageWith(image_, width, height);
}

void TOffscreenPicture::NoteDrawn(const TRichagScene& scene, bool clear) {
    if (image_.isNull())
        return;
    if (clear)
        drawn_.clear();
    const TSceneKey key = {scene.O.x, scene.O.y, scene.A.x, scene.A.y, scene.P.x, scene.P.y,
                           scene.B.x, scene.B.y, scene.S.x, scene.S.y, scene.C.x, scene.C.y};
    drawn_[key] = {++drawings_, scene};
}

std::vector<TRichagScene> TOffscreenPicture::DrawnScenes() const {
    std::vector<std::pair<std::uint64_t, TRichagScene>> ordered;
    ordered.reserve(drawn_.size());
    for (const auto& [key, drawing] : drawn_)
        ordered.push_back(drawing);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TRichagScene> scenes;
    scenes.reserve(ordered.size());
    for (const auto& drawing : ordered)
        scenes.push_back(drawing.second);
    return scenes;
}
