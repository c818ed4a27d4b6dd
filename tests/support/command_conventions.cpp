// Running a program and checking one row of its conventions.
#include "command_conventions.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace orvandel {

// The program is run once as a child process and its exit status and both output streams are
// compared with one table row. Each call makes its own scratch folder, whose path replaces "@" in
// the arguments and again in the expected first line. The folder lives until the function returns,
// so it outlasts the process.
void CheckConvention(const QString& program, const ConventionCase& row, const QProcessEnvironment& environment) {
    QTemporaryDir folder;
    QStringList arguments;
    for (const QString& word : row.Arguments) arguments << QString(word).replace("@", folder.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that cannot be started fails here too, as does one still running after 60 seconds.
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program did not end";
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), row.Status) << err.toStdString();
    const QString& written = row.Where == Stream::Out ? out : err;
    const QString& silent = row.Where == Stream::Out ? err : out;
    EXPECT_TRUE(silent.isEmpty()) << silent.toStdString();
    EXPECT_TRUE(written.endsWith('\n')) << written.toStdString();
    EXPECT_EQ(written.section('\n', 0, 0).toStdString(),
              QString(row.FirstLine).replace("@", folder.path()).toStdString());
    if (row.Where == Stream::Err) {
        // One newline, together with the check that the text ends in one, means exactly one line.
        EXPECT_EQ(written.count('\n'), 1) << written.toStdString();
    }
}

}  // namespace orvandel
