// One crank turn as an animated GIF: the window's own drawing at the window's picture size, a
// frame every 1/N of a turn from a given crank angle, each made on a fresh model so that nothing
// of the window's phase, latches or strip moves; the frames may be cut to the linkage's extent.
#pragma once

#include "core/fpu.h"
#include "model/step.h"

#include <QByteArray>
#include <QRect>

#include <array>
#include <functional>
#include <optional>
#include <string>

struct TTurnGifRequest {
    TRichagTexts Texts = DefaultRichagTexts(); // the window's field texts, by TRichagField
    char Separator = '.';
    bool Clear = true; // CB1: every frame on a clean picture
    int Width = PictureAreaWidth;
    int Height = PictureAreaHeight;
    Extended StartAngle = 0; // crank angle of the first frame, radians (Fi0 included)
    int Frames = 60;
    int DelayCs = 30; // hundredths of a second per frame, at least 2
    // With a margin, every frame is cut to one rectangle: the linkage's extent over the turn
    // (TurnExtent) with that many pixels about it, within the picture. Without, the whole
    // picture.
    std::optional<int> CropMargin;
};

// The margin the window's and the tool's cropped GIFs leave about the linkage, in pixels.
constexpr int GifCropMargin = 10;

// The frames per turn the window's GIF box offers (the table tool takes the same).
constexpr int GifMinFrames = 1;
constexpr int GifMaxFrames = 3600;

// The frame delay for the window's interval field in milliseconds: hundredths of a second,
// rounded, at least 2 (players show shorter delays slower, not faster).
int GifDelayFromInterval(Extended milliseconds);

// The crank angle of frame k: the start plus k/N of a turn, as the step stores a phase.
Single TurnFrameAngle(const TTurnGifRequest& request, int frame);

// The part of the picture every frame shows: the whole picture, or the crop (the whole picture
// still when no frame solves).
QRect TurnGifFrameRect(const TTurnGifRequest& request);

// Makes the GIF. `progress` hears of every frame made (done, total) and may return false to
// cancel, which gives nothing. A field the step cannot read raises EAnalysisInput naming it;
// a picture size the format cannot hold raises Exception.
std::optional<QByteArray> MakeTurnGif(const TTurnGifRequest& request,
                                      const std::function<bool(int, int)>& progress = {});

// The pixels the request's frames draw on over the turn, on its picture size: the union of every
// frame's scene (see SceneExtent), leaving out the rod and slider of a frame that cannot be
// assembled and the lever of one whose pin lies on A, which the step draws at no place of their
// own. Empty when no frame solves. A bad field raises EAnalysisInput.
QRect TurnExtent(const TTurnGifRequest& request);

// The largest whole "Масштаб" at which the turn of the request's texts, sampled at its frames,
// stays inside its picture less `margin` pixels on every side; 1 when even that does not fit.
int TurnFillingScale(const TTurnGifRequest& request, int margin);

// The shipped examples' "Масштаб" is their TurnFillingScale on the window's picture area
// over 360 frames, with this margin.
constexpr int ExampleScaleMargin = 8;
