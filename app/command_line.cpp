// The window program's options and Qt's, read in Qt's style, and the refusals
// worded as Qt's own parser words them.
#include "app/command_line.h"

#include <optional>
#include <string>
#include <vector>

#include "orvandel/version.h"
#include "platform/text/option_scanner.h"

namespace orvandel {
namespace {

// Turns the command line into a request to open the window, print a text or refuse, without
// needing the application object. ReadCommandLine hands the scanner a table of options: the
// program's own set flags here, while Qt's are only recognised. Problems met on the way are
// gathered in a Refusal, which is asked for its reason after the scan. A refusal goes before help,
// and help before the version.
struct WindowOptions {
    bool Help = false;
    bool Version = false;
};

// The program's own options and those QGuiApplication and QApplication take
// for themselves, which are left for the application object.
std::vector<OptionSpec<WindowOptions>> Options() {
    std::vector<OptionSpec<WindowOptions>> options{
        {"help", 'h', "", "", [](WindowOptions& asked, const std::string&) { asked.Help = true; }},
        {"version", 0, "", "", [](WindowOptions& asked, const std::string&) { asked.Version = true; }},
    };
    // These are declared with a value, so that in "-platform xcb" the second word belongs to the
    // option and is not refused as an operand. They have no action.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
                             "stylesheet", "session", "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry",
                             "name", "title"}) {
        options.push_back({name, 0, "value", ""});
    }
    for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) options.push_back({name, 0, "", ""});
    return options;
}

// Ends in a line break of its own, because main prints the text as it stands.
QString HelpText() {
    return QStringLiteral(
        "usage: orvandel [OPTIONS]\n"
        "Draws a regular polygon with every edge and diagonal, marks the points\n"
        "where diagonals cross and counts them, in a window.\n"
        "\n"
        "options:\n"
        "  -h, --help  show this text\n"
        "  --version   show the version\n"
        "\n"
        "Qt's own options, such as -platform NAME and -style NAME, are passed on.\n"
        "'man orvandel' lists the keys; orvandel-cli draws the same pictures\n"
        "without a window.\n");
}

// Like Qt's own parser, every word is read before one is refused: an
// unknown option first, else the last value out of place, else an operand.
class Refusal {
public:
    void Note(const OptionProblem& problem) {
        const QString written = QString::fromStdString(problem.Written);
        if (problem.Fault == OptionFault::Unknown) {
            if (!unknown_) {
                // Strips one dash or two, then the name's length decides how it is shown: "-x"
                // stays "-x", but "-foo" is reported as "--foo".
                const QString name = written.mid(written.startsWith("--") ? 2 : 1);
                unknown_ = QString("unknown option '%1%2'").arg(name.size() == 1 ? "-" : "--", name);
            }
        } else if (problem.Fault == OptionFault::TakesNoValue) {
            // Overwritten by each later value problem, so the last one is kept, whereas unknown_
            // keeps the first.
            value_ = QString("unexpected value after '%1'").arg(written);
        } else {
            value_ = QString("missing value after '%1'").arg(written);
        }
    }

    // To be called after the scan, when all problems have been noted. Of several operands only the
    // first is named.
    std::optional<QString> Reason(const std::vector<std::string>& operands) const {
        if (unknown_) return unknown_;
        if (value_) return value_;
        if (!operands.empty()) return "unexpected argument '" + QString::fromStdString(operands.front()) + "'";
        return std::nullopt;
    }

private:
    std::optional<QString> unknown_;
    std::optional<QString> value_;
};

}  // namespace

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    std::vector<std::string> words;
    // Word 0 is the program's name; an empty list gives no words and so opens the window.
    for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(arguments[i].toStdString());
    WindowOptions options;
    Refusal refusal;
    const ScannedWords scanned = ScanWords(words, Options(), options, OptionStyle::Qt,
                                           [&](const OptionProblem& problem) { refusal.Note(problem); });

    using Action = CommandLineRequest::Action;
    // Checked before the flags, so "--help --foo" is refused and prints no help.
    if (const std::optional<QString> reason = refusal.Reason(scanned.Operands)) {
        // No line break here: main adds it, along with the "orvandel: " in front.
        return {Action::Refuse, *reason + "; try 'orvandel --help'"};
    }
    if (options.Help) return {Action::Print, HelpText()};
    if (options.Version) return {Action::Print, QString("orvandel %1\n").arg(kVersion)};
    return {};
}

}  // namespace orvandel
