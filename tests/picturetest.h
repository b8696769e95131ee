// What the picture's tests share: the worked example's first scene, reading BMP bytes, reading
// and writing whole files, running a piece of work on a disk that fills up, and a main for the
// tests that draw text (fonts need a GUI application, here on Qt's offscreen platform).
#pragma once

#include "model/kinematics.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <exception>
#include <functional>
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

// What a child process reported: its exit code (-1 when it did not exit) and its report text.
struct TChildResult {
    int ExitCode = -1;
    std::string Report;
};

// Runs body in a forked child whose files may grow to no more than limit bytes: a write beyond
// it stops short, as on a full disk (the signal such a write raises is ignored). The limit is
// set in the child alone. The child's exit code is what body returns; the text body leaves in
// its report comes back through a pipe, which the limit does not touch.
inline TChildResult RunWithFileSizeLimit(rlim_t limit,
                                         const std::function<int(std::string&)>& body) {
    int channel[2];
    if (pipe(channel) != 0)
        return {-1, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        int code = 100;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
            report = "the file size limit was refused";
        } else {
            try {
                code = body(report);
            } catch (const std::exception& e) {
                report = std::string("unexpected exception: ") + e.what();
            }
        }
        for (std::size_t at = 0; at < report.size();) {
            const ssize_t sent = write(channel[1], report.data() + at, report.size() - at);
            if (sent <= 0)
                break;
            at += std::size_t(sent);
        }
        close(channel[1]);
        _exit(code);
    }
    close(channel[1]);
    TChildResult result;
    if (child < 0) {
        close(channel[0]);
        result.Report = "no child";
        return result;
    }
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.Report.append(buffer, std::size_t(got));
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.ExitCode = WEXITSTATUS(status);
    return result;
}

// Runs the tests with a GUI application on Qt's offscreen platform.
inline int RunPictureTests(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
