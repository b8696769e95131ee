// The test program's own file, found without an application object: to start it again as a child
// for one of its cases, or to find what lies beside it.
#pragma once

#include <QFileInfo>
#include <QString>

#ifdef _WIN32
#include <windows.h>
#endif

inline QString TestProgramPath() {
#ifdef _WIN32
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QString::fromWCharArray(path, int(length));
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#endif
}
