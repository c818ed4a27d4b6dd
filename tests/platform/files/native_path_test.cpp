// Paths as Qt shows them, U+FFFD for each byte that is not UTF-8, mapped
// back to the file system's own bytes.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/files/native_path.h"
#include "platform/files/whole_file.h"

namespace orvandel {
namespace {

QString Shown(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

class NativePath : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0);
        std::ofstream(folder_ + "/caf\xe9.png") << "old";
        std::ofstream(folder_ + "/d\xc3\xa9j\xc3\xa0 vu.png") << "old";
    }
    // Qt cannot name these entries to remove them with the folder.
    void TearDown() override { std::filesystem::remove_all(top_.path().toStdString()); }

    QTemporaryDir top_;
    const std::string folder_ = top_.path().toStdString() + "/dossier \xe9t\xe9";
};

TEST_F(NativePath, FindsTheEntriesShownAndTakesNewNamesAsTyped) {
    for (const std::string& path : {folder_ + "/caf\xe9.png", folder_ + "/d\xc3\xa9j\xc3\xa0 vu.png",
                                    folder_ + "/new \xe2\x82\xac.png", folder_}) {
        EXPECT_EQ(NativePathOf(Shown(path)), path);
    }
}

TEST_F(NativePath, RefusesANameThatTwoEntriesShowAlike) {
    std::ofstream(folder_ + "/caf\xe8.png") << "old";
    try {
        NativePathOf(Shown(folder_ + "/caf\xe9.png"));
        ADD_FAILURE() << "no error";
    } catch (const PictureFileError& error) {
        EXPECT_NE(std::string(error.what()).find("rename one of them"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace orvandel
