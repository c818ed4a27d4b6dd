// Picture files as the command line writes them, on real file systems: links,
// names of every kind, limits, interruptions and what a replaced file keeps.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "cli_process.h"
#include "image_file_reader.h"
#include "non_regular_files.h"
#include "permission_override.h"
#include "picture_differences.h"
#include "read_only_mount.h"
#include "render/headless_scene.h"
#include "unnamed_files_refused.h"

namespace orvandel {
namespace {

// The exit status of a child that could not be set up; no test expects it.
constexpr int kSetupFailed = 125;

// A picture that takes the command a few seconds to draw, even unsanitised.
const QStringList kLongDrawing{"render", "100", "--regions"};

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) return names;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.insert(name);
    }
    return names;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

const TBitmap& PentagonPicture() {
    static const auto scene = [] {
        auto made = std::make_unique<HeadlessScene>(5);
        RefreshAll(made->Pictures());
        return made;
    }();
    return scene->Pictures().BasePicture;
}

void ExpectPentagonAt(const std::string& path) {
    const auto decoded = ReadImageFile(path);
    ASSERT_TRUE(decoded) << "no picture at " << path;
    EXPECT_EQ(DifferingPixels(*decoded, PentagonPicture()), 0);
}

void ExpectRefusal(const Outcome& outcome, const std::string& message) {
    EXPECT_EQ(outcome.exitCode, kFileStatus);
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.toStdString(), "orvandel-cli: " + message + "\n");
}

TEST(CliLinks, ALoopIsRefusedAndTheLinksStayAsTheyWere) {
    QTemporaryDir folder;
    const std::string top = folder.path().toStdString();
    ASSERT_EQ(symlink("b.png", (top + "/a.png").c_str()), 0);
    ASSERT_EQ(symlink("a.png", (top + "/b.png").c_str()), 0);
    ASSERT_EQ(symlink("self.png", (top + "/self.png").c_str()), 0);
    for (const char* name : {"a.png", "self.png"}) {
        SCOPED_TRACE(name);
        const std::string path = top + "/" + name;
        ExpectRefusal(RunCli({"render", "5", "-o", QString::fromStdString(path)}),
                      "cannot write \"" + path + "\": too many levels of symbolic links");
    }
    EXPECT_EQ(SpecialFileState(folder.filePath("a.png")), "link to " + top + "/b.png");
    EXPECT_EQ(SpecialFileState(folder.filePath("b.png")), "link to " + top + "/a.png");
    EXPECT_EQ(SpecialFileState(folder.filePath("self.png")), "link to " + top + "/self.png");
    EXPECT_EQ(Entries(top), (std::set<std::string>{"a.png", "b.png", "self.png"}));
}

// Two names that differ only in a byte that is not UTF-8 are two files, and
// a folder with such a name is found.
TEST(CliNames, ThatAreNotUtf8AreKeptByteForByte) {
    QTemporaryDir folder;
    const std::string top = folder.path().toStdString();
    const std::string latin = "caf\xe9.png";
    const std::string other = "caf\xe8.png";
    const std::string inFolder = "dossier \xe9t\xe9/new.png";
    ASSERT_EQ(mkdir((top + "/dossier \xe9t\xe9").c_str(), 0700), 0);
    for (const std::string& name : {latin, other, inFolder}) {
        const Outcome outcome = RunCliWithBytes({"render", "5", "-o", top + "/" + name});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        ExpectPentagonAt(top + "/" + name);
    }
    EXPECT_EQ(Entries(top), (std::set<std::string>{latin, other, "dossier \xe9t\xe9"}));
    EXPECT_EQ(Entries(top + "/dossier \xe9t\xe9"), std::set<std::string>{"new.png"});

    // A refusal names the bytes as they are.
    const Outcome refused = RunCliWithBytes({"render", "5", "-o", top + "/gon\xe9/x.png"});
    ExpectRefusal(refused, "cannot write \"" + top + "/gon\\xE9/x.png\": no such folder");
    // Qt cannot name these entries to remove them with the folder.
    std::filesystem::remove_all(top);
}

// A name too long for a temporary name beside it of the usual form, up to
// the longest a name may be.
TEST(CliNames, OfEveryLengthThatCanBeCreatedCanBeReplaced) {
    QTemporaryDir folder;
    const std::string top = folder.path().toStdString();
    for (const std::size_t length : {249u, 250u, 254u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'a') + ".png";
        WriteBytes(top + "/" + name, "old contents");
        const Outcome outcome = RunCli({"render", "5", "-o", QString::fromStdString(top + "/" + name)});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        ExpectPentagonAt(top + "/" + name);
        EXPECT_EQ(Entries(top), std::set<std::string>{name});
        unlink((top + "/" + name).c_str());
    }
}

// What stands in the way is said as it is.
struct Obstruction {
    const char* Name;
    const char* Target;  // relative to the scratch folder
    const char* Reason;  // %1 stands for the scratch folder
};

void PrintTo(const Obstruction& row, std::ostream* out) { *out << row.Name; }

class CliTrueReasons : public ::testing::TestWithParam<Obstruction> {};

TEST_P(CliTrueReasons, AreGivenInOneLineAndNothingChanges) {
    QTemporaryDir folder;
    const std::string top = folder.path().toStdString();
    WriteBytes(top + "/regular.png", "old contents");
    ASSERT_EQ(symlink("missing/x.png", (top + "/dangling.png").c_str()), 0);
    const std::set<std::string> before = Entries(top);
    const std::string target = top + "/" + GetParam().Target;
    const QString reason = QString(GetParam().Reason).replace("%1", folder.path());
    ExpectRefusal(RunCliWithBytes({"render", "5", "-o", target}),
                  "cannot write \"" + QString::fromStdString(target).replace("\n", "\\n").toStdString() +
                      "\": " + reason.toStdString());
    EXPECT_EQ(Entries(top), before);
    EXPECT_EQ(Bytes(top + "/regular.png"), "old contents");
}

INSTANTIATE_TEST_SUITE_P(
    Render, CliTrueReasons,
    ::testing::Values(
        Obstruction{"DanglingLinkIntoAMissingFolder", "dangling.png",
                    "it links to \"%1/missing/x.png\", in a folder that does not exist"},
        Obstruction{"FileTakenForAFolder", "regular.png/x.png", "\"%1/regular.png\" is not a folder"},
        Obstruction{"NewlineInTheFolderName", "no\ndir/x.png", "no such folder"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A mount of its own, made read-only for the command alone.
TEST(CliTrueReasons, ARealReadOnlyFileSystemIsCalledSo) {
    QTemporaryDir folder;
    const std::string top = folder.path().toStdString();
    WriteBytes(top + "/old.png", "old contents");
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    for (const auto& [name, reason] :
         {std::pair{"old.png", std::string("it is on a read-only file system")},
          std::pair{"new.png", "the folder \"" + top + "\" is on a read-only file system"}}) {
        SCOPED_TRACE(name);
        QProcess process;
        process.setChildProcessModifier([&mountPoint] {
            if (!MountReadOnlyInChild(mountPoint.constData())) _exit(kSetupFailed);
        });
        const Outcome outcome = RunProcess(process, {"render", "5", "-o", folder.filePath(name)});
        if (outcome.exitCode == kSetupFailed) GTEST_SKIP() << "the system makes no read-only mount here";
        ExpectRefusal(outcome, "cannot write \"" + top + "/" + name + "\": " + reason);
    }
    EXPECT_EQ(Bytes(top + "/old.png"), "old contents");
    EXPECT_EQ(Entries(top), std::set<std::string>{"old.png"});
}

// Drawing this picture takes tens of seconds of processor time; refused
// first, the command ends long before the limit.
TEST(CliRefusal, ComesBeforeTheDrawing) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit seconds{3, 3};
        if (!GiveUpPermissionOverrideForGood() || setrlimit(RLIMIT_CPU, &seconds) != 0) _exit(kSetupFailed);
    });
    const QString target = folder.filePath("locked/new.png");
    const Outcome outcome = RunProcess(process, kLongDrawing + QStringList{"--size", "16000", "-o", target});
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExpectRefusal(outcome, "cannot write \"" + target.toStdString() + "\": the folder \"" +
                               folder.filePath("locked").toStdString() + "\" is not writable");
    EXPECT_TRUE(QDir(folder.filePath("locked")).isEmpty());
}

// Starts the long drawing to the target with unnamed temporary files
// refused, and waits until the named one beside the target appears: the
// drawing is then under way. Returns its name, or empty.
std::string StartDrawingWithNamedTemporaryFile(QProcess& process, const QString& target,
                                               const QStringList& environment = {}) {
    const std::string folder = QFileInfo(target).absolutePath().toStdString();
    const std::set<std::string> before = Entries(folder);
    process.setChildProcessModifier([] {
        if (!RefuseUnnamedTemporaryFiles()) _exit(kSetupFailed);
    });
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment) {
        if (setting.contains('=')) {
            settings.insert(setting.section('=', 0, 0), setting.section('=', 1));
        } else {
            settings.remove(setting);
        }
    }
    process.setProcessEnvironment(settings);
    process.start(ORVANDEL_CLI, kLongDrawing + QStringList{"-o", target});
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        for (const std::string& name : Entries(folder)) {
            if (!before.contains(name)) return name;
        }
        QThread::msleep(5);
        process.waitForFinished(0);
    }
    return {};
}

class CliInterrupted : public ::testing::TestWithParam<int> {};

// Where the file system has no unnamed temporary files, the command writes
// under a temporary name, and a signal must not leave that file, nor the
// runtime folder it made, behind.
TEST_P(CliInterrupted, LeavesNothingBehind) {
    const int signal = GetParam();
    QTemporaryDir folder;
    QTemporaryDir temporary;
    const std::string top = folder.path().toStdString();
    WriteBytes(top + "/old.png", "old contents");
    QProcess process;
    const std::string temporaryName = StartDrawingWithNamedTemporaryFile(
        process, folder.filePath("old.png"), {"TMPDIR=" + temporary.path(), "XDG_RUNTIME_DIR"});
    ASSERT_FALSE(temporaryName.empty()) << "no temporary file appeared while the picture was drawn";
    EXPECT_TRUE(temporaryName.starts_with("old.png.")) << temporaryName;
    ASSERT_EQ(kill(static_cast<pid_t>(process.processId()), signal), 0);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), signal);
    EXPECT_EQ(Entries(top), std::set<std::string>{"old.png"});
    EXPECT_EQ(Bytes(top + "/old.png"), "old contents");
    EXPECT_EQ(Entries(temporary.path().toStdString()), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Render, CliInterrupted, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "Sigint" : "Sigterm"; });

// What stands at the name is checked again when the picture is done: a pipe
// made there meanwhile is refused, not replaced.
TEST(CliRefusal, ComesAlsoAtTheWrite) {
    QTemporaryDir folder;
    const std::string top = folder.path().toStdString();
    QProcess process;
    const QString target = folder.filePath("new.png");
    ASSERT_FALSE(StartDrawingWithNamedTemporaryFile(process, target).empty());
    ASSERT_EQ(mkfifo(target.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), kFileStatus);
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              "orvandel-cli: cannot write \"" + target.toStdString() + "\": it is a named pipe, not a regular file\n");
    EXPECT_EQ(SpecialFileState(target), "named pipe");
    EXPECT_EQ(Entries(top), std::set<std::string>{"new.png"});
}

// Qt would make /tmp/runtime-USER, or /tmp/runtime- for a user without an
// account, under the temporary folder, and leave it there.
TEST(CliRender, LeavesNoRuntimeFolderBehind) {
    QTemporaryDir output;
    QTemporaryDir temporary;
    const std::vector<uid_t> users = geteuid() == 0 ? std::vector<uid_t>{0, 54321} : std::vector<uid_t>{geteuid()};
    for (const uid_t user : users) {
        SCOPED_TRACE(user);
        for (const QString& path : {output.path(), temporary.path()}) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("TMPDIR", temporary.path());
        process.setProcessEnvironment(environment);
        // The checkout may lie in a folder that only its owner may enter.
        process.setChildProcessModifier([user] {
            if (user != geteuid() && (setgid(user) != 0 || setuid(user) != 0)) _exit(kSetupFailed);
            if (access(ORVANDEL_CLI, X_OK) != 0) _exit(kSetupFailed);
        });
        const Outcome outcome = RunProcess(process, {"render", "5", "-o", output.filePath("pentagon.png")});
        if (outcome.exitCode == kSetupFailed) {
            std::cout << "user " << user << " cannot run the program from where it is built\n";
            continue;
        }
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        ExpectPentagonAt(output.filePath("pentagon.png").toStdString());
        EXPECT_EQ(Entries(temporary.path().toStdString()), std::set<std::string>{});
        QFile::remove(output.filePath("pentagon.png"));
    }
}

// As editors do: the owner, group and mode bits of a file replaced stay; a
// process that may not give a file away (not root) keeps at least the mode.
TEST(CliRender, KeepsTheOwnerGroupAndModeOfAReplacedFile) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("shared.png").toStdString();
    const bool root = geteuid() == 0;
    const uid_t owner = root ? 4321 : geteuid();
    const gid_t group = root ? 8765 : getegid();
    for (const mode_t mode : {mode_t{0640}, mode_t{0604}, mode_t{0200}}) {
        SCOPED_TRACE(mode);
        WriteBytes(path, "old contents");
        ASSERT_EQ(chown(path.c_str(), owner, group), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        const Outcome outcome = RunCli({"render", "5", "-o", QString::fromStdString(path)});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        struct stat status{};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(status.st_gid, group);
        EXPECT_EQ(status.st_mode & 07777, mode);
        chmod(path.c_str(), 0600);
        ExpectPentagonAt(path);
    }
}

// Past a file size limit the system would end the command with SIGXFSZ; the
// write must fail instead, say so, and leave the old file as it was. The
// limit is far below what each writes. (The save faults test BMP.)
struct SizeLimitCase {
    const char* Name;
    QStringList Arguments;  // "@" stands for the scratch folder
    bool ToStandardOutput;  // else to @/old.*
    long Limit;
};

void PrintTo(const SizeLimitCase& row, std::ostream* out) { *out << row.Name; }

class CliFileSizeLimit : public ::testing::TestWithParam<SizeLimitCase> {};

TEST_P(CliFileSizeLimit, FailsTheWriteInOneLineAndKeepsTheOldFile) {
    const SizeLimitCase& row = GetParam();
    QTemporaryDir folder;
    QStringList arguments;
    for (const QString& word : row.Arguments) arguments << QString(word).replace("@", folder.path());
    const QString target = row.ToStandardOutput ? folder.filePath("out.txt") : arguments.last();
    WriteBytes(target.toStdString(), "old contents");
    QProcess process;
    if (row.ToStandardOutput) process.setStandardOutputFile(target, QIODevice::Truncate);
    const long limit = row.Limit;
    process.setChildProcessModifier([limit] {
        const rlimit bytes{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (setrlimit(RLIMIT_FSIZE, &bytes) != 0) _exit(kSetupFailed);
    });
    const Outcome outcome = RunProcess(process, arguments);
    const std::string written = row.ToStandardOutput ? "to standard output" : "\"" + target.toStdString() + "\"";
    ExpectRefusal(outcome, "cannot write " + written + ": File too large");
    if (!row.ToStandardOutput) {
        EXPECT_EQ(Bytes(target.toStdString()), "old contents");
    }
    EXPECT_EQ(Entries(folder.path().toStdString()), std::set<std::string>{QFileInfo(target).fileName().toStdString()});
}

INSTANTIATE_TEST_SUITE_P(
    Writes, CliFileSizeLimit,
    ::testing::Values(SizeLimitCase{"ScaledPng", {"render", "80", "--size", "2000", "-o", "@/old.png"}, false,
                                    64 * 1024},
                      SizeLimitCase{"Svg", {"render", "80", "-o", "@/old.svg"}, false, 64 * 1024},
                      SizeLimitCase{"Stats", {"stats", "12"}, true, 16},
                      SizeLimitCase{"CensusJson", {"census", "30", "--json"}, true, 16}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orvandel
