// The BMP file of a picture: 32 bits per pixel, rows bottom first, no colour table.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

#include "core/errors.h"

#include "files/safewrite.h"
#include <cstdint>

#include <functional>
#include <optional>
#include <string>

// The size of the BMP file of a picture of width by height pixels: the headers and four bytes a
// pixel. Nothing when it exceeds what the file's 32-bit size fields hold (a picture of about
// 2^30 pixels or more).
std::optional<std::uint32_t> BmpFileSize(std::uint32_t width, std::uint32_t height);

// A picture whose BMP file would not fit the format's 32-bit size fields.
class EBmpTooLarge : public Exception {
public:
    EBmpTooLarge(std::uint32_t width, std::uint32_t height);
};

// The whole file's bytes for the image. A picture too large for a BMP file raises
// EBmpTooLarge before anything is allocated.
QByteArray EncodeBmp(const QImage& image);

// The name a picture is saved under: ".bmp" is appended unless the file's own name (the last
// path component) already ends in ".bmp" in any letter case.
std::string BmpFileName(const std::string& chosen);

// Writes the image as a BMP file under fileName, replacing an existing file only once the new
// one is complete (a temporary file in the same folder, renamed into place). A file that
// cannot be created raises EFCreateError "Cannot create file <fileName>"; a short write raises
// EWriteError "Stream write error", and so does a failure to get the bytes to the disk (they are
// written unbuffered and checked before the temporary replaces the old file); a picture too
// large for the format raises EBmpTooLarge before any file is opened. Every failure leaves an
// existing file as it was and no temporary.
// The write hook puts the bytes into the open file and returns how many it wrote; left empty,
// it is the file's own write. Tests pass one that stops short.
using TBmpWriteHook = TWriteHook;
void WriteBmpFile(const QImage& image, const std::string& fileName,
                  const TBmpWriteHook& write = {});
