// A package folder replaced whole: a run killed at every rename and sync of its swap, then the
// next run, leaves the old package or the new one byte for byte; two runs never mix.
#include "files/packagefolder.h"

#include "childrun.h"
#include "filesizelimit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// A package of n variants whose every file says which package it is ("old variant-01.pdf").
using TFiles = std::map<std::string, QByteArray>;

TFiles Package(const std::string& which, int n) {
    TFiles files;
    for (int v = 1; v <= n; ++v)
        for (const char* kind : {".richag", ".pdf"}) {
            const std::string name = "variant-0" + std::to_string(v) + kind;
            files[name] = QByteArray::fromStdString(which + " " + name + std::string(v * 100, '.'));
        }
    for (const char* name : {"answers.csv", "answers.pdf"})
        files[name] = QByteArray::fromStdString(which + " " + name);
    return files;
}

bool IsPackage(const std::string& name) {
    return name.rfind("variant-", 0) == 0 || name.rfind("answers.", 0) == 0;
}

// Every entry of the folder, hidden ones too: a file by its bytes, a folder as "<folder>".
TFiles Contents(const QString& folder) {
    TFiles files;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        files[entry.fileName().toStdString()] =
            entry.isDir() ? QByteArray("<folder>")
                          : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

TFiles With(TFiles files, const TFiles& more) {
    files.insert(more.begin(), more.end());
    return files;
}

void Write(const QString& folder, const TFiles& package) {
    TPackageWrite write(folder.toStdString(), IsPackage);
    for (const auto& [name, bytes] : package)
        write.Add(name, bytes);
    write.Commit();
}

#ifndef _WIN32
// Runs the write in a forked child that kills itself (SIGKILL, nothing cleaned up) at its
// `killAt`-th rename or sync; returns how many steps it met (0 when killed).
int WriteKilledAt(const QString& folder, const std::string& which, int n, int killAt) {
    const TChildResult child = RunWithFileSizeLimit(RLIM_INFINITY, [&](std::string& report) {
        int steps = 0;
        SetPackageSwapHook([&](const std::string&) {
            if (++steps == killAt)
                std::raise(SIGKILL);
        });
        try {
            Write(folder, Package(which, n));
        } catch (const EPackageFolderError&) {
            // a swap that could not finish met its steps too
        }
        report = std::to_string(steps);
        return 0;
    });
    return child.ExitCode == 0 ? std::stoi(child.Report) : 0;
}

#else
// Windows has no fork: a run of its own is a child run (childrun.h) of the case below, told which
// package to write into which folder, at which step to end itself (TerminateProcess, nothing
// cleaned up) or to hold until told on its input, and whether to wait on its input before it
// starts. It says "held" when it holds and its steps at the end; its exit code is 0 when written, 3
// when another run was writing, 1 on another failure.
struct TWriterOrders {
    int KillAt = 0;
    QString HoldAt;
    bool WaitToStart = false;
};

void StartWriter(QProcess& child, const QString& folder, const QString& which, int n,
                 const TWriterOrders& orders) {
    std::map<QString, QString> variables = {
        {"RICHAG_CHILD_FOLDER", folder},
        {"RICHAG_CHILD_PACKAGE", which},
        {"RICHAG_CHILD_VARIANTS", QString::number(n)},
        {"RICHAG_CHILD_KILL_AT", QString::number(orders.KillAt)},
        {"RICHAG_CHILD_HOLD_AT", orders.HoldAt}};
    if (orders.WaitToStart)
        variables["RICHAG_CHILD_WAIT"] = "1";
    StartChildCase(child, "PackageFolderChild.DISABLED_Writes", variables);
}

// Until the child has said `line`; false when it ended or took a minute.
bool WaitForLine(QProcess& child, const QByteArray& line, QByteArray& said) {
    while (!said.contains(line + "\n")) {
        if (!child.waitForReadyRead(60000))
            return false;
        said += child.readAllStandardOutput().replace("\r\n", "\n");
    }
    return true;
}

int WriteKilledAt(const QString& folder, const std::string& which, int n, int killAt) {
    QProcess child;
    StartWriter(child, folder, QString::fromStdString(which), n, {killAt, {}, false});
    if (!child.waitForFinished(60000) || child.exitCode() == KilledCode)
        return 0;
    const QByteArray said = child.readAllStandardOutput();
    const qsizetype at = said.indexOf("steps=");
    return at < 0 ? 0 : said.mid(at + 6).trimmed().split('\n').front().trimmed().toInt();
}

#endif

class PackageFolder : public testing::Test {
protected:
    QString Folder() const { return temp.filePath("class"); }
    // The old package and a teacher's own file in the folder.
    void Start(const TFiles& old) {
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(Folder()));
        Write(Folder(), old);
        QFile notes(Folder() + "/notes.txt");
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write(Notes.at("notes.txt"));
    }
    QTemporaryDir temp;
    const TFiles Notes = {{"notes.txt", "the teacher's own notes"}};
};

// The kill at every step in turn: the next run finds the old package whole before the journal is
// in place, the new one whole after, and no scratch folder, journal or stray file either way.
TEST_F(PackageFolder, KilledAtEveryStepTheNextRunLeavesOneWholePackage) {
    const TFiles old = With(Package("old", 5), Notes);
    const TFiles fresh = With(Package("new", 3), Notes);
    Start(Package("old", 5));
    const int steps = WriteKilledAt(Folder(), "new", 3, 0);
    ASSERT_GT(steps, 20); // 12 out, 8 in, and the syncs
    ASSERT_EQ(Contents(Folder()), fresh);

    int oldSeen = 0, newSeen = 0;
    for (int killAt = 1; killAt <= steps; ++killAt) {
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        Start(Package("old", 5));
        ASSERT_EQ(WriteKilledAt(Folder(), "new", 3, killAt), 0);
        RecoverPackageFolder(Folder().toStdString());
        const TFiles after = Contents(Folder());
        EXPECT_TRUE(after == old || after == fresh);
        oldSeen += after == old;
        newSeen += after == fresh;
        // An old package it recovered to takes the next write as any other.
        Write(Folder(), Package("new", 3));
        EXPECT_EQ(Contents(Folder()), fresh);
    }
    // Killed while the old files were moving out, the next run completes the new package.
    EXPECT_GE(oldSeen, 2);
    EXPECT_GE(newSeen, 12);
}

// A swap whose new files cannot all move in (a folder in the way of one) puts the old package
// back, says so, and a kill anywhere on the way there or back ends in the old package too.
TEST_F(PackageFolder, SwapThatCannotFinishPutsTheOldPackageBackEvenWhenKilled) {
    const TFiles obstacle = {{"variant-04.pdf", "<folder>"}};
    const auto start = [&] {
        Start(Package("old", 3));
        ASSERT_TRUE(QDir().mkdir(Folder() + "/variant-04.pdf"));
    };
    const TFiles old = With(With(Package("old", 3), Notes), obstacle);
    start();
    try {
        Write(Folder(), Package("new", 4));
        ADD_FAILURE() << "written";
    } catch (const EPackageFolderError& e) {
        EXPECT_TRUE(e.Kept);
        EXPECT_EQ(e.File, (Folder() + "/variant-04.pdf").toStdString());
        EXPECT_EQ(e.Reason, "это папка");
    }
    EXPECT_EQ(Contents(Folder()), old);

    start();
    const int steps = WriteKilledAt(Folder(), "new", 4, 0);
    ASSERT_GT(steps, 10);
    for (int killAt = 1; killAt <= steps; ++killAt) {
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        start();
        WriteKilledAt(Folder(), "new", 4, killAt);
        RecoverPackageFolder(Folder().toStdString());
        EXPECT_EQ(Contents(Folder()), old);
    }
}

// A second run while one writes is refused with the reason and changes nothing; many runs at
// once leave one package whole, never a mix.
#ifndef _WIN32
TEST_F(PackageFolder, ConcurrentRunsNeverMix) {
    Start(Package("old", 2));
    int hold[2], held[2];
    ASSERT_EQ(pipe(hold), 0);
    ASSERT_EQ(pipe(held), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        SetPackageSwapHook([&](const std::string& step) {
            if (step == "sync scratch") {
                char c = 0;
                (void)!write(held[1], "x", 1);
                (void)!read(hold[0], &c, 1); // until the test has tried its own write
            }
        });
        Write(Folder(), Package("a", 3));
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(held[0], &c, 1), 1);
    try {
        Write(Folder(), Package("b", 4));
        ADD_FAILURE() << "written while another run writes";
    } catch (const EPackageFolderError& e) {
        EXPECT_EQ(e.File, Folder().toStdString());
        EXPECT_NE(e.Reason.find("другой запуск"), std::string::npos) << e.Reason;
    }
    ASSERT_EQ(write(hold[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Contents(Folder()), With(Package("a", 3), Notes));

    // Two runs started together, many times: whatever each says, one package is there whole.
    const TFiles a = With(Package("a", 3), Notes), b = With(Package("b", 4), Notes);
    int bothWrote = 0, oneRefused = 0;
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        Start(Package("old", 2));
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t runs[2];
        for (int r = 0; r < 2; ++r) {
            runs[r] = fork();
            if (runs[r] == 0) {
                close(go[1]);
                (void)!read(go[0], &c, 1); // all start at once
                try {
                    Write(Folder(), Package(r == 0 ? "a" : "b", r == 0 ? 3 : 4));
                    _exit(0);
                } catch (const EPackageFolderError& e) {
                    _exit(e.Reason.find("другой запуск") != std::string::npos ? 3 : 1);
                }
            }
        }
        close(go[0]);
        close(go[1]);
        int codes[2];
        for (int r = 0; r < 2; ++r) {
            ASSERT_EQ(waitpid(runs[r], &status, 0), runs[r]);
            ASSERT_TRUE(WIFEXITED(status));
            codes[r] = WEXITSTATUS(status);
            EXPECT_TRUE(codes[r] == 0 || codes[r] == 3) << codes[r];
        }
        const TFiles after = Contents(Folder());
        if (codes[0] == 0 && codes[1] == 0)
            ++bothWrote;
        else
            ++oneRefused;
        EXPECT_TRUE(codes[0] == 0 || codes[1] == 0);
        EXPECT_TRUE(codes[0] != 0 || codes[1] != 0 || after == a || after == b);
        if (codes[0] == 0 && codes[1] != 0) {
            EXPECT_EQ(after, a);
        }
        if (codes[1] == 0 && codes[0] != 0) {
            EXPECT_EQ(after, b);
        }
    }
    std::printf("concurrent runs: %d both wrote in turn, %d one refused\n", bothWrote, oneRefused);
}

#else
TEST_F(PackageFolder, ConcurrentRunsNeverMix) {
    Start(Package("old", 2));
    QProcess holder;
    StartWriter(holder, Folder(), "a", 3, {0, "sync scratch", false});
    QByteArray said;
    ASSERT_TRUE(WaitForLine(holder, "held", said)) << said.toStdString();
    try {
        Write(Folder(), Package("b", 4));
        ADD_FAILURE() << "written while another run writes";
    } catch (const EPackageFolderError& e) {
        EXPECT_EQ(e.File, Folder().toStdString());
        EXPECT_NE(e.Reason.find("другой запуск"), std::string::npos) << e.Reason;
    }
    holder.write("x\n");
    ASSERT_TRUE(holder.waitForFinished(60000));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_EQ(Contents(Folder()), With(Package("a", 3), Notes));

    // Two runs started together, many times: whatever each says, one package is there whole.
    const TFiles a = With(Package("a", 3), Notes), b = With(Package("b", 4), Notes);
    int bothWrote = 0, oneRefused = 0;
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        Start(Package("old", 2));
        QProcess runs[2];
        for (int r = 0; r < 2; ++r) {
            StartWriter(runs[r], Folder(), r == 0 ? "a" : "b", r == 0 ? 3 : 4, {0, {}, true});
            ASSERT_TRUE(runs[r].waitForStarted(60000));
        }
        for (QProcess& run : runs)
            run.write("x\n"); // all start at once
        int codes[2];
        for (int r = 0; r < 2; ++r) {
            ASSERT_TRUE(runs[r].waitForFinished(60000));
            codes[r] = runs[r].exitCode();
            EXPECT_TRUE(codes[r] == 0 || codes[r] == 3) << codes[r];
        }
        const TFiles after = Contents(Folder());
        if (codes[0] == 0 && codes[1] == 0)
            ++bothWrote;
        else
            ++oneRefused;
        EXPECT_TRUE(codes[0] == 0 || codes[1] == 0);
        EXPECT_TRUE(codes[0] != 0 || codes[1] != 0 || after == a || after == b);
        if (codes[0] == 0 && codes[1] != 0) {
            EXPECT_EQ(after, a);
        }
        if (codes[1] == 0 && codes[0] != 0) {
            EXPECT_EQ(after, b);
        }
    }
    std::printf("concurrent runs: %d both wrote in turn, %d one refused\n", bothWrote, oneRefused);
}

// The child's side of a run of its own (see StartWriter); only such a run runs it.
TEST(PackageFolderChild, DISABLED_Writes) {
    const std::string holdAt = qEnvironmentVariable("RICHAG_CHILD_HOLD_AT").toStdString();
    const int killAt = qEnvironmentVariableIntValue("RICHAG_CHILD_KILL_AT");
    int steps = 0;
    SetPackageSwapHook([&](const std::string& step) {
        if (++steps == killAt)
            EndAsKilled();
        if (step == holdAt) {
            std::printf("held\n");
            std::fflush(stdout);
            (void)std::getchar(); // until the test has tried its own write
        }
    });
    if (qEnvironmentVariableIsSet("RICHAG_CHILD_WAIT"))
        (void)std::getchar();
    int code = 0;
    try {
        Write(qEnvironmentVariable("RICHAG_CHILD_FOLDER"),
              Package(qEnvironmentVariable("RICHAG_CHILD_PACKAGE").toStdString(),
                      qEnvironmentVariableIntValue("RICHAG_CHILD_VARIANTS")));
    } catch (const EPackageFolderError& e) {
        code = e.Reason.find("другой запуск") != std::string::npos ? 3 : 1;
    }
    std::printf("steps=%d\n", steps);
    std::fflush(stdout);
    std::_Exit(code);
}

#endif

// Scratch folders of runs that ended before their swap go; a damaged journal stops the next run
// with the reason and changes nothing.
TEST_F(PackageFolder, DamagedJournalIsRefusedAndLeftoversGo) {
    Start(Package("old", 2));
    ASSERT_TRUE(QDir().mkdir(Folder() + "/.richag-variants-AAAAAA"));
    QFile part(Folder() + "/.richag-variants-AAAAAA/variant-01.pdf");
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    part.close();
    // One an earlier version left with a package's old files in it is not removed.
    ASSERT_TRUE(QDir().mkpath(Folder() + "/.richag-variants-BBBBBB/old"));
    QFile kept(Folder() + "/.richag-variants-BBBBBB/old/answers.csv");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    RecoverPackageFolder(Folder().toStdString());
    EXPECT_EQ(Contents(Folder()),
              With(With(Package("old", 2), Notes), {{".richag-variants-BBBBBB", "<folder>"}}));
    QDir(Folder() + "/.richag-variants-BBBBBB").removeRecursively();

    for (const char* journal :
         {"nonsense", "richag-variants journal 1\nforward\nscratch ../x\n",
          "richag-variants journal 1\nforward\nscratch .richag-variants.swap-B\nold ../../etc\n"}) {
        SCOPED_TRACE(journal);
        QFile file(Folder() + "/.richag-variants.journal");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(journal);
        file.close();
        const TFiles before = Contents(Folder());
        try {
            RecoverPackageFolder(Folder().toStdString());
            ADD_FAILURE() << "recovered";
        } catch (const EPackageFolderError& e) {
            EXPECT_FALSE(e.Kept);
            EXPECT_NE(e.Reason.find("повреждён"), std::string::npos) << e.Reason;
        }
        EXPECT_EQ(Contents(Folder()), before);
        QFile::remove(Folder() + "/.richag-variants.journal");
    }
}

} // namespace
