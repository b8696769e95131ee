// The BMP file of a picture: its bytes, its name and its safe write.
#include "picture/bmp.h"

#include "picture/picture.h"
#include "platform/errors.h"

#include "picturetest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <ostream>
#include <string>

namespace {



// Checks the BMP encoder, the file-name rule and the file write separately. The encoder is held to
// hand-written header and pixel bytes first, then to what Qt's own BMP reader makes of the result.
// The write tests compare the file with EncodeBmp's output, so they lean on the encoder tests for
// the format itself. SmallImage supplies the picture for both groups. The write tests also list
// the folder afterwards, so a stray file beside the target fails them, and one passes in a hook to
// make the write stop short.
struct THeaderField {
    int offset;
    // Two bytes or four: a size other than 2 is read as four.
    int size;
    std::uint32_t value;
};

// The 54-byte header of a 32-bit picture of the given size.
void ExpectHeader(const QByteArray& bytes, std::uint32_t width, std::uint32_t height) {
    // Four bytes a pixel keep a row a multiple of four, so no row padding enters the sum: three by
    // two gives 3 * 4 * 2 = 24, and a file of 78 bytes.
    const std::uint32_t imageSize = width * 4 * height;
    // Stops before the reads below if the array is too short for them. The assertion leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(std::uint32_t(bytes.size()), 54 + imageSize);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    const THeaderField fields[] = {
        {2, 4, 54 + imageSize}, // file size
        {6, 2, 0},              // reserved
        {8, 2, 0},              // reserved
        {10, 4, 54},            // pixel data offset
        {14, 4, 40},            // info header size
        {18, 4, width},         // width
        {22, 4, height},        // height, positive: bottom row first
        {26, 2, 1},             // planes
        {28, 2, 32},            // bits per pixel
        {30, 4, 0},             // uncompressed
        {34, 4, imageSize},     // image size
        {38, 4, 0},             // horizontal resolution
        {42, 4, 0},             // vertical resolution
        {46, 4, 0},             // colours used
        {50, 4, 0},             // important colours
    };
    for (const auto& field : fields) {
        const std::uint32_t value =
            field.size == 2 ? Read16(bytes, field.offset) : Read32(bytes, field.offset);
        EXPECT_EQ(value, field.value) << "at offset " << field.offset;
    }
}

// Three by two, every pixel its own colour.
QImage SmallImage() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 128, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    // Three different small values: a swapped channel order shows up as 1, 2, 3 in place of 3, 2,
    // 1.
    image.setPixel(0, 1, qRgb(1, 2, 3));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(2, 1, qRgb(255, 255, 255));
    return image;
}

TEST(EncodeBmp, WritesHeaderAndBottomRowFirstInBlueGreenRedOrder) {
    const QByteArray bytes = EncodeBmp(SmallImage());
    ExpectHeader(bytes, 3, 2);
    // The fourth byte of a pixel is 0 in the file, although QImage holds 255 there in RGB32, so a
    // plain copy of the image's memory would fail.
    const unsigned char pixels[] = {
        3, 2, 1,   0, 0, 0,   0, 0, 255, 255, 255, 0, // bottom row (y = 1)
        0, 0, 255, 0, 0, 128, 0, 0, 255, 0,   0,   0, // top row (y = 0)
    };
    // The loop indexes up to byte 77, so the length has to be settled first.
    ASSERT_EQ(bytes.size(), 54 + int(sizeof pixels));
    for (int i = 0; i < int(sizeof pixels); ++i)
        EXPECT_EQ(std::uint8_t(bytes[54 + i]), pixels[i]) << "pixel byte " << i;
}

TEST(EncodeBmp, PictureWithoutPixelsGivesTheHeaderAlone) {
    // A null QImage reports a width and height of 0, which makes the expected image size 0 as
    // well.
    const QByteArray bytes = EncodeBmp(QImage());
    ExpectHeader(bytes, 0, 0);
    EXPECT_EQ(bytes.size(), 54);
}

// What another reader makes of the file is the picture itself.
TEST(EncodeBmp, ReadsBackAsTheSamePixels) {
    TOffscreenPicture picture;
    picture.SetWidth(665);
    picture.SetHeight(654);
    RenderScene(picture, WorkedStep1(), true);
    for (const QImage& image : {SmallImage(), picture.Image()}) {
        const QByteArray bytes = EncodeBmp(image);
        ExpectHeader(bytes, image.width(), image.height());
        // Bringing the result to RGB32 puts 255 in the alpha of the pixels read, so the comparison
        // below rests on the colours.
        const QImage read = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        // Also catches a failed read: a null image has size 0 by 0 and would otherwise be asked
        // for pixels it lacks.
        ASSERT_EQ(read.size(), image.size());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(read.pixel(x, y), image.pixel(x, y)) << "at " << x << ", " << y;
    }
}

struct TNameCase {
    const char* chosen;
    const char* written;
};

// GoogleTest picks this up when it prints a parameter; without it a failing case would be shown as
// raw bytes instead of its name.
std::ostream& operator<<(std::ostream& out, const TNameCase& name) {
    return out << '"' << name.chosen << '"';
}

class BmpFileNameTable : public ::testing::TestWithParam<TNameCase> {};

TEST_P(BmpFileNameTable, AppendsBmpUnlessTheOwnNameEndsInIt) {
    EXPECT_EQ(BmpFileName(GetParam().chosen), GetParam().written);
}

// Only the end of the last path part counts, in either letter case, and the dot is needed:
// "dir.bmp/name" and "picturebmp" both gain the ending, while "picture.BMP" keeps its own
// spelling.
INSTANTIATE_TEST_SUITE_P(
    Names, BmpFileNameTable,
    ::testing::Values(TNameCase{"picture", "picture.bmp"}, TNameCase{"picture.bmp", "picture.bmp"},
                      TNameCase{"picture.BMP", "picture.BMP"},
                      TNameCase{"picture.Bmp", "picture.Bmp"},
                      TNameCase{"picture.bmp.txt", "picture.bmp.txt.bmp"}, TNameCase{"x", "x.bmp"},
                      TNameCase{"x.ico", "x.ico.bmp"}, TNameCase{"picturebmp", "picturebmp.bmp"},
                      TNameCase{"dir.bmp/name", "dir.bmp/name.bmp"},
                      TNameCase{"/home/u/dir.bmp/name", "/home/u/dir.bmp/name.bmp"},
                      TNameCase{"/home/u/pictures/step.bmp", "/home/u/pictures/step.bmp"},
                      TNameCase{"bmp", "bmp.bmp"}, TNameCase{".bmp", ".bmp"}));

class WriteBmp : public ::testing::Test {
  protected:
    // A new folder for each test, deleted with its contents when the fixture goes.
    QTemporaryDir dir;
    std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
    // Hidden files are listed too, so a leftover temporary file with a leading dot is also
    // noticed.
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(WriteBmp, WritesTheFileAndReplacesAnExistingOne) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = PathOf("picture.bmp");
    WriteText(path, "an older file, longer than the new one is not; it goes");
    WriteBmpFile(SmallImage(), path);
    EXPECT_EQ(Contents(path), EncodeBmp(SmallImage()));
    EXPECT_EQ(Entries(), QStringList{"picture.bmp"});
}

TEST_F(WriteBmp, MissingFolderRaisesCannotCreateAndMakesNoFile) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = PathOf("missing/picture.bmp");
    try {
        WriteBmpFile(SmallImage(), path);
        // Returns from the test at once, so the checks after the catch run only when the expected
        // error came.
        FAIL() << "no error";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), "Cannot create file " + path);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    EXPECT_TRUE(Entries().isEmpty());
}

// A disk that fills up half way: the write stops short.
TEST_F(WriteBmp, ShortWriteRaisesAndLeavesTheOldFileAlone) {
    ASSERT_TRUE(dir.isValid());
    // Stands in for the write and reports 39 of 78 bytes without a device error, so the failure
    // can be seen only by comparing the count with the size asked for.
    const TBmpWriteHook halfWrite = [](QIODevice& device, const QByteArray& bytes) {
        return device.write(bytes.left(bytes.size() / 2));
    };
    const std::string path = PathOf("picture.bmp");
    // The case without a file must come first: both passes share one folder, and the second one
    // puts the old picture there.
    for (const bool existing : {false, true}) {
        if (existing)
            WriteText(path, "the old picture");
        try {
            WriteBmpFile(SmallImage(), path, halfWrite);
            // Records the failure without returning, unlike FAIL, so the folder checks and the
            // second pass still run.
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& error) {
            EXPECT_EQ(error.Message(), "Stream write error");
        }
        if (existing) {
            // The old text must survive whole, which rules out emptying the target before the new
            // bytes are complete.
            EXPECT_EQ(Contents(path), QByteArray("the old picture"));
            EXPECT_EQ(Entries(), QStringList{"picture.bmp"});
        } else {
            EXPECT_TRUE(Entries().isEmpty());
        }
    }
}

} // namespace
