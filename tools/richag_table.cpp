// richag-table's program: the command on the process's arguments and standard streams.
#include "table.h"

#include "core/system.h"
#include "core/translate.h"

#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

// A write beyond the file-size limit fails with its reason ("файл слишком велик для диска") and
// the run cleans up, instead of the signal ending it with a half-written folder.
void FailWritesBeyondFileSizeLimit() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// What Qt cannot go on after (no display for the platform asked for) is said, then the run ends
// as a failure; nothing is on the disk yet, since every mode starts drawing before it writes.
void SayFatalAndEnd(const QString& message) {
    std::cerr << "richag-table: "
              << FillText(Translate("RichagTable", "рисование не запускается: %1"),
                          {message.trimmed().toStdString()})
              << std::endl;
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    // The tool's standard error carries its own words alone: what Qt would say about the
    // environment it draws in (a runtime folder not set, fonts) is no part of a run's result,
    // unless it ends the run.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            SayFatalAndEnd(message);
    });
    FailWritesBeyondFileSizeLimit();
    // Tables run to millions of lines: standard output buffered by the stream alone, not in
    // step with C's own.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    return RichagTableMain(
        std::vector<std::string>(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()),
        std::cout, std::cerr);
}
