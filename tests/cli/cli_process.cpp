// Running orvandel-cli for a test and collecting what it left.
#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace orvandel {

// Starts orvandel-cli, waits for it and returns its exit status with both output streams; a run
// that did not exit normally gives -1. RunProcess takes the caller's QProcess, so that it can be
// set up before the start, and RunCli hands it a plain one. RunCliWithBytes forks and executes by
// itself, so the arguments reach the program as the very bytes given, without passing through
// QString.
Outcome RunProcess(QProcess& process, const QStringList& arguments) {
    process.start(ORVANDEL_CLI, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Outcome RunCli(const QStringList& arguments) {
    QProcess process;
    return RunProcess(process, arguments);
}

Outcome RunCliWithBytes(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{ORVANDEL_CLI};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into words, which must not change from here on.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return {-1, {}, {}};
    const pid_t child = fork();
    if (child < 0) return {-1, {}, {}};
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        // Ends the child without running the exit handlers it copied from the test program.
        _exit(126);
    }
    // While the parent held the write ends open, the reads below would never see the end of the
    // output.
    close(out[1]);
    close(err[1]);
    QByteArray read[2];
    // Both pipes are watched together, so the child cannot stall on a full one while the other is
    // read.
    pollfd ends[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    for (int open = 2; open > 0 && poll(ends, 2, 60000) > 0;) {
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || !(ends[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t got = ::read(ends[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                read[i].append(buffer, got);
            } else if (got == 0 || errno != EINTR) {
                close(ends[i].fd);
                // poll skips negative descriptors.
                ends[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& end : ends) {
        if (end.fd >= 0) close(end.fd);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(read[0]), QString::fromUtf8(read[1])};
}

void ExpectOneLineError(const Outcome& outcome, int status) {
    EXPECT_EQ(outcome.exitCode, status);
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.startsWith("orvandel-cli: ")) << outcome.err.toStdString();
}

}  // namespace orvandel
