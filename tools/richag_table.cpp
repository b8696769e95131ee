// richag-table's program: the command on the process's arguments and standard streams.
#include "table.h"

#include "core/system.h"

#include <QString>
#include <QtGlobal>

#include <iostream>

int main(int argc, char** argv) {
    // The tool's standard error carries its own words alone: what Qt would say about the
    // environment it draws in (a runtime folder not set, fonts) is no part of a run's result.
    // A message that ends the program (no platform to draw with) is said before it ends.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::cerr << "richag-table: " << message.toLocal8Bit().toStdString() << std::endl;
        }
    });
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    return RichagTableMain(
        std::vector<std::string>(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()),
        std::cout, std::cerr);
}
