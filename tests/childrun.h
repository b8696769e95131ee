// A piece of work in a process of its own on Windows, which has no fork: the test program started
// again for one of its disabled cases (DISABLED_..., which only such a run runs), told what to do
// by variables in its environment. A child that is "killed" at a step ends itself there with
// TerminateProcess, nothing cleaned up, as a killed process is.
#pragma once

#ifdef _WIN32

#include "testprogram.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <map>

#include <windows.h>

// The exit code of a child that ended itself as killed.
inline constexpr int KilledCode = 9;

inline void StartChildCase(QProcess& child, const QString& caseName,
                           const std::map<QString, QString>& orders) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : orders)
        environment.insert(name, value);
    child.setProcessEnvironment(environment);
    child.start(TestProgramPath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=" + caseName});
}

[[noreturn]] inline void EndAsKilled() {
    TerminateProcess(GetCurrentProcess(), KilledCode);
    for (;;)
        Sleep(INFINITE);
}

#endif
