// The tests' applications on Qt's offscreen platform, which needs no screen: a GUI application
// for the tests that draw (text needs the application's fonts).
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

inline void UseOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline int RunDrawingTests(int argc, char** argv) {
    UseOffscreenPlatform();
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
