// Where the program finds its example dimension sets and its guides: beside the program in a
// folder of its own, then beside the installed program's share folder, the source tree's folder
// otherwise, nothing when none exists.
#include "ui/resources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks how the folders of examples and guides are chosen, by building a small tree under a
// temporary root and asking the two lookup functions about it. Each call gets the program's
// folder, a path relative to the installed prefix and the source tree's folder, and the answer is
// compared as an exact path. A candidate counts only when it exists as a folder, so the tree is
// made before the first lookup, and an empty QString is the answer when none does.
TEST(ExamplesDirectory, InstalledFirstThenSourceTree) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("prefix/bin"));
    ASSERT_TRUE(dir.mkpath("prefix/share/richag/examples"));
    ASSERT_TRUE(dir.mkpath("build"));
    ASSERT_TRUE(dir.mkpath("source/examples"));
    ASSERT_TRUE(dir.mkpath("portable/examples"));
    const QString installed = dir.filePath("prefix/share/richag/examples");
    const QString source = dir.filePath("source/examples");
    // Relative to the prefix, not to the program's folder: from prefix/bin the answer is
    // prefix/share/richag/examples, one level up.
    const QString relative = "share/richag/examples";

    struct TCase {
        const char* name;
        QString exeDir;
        QString sourceExamples;
        QString expected;
    };
    // The first two cases also pass an existing source folder, so they pin the order of the search
    // and not just its result. "gone" is never made.
    const TCase cases[] = {
        {"installed", dir.filePath("prefix/bin"), source, installed},
        {"a folder of its own", dir.filePath("portable"), source,
         dir.filePath("portable/examples")},
        {"installed, no source tree", dir.filePath("prefix/bin"), QString(), installed},
        {"build folder", dir.filePath("build"), source, source},
        {"build folder, source tree gone", dir.filePath("build"), dir.filePath("gone"), QString()},
        {"no executable folder", QString(), source, source},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ExamplesDirectoryFor(c.exeDir, relative, c.sourceExamples), c.expected) << c.name;
}

TEST(ExamplesDirectory, AFileIsNoFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("prefix/bin"));
    ASSERT_TRUE(dir.mkpath("prefix/share/richag"));
    // A plain file takes the folder's name and no source folder is given, so a check for mere
    // existence would return this path.
    QFile file(dir.filePath("prefix/share/richag/examples"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ExamplesDirectoryFor(dir.filePath("prefix/bin"), "share/richag/examples", QString()),
              QString());
}

// The guides as the Windows program's folder, the installed prefix and the build folder hold them.
TEST(GuidesDirectory, BesideTheProgramThenInstalledThenSourceTree) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    for (const char* folder :
         {"prefix/bin", "prefix/share/doc/richag", "build", "source/docs", "portable/docs"})
        ASSERT_TRUE(dir.mkpath(folder));
    const QString source = dir.filePath("source/docs");
    const QString relative = "share/doc/richag";
    EXPECT_EQ(GuidesDirectoryFor(dir.filePath("portable"), relative, source),
              dir.filePath("portable/docs"));
    EXPECT_EQ(GuidesDirectoryFor(dir.filePath("prefix/bin"), relative, source),
              dir.filePath("prefix/share/doc/richag"));
    // Neither build/docs nor share/doc/richag under the root was made, so the search falls through
    // to the source folder.
    EXPECT_EQ(GuidesDirectoryFor(dir.filePath("build"), relative, source), source);
    EXPECT_EQ(GuidesDirectoryFor(dir.filePath("build"), relative, dir.filePath("gone")), QString());
}

} // namespace
