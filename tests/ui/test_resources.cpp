// Where the program finds its example dimension sets: beside the program in a folder of its own,
// then beside the installed program's share folder, the source tree's folder otherwise, nothing
// when none exists.
#include "ui/resources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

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
    const QString relative = "share/richag/examples";

    struct TCase {
        const char* name;
        QString exeDir;
        QString sourceExamples;
        QString expected;
    };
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
    QFile file(dir.filePath("prefix/share/richag/examples"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ExamplesDirectoryFor(dir.filePath("prefix/bin"), "share/richag/examples", QString()),
              QString());
}

} // namespace
