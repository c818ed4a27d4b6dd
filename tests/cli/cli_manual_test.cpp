// The manual, the program's help and each command's help tell the same
// commands and options.
#include <gtest/gtest.h>

#include <set>

#include <QProcess>
#include <QRegularExpression>

#include "cli_process.h"

namespace orvandel {
namespace {

// Checks that the manual page agrees with what the program prints about itself. ManualText renders
// the page with man, Section cuts one part out of it, and HelpSynopses and LongOptions reduce the
// texts to sets, so that order and repetition do not count. The tests compare those sets for
// equality, so an entry found on one side alone fails. The commands to ask for help come from the
// program's own help.
QString ManualText() {
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    // Synopses are compared as whole lines, so the page is set wide enough that long ones are not
    // wrapped.
    environment.insert("MANWIDTH", "200");
    man.setProcessEnvironment(environment);
    man.start("man", {"-l", ORVANDEL_CLI_MANUAL});
    man.waitForFinished(60000);
    return QString::fromUtf8(man.readAllStandardOutput());
}

// The lines of a manual's section, from its heading to the next one.
QStringList Section(const QString& manual, const QString& heading) {
    const QStringList lines = manual.split('\n');
    QStringList section;
    const qsizetype start = lines.indexOf(heading);
    // A missing heading gives start -1 and an empty section. Body lines are indented, so a capital
    // in the first column marks the next heading.
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].contains(QRegularExpression("^[A-Z]"));
         ++i) {
        section << lines[i].trimmed();
    }
    return section;
}

std::set<QString> LongOptions(const QString& text) {
    std::set<QString> options;
    // The lookbehind rejects dashes that follow a word character or another dash; "--size=N"
    // yields "--size".
    const QRegularExpression option(R"((?<![\w-])--[a-z][a-z-]*)");
    for (auto match = option.globalMatch(text); match.hasNext();) options.insert(match.next().captured());
    return options;
}

// The command lines of the program's help: "  render N -o FILE ...".
std::set<QString> HelpSynopses(const QString& help) {
    std::set<QString> synopses;
    const QString commands = help.section("commands:\n", 1).section("\n\n", 0, 0);
    for (const QString& line : commands.split('\n')) {
        // Exactly two spaces mark a synopsis; deeper lines are its description.
        if (line.startsWith("  ") && !line.startsWith("   ")) synopses.insert(line.trimmed());
    }
    return synopses;
}

TEST(CliManual, HasTheCommandsOfTheHelpWithTheSameSynopses) {
    const QString manual = ManualText();
    ASSERT_FALSE(manual.isEmpty()) << "man printed no manual";
    std::set<QString> manualSynopses;
    for (const QString& line : Section(manual, "SYNOPSIS")) {
        if (line.startsWith("orvandel-cli ") && !line.startsWith("orvandel-cli [")) {
            manualSynopses.insert(line.mid(QString("orvandel-cli ").size()));
        }
    }
    EXPECT_EQ(manualSynopses, HelpSynopses(RunCli({"--help"}).out));
}

TEST(CliManual, HasTheOptionsOfEveryCommandsHelpAndNoOthers) {
    const QString programHelp = RunCli({"--help"}).out;
    std::set<QString> helped = LongOptions(programHelp.section("\noptions:\n", 1));
    for (const QString& synopsis : HelpSynopses(programHelp)) {
        const QString command = synopsis.section(' ', 0, 0);
        const QString help = RunCli({command, "--help"}).out;
        ASSERT_FALSE(help.isEmpty()) << command.toStdString();
        // merge leaves out options already collected, so one shared by several commands counts
        // once.
        helped.merge(LongOptions(help.section("\noptions:\n", 1)));
    }
    EXPECT_EQ(LongOptions(Section(ManualText(), "OPTIONS").join('\n')), helped);
}

}  // namespace
}  // namespace orvandel
