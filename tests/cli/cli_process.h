// orvandel-cli run as a process by the tests, and what it left: its status
// and both streams.
#pragma once

#include <string>
#include <vector>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvandel {

// What a run of orvandel-cli left: its exit status and both streams.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// Exit statuses: 2 for a refused command line, 1 for a file not written.
inline constexpr int kUsageStatus = 2;
inline constexpr int kFileStatus = 1;

// Runs the program that ORVANDEL_CLI names, built alongside the tests, with
// the given arguments; an exit by a signal counts as -1, which no
// expectation accepts.
Outcome RunProcess(QProcess& process, const QStringList& arguments);
Outcome RunCli(const QStringList& arguments);
// The same with the arguments as bytes, which need not be UTF-8: QProcess
// would pass them as UTF-8.
Outcome RunCliWithBytes(const std::vector<std::string>& arguments);

// The run failed with the status and said why in one line on stderr, and
// printed nothing on stdout.
void ExpectOneLineError(const Outcome& outcome, int status);

}  // namespace orvandel
