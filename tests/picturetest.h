// What the picture's tests share: the worked example's first scene, reading BMP bytes, reading
// and writing whole files, running a piece of work on a disk that fills up (filesizelimit.h),
// and the main of the tests that draw text (offscreen.h).
#pragma once

#include "filesizelimit.h"
#include "model/kinematics.h"
#include "offscreen.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <cstdint>
#include <string>

// The screen points of the worked example's first step on a picture of 665 by 654 pixels.
inline TRichagScene WorkedStep1() {
    TRichagScene scene;
    scene.O = {132, 327};
    scene.A = {282, 297};
    scene.P = {139, 267};
    scene.B = {223, 284};
    scene.S = {46, 248};
    scene.C = {461, 157};
    return scene;
}

// Little-endian numbers of a file's bytes.
inline std::uint32_t Read32(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

inline std::uint16_t Read16(const QByteArray& bytes, int at) {
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

// A file's whole contents; empty when it cannot be read.
inline QByteArray Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteText(const std::string& path, const QByteArray& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}
