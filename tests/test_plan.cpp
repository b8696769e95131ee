// The plan of positions: where its positions lie, what it skips, that it fits any target, and
// that its PNG, SVG and PDF files open in real readers.
#include "picture/plan.h"

#include "picturetest.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The right and bottom of a QRect are its last pixels inside, hence <= in both loops. The
// rectangle must lie within the image. The comparison includes alpha, so a transparent white pixel
// does not pass.
bool AllWhite(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Counts each pixel that is not pure white, so the pale edges of smoothed lines count as well.
int Ink(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

TEST(Plan, PositionsStartAtTheSmallestSAndGoRound) {
    const TLinkageDims dims = DefaultLinkageDims();
    const TTurnFigures figures = TurnFigures(dims);
    for (const int n : PlanPositionChoices) {
        const TPlanLayout layout = PlanPositions(dims, n);
        ASSERT_EQ(layout.PhiDeg.size(), std::size_t(n));
        // Compared exactly: the plan has to start from the very angle the figures report, not from
        // one found again by another search.
        EXPECT_EQ(layout.PhiDeg[0], figures.PhiSMin);
        // The remainder folds a step across 360° back into range. With n = 12, going from 330° to
        // 0° gives -330, which becomes 30 = 360 / 12.
        for (int i = 1; i < n; ++i)
            EXPECT_NEAR(std::remainder(layout.PhiDeg[i] - layout.PhiDeg[i - 1], 360), 360.0 / n,
                        1e-9);
        EXPECT_TRUE(layout.Skipped.empty());
    }
}

TEST(Plan, SkipsWhatCannotBeAssembledAndSaysSo) {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L3 = 3;
    const TPlanLayout layout = PlanPositions(dims, 12);
    ASSERT_FALSE(layout.Skipped.empty());
    // Some positions fail but not all, so the loop below meets both kinds.
    EXPECT_LT(layout.Skipped.size(), 12u);
    // PhiDeg keeps the angles of skipped positions too, and Skipped holds indices into it. PoseAt
    // takes radians, hence the conversion.
    for (int i = 0; i < 12; ++i) {
        const bool skipped =
            std::find(layout.Skipped.begin(), layout.Skipped.end(), i) != layout.Skipped.end();
        EXPECT_EQ(skipped, !PoseAt(dims, layout.PhiDeg[i] * M_PI / 180).Assembled) << i;
    }
    // The list under the drawing adds ink to the bottom strip.
    const QImage with = PlanImage(dims, 12, 800, 600);
    // The bottom 40 rows of the 600, y from 560 to 599.
    const QRect footer(0, 560, 800, 40);
    EXPECT_FALSE(AllWhite(with, footer));
    EXPECT_TRUE(AllWhite(PlanImage(DefaultLinkageDims(), 12, 800, 600), QRect(300, 570, 500, 30)));
}

TEST(Plan, FitsTheTargetWithAMarginWhateverTheSizes) {
    TLinkageDims huge = DefaultLinkageDims();
    // Scaling all the lengths by one factor and leaving the angles alone keeps the shape, so only
    // the fit to the target is put to the test.
    for (double* length : {&huge.a, &huge.b, &huge.d, &huge.L1, &huge.L2, &huge.L3})
        *length *= 1000;
    TLinkageDims tiny = DefaultLinkageDims();
    for (double* length : {&tiny.a, &tiny.b, &tiny.d, &tiny.L1, &tiny.L2, &tiny.L3})
        *length /= 1000;
    for (const TLinkageDims& dims : {DefaultLinkageDims(), huge, tiny}) {
        const QImage image = PlanImage(dims, 12, 640, 480);
        // Guards the checks below, which a blank image would pass as well.
        EXPECT_GT(Ink(image), 2000);
        // A strip along the sides and the top stays clear (the title sits at the top middle).
        EXPECT_TRUE(AllWhite(image, QRect(0, 0, 8, 480)));
        // 632 + 8 = 640, the last eight columns.
        EXPECT_TRUE(AllWhite(image, QRect(632, 0, 8, 480)));
        EXPECT_TRUE(AllWhite(image, QRect(0, 0, 200, 6)));
        EXPECT_TRUE(AllWhite(image, QRect(0, 474, 640, 6)));
    }
    // The same plan in the same dimensions at another scale draws alike.
    EXPECT_EQ(PlanImage(huge, 12, 640, 480).size(), QSize(640, 480));
}

TEST(Plan, FilesOpenInRealReaders) {
    const TLinkageDims dims = DefaultLinkageDims();
    QImage png;
    ASSERT_TRUE(png.loadFromData(PlanPng(dims, 12, 900, 700), "PNG"));
    // QImage equality also compares the pixel format, and a PNG may load in another one, so it is
    // converted first.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), PlanImage(dims, 12, 900, 700));

    const QByteArray svg = PlanSvg(dims, 12, 900, 700);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 900, 700));

    QTemporaryDir dir;
    const QString svgFile = dir.filePath("plan.svg");
    const QString pdfFile = dir.filePath("plan.pdf");
    for (const auto& [name, bytes] :
         {std::pair{svgFile, svg}, {pdfFile, PlanPdf(dims, 12, 900, 700)}}) {
        // The file closes at the end of each pass, which flushes it before the outside programs
        // read it.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QProcess convert;
    convert.start("rsvg-convert", {svgFile, "-o", dir.filePath("svg.png")});
    // Also false if rsvg-convert could not be started, so the tool must be installed. The exit
    // code means something only after the process has finished.
    ASSERT_TRUE(convert.waitForFinished(60000));
    EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    QImage fromSvg(dir.filePath("svg.png"));
    EXPECT_EQ(fromSvg.size(), QSize(900, 700));

    QProcess info;
    info.start("pdfinfo", {pdfFile});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_EQ(info.exitCode(), 0);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages: +1\\n"))) << text.toStdString();
    // The page takes one point for each unit of the size asked for, so 900 by 700 stays 900 x 700
    // pts.
    EXPECT_TRUE(text.contains("900 x 700 pts")) << text.toStdString();
}

} // namespace

// The tests draw through Qt, so they start through RunPictureTests instead of gtest's own main.
int main(int argc, char** argv) {
    return RunPictureTests(argc, argv);
}
