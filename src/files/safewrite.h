// The one way the program writes a file: into a temporary file beside the final one, checked all
// the way to the disk, then renamed into place. A failure leaves an existing file as it was and
// no temporary file behind.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <functional>
#include <string>

// Puts the bytes into the open file and returns how many it wrote; left empty, it is the file's
// own write. Tests pass one that stops short.
using TWriteHook = std::function<qint64(QIODevice&, const QByteArray&)>;

// A file that cannot be created raises EFCreateError "Cannot create file <fileName>" (so does a
// folder of that name), and a name that holds a device, a FIFO or a socket "Cannot create file
// <fileName>: it is not a regular file", leaving it untouched; a write that does not reach the
// disk whole raises EWriteError "Stream write error". Each carries the system's reason
// (FileFailureReason: "нет места на диске", "это папка", ...) where the system gave one.
void WriteFileSafely(const std::string& fileName, const QByteArray& bytes,
                     const TWriteHook& write = {});

// The name a file is saved under: the extension (".png") is appended unless the file's own name
// (the last path component) already ends in it, in any letter case.
std::string WithExtension(const std::string& chosen, const std::string& extension);
