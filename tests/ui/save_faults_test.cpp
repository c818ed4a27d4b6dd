// Tests of the window's save under each fault: reported once, every file left
// as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>

#include <QTemporaryDir>

#include "answering_dialog.h"
#include "folder_state.h"
#include "permission_override.h"
#include "picture_differences.h"
#include "save_faults.h"

namespace orvandel {
namespace {

// Writing past the limit then fails with EFBIG rather than ending the
// process with SIGXFSZ.
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit is lowered. The hard limit keeps its value, since a process without
        // privilege could not raise it again and the destructor could not restore the old pair.
        const rlimit lowered{static_cast<rlim_t>(kFileSizeLimit), saved_.rlim_max};
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        // signal() returns the handler it replaces, which the destructor needs to put back.
        handler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        signal(SIGXFSZ, handler_);
        setrlimit(RLIMIT_FSIZE, &saved_);
    }
    // A copy would restore the limit and the handler as soon as either of the two objects went.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return active_; }

private:
    rlimit saved_{};
    sighandler_t handler_ = SIG_DFL;
    bool active_ = false;
};

class SaveFaults : public ::testing::TestWithParam<SaveFault> {};

TEST_P(SaveFaults, AreReportedOnceAndLeaveEveryFileAsItWas) {
    WindowFixture f;
    QTemporaryDir folder;
    ArrangedFault fault(GetParam(), folder.path(), geteuid());
    // Read after the fault is arranged, so whatever the arrangement put in the folder is part of
    // the state the save must keep.
    const FolderState before = ReadFolderState(folder.path());
    Answer(f, fault.Target());
    {
        const WithoutPermissionOverride ordinaryUser;
        ASSERT_TRUE(ordinaryUser.Active()) << "cannot give up the permission override";
        // Locals end in reverse order: the limit is restored first, then the override, both before
        // the folder is read again.
        std::optional<FileSizeLimit> limit;
        if (GetParam().Hindrance == Obstacle::FileSizeLimit) {
            ASSERT_TRUE(limit.emplace().Active());
        }
        f.form->BitBtn1->click();
    }
    ASSERT_EQ(f.errors.size(), 1) << f.errors.join("; ").toStdString();
    EXPECT_EQ(f.errors.first().toStdString(), fault.Message().toStdString());
    EXPECT_EQ(Changes(before, ReadFolderState(folder.path())), "");

    // The error list still holds the first report, so a size of 1 after the second click means
    // that this save reported nothing.
    fault.Lift();
    f.form->BitBtn1->click();
    EXPECT_EQ(f.errors.size(), 1) << f.errors.join("; ").toStdString();
    const auto saved = ReadImageFile(fault.Target().toStdString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(DifferingPixels(*saved, f.pictures().BasePicture), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, SaveFaults, ::testing::ValuesIn(kSaveFaults),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orvandel
