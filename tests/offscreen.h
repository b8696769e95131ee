// The tests' applications on Qt's offscreen platform, which needs no screen: a GUI application
// for the tests that draw (text needs the application's fonts, and the ones shipped beside the
// program where the system lacks them).
#pragma once

#include "picture/shippedfonts.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

inline void UseOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline int RunDrawingTests(int argc, char** argv) {
    UseOffscreenPlatform();
    QGuiApplication application(argc, argv);
    AddFontsBesideProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
