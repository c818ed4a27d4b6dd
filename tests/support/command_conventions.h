// A table of a program's command-line conventions, shared by the tests of
// both programs.
#pragma once

#include <ostream>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvandel {

enum class Stream { Out, Err };

// One row of a program's command-line conventions: given these arguments it
// ends with this status and writes to this stream, whose first line is this;
// the other stream stays empty, and a message on standard error is one line.
// "@" in the arguments and in the line stands for a scratch folder.
struct ConventionCase {
    const char* Name;
    QStringList Arguments;
    int Status;
    Stream Where;
    QString FirstLine;
};

inline void PrintTo(const ConventionCase& row, std::ostream* out) { *out << row.Name; }

// Runs the program and checks one row, as gtest expectations.
void CheckConvention(const QString& program, const ConventionCase& row,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace orvandel
