// The BMP file of a picture: its bytes, its name and its safe write.
#include "files/bmp.h"

#include "core/errors.h"
#include "picture/picture.h"

#include "picturetest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct THeaderField {
    int offset;
    int size;
    std::uint32_t value;
};

// The 54-byte header of a 32-bit picture of the given size.
void ExpectHeader(const QByteArray& bytes, std::uint32_t width, std::uint32_t height) {
    const std::uint32_t imageSize = width * 4 * height;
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
    image.setPixel(0, 1, qRgb(1, 2, 3));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(2, 1, qRgb(255, 255, 255));
    return image;
}

TEST(EncodeBmp, WritesHeaderAndBottomRowFirstInBlueGreenRedOrder) {
    const QByteArray bytes = EncodeBmp(SmallImage());
    ExpectHeader(bytes, 3, 2);
    const unsigned char pixels[] = {
        3, 2, 1,   0, 0, 0,   0, 0, 255, 255, 255, 0, // bottom row (y = 1)
        0, 0, 255, 0, 0, 128, 0, 0, 255, 0,   0,   0, // top row (y = 0)
    };
    ASSERT_EQ(bytes.size(), 54 + int(sizeof pixels));
    for (int i = 0; i < int(sizeof pixels); ++i)
        EXPECT_EQ(std::uint8_t(bytes[54 + i]), pixels[i]) << "pixel byte " << i;
}

TEST(EncodeBmp, PictureWithoutPixelsGivesTheHeaderAlone) {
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
        const QImage read = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(read.size(), image.size());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(read.pixel(x, y), image.pixel(x, y)) << "at " << x << ", " << y;
    }
}

struct TSizeCase {
    std::uint32_t width;
    std::uint32_t largestHeight; // the tallest picture of this width whose file fits
    std::uint32_t fileSize;      // its file's size
};

std::ostream& operator<<(std::ostream& out, const TSizeCase& size) {
    return out << size.width << " x " << size.largestHeight;
}

class BmpFileSizeLimit : public ::testing::TestWithParam<TSizeCase> {};

// The file size and image size fields hold 32 bits: the largest picture of each width fits
// exactly, one pixel row more does not.
TEST_P(BmpFileSizeLimit, FitsUpToTheLargestHeightAndNotOneRowMore) {
    const auto [width, height, fileSize] = GetParam();
    EXPECT_EQ(BmpFileSize(width, height), std::optional<std::uint32_t>(fileSize));
    EXPECT_EQ(BmpFileSize(width, height + 1), std::nullopt);
    EXPECT_EQ(BmpFileSize(height + 1, width), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, BmpFileSizeLimit,
    ::testing::Values(TSizeCase{1, 1073741810, 4294967294u}, TSizeCase{2, 536870905, 4294967294u},
                      TSizeCase{665, 1614649, 4294966394u}, TSizeCase{32768, 32767, 4294836278u},
                      TSizeCase{65535, 16384, 4294901814u}, TSizeCase{1073741810, 1, 4294967294u},
                      TSizeCase{UINT32_MAX, 0, 54}));

TEST(BmpFileSize, CountsTheHeadersAndFourBytesAPixel) {
    EXPECT_EQ(BmpFileSize(0, 0), std::optional<std::uint32_t>(54));
    EXPECT_EQ(BmpFileSize(3, 2), std::optional<std::uint32_t>(78));
    EXPECT_EQ(BmpFileSize(665, 654), std::optional<std::uint32_t>(54 + 665 * 654 * 4));
    // 2^30 pixels: the 32-bit product of the image size would wrap to 0.
    EXPECT_EQ(BmpFileSize(32768, 32768), std::nullopt);
    EXPECT_EQ(BmpFileSize(UINT32_MAX, UINT32_MAX), std::nullopt);
}

struct TNameCase {
    const char* chosen;
    const char* written;
};

std::ostream& operator<<(std::ostream& out, const TNameCase& name) {
    return out << '"' << name.chosen << '"';
}

class BmpFileNameTable : public ::testing::TestWithParam<TNameCase> {};

TEST_P(BmpFileNameTable, AppendsBmpUnlessTheOwnNameEndsInIt) {
    EXPECT_EQ(BmpFileName(GetParam().chosen), GetParam().written);
}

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
    QTemporaryDir dir;
    std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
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
    const TBmpWriteHook halfWrite = [](QIODevice& device, const QByteArray& bytes) {
        return device.write(bytes.left(bytes.size() / 2));
    };
    const std::string path = PathOf("picture.bmp");
    for (const bool existing : {false, true}) {
        if (existing)
            WriteText(path, "the old picture");
        try {
            WriteBmpFile(SmallImage(), path, halfWrite);
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& error) {
            EXPECT_EQ(error.Message(), "Stream write error");
        }
        if (existing) {
            EXPECT_EQ(Contents(path), QByteArray("the old picture"));
            EXPECT_EQ(Entries(), QStringList{"picture.bmp"});
        } else {
            EXPECT_TRUE(Entries().isEmpty());
        }
    }
}

// The commit that puts the finished temporary file in place fails: while the bytes went in, the
// file's name became a folder (the old file moved inside it), and a file cannot be renamed over
// a folder. The save raises, the temporary goes, and the folder and the old file stay as they were.
TEST_F(WriteBmp, FailedCommitRaisesAndLeavesTheOldFileAlone) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = PathOf("picture.bmp");
    WriteText(path, "the old picture");
    const TBmpWriteHook folderInTheWay = [&](QIODevice& device, const QByteArray& bytes) {
        const qint64 written = device.write(bytes);
        QDir folder(dir.path());
        EXPECT_TRUE(folder.rename("picture.bmp", "aside"));
        EXPECT_TRUE(folder.mkdir("picture.bmp"));
        EXPECT_TRUE(folder.rename("aside", "picture.bmp/old.bmp"));
        return written;
    };
    try {
        WriteBmpFile(SmallImage(), path, folderInTheWay);
        ADD_FAILURE() << "no error";
    } catch (const EWriteError& error) {
        EXPECT_EQ(error.Message(), "Stream write error");
    }
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(dir.path()).entryList(all), QStringList{"picture.bmp"});
    EXPECT_EQ(QDir(dir.filePath("picture.bmp")).entryList(all), QStringList{"old.bmp"});
    EXPECT_EQ(Contents(path + "/old.bmp"), QByteArray("the old picture"));
}

#ifndef _WIN32 // Windows has no limit on one process's file sizes, nor fork
// A save on a disk that fills up, with a real limit on the file's size. A picture this small
// fits in the file's write buffer, so nothing reaches the disk before the save is completed;
// the larger one goes out during the write. Either fails with the error, the old file whole.
TEST_F(WriteBmp, FullDiskRaisesAndLeavesTheOldFileAlone) {
    ASSERT_TRUE(dir.isValid());
    const std::string path = PathOf("picture.bmp");
    for (const int side : {40, 100}) {
        WriteText(path, "the old picture");
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(qRgb(0, 128, 0));
        const TChildResult child = RunWithFileSizeLimit(1024, [&](std::string& report) {
            try {
                WriteBmpFile(image, path);
                report = "no error";
                return 1;
            } catch (const Exception& error) {
                report = error.Message();
                return 0;
            }
        });
        EXPECT_EQ(child.ExitCode, 0) << side << ": " << child.Report;
        EXPECT_EQ(child.Report, "Stream write error") << side;
        EXPECT_EQ(Contents(path), QByteArray("the old picture")) << side;
        EXPECT_EQ(Entries(), QStringList{"picture.bmp"}) << side;
    }
}

#endif

// A picture of 2^30 pixels whose pixels are never touched: address space only, no memory.
class HugePicture {
public:
    HugePicture(int width, int height) : bytes_(std::size_t(width) * 4 * std::size_t(height)) {
        memory_ = Reserve(bytes_);
        if (memory_)
            image_ = QImage(static_cast<const uchar*>(memory_), width, height, qsizetype(width) * 4,
                            QImage::Format_RGB32);
    }
    ~HugePicture() {
        image_ = QImage();
        if (memory_)
            Release(memory_, bytes_);
    }
    const QImage& Image() const { return image_; }

private:
    // Address space that no one may touch, with no memory behind it; null when refused.
#ifdef _WIN32
    static void* Reserve(std::size_t bytes) {
        return VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
    }
    static void Release(void* memory, std::size_t) {
        VirtualFree(memory, 0, MEM_RELEASE);
    }
#else
    static void* Reserve(std::size_t bytes) {
        void* memory =
            mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        return memory == MAP_FAILED ? nullptr : memory;
    }
    static void Release(void* memory, std::size_t bytes) {
        munmap(memory, bytes);
    }
#endif

    std::size_t bytes_;
    void* memory_ = nullptr;
    QImage image_;
};

TEST_F(WriteBmp, PictureTooLargeForTheFormatRaisesAndWritesNothing) {
    ASSERT_TRUE(dir.isValid());
    const HugePicture huge(32768, 32768);
    ASSERT_EQ(huge.Image().size(), QSize(32768, 32768));
    const std::string message = "The picture of 32768 x 32768 pixels is too large for a BMP file";
    try {
        EncodeBmp(huge.Image());
        ADD_FAILURE() << "no error";
    } catch (const EBmpTooLarge& error) {
        EXPECT_EQ(error.Message(), message);
    }
    const std::string path = PathOf("picture.bmp");
    try {
        WriteBmpFile(huge.Image(), path);
        ADD_FAILURE() << "no error";
    } catch (const EBmpTooLarge& error) {
        EXPECT_EQ(error.Message(), message);
    }
    EXPECT_TRUE(Entries().isEmpty());
}

} // namespace
