// The off-screen picture into which every step draws, and the drawing of a solved linkage.
#pragma once

#include "model/kinematics.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// One picture for the whole program, the size of the window's picture area. It holds the five
// colours of the drawing exactly. A newly made picture is all white.
class TOffscreenPicture {
public:
    // The sizes last set, as set: a width below zero is reported as it is, so that the step
    // places the linkage from the same value the window gave (nothing shows while the picture
    // has no pixels). A size the system refused is not reported.
    std::int32_t Width() const;
    std::int32_t Height() const;

    // Setting a size it already has changes nothing. Another size gives a new image, white,
    // with the old pixels copied at its top-left. A size of zero, or below zero (a window
    // narrower than the picture area's margins), leaves the picture without pixels; the next
    // positive size gives a new white picture. When the system refuses the image,
    // EOutOfResources is raised and the picture keeps its size and pixels.
    void SetWidth(std::int32_t width);
    void SetHeight(std::int32_t height);

    // The pixels; a null image while the picture has none.
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

    // The block from (0, 0) of the given size, pixel for pixel; what lies beyond the picture
    // is white. A size of zero or below gives a null image; a refused one, EOutOfResources.
    QImage Copy(std::int32_t width, std::int32_t height) const;

    // The scenes drawn since the picture was last white, in the order of their last drawing
    // (a scene drawn again over itself counts once, as its last drawing): what the picture
    // shows, for its drawing in vector form. Empty before the first drawing and once the
    // picture has no pixels.
    std::vector<TRichagScene> DrawnScenes() const;
    bool HasDrawing() const { return !drawn_.empty(); }
    // Notes a drawing; `clear`: the picture was made white first.
    void NoteDrawn(const TRichagScene& scene, bool clear);

private:
    void Resize(std::int32_t width, std::int32_t height);

    // The joints of a scene, which say all that its drawing shows.
    using TSceneKey = std::array<std::int32_t, 12>;
    std::map<TSceneKey, std::pair<std::uint64_t, TRichagScene>> drawn_;
    std::uint64_t drawings_ = 0;

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    QImage image_;
};

// Draws the scene into the picture: cleared to white first when clear is set (the check box
// CB1), then the ground line and hatched block at O, the crank, lever and rod, and the joint
// and slider circles, in that order.
void RenderScene(TOffscreenPicture& picture, const TRichagScene& scene, bool clear);

// The pixels RenderScene may paint for the scene (the ground, the links with their pens' caps
// and the circles with their outlines), in picture coordinates, unclipped. The slider and its
// rod are left out with `withRod` false, the lever and B as well with `withLever` false: what a
// position that cannot be assembled draws at no place of its own.
QRect SceneExtent(const TRichagScene& scene, bool withLever = true, bool withRod = true);
