// richag-table's program: the command on the process's arguments and standard streams.
#include "table.h"

#include <QtGlobal>

#include <iostream>

int main(int argc, char** argv) {
    // The tool's standard error carries its own words alone: what Qt would say about the
    // environment it draws in (a runtime folder not set, fonts) is no part of a run's result.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Tables run to millions of lines: standard output buffered by the stream alone, not in
    // step with C's own.
    std::ios::sync_with_stdio(false);
    return RichagTableMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
