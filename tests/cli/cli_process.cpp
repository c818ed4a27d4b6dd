#include "cli_process.h"

#include <gtest/gtest.h>

namespace orvandel {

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

void ExpectOneLineError(const Outcome& outcome, int status) {
    EXPECT_EQ(outcome.exitCode, status);
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.startsWith("orvandel-cli: ")) << outcome.err.toStdString();
}

}  // namespace orvandel
