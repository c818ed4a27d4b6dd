// The ways a save must fail, each with the reason its message must give, for
// the window's and the command line's tests.
#pragma once

#include <sys/types.h>

#include <ostream>

#include <QString>

namespace orvandel {

enum class Obstacle { MissingFolder, ReadOnlyFolder, ReadOnlyFile, FileSizeLimit };

// A save that must fail: where it goes and the reason its message must give.
struct SaveFault {
    const char* Name;
    Obstacle Hindrance;
    const char* Target;  // relative to the folder the fault is arranged in
    const char* Reason;  // %1 stands for the target's folder
};

inline void PrintTo(const SaveFault& fault, std::ostream* out) { *out << fault.Name; }

inline constexpr SaveFault kSaveFaults[] = {
    {"MissingFolder", Obstacle::MissingFolder, "missing/new.bmp", "no such folder"},
    {"ReadOnlyFolderNewFile", Obstacle::ReadOnlyFolder, "locked/new.bmp",
     "the folder \"%1\" is not writable"},
    {"ReadOnlyFolderOldFile", Obstacle::ReadOnlyFolder, "locked/old.bmp",
     "the folder \"%1\" is not writable, so the file cannot be replaced safely"},
    {"ReadOnlyFile", Obstacle::ReadOnlyFile, "old.bmp", "the file is read-only"},
    {"FileSizeLimitNewFile", Obstacle::FileSizeLimit, "new.bmp", "File too large"},
    {"FileSizeLimitOldFile", Obstacle::FileSizeLimit, "old.bmp", "File too large"},
};

// Far below the size of a saved picture (about 3 MB), so that writing it
// fails part of the way through.
inline constexpr long kFileSizeLimit = 64 * 1024;

// The fault arranged in a folder: an old file at the top and one in a
// subfolder "locked", both owned by owner, and the obstacle in place. The
// file size limit is the caller's to impose.
class ArrangedFault {
public:
    ArrangedFault(const SaveFault& fault, const QString& folder, uid_t owner);
    ~ArrangedFault();  // gives "locked" back its write permission, so the folder can be removed
    ArrangedFault(const ArrangedFault&) = delete;
    ArrangedFault& operator=(const ArrangedFault&) = delete;

    // Takes the obstacle away (a file size limit is the caller's), after
    // which the same save must succeed.
    void Lift();

    QString Target() const { return target_; }
    // The message the save must report, without any program name before it.
    QString Message() const;

private:
    const SaveFault& fault_;
    QString folder_;
    QString target_;
    uid_t owner_;
};

}  // namespace orvandel
