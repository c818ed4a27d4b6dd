// Tests of pixel picture files, read back by an independent reader: written
// whole, replaced, and refused without harm.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "image_file_reader.h"
#include "non_regular_files.h"
#include "permission_override.h"
#include "platform/canvas/bitmap.h"
#include "platform/files/picture_file.h"

namespace orvandel {
namespace {

// Writes pictures into temporary folders with WritePictureFile and checks the outcome by the
// decoded pixels, the raw bytes and the list of entries, where a leftover temporary file would
// show. Successful writes compare a generated picture with what ReadImageFile decodes from the
// path. Failing writes go through ExpectFailure, after which the tests check that old contents,
// links and special files are as they were before.
std::string Bytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture whose every pixel differs, so that any swap of channels, rows or
// columns shows.
QImage Sample() {
    TBitmap bitmap(13, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) {
            // The products stay within a byte, at most 12 * 19 = 228 and 6 * 37 = 222, so the low
            // byte tells the column and the next one the row. Pixel (2, 1) gets 0x5A2526.
            bitmap.Canvas().Brush.Color = static_cast<TColor>((x * 19) | (y * 37) << 8 | 0x5A0000);
            bitmap.Canvas().FillRect({x, y, x + 1, y + 1});
        }
    // The copy has pixels of its own, so it may outlive the local bitmap.
    return bitmap.Image().copy();
}

// A failed ASSERT leaves only this helper, and the calling test runs on. The ASSERTs keep an empty
// result from being dereferenced and the coordinates inside both pictures.
void ExpectSamePixels(const QImage& image, const QString& path) {
    const auto decoded = ReadImageFile(path.toStdString());
    ASSERT_TRUE(decoded) << path.toStdString();
    ASSERT_EQ(decoded->Width, image.width());
    ASSERT_EQ(decoded->Height, image.height());
    for (int y = 0; y < decoded->Height; ++y)
        for (int x = 0; x < decoded->Width; ++x) {
            EXPECT_EQ(decoded->Pixel(x, y), FromQRgb(image.pixel(x, y))) << x << "," << y;
        }
}

// QFile closes, and so flushes, when it goes out of scope, so the text is in the file by the time
// the caller goes on.
bool WriteOldContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("old contents") > 0;
}

// Hidden entries count as well, since a temporary file may have a name with a leading dot. QDir
// sorts by name by default, which lets the tests compare whole lists.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(WritePictureFile, WritesBmpAndPngThatAnotherReaderSeesPixelForPixel) {
    QTemporaryDir folder;
    const QImage image = Sample();
    for (const auto& [name, format] : {std::pair{"picture.bmp", PictureFormat::Bmp},
                                       std::pair{"picture.png", PictureFormat::Png}}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(name);
        WritePictureFile(image, path.toStdString(), format);
        ExpectSamePixels(image, path);
    }
    EXPECT_EQ(Bytes(folder.filePath("picture.bmp")).substr(0, 2), "BM");
    // The PNG signature has one byte before its letters, hence the offset of 1.
    EXPECT_EQ(Bytes(folder.filePath("picture.png")).substr(1, 3), "PNG");
    EXPECT_EQ(Entries(folder.path()).size(), 2);
}

TEST(WritePictureFile, ReplacesAnExistingFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.png");
    // Its pixels are never set and do not matter; the 3 by 3 size differs from the sample's 13 by
    // 7, so a file that was not replaced fails the size check.
    WritePictureFile(QImage(3, 3, QImage::Format_RGB32), path.toStdString(), PictureFormat::Png);
    const QImage image = Sample();
    WritePictureFile(image, path.toStdString(), PictureFormat::Png);
    ExpectSamePixels(image, path);
    EXPECT_EQ(Entries(folder.path()), QStringList{"picture.png"});
}

// The message has to hold the path in double quotes as well as the reason. ADD_FAILURE does not
// stop the test, so the checks that follow on the files still run.
void ExpectFailure(const QString& path, const std::string& reason, const QImage& image = Sample()) {
    try {
        WritePictureFile(image, path.toStdString(), PictureFormat::Bmp);
        ADD_FAILURE() << "no error";
    } catch (const PictureFileError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("\"" + path.toStdString() + "\""), std::string::npos) << what;
        EXPECT_NE(what.find(reason), std::string::npos) << what;
    }
}

TEST(WritePictureFile, FailsWithoutTouchingAnythingWhenItCannotWrite) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.bmp"));
    const QString kept = folder.filePath("kept.bmp");
    ASSERT_TRUE(WriteOldContents(kept));
    ExpectFailure(folder.filePath("missing/picture.bmp"), "no such folder");
    ExpectFailure(folder.filePath("taken.bmp"), "folder");
    // An empty image fails only once the temporary file exists.
    ExpectFailure(kept, "", QImage());
    EXPECT_EQ(Bytes(kept), "old contents");
    EXPECT_EQ(Entries(folder.path()), (QStringList{"kept.bmp", "taken.bmp"}));
}

TEST(WritePictureFile, FailsInAReadOnlyFolderLeavingTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.bmp");
    ASSERT_TRUE(WriteOldContents(path));
    // The owner keeps the right to read and enter the folder, so the old file can still be
    // reached; only creating and renaming entries is barred.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        // A process that overrides permissions, as root does, could write here in spite of the
        // mode, and the expected failure would not come.
        const WithoutPermissionOverride ordinaryUser;
        ASSERT_TRUE(ordinaryUser.Active()) << "cannot give up the permission override";
        ExpectFailure(path, "is not writable, so the file cannot be replaced safely");
    }
    // Write permission comes back so that QTemporaryDir can remove the file along with its folder.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Bytes(path), "old contents");
    EXPECT_EQ(Entries(folder.path()), QStringList{"picture.bmp"});
}

TEST(WritePictureFile, RefusesDevicesPipesAndSocketsAndLeavesThemAsTheyWere) {
    QTemporaryDir folder;
    std::vector<std::string> skipped;
    const std::vector<SpecialFile> specials = MakeSpecialFiles(folder.path(), skipped);
    for (const std::string& what : skipped) std::cout << "cannot make " << what << "\n";
    // Which special files can be made depends on the machine, so a few may be missing, but with
    // none the loops below would pass without testing a thing.
    ASSERT_GE(specials.size(), 3u);
    const QStringList entries = Entries(folder.path());
    for (const SpecialFile& special : specials) {
        SCOPED_TRACE(special.Path.toStdString());
        ExpectFailure(special.Path, "not a regular file");
    }
    for (const SpecialFile& special : specials)
        EXPECT_EQ(SpecialFileState(special.Path), special.Description) << special.Path.toStdString();
    EXPECT_EQ(Entries(folder.path()), entries);
}

// The link names a file in another folder, whose temporary file must go
// there too and vanish when the write fails.
TEST(WritePictureFile, ThroughASymbolicLinkReplacesTheFileItNamesWholeOrNotAtAll) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("pictures"));
    const QString named = folder.filePath("pictures/named.bmp");
    ASSERT_TRUE(WriteOldContents(named));
    const QString link = folder.filePath("link.bmp");
    // The target is relative and resolves against the folder of the link, not the current one.
    ASSERT_TRUE(QFile::link("pictures/named.bmp", link));
    const std::string linkState = SpecialFileState(link);

    ExpectFailure(link, "", QImage());
    EXPECT_EQ(SpecialFileState(link), linkState);
    EXPECT_EQ(Bytes(named), "old contents");

    const QImage image = Sample();
    WritePictureFile(image, link.toStdString(), PictureFormat::Bmp);
    // The link itself must stay a link: a rename onto its path would have put a regular file in
    // its place and left the named file old.
    EXPECT_EQ(SpecialFileState(link), linkState);
    EXPECT_EQ(SpecialFileState(named), "regular file");
    ExpectSamePixels(image, named);
    EXPECT_EQ(Entries(folder.path()), (QStringList{"link.bmp", "pictures"}));
    EXPECT_EQ(Entries(folder.filePath("pictures")), QStringList{"named.bmp"});
}

}  // namespace
}  // namespace orvandel
