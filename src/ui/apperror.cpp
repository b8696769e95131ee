/*
 * Brings failures to the user's eyes: Guarded turns an exception from a handler into an error box,
 * and a Qt message handler reports fatal messages before the program ends. The two share no state.
 */
#include "ui/apperror.h"

#include "ui/apptitle.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

void Guarded(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (const Exception& failure) {
        message = failure.Message();
    } catch (...) {
        // Not one of the platform's exceptions: shown with an empty message.
    }
    // Reached only after a failure, once the catch blocks are left, so the box runs with no
    // exception being handled.
    Dialogs().ShowErrorBox(ApplicationTitle(), ErrorBoxText(message));
}

namespace {

QtMessageHandler QtOwnHandler = nullptr;

void ShowFatalThenPassOn(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        const QString line = QCoreApplication::applicationName() + ": " + message + "\n";
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
#ifdef _WIN32
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.utf16()),
                    reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
                    MB_OK | MB_ICONERROR);
#endif
        return; // Qt ends the program
    }
    if (QtOwnHandler)
        QtOwnHandler(type, context, message);
}

} // namespace

void ShowFatalQtMessages() {
    // Keeps the handler that was in place for the other messages. Call it once: a second call
    // would store ShowFatalThenPassOn as its own successor, and it would call itself without end.
    QtOwnHandler = qInstallMessageHandler(ShowFatalThenPassOn);
}
