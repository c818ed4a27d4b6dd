// The sweep's output file, carried on by --resume, and each N written as it
// completes.
#include "cli/census_sweep.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "cli/census_output.h"
#include "cli/census_quantity.h"
#include "cli/usable_cores.h"
#include "geometry/census.h"

namespace orvandel {
namespace {

[[noreturn]] void Fail(const std::string& problem) { throw SweepOutputError(problem); }

std::string Quoted(const std::string& path) { return '"' + path + '"'; }

// A whole number that fills the text, the sign allowed.
template <typename Number>
std::optional<Number> SignedNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The N that a line of a sweep holds, when it is a line of the sweep's
// form: a JSON object that begins with its "n", or an N and a value.
std::optional<int> EdgeCountOfLine(std::string_view line, bool json) {
    if (json) {
        constexpr std::string_view kStart = "{\"n\":";
        const std::size_t comma = line.find(',');
        if (!line.starts_with(kStart) || !line.ends_with('}') || comma == std::string_view::npos) return std::nullopt;
        return SignedNumber<int>(line.substr(kStart.size(), comma - kStart.size()));
    }
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || !SignedNumber<long long>(line.substr(space + 1))) return std::nullopt;
    return SignedNumber<int>(line.substr(0, space));
}

// The file of -o, written a whole N at a time. Carried on, it keeps every
// complete line it holds and loses an unfinished last one, which an
// interruption may have left; a file it cannot carry on stays as it was.
class SweepFile {
public:
    explicit SweepFile(const Arguments& arguments) : path_(arguments.OutputPath) {
        const int flags = arguments.Resume ? O_RDWR | O_CREAT | O_APPEND : O_WRONLY | O_CREAT | O_EXCL;
        fd_ = open(path_.c_str(), flags | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno == EEXIST) Fail(Quoted(path_) + " already exists; --resume carries on the sweep in it");
        if (fd_ < 0) Fail("cannot write " + Quoted(path_) + ": " + std::strerror(errno));
        if (!arguments.Resume) {
            createdEmpty_ = true;
            return;
        }
        // Only a regular file is read to its end: a named pipe would keep
        // the command waiting for ever.
        struct stat status{};
        if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
            Fail("cannot carry on " + Quoted(path_) + ": it is not a regular file");
        }
        CarryOn(arguments);
    }
    ~SweepFile() { close(fd_); }
    SweepFile(const SweepFile&) = delete;
    SweepFile& operator=(const SweepFile&) = delete;

    const std::set<int>& Held() const { return held_; }

    // A file this run made and has written nothing to would only stand in
    // the way of running it again without --resume.
    void RemoveIfLeftEmpty() const {
        if (createdEmpty_) unlink(path_.c_str());
    }

    void Append(const std::string& text) {
        createdEmpty_ = false;
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t more = write(fd_, text.data() + written, text.size() - written);
            if (more < 0 && errno == EINTR) continue;
            if (more <= 0) Fail("cannot write " + Quoted(path_) + ": " + std::strerror(more < 0 ? errno : EIO));
            written += static_cast<std::size_t>(more);
        }
    }

private:
    void CarryOn(const Arguments& arguments) {
        std::string held;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t more = read(fd_, buffer, sizeof buffer);
            if (more < 0 && errno == EINTR) continue;
            if (more < 0) Fail("cannot read " + Quoted(path_) + ": " + std::strerror(errno));
            if (more == 0) break;
            held.append(buffer, static_cast<std::size_t>(more));
        }
        const std::size_t complete = held.rfind('\n') == std::string::npos ? 0 : held.rfind('\n') + 1;
        int lineNumber = 0;
        for (std::size_t start = 0; start < complete;) {
            const std::size_t end = held.find('\n', start);
            ++lineNumber;
            const std::optional<int> n =
                EdgeCountOfLine(std::string_view(held).substr(start, end - start), arguments.Json);
            if (!n) {
                Fail("line " + std::to_string(lineNumber) + " of " + Quoted(path_) + " is not a line of " +
                     (arguments.Json ? "--json" : "--bfile"));
            }
            if (!held_.empty() && *n <= *held_.rbegin()) Fail("the lines of " + Quoted(path_) + " are not in order of N");
            held_.insert(*n);
            start = end + 1;
        }
        // The file grows only at its end, so the N it lacks must all come
        // after those it holds.
        for (int n = arguments.EdgeCount; n <= arguments.LastEdgeCount && !held_.empty(); ++n) {
            if (held_.contains(n)) continue;
            if (n < *held_.rbegin()) {
                Fail(Quoted(path_) + " holds N = " + std::to_string(*held_.rbegin()) + " but lacks N = " +
                     std::to_string(n) + ", which --resume would have to put before it");
            }
            break;
        }
        if (complete < held.size() && ftruncate(fd_, static_cast<off_t>(complete)) != 0) {
            Fail("cannot cut the unfinished last line of " + Quoted(path_) + ": " + std::strerror(errno));
        }
    }

    std::string path_;
    int fd_ = -1;
    bool createdEmpty_ = false;
    std::set<int> held_;
};

CensusDepth DepthFor(const Arguments& arguments) {
    if (!arguments.BFileKey.empty()) return ParseCensusQuantity(arguments.BFileKey)->Depth();
    return arguments.Json || arguments.Shapes ? CensusDepth::RegionShapes : CensusDepth::RegionsBySides;
}

// What the sweep writes for one N.
std::string Entry(const Arguments& arguments, const Census& census) {
    std::ostringstream text;
    if (!arguments.BFileKey.empty()) {
        text << census.EdgeCount << ' ' << ParseCensusQuantity(arguments.BFileKey)->ValueIn(census) << '\n';
    } else if (arguments.Json) {
        PrintCensusJson(census, text, arguments.Shapes);
    } else {
        PrintCensusRows(census, text, arguments.Shapes);
    }
    return text.str();
}

// The share of a sweep's time that one N takes, near enough for a
// progress display: the crossings grow as N^3, and walking the regions
// takes some 25 times as long as counting them (19 at N = 400, 29 at
// 1000), grouping their shapes as well some 170 times (at N = 400).
double WorkOf(int n, CensusDepth depth) {
    const double crossings = static_cast<double>(n) * n * n;
    if (depth == CensusDepth::Totals || n > kMaxFaceEdgeCount) return crossings;
    return crossings * (depth == CensusDepth::RegionShapes && n <= kMaxShapeEdgeCount ? 170 : 25);
}

}  // namespace

void RunCensus(const Arguments& arguments, std::ostream& out, TerminalProgress& progress) {
#ifdef __GLIBC__
    // In a sweep, blocks of a megabyte and more come straight from the
    // system and go back to it when freed. glibc otherwise raises that
    // threshold to the largest block freed so far, and a sweep from the
    // shapes of the 370-gon into the regions of the 1000-gon held 1.85 GB,
    // not 1.2 GB; the fresh pages cost the shapes a tenth of their time,
    // which one N alone need not pay.
    if (arguments.LastEdgeCount > arguments.EdgeCount) mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    std::optional<SweepFile> file;
    if (!arguments.OutputPath.empty()) file.emplace(arguments);
    const auto lacking = [&](int n) { return !file || !file->Held().contains(n); };
    const CensusDepth depth = DepthFor(arguments);
    const int threads = CountingThreads(arguments.Threads);
    double work = 0;
    for (int n = arguments.EdgeCount; n <= arguments.LastEdgeCount; ++n) work += lacking(n) ? WorkOf(n, depth) : 0;
    const CensusProgress report = progress.Reporter();
    double done = 0;
    try {
        for (int n = arguments.EdgeCount; n <= arguments.LastEdgeCount; ++n) {
            if (!lacking(n)) continue;
            const double share = WorkOf(n, depth) / work;
            CensusProgress own;
            if (report) own = [&, from = done](double part) { report(from + share * part); };
            const Census census = TakeCensus(n, {.Depth = depth, .Threads = threads, .Progress = own});
            done += share;
            const std::string entry = Entry(arguments, census);
            if (file) {
                file->Append(entry);
                continue;
            }
            progress.Clear();
            errno = 0;
            if (!(out << entry).flush()) {
                Fail(std::string("cannot write to standard output") +
                     (errno != 0 ? ": " + std::string(std::strerror(errno)) : ""));
            }
        }
    } catch (...) {
        if (file) file->RemoveIfLeftEmpty();
        throw;
    }
}

}  // namespace orvandel
