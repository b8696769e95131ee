// The program's files as a hostile or unlucky user meets them: readers given what is not a
// regular file, the safe write given a FIFO or a folder, ranges files that would give packages
// the program then refuses, and a class's package written over another on a disk that fills up.
#include "analysis/givenvalues.h"
#include "analysis/variants.h"
#include "core/errors.h"
#include "core/present.h"
#include "files/dimensionset.h"
#include "files/forcescsv.h"
#include "files/kinematicscsv.h"
#include "files/safewrite.h"
#include "files/variantfiles.h"
#include "offscreen.h"
#include "picture/variantsheets.h"

#include "filesizelimit.h"
#include "pdfpages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string PathIn(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(name).toStdString();
}

void Put(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes);
}

// Every entry of a folder (hidden ones and folders too) with its bytes; a folder's as "<dir>".
std::map<QString, QByteArray> Contents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        contents[entry.fileName()] = entry.isDir()
                                         ? QByteArray("<dir>")
                                         : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return contents;
}

// The things that are not regular files a reader or a writer may be given.
struct TOddFile {
    const char* what;
    std::function<bool(const std::string&)> make;
};

const TOddFile OddFiles[] = {
    {"a FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }},
    {"a folder",
     [](const std::string& path) { return QDir().mkdir(QString::fromStdString(path)); }},
};

// A FIFO would hold a reader for ever; every reader refuses what is not a regular file, at once
// and with the reason.
TEST(Files, ReadersRefuseWhatIsNotARegularFile) {
    const std::pair<const char*, std::function<void(const std::string&)>> readers[] = {
        {"the ranges reader", [](const std::string& name) { ReadVariantRangesFile(name); }},
        {"the set reader", [](const std::string& name) { ReadDimensionSetFile(name, '.'); }},
    };
    for (const auto& [reader, read] : readers) {
        for (const TOddFile& odd : OddFiles) {
            SCOPED_TRACE(std::string(reader) + " given " + odd.what);
            QTemporaryDir temp;
            const std::string path = PathIn(temp, "given.json");
            ASSERT_TRUE(odd.make(path));
            try {
                read(path);
                ADD_FAILURE() << "read";
            } catch (const Exception& e) {
                EXPECT_NE(e.Message().find(path + ": это не обычный файл"), std::string::npos)
                    << e.Message();
            }
        }
    }
}

// A FIFO or a folder under the name asked for is left as it is, and the write refused.
TEST(Files, SafeWriteReplacesOnlyARegularFile) {
    for (const TOddFile& odd : OddFiles) {
        SCOPED_TRACE(odd.what);
        QTemporaryDir temp;
        const std::string path = PathIn(temp, "x.png");
        ASSERT_TRUE(odd.make(path));
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        try {
            WriteFileSafely(path, "picture");
            ADD_FAILURE() << "written";
        } catch (const EFCreateError& e) {
            // A folder could never be replaced: its message is the one it always was.
            EXPECT_EQ(
                e.Message(),
                "Cannot create file " + path +
                    (std::string(odd.what) == "a folder" ? "" : ": it is not a regular file"));
        }
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(
            QDir(temp.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"x.png"});
    }
    // A regular file is replaced.
    QTemporaryDir temp;
    const std::string path = PathIn(temp, "x.png");
    Put(path, "old");
    WriteFileSafely(path, "new");
    EXPECT_EQ(Contents(temp.path()).at("x.png"), QByteArray("new"));
}

// A run killed between its write and its rename leaves its temporary; the next file replaced in
// that folder takes it away, and nothing else: not one still being written (held, or changed
// within the minute), nor a name that only looks like one.
TEST(Files, SafeWriteRemovesTemporariesThatKilledRunsLeft) {
    QTemporaryDir temp;
    const auto make = [&](const std::string& name, bool old) {
        const std::string path = PathIn(temp, name.c_str());
        Put(path, "half a picture");
        if (old) {
            const struct timespec times[2] = {{std::time(nullptr) - 120, 0},
                                              {std::time(nullptr) - 120, 0}};
            EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
        return path;
    };
    make(".richag-Ab12cD", true);
    make(".richag-fresh1", false);
    const int held = open(make(".richag-held01", true).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    make(".richag-short", true);
    make(".richag-variants-Ab12cD", true);
    make("notes.richag-Ab12cD", true);
    ASSERT_TRUE(QDir(temp.path()).mkdir(".richag-dir123"));

    WriteFileSafely(PathIn(temp, "x.png"), "picture");
    close(held);
    EXPECT_EQ(QDir(temp.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{".richag-dir123", ".richag-fresh1", ".richag-held01", ".richag-short",
                           ".richag-variants-Ab12cD", "notes.richag-Ab12cD", "x.png"}));
}

// What the ranges reader refuses, as the set reader does, each saying why.
TEST(Files, RangesReaderRefusals) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"F": {"min": 500, "max": 900, "step": 100}, "F": {"min": 1, "max": 1}})",
         "ключ \"F\" встречается дважды"},
        {R"({"a": {"min": 4, "max": 6, "step": 0.1, "min": 5}})",
         "ключ \"min\" встречается дважды"},
        {"{\"L\\u00011\": 3}", "неизвестный ключ «L\\u00011»"},
        {"{\"a\": {\"min\": 4, \"max\": 6, \"st\\u0007ep\": 1}}", "«st\\u0007ep» в «a»"},
        {R"({"a": {"min": 4, "max": 6, "step": 0}})", "шаг 0"},
        {R"({"a": {"min": 4, "max": 6}})", "шаг 0"},
        {R"({"L3": {"min": 8, "step": 0.5}})", "в «L3» нет «max»"},
        {R"({"K": {"max": 2}})", "в «K» нет «min»"},
        {R"({"version": 2})", "версия должна быть 1"},
        {R"({"L1": {"min": 0, "max": 2, "step": 0.1}})", "Длина L1 должна быть больше 0"},
        {R"({"F": {"min": -1000, "max": -1000, "step": 0}})", "«F»"},
        {R"({"n": {"min": 60, "max": 1e9, "step": 1e8}})", "«n»"},
        {R"({"F": {"min": 0, "max": 1e30, "step": 1}})", "Слишком мелкий шаг диапазона «F»"},
        {R"({"unit": "inch"})", "Единица длины «inch» не одна из m, dm, cm, mm"},
        {"{\"unit\": \"m\\u0001\"}", "Единица длины «m\\u0001»"},
        {R"({"overrun": {"min": 0.1, "max": 0.5, "step": 0.1}})",
         "Перебег бывает только меньше 0.5"},
        {R"({"overrun": {"min": -0.1, "max": 0.1, "step": 0.1}})", "«overrun»"},
    };
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseVariantRanges(text, "r.json");
            ADD_FAILURE() << "accepted";
        } catch (const EVariantRangesError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("r.json"), std::string::npos) << message;
            EXPECT_NE(message.find(says), std::string::npos) << message;
            EXPECT_EQ(message.find('\x01'), std::string::npos);
            EXPECT_EQ(message.find('\x07'), std::string::npos);
        }
    }
    // What files written before hold still reads: a fixed value without a step, and every key.
    const TVariantRanges fixed =
        ParseVariantRanges(R"({"Fi0": {"min": 30, "max": 30}, "K": {"min": 1.2, "max": 2}})", "r");
    EXPECT_EQ(fixed.Dims[int(TDimension::Fi0)].Min, 30);
    EXPECT_EQ(fixed.Dims[int(TDimension::Fi0)].Step, 0);
    const TVariantRanges defaults;
    EXPECT_EQ(FormatVariantRanges(ParseVariantRanges(FormatVariantRanges(defaults), "r")),
              FormatVariantRanges(defaults));
}

// An overrun range draws each variant's overrun, and its set keeps the diagram it makes; the
// ranges file keeps the range. Without one nothing is drawn and the sets hold no diagram.
TEST(Files, VariantsDrawTheOverrunTheirRangesGive) {
    TVariantRanges ranges;
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn);
        if (drawn)
            ranges =
                ParseVariantRanges(R"({"overrun": {"min": 0.05, "max": 0.1, "step": 0.05}})", "r");
        EXPECT_EQ(FormatVariantRanges(ranges).contains("overrun"), drawn);
        const auto variants = MakeVariants(ranges, 6, 3, [](int) { return true; });
        ASSERT_TRUE(variants);
        for (const TVariant& variant : *variants) {
            const TDimensionSet set = VariantDimensionSet(variant, ranges);
            ASSERT_TRUE(set.Forces);
            if (!drawn) {
                EXPECT_EQ(variant.OverrunText, "");
                EXPECT_TRUE(set.Forces->Diagram.empty());
                continue;
            }
            EXPECT_TRUE(variant.OverrunText == "0.05" || variant.OverrunText == "0.10")
                << variant.OverrunText;
            EXPECT_EQ(set.Forces->Diagram,
                      OverrunDiagram(variant.OverrunText == "0.05" ? 0.05 : 0.1));
        }
    }
}

TEST(Files, VariantFileNamesHaveTwoDigits) {
    EXPECT_EQ(VariantSetFileName(1), "variant-01.richag");
    EXPECT_EQ(VariantSetFileName(99), "variant-99.richag");
    EXPECT_EQ(VariantSheetFileName(7), "variant-07.pdf");
}

// A set keeps the shortest digits of what the window holds, not the noise of single precision.
TEST(Files, SetsWriteTheShortestDigits) {
    TDimensionSet set;
    TForceParams params;
    params.Mass = {double(4.2f), 2.1, double(0.3f), 1e-5, 1234.5};
    params.J1 = double(0.07f);
    params.Resistance = 0.1 + 0.2; // a double of its own: every digit kept
    set.Forces = params;
    const QByteArray text = FormatDimensionSet(set, '.');
    for (const char* shown : {"4.2", "0.3", "0.07", "2.1", "1234.5", "0.30000000000000004"})
        EXPECT_TRUE(text.contains(shown)) << shown << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("4.19999")) << text.toStdString();
    const TDimensionSet back = ParseDimensionSet(text, "s", '.');
    ASSERT_TRUE(back.Forces);
    EXPECT_EQ(float(back.Forces->Mass[0]), 4.2f);
    EXPECT_EQ(back.Forces->Resistance, 0.1 + 0.2);
}

// A class's package is replaced whole or not at all.
class VariantPackage : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Five = *MakeVariants(TVariantRanges{}, 5, 21);
        Two = *MakeVariants(TVariantRanges{}, 2, 22);
    }
    QString Folder() const { return temp.filePath("class"); }
    // The five-variant package and a teacher's own file in the folder.
    void WriteOldPackage() {
        ASSERT_TRUE(QDir().mkdir(Folder()));
        ASSERT_TRUE(WriteVariantPackage(Folder().toStdString(), Five, TVariantRanges{}));
        Put((Folder() + "/notes.txt").toStdString(), "the teacher's own notes");
    }
    QTemporaryDir temp;
    static inline std::vector<TVariant> Five;
    static inline std::vector<TVariant> Two;
};

TEST_F(VariantPackage, FullDiskHalfWayKeepsEveryOldFile) {
    WriteOldPackage();
    const auto before = Contents(Folder());
    ASSERT_EQ(before.size(), 5u * 2 + 2 + 1);
    // The sets are small, the task sheets are not: the first sheet fills the disk.
    const TChildResult child = RunWithFileSizeLimit(8 * 1024, [&](std::string& report) {
        try {
            WriteVariantPackage(Folder().toStdString(), Two, TVariantRanges{});
            report = "written";
            return 1;
        } catch (const EVariantPackageError& e) {
            report = e.Message();
            return 0;
        }
    });
    EXPECT_EQ(child.ExitCode, 0) << child.Report;
    EXPECT_EQ(child.Report, "Не удаётся записать файл " + Folder().toStdString() +
                                "/variant-01.pdf: файл слишком велик для диска; варианты не "
                                "сохранены, файлы папки " +
                                Folder().toStdString() + " остались прежними.");
    EXPECT_EQ(Contents(Folder()), before);
}

// A swap that fails while the new files move in (a folder in the way of one) puts the old
// package back, byte for byte, and says so truly.
TEST_F(VariantPackage, SwapThatFailsHalfWayPutsTheOldPackageBack) {
    ASSERT_TRUE(QDir().mkdir(Folder()));
    const std::vector<TVariant> three = *MakeVariants(TVariantRanges{}, 3, 23);
    const std::vector<TVariant> four = *MakeVariants(TVariantRanges{}, 4, 24);
    ASSERT_TRUE(WriteVariantPackage(Folder().toStdString(), three, TVariantRanges{}));
    ASSERT_TRUE(QDir().mkdir(Folder() + "/variant-04.pdf"));
    const auto before = Contents(Folder());
    try {
        WriteVariantPackage(Folder().toStdString(), four, TVariantRanges{});
        ADD_FAILURE() << "written";
    } catch (const EVariantPackageError& e) {
        EXPECT_EQ(e.Message(), "Не удаётся записать файл " + Folder().toStdString() +
                                   "/variant-04.pdf: это папка; варианты не сохранены, файлы "
                                   "папки " +
                                   Folder().toStdString() + " остались прежними.");
    }
    EXPECT_EQ(Contents(Folder()), before);
    EXPECT_EQ(QDir(Folder())
                  .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                  .filter(".richag-variants"),
              QStringList{});
}

TEST_F(VariantPackage, SmallerPackageLeavesNoneOfTheLarger) {
    WriteOldPackage();
    ASSERT_TRUE(WriteVariantPackage(Folder().toStdString(), Two, TVariantRanges{}));
    const auto after = Contents(Folder());
    std::vector<QString> names;
    for (const auto& [name, bytes] : after)
        names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<QString>{"answers.csv", "answers.pdf", "notes.txt", "variant-01.pdf",
                                    "variant-01.richag", "variant-02.pdf", "variant-02.richag"}));
    EXPECT_EQ(after.at("answers.csv").toStdString(), VariantAnswersCsv(Two, TVariantRanges{}));
    EXPECT_EQ(after.at("notes.txt"), QByteArray("the teacher's own notes"));
}

TEST_F(VariantPackage, StoppedOrFailedLeavesNothingNew) {
    WriteOldPackage();
    const auto before = Contents(Folder());
    int told = 0;
    EXPECT_FALSE(WriteVariantPackage(Folder().toStdString(), Two, TVariantRanges{},
                                     [&](int done, int total) {
                                         told = done;
                                         EXPECT_EQ(total, 2 * 2 + 2);
                                         return done < 3;
                                     }));
    EXPECT_EQ(told, 3);
    EXPECT_EQ(Contents(Folder()), before);

    // A folder not there yet is made whole at the end, or not at all.
    const QString fresh = temp.filePath("fresh");
    const TChildResult child = RunWithFileSizeLimit(8 * 1024, [&](std::string& report) {
        try {
            WriteVariantPackage(fresh.toStdString(), Two, TVariantRanges{});
            return 1;
        } catch (const EVariantPackageError& e) {
            report = e.Message();
            return 0;
        }
    });
    EXPECT_EQ(child.ExitCode, 0) << child.Report;
    EXPECT_EQ(Contents(temp.path()).size(), 1u); // the old folder alone
    ASSERT_TRUE(WriteVariantPackage(fresh.toStdString(), Two, TVariantRanges{}));
    EXPECT_EQ(Contents(fresh).size(), 2u * 2 + 2);
}

// A folder that cannot even be looked at is refused with the reason, never with an abort.
TEST_F(VariantPackage, OddFoldersAreRefusedWithTheReason) {
    ASSERT_EQ(symlink("loop", temp.filePath("loop").toUtf8().constData()), 0);
    Put(temp.filePath("file").toStdString(), "a file");
    const std::pair<std::string, const char*> cases[] = {
        {temp.filePath("loop").toStdString(), "петля символических ссылок"},
        {temp.filePath("file").toStdString(), "часть пути не папка"},
        {temp.filePath("file/under").toStdString(), "часть пути не папка"},
        {temp.filePath(QString(300, 'x')).toStdString(), "слишком длинное имя"},
        {temp.filePath("no/such").toStdString(), "такого файла или папки нет"},
    };
    const auto before = Contents(temp.path());
    for (const auto& [folder, says] : cases) {
        SCOPED_TRACE(folder);
        try {
            WriteVariantPackage(folder, Two, TVariantRanges{});
            ADD_FAILURE() << "written";
        } catch (const EVariantPackageError& e) {
            EXPECT_NE(e.Message().find(says), std::string::npos) << e.Message();
        }
    }
    EXPECT_EQ(Contents(temp.path()), before);
}

// A task sheet names the positions the key answers at, each with its crank angle, and draws the
// diagram of useful resistance where the variant has an overrun (and only there).
TEST(VariantSheets, TaskSheetNamesTheKeysPositionsAndDrawsAnOverrun) {
    TVariantRanges ranges;
    ranges.Overrun = {0, 0.1, 0.05};
    const std::vector<TVariant> variants = *MakeVariants(ranges, 4, 3);
    std::istringstream key(VariantAnswersCsv(variants, ranges));
    std::string line;
    std::getline(key, line);
    const QStringList header = QString::fromStdString(line).split(',');
    const QTemporaryDir temp;
    std::set<bool> drawn;
    for (const TVariant& variant : variants) {
        std::getline(key, line);
        const QStringList cells = QString::fromStdString(line).split(',');
        const auto cell = [&](const char* name) { return cells.at(header.indexOf(name)); };
        const QString text =
            ReadPdfPage(VariantTaskSheetPdf(variant, ranges), temp.filePath("task.pdf")).Text;
        for (const auto& [stroke, says] :
             {std::pair{"work", "рабочий ход"}, std::pair{"idle", "холостой ход"}}) {
            const QString position = cell((std::string("position_") + stroke).c_str());
            const double phi = cell((std::string("phi_") + stroke).c_str()).toDouble();
            const QString named =
                QString("%1 (%2, φ = %3°)")
                    .arg(position, says, QString::fromStdString(PresentNumber(phi, TUse::Sheet)));
            EXPECT_TRUE(text.contains(named)) << named.toStdString() << "\n" << text.toStdString();
        }
        const bool overrun = cell("overrun").toDouble() > 0;
        drawn.insert(overrun);
        EXPECT_EQ(text.contains("Диаграмма сил полезного сопротивления"), overrun)
            << text.toStdString();
        if (overrun) {
            // The overrun's ends are marked on the stroke's axis and said in the task.
            const double x = cell("overrun").toDouble();
            for (const double share : {x, 1 - x})
                EXPECT_TRUE(
                    text.contains(QString::fromStdString(PresentNumber(share, TUse::Sheet))))
                    << share;
            EXPECT_TRUE(text.contains("без силы на первых и последних " + cell("overrun") + " H"));
        }
    }
    EXPECT_EQ(drawn, (std::set<bool>{false, true})) << "the seed should draw both kinds";
}

// The teacher's answer sheet holds every figure the task sheet asks for, as the key has it.
TEST_F(VariantPackage, AnswerSheetHoldsTheKeysFigures) {
    ASSERT_TRUE(WriteVariantPackage(Folder().toStdString(), Two, TVariantRanges{}));
    const auto files = Contents(Folder());
    const QString text = ReadPdfPage(Folder() + "/answers.pdf").Text;
    std::istringstream key(files.at("answers.csv").toStdString());
    std::string line;
    std::getline(key, line);
    const QStringList header = QString::fromStdString(line).split(',');
    for (const char* caption : {"|Мур|max", "φ(|Мур|max)", "Jм", "n, об/мин", "F, Н"})
        EXPECT_TRUE(text.contains(caption)) << caption << "\n" << text.toStdString();
    while (std::getline(key, line)) {
        const QStringList cells = QString::fromStdString(line).split(',');
        for (const char* name : {"n", "F", "max_abs_M_b", "phi_max_abs_M_b", "J_fw", "time_ratio",
                                 "phi_work", "v_C_work", "eps3_idle", "R05_idle", "M_b_work"}) {
            const QString figure = cells.at(header.indexOf(name));
            ASSERT_FALSE(figure.isEmpty()) << name;
            EXPECT_TRUE(text.contains(" " + figure + " ") || text.endsWith(" " + figure))
                << name << " " << figure.toStdString() << "\n"
                << text.toStdString();
        }
    }
}

// A variant's task sheet lists every given value of the table with the value its set holds: the
// resistance drawn for it among its loads, the others to four digits; and its set carries the
// crank speed and delta the sheet gives.
TEST_F(VariantPackage, TaskSheetListsEveryGivenValueItsSetHolds) {
    TVariantRanges ranges;
    ranges.Unit = TLengthUnit::Centimetre;
    ranges.Delta = 0.0125;
    const TVariant& variant = Two[1];
    const QString path = temp.filePath("task.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(VariantTaskSheetPdf(variant, ranges));
    file.close();
    const QString text = ReadPdfPage(path).Text;
    const TDimensionSet set = VariantDimensionSet(variant, ranges);
    ASSERT_TRUE(set.Forces);
    for (int row = 0; row < GivenValueCount; ++row) {
        const QString caption = QString::fromUtf8(GivenValues[row].Caption.data(),
                                                  qsizetype(GivenValues[row].Caption.size()));
        const QString value = QString::number(GivenValue(*set.Forces, row), 'g', 4);
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(" " + value + " ")) << value.toStdString();
    }
    EXPECT_EQ(set.Forces->Resistance, std::stod(variant.ForceText));
    EXPECT_EQ(set.Rpm, std::stod(variant.RpmText));
    EXPECT_EQ(set.Delta, 0.0125);
    EXPECT_EQ(set.Unit, TLengthUnit::Centimetre);
    EXPECT_TRUE(text.contains("δ = 0.0125")) << text.toStdString();
    EXPECT_TRUE(text.contains("в см;")) << text.toStdString();
}

// The variants, their answer key and sets and the sheets' CSV rows are the same whatever the
// process's locale (which a Qt application takes from the user's environment): a separator that
// is a comma neither enters a number written nor cuts one read.
TEST(Files, VariantsAndSheetRowsAreTheSameInEveryLocale) {
    TVariantRanges ranges;
    ranges.Rpm = {60.5, 70.5, 0.5};
    ranges.Resistance = {500.5, 600.5, 0.5};
    ranges.Delta = 0.025;
    const auto everything = [&] {
        const std::vector<TVariant> variants = *MakeVariants(ranges, 3, 7);
        std::string text = VariantAnswersCsv(variants, ranges);
        text += FormatDimensionSet(VariantDimensionSet(variants[0], ranges), '.').toStdString();
        const TLinkageDims dims = ReadLinkageDims(DefaultRichagTexts(), '.');
        std::ostringstream rows;
        WriteForcesCsv(TForceAnalysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                      TLengthUnit::Metre),
                       30, rows);
        WriteKinematicsCsv(dims, 30, 60, TLengthUnit::Metre, rows);
        return text + rows.str();
    };
    const std::string plain = everything();
    EXPECT_NE(plain.find(",dm,0.025,"), std::string::npos) << plain;
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr)
        << "the Russian locale is missing";
    const std::string russian = everything();
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(russian, plain);
}

} // namespace

int main(int argc, char** argv) {
    // The task sheets draw text.
    return RunDrawingTests(argc, argv);
}
