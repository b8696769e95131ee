/*
 * Turns one revolution of the crank into an animated GIF, and measures the same revolution to crop
 * the frames or choose a scale. The request's texts are read into a model once, then each frame
 * solves a fresh state at its own angle, either to render it or to add its extent to a running
 * rectangle. Cropping and scaling both rest on TurnExtent, so they follow the very angles the
 * animation shows.
 */
#include "picture/turngif.h"

#include "analysis/turn.h"
#include "core/errors.h"
#include "files/gif.h"
#include "model/step.h"
#include "picture/picture.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// What the step's reading sees: the request's texts. The strip and the status line go nowhere,
// and a frame's domain-error reports are not shown: an unassemblable frame draws as the window
// draws it.
class TTextsHost : public IRichagHost {
public:
    explicit TTextsHost(const TTurnGifRequest& request) : request_(request) {}

    // The field's enum value is the index into Texts, so the two orders must agree.
    std::string FieldText(TRichagField field) const override {
        return request_.Texts[static_cast<std::size_t>(field)];
    }
    char DecimalSeparator() const override { return request_.Separator; }
    std::int32_t StripMax() const override { return 0; }
    std::int32_t StripPosition() const override { return 0; }
    void SetStripMax(std::int32_t) override {}
    void SetStripFrequency(std::int32_t) override {}
    void SetStripPosition(std::int32_t) override {}
    void SetStatus(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void ReportDomainError(const std::string&) override {}
    std::int32_t PictureWidth() const override { return request_.Width; }
    std::int32_t PictureHeight() const override { return request_.Height; }
    void RenderScene(const TRichagScene&) override {}
    void PresentPicture() override {}

private:
    // Held by reference: the request must outlive the host.
    const TTurnGifRequest& request_;
};

} // namespace

int GifDelayFromInterval(Extended milliseconds) {
    // Written as a negated comparison so that NaN also takes this branch. 65535 hundredths of a
    // second is the most a GIF's 16-bit delay can hold.
    if (!(milliseconds < 655350))
        return 65535;
    // Milliseconds become hundredths, 40 giving 4; short intervals are raised to 2, so 5 ms also
    // gives 2.
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(milliseconds) / 10)));
}

Single TurnFrameAngle(const TTurnGifRequest& request, int frame) {
    // The last frame stops one step short of the full turn, so the loop does not show the starting
    // position twice: with 36 frames, frame 35 is at 350° from the start. Frames must not be zero.
    return StoreSingle(request.StartAngle + 2 * Pi * frame / request.Frames);
}

std::optional<QByteArray> MakeTurnGif(const TTurnGifRequest& request,
                                      const std::function<bool(int, int)>& progress) {
    // A bad field is named before anything is drawn.
    ReadLinkageDims(request.Texts, request.Separator);

    TTextsHost host(request);
    TRichagModel model;
    ReadRichagParams(model, host);

    // Measured before the writer is made, because the writer takes the frame size at construction.
    // With cropping on, this solves the whole turn once before the rendering pass.
    const QRect shown = TurnGifFrameRect(request);
    TOffscreenPicture picture;
    picture.SetWidth(request.Width);
    picture.SetHeight(request.Height);
    TGifWriter gif(shown.width(), shown.height());
    for (int k = 0; k < request.Frames; ++k) {
        TRichagState state;
        state.Fi = TurnFrameAngle(request, k);
        try {
            const TRichagScene scene =
                SolveRichag(model.Params, state, request.Width, request.Height, host);
            RenderScene(picture, scene, request.Clear);
        } catch (const Exception&) {
            // As in the window: a step that fails draws nothing, and the picture stays.
        }
        // A failed step still adds a frame, repeating the picture as it stands, so the number of
        // frames and the timing hold. The copy is skipped when the crop is the whole picture.
        gif.AddFrame(shown.size() == picture.Image().size() ? picture.Image()
                                                            : picture.Image().copy(shown),
                     request.DelayCs);
        // Progress counts finished frames from 1; a false answer abandons the GIF, and the caller
        // gets no partial file.
        if (progress && !progress(k + 1, request.Frames))
            return std::nullopt;
    }
    return gif.Finish();
}

QRect TurnExtent(const TTurnGifRequest& request) {
    ReadLinkageDims(request.Texts, request.Separator);
    TTextsHost host(request);
    TRichagModel model;
    ReadRichagParams(model, host);
    QRect extent;
    for (int k = 0; k < request.Frames; ++k) {
        TRichagState state;
        state.Fi = TurnFrameAngle(request, k);
        try {
            const TRichagScene scene =
                SolveRichag(model.Params, state, request.Width, request.Height, host);
            // A solved scene may still hold values that are not finite. These flags tell
            // SceneExtent which parts can be measured, and the rod counts only if the lever does.
            const bool lever =
                std::isfinite(scene.theta) && std::isfinite(scene.Bx) && std::isfinite(scene.By);
            const bool rod = lever && std::isfinite(scene.mu) && std::isfinite(scene.eps);
            extent |= SceneExtent(scene, lever, rod);
        } catch (const Exception&) {
            // A frame the step cannot solve draws nothing.
        }
    }
    // Stays a null rectangle if no frame could be solved.
    return extent;
}

int TurnFillingScale(const TTurnGifRequest& request, int margin) {
    const QRect room(margin, margin, request.Width - 2 * margin, request.Height - 2 * margin);
    TTurnGifRequest scaled = request;
    // Each trial overwrites the scale text in the copy, leaving the caller's request alone, and
    // solves the full turn again. An empty extent counts as not fitting.
    const auto fits = [&](int scale) {
        scaled.Texts[static_cast<std::size_t>(TRichagField::Mashtab)] = std::to_string(scale);
        const QRect extent = TurnExtent(scaled);
        return !extent.isEmpty() && room.contains(extent);
    };
    // The answer 1 is also the fallback, so it does not prove that the turn fits.
    if (!fits(1))
        return 1;
    // The extent grows with the scale: double until it no longer fits, then halve the gap.
    int inside = 1;
    int outside = 2;
    // The cap ends the search when growth never leaves the room, keeping the result below 1048576.
    while (outside < (1 << 20) && fits(outside)) {
        inside = outside;
        outside *= 2;
    }
    // Here inside fits and outside is the bound above it. If 11 is the largest that fits, doubling
    // stops at 8 and 16, then 12 fails, 10 and 11 fit, and 11 is returned.
    while (outside - inside > 1) {
        const int middle = inside + (outside - inside) / 2;
        (fits(middle) ? inside : outside) = middle;
    }
    return inside;
}

QRect TurnGifFrameRect(const TTurnGifRequest& request) {
    const QRect whole(0, 0, request.Width, request.Height);
    // Tests whether a margin was given, not its value: a margin of 0 still crops, right to the
    // extent.
    if (!request.CropMargin)
        return whole;
    const int margin = std::max(0, *request.CropMargin);
    // The margin is cut at the picture's edge: an extent from x = 5 to 300 with margin 10 gives 0
    // to 310 in a picture 400 wide. A turn lying wholly outside falls back to the whole picture.
    const QRect crop =
        TurnExtent(request).adjusted(-margin, -margin, margin, margin).intersected(whole);
    return crop.isEmpty() ? whole : crop;
}
