// Animated GIF of the window's pictures: one fixed palette of the drawing's five colours, every
// frame after the first only where it differs from the one before, looping forever.
#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

struct GifFileType;

class TGifWriter {
public:
    // A picture of the given size; frames must all have it.
    TGifWriter(int width, int height);
    ~TGifWriter();
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    // Adds a frame shown for delayCs hundredths of a second. Pixels of a colour outside the
    // drawing's five are written as the nearest of them. Raises EWriteError when the encoder
    // fails.
    void AddFrame(const QImage& frame, int delayCs);
    int Frames() const { return frames_; }
    // Ends the file and gives its bytes; nothing can be added after.
    QByteArray Finish();

private:
    void Check(int result);

    int width_;
    int height_;
    int frames_ = 0;
    QByteArray bytes_;
    GifFileType* gif_ = nullptr;
    QImage previous_;
};

// The palette index of a colour: black 0, white 1, red 2, green 3, blue 4 (nearest).
int GifColourIndex(QRgb colour);
