// Where the program finds the files it ships beside itself.
#pragma once

#include <QString>

// The folder of example dimension sets for an executable in exeDir: in a folder of its own (the
// Windows program's) it lies beside it as examples; installed, at
// exeDir/../installedRelative (share/richag/examples under the prefix); run from the build
// folder, the source tree's own folder sourceExamples serves. The first that exists, as a clean
// absolute path; empty when neither does.
QString ExamplesDirectoryFor(const QString& exeDir, const QString& installedRelative,
                             const QString& sourceExamples);

// The example dimension sets of the running program (ExamplesDirectoryFor the running
// executable); empty when it has none. Needs the application object.
QString ExamplesDirectory();

// The folder of the guides for an executable in exeDir, found as the examples are: docs beside
// it (the Windows program's folder), exeDir/../installedRelative (share/doc/richag under the
// prefix), or the source tree's sourceGuides; empty when none is there.
QString GuidesDirectoryFor(const QString& exeDir, const QString& installedRelative,
                           const QString& sourceGuides);

// The guides' folder of the running program (GuidesDirectoryFor the running executable); empty
// when it has none. Needs the application object.
QString GuidesDirectory();

// Makes the program's icon (the shipped SVG, built into the program) the icon of every window
// and of the About box. Needs the application object.
void InstallProgramIcon();
