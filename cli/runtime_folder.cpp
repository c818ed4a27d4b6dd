// The private runtime folder made and removed.
#include "cli/runtime_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace orvandel {

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return;
    const char* temporary = std::getenv("TMPDIR");
    const std::string parent = temporary && *temporary ? temporary : "/tmp";
    std::string pattern = parent + "/orvandel-cli-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes it readable by the user alone, as a runtime folder must be.
    if (!mkdtemp(name.data())) return;
    path_ = name.data();
    parentFd_ = open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (parentFd_ >= 0) cleanup_.emplace(parentFd_, path_.substr(path_.find_last_of('/') + 1), true);
    setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (path_.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    cleanup_.reset();
    if (parentFd_ >= 0) close(parentFd_);
}

}  // namespace orvandel
