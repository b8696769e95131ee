// The sheets against their golden pictures: the plan of positions, the plans of velocities and
// accelerations, the force sheet, the dynamics window's plots, a variant's task sheet, two pages
// of the explanatory note and its energy-mass figure, each drawn through the program's own code at
// a fixed size, on Qt's offscreen platform, with the fonts pinned to DejaVu and Liberation
// (whatever else the machine has or prefers).
//
// A picture may differ from its golden by a little antialiasing: a pixel counts as changed when a
// colour channel moves by more than ChannelTolerance, and at most PixelTolerance pixels may
// change. A lost dot, line or label changes far more. On a failure the picture drawn and a
// difference image (changed pixels red over a pale copy of the golden) are written beside the
// test, and their paths printed. When a drawing changes on purpose, scripts/goldens writes the
// new goldens (RICHAG_WRITE_GOLDENS set) for a look before they are committed.
#include "analysis/dynamics.h"
#include "analysis/forces.h"
#include "analysis/variants.h"
#include "guitest.h"
#include "model/step.h"
#include "picture/coursesheets.h"
#include "picture/diagramsdrawing.h"
#include "picture/energymass.h"
#include "picture/forcesheet.h"
#include "picture/motionplansdrawing.h"
#include "picture/note.h"
#include "picture/plan.h"
#include "picture/variantsheets.h"
#include "windows/dynamicswindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr int ChannelTolerance = 48;
constexpr int PixelTolerance = 12;

// Goldens are kept with a palette of at most 256 colours, small files; the picture drawn is
// brought to the same palette before it is compared.
QImage Stored(const QImage& image) {
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

bool Writing() {
    return std::getenv("RICHAG_WRITE_GOLDENS") != nullptr;
}

QString GoldenPath(const char* name) {
    return QString(RICHAG_GOLDENS_DIR "/%1.png").arg(name);
}

// Where a failed comparison leaves its pictures: beside the test, in goldens-out.
QString OutPath(const char* name, const char* kind) {
    QDir().mkpath("goldens-out");
    return QDir("goldens-out").absoluteFilePath(QString("%1.%2.png").arg(name, kind));
}

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= ChannelTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= ChannelTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= ChannelTolerance;
}

void CheckGolden(const char* name, const QImage& drawn) {
    ASSERT_FALSE(drawn.isNull()) << name << ": nothing drawn";
    const QImage stored = Stored(drawn);
    if (Writing()) {
        ASSERT_TRUE(stored.save(GoldenPath(name), "PNG", 9)) << GoldenPath(name).toStdString();
        std::printf("wrote %s (%dx%d)\n", qPrintable(GoldenPath(name)), stored.width(),
                    stored.height());
        return;
    }
    const QImage golden(GoldenPath(name));
    ASSERT_FALSE(golden.isNull()) << "no golden " << GoldenPath(name).toStdString()
                                  << "; scripts/goldens writes it";
    const QImage got = stored.convertToFormat(QImage::Format_RGB32);
    const QImage want = golden.convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    QImage diff;
    if (got.size() == want.size()) {
        diff = QImage(want.size(), QImage::Format_RGB32);
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                const QRgb w = want.pixel(x, y);
                if (Near(got.pixel(x, y), w)) {
                    const int grey = 192 + qGray(w) / 4;
                    diff.setPixel(x, y, qRgb(grey, grey, grey));
                } else {
                    ++changed;
                    diff.setPixel(x, y, qRgb(255, 0, 0));
                }
            }
    }
    if (got.size() == want.size() && changed <= PixelTolerance)
        return;
    stored.save(OutPath(name, "drawn"), "PNG");
    if (!diff.isNull())
        diff.save(OutPath(name, "diff"), "PNG");
    ADD_FAILURE() << name << ": " << got.width() << "x" << got.height() << " drawn against "
                  << want.width() << "x" << want.height() << " golden, " << changed
                  << " pixels changed; see " << OutPath(name, "drawn").toStdString()
                  << (diff.isNull() ? "" : " and " + OutPath(name, "diff").toStdString());
}

QImage White(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The default linkage, with its crank at a position where the plans' labels crowd.
constexpr double CrowdedPhiDeg = 89.6;

TEST(Goldens, PlanOfPositions) {
    CheckGolden("plan", PlanImage(DefaultLinkageDims(), 12, 800, 600));
}

// A short stroke beside the drawing: the enlarged inset with its own numbers.
TEST(Goldens, PlanWithInset) {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L2 = 0.5;
    CheckGolden("plan-inset", PlanImage(dims, 8, 800, 600));
}

TEST(Goldens, PlansOfVelocitiesAndAccelerations) {
    CheckGolden("motionplans",
                MotionPlansImage(DefaultLinkageDims(), CrowdedPhiDeg * std::numbers::pi / 180, 60,
                                 TLengthUnit::Metre, 1000, 707));
}

TEST(Goldens, KinematicDiagrams) {
    TDiagramsRequest request;
    request.Dims = DefaultLinkageDims();
    QImage image(1000, 707, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawKinematicDiagrams(painter, QRectF(0, 0, 1000, 707), request);
    }
    CheckGolden("diagrams", image);
}

TEST(Goldens, ForceSheet) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TForceAnalysis analysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                  TLengthUnit::Metre);
    const TForceDetail detail = analysis.Detail(151.673 * std::numbers::pi / 180);
    ASSERT_TRUE(detail.Kin.Assembled);
    QImage image = White(1100, 820);
    {
        QPainter painter(&image);
        DrawForceSheet(painter, QRectF(0, 0, image.width(), image.height()), detail);
    }
    CheckGolden("forcesheet", image);
}

TEST(Goldens, DynamicsPlots) {
    TDynamicsWindow window;
    window.resize(1100, 800);
    window.show();
    window.SetTexts(DefaultRichagTexts(), '.');
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(window.Dynamics().has_value());
    CheckGolden("dynamics", window.Plots()->grab().toImage());
}

// The course's three A1 sheets at 1.5 dots a millimetre, the crank where the plans' labels crowd.
TEST(Goldens, CourseSheets) {
    TCourseSheetRequest request;
    request.Note.Dims = DefaultLinkageDims();
    request.Note.Given = DefaultForceParams(request.Note.Dims, request.Note.Unit);
    request.Note.Phi = CrowdedPhiDeg * std::numbers::pi / 180;
    request.Note.Title = {"Student", "M-21", "Teacher", "1", "University", "Department"};
    request.Note.Date = QDate(2027, 1, 3);
    constexpr double dotsPerMm = 1.5;
    for (const TCourseSheet& sheet : CourseSheets()) {
        SCOPED_TRACE(sheet.Number);
        QImage image =
            White(int(CourseSheetWidthMm * dotsPerMm), int(CourseSheetHeightMm * dotsPerMm));
        {
            QPainter painter(&image);
            DrawCourseSheet(painter, dotsPerMm, sheet, request);
        }
        CheckGolden(sheet.Stem, image);
    }
}

// The note's figure of the energy-mass diagram of the window's linkage: the curve, its tangents,
// the axes and the legend.
TEST(Goldens, EnergyMassDiagram) {
    const TLinkageDims dims = ReadLinkageDims(DefaultRichagTexts(), '.');
    const TDynamics dynamics = LinkageDynamics(dims, DefaultForceParams(dims, TLengthUnit::Metre),
                                               60, TLengthUnit::Metre, 0.05);
    QImage image(800, 550, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawEnergyMass(painter, QRectF(10, 10, 780, 530), EnergyMassDiagram(dynamics, 1));
    }
    CheckGolden("energymass", image);
}

// The first page of a variant's task sheet, read back by poppler at 60 dots an inch: one whose
// force acts over the whole working stroke, and one with an overrun, whose diagram of useful
// resistance is drawn beside the scheme.
TEST(Goldens, TaskSheet) {
    TVariantRanges overrun;
    overrun.Overrun = {0.05, 0.05, 0};
    for (const auto& [name, ranges] :
         {std::pair{"tasksheet", TVariantRanges{}}, std::pair{"tasksheet-overrun", overrun}}) {
        SCOPED_TRACE(name);
        const auto variants = MakeVariants(ranges, 1, 7);
        ASSERT_TRUE(variants && variants->size() == 1u);
        const QTemporaryDir dir;
        const QString pdf = dir.filePath("task.pdf");
        {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(VariantTaskSheetPdf(variants->front(), ranges));
        }
        QProcess reader;
        reader.start("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                  dir.filePath("page")});
        ASSERT_TRUE(reader.waitForFinished(60000) && reader.exitCode() == 0)
            << "pdftoppm: " << reader.readAllStandardError().toStdString();
        CheckGolden(name, QImage(dir.filePath("page.png")));
    }
}

// Two pages of the explanatory note of the window's linkage (the task with its tables and
// scheme, and the structure with the groups drawn apart), read back by poppler at 50 dots an inch.
TEST(Goldens, NotePages) {
    TNoteRequest request;
    request.Dims = ReadLinkageDims(DefaultRichagTexts(), '.');
    request.Given = DefaultForceParams(request.Dims, request.Unit);
    request.Phi = request.Dims.Fi0;
    request.Title = {"Student", "M-21", "Teacher", "1", "", ""};
    request.Date = QDate(2027, 1, 3);
    const QTemporaryDir dir;
    const QString pdf = dir.filePath("note.pdf");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(NoteBytes(request, TNoteFormat::Pdf));
    }
    for (const int page : {2, 4}) {
        SCOPED_TRACE(page);
        QProcess reader;
        reader.start("pdftoppm", {"-png", "-r", "50", "-f", QString::number(page), "-l",
                                  QString::number(page), "-singlefile", pdf, dir.filePath("page")});
        ASSERT_TRUE(reader.waitForFinished(60000) && reader.exitCode() == 0)
            << "pdftoppm: " << reader.readAllStandardError().toStdString();
        CheckGolden(page == 2 ? "note-task" : "note-structure", QImage(dir.filePath("page.png")));
    }
}

// The font of a family as fontconfig finds it among the machine's fonts.
std::string FontFile(const char* family) {
    QProcess match;
    match.start("fc-match", {"-f", "%{file}", family});
    match.waitForFinished(30000);
    return match.readAllStandardOutput().toStdString();
}

// A fontconfig of the run's own: only the folders of DejaVu Sans and Liberation Sans, sans-serif
// meaning DejaVu Sans, nothing of the machine's own settings. False when a font is missing.
bool PinFonts(const QTemporaryDir& dir) {
    const std::string dejavu = FontFile("DejaVu Sans");
    const std::string liberation = FontFile("Liberation Sans");
    if (dejavu.find("DejaVuSans") == std::string::npos ||
        liberation.find("LiberationSans") == std::string::npos) {
        std::fprintf(stderr, "test_goldens: DejaVu Sans and Liberation Sans are needed "
                             "(scripts/setup installs them)\n");
        return false;
    }
    const auto folder = [](const std::string& file) { return file.substr(0, file.rfind('/')); };
    QFile conf(dir.filePath("fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return false;
    conf.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig>\n<dir>%1</dir>\n<dir>%2</dir>\n<cachedir>%3</cachedir>\n"
                       "<alias><family>sans-serif</family><prefer><family>DejaVu Sans</family>"
                       "</prefer></alias>\n</fontconfig>\n")
                   .arg(QString::fromStdString(folder(dejavu)),
                        QString::fromStdString(folder(liberation)), dir.filePath("cache"))
                   .toUtf8());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The fonts are found before the pinned configuration takes over.
    QCoreApplication* finder = new QCoreApplication(argc, argv);
    const QTemporaryDir fonts;
    const bool pinned = PinFonts(fonts);
    delete finder;
    if (!pinned)
        return 1;
    qputenv("FONTCONFIG_FILE", fonts.filePath("fonts.conf").toUtf8());
    return RunGuiTests(argc, argv);
}
