// The BMP file of a picture: 32 bits per pixel, rows bottom first, no colour table.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

#include <functional>
#include <string>

// The whole file's bytes for the image.
QByteArray EncodeBmp(const QImage& image);

// The name a picture is saved under: ".bmp" is appended unless the file's own name (the last
// path component) already ends in ".bmp" in any letter case.
std::string BmpFileName(const std::string& chosen);

// Writes the image as a BMP file under fileName, replacing an existing file only once the new
// one is complete (a temporary file in the same folder, renamed into place). A file that
// cannot be created raises EFCreateError "Cannot create file <fileName>"; a short write raises
// EWriteError "Stream write error"; either leaves an existing file as it was and no temporary.
// The write hook puts the bytes into the open file and returns how many it wrote; left empty,
// it is the file's own write. Tests pass one that stops short.
using TBmpWriteHook = std::function<qint64(QIODevice&, const QByteArray&)>;
void WriteBmpFile(const QImage& image, const std::string& fileName,
                  const TBmpWriteHook& write = {});
