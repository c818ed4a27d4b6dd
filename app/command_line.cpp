/*
 * Turns the argument list into a request and leaves printing and exiting to the caller. Qt's
 * options are registered only so that the parser accepts them; their values are not looked at.
 * Errors are checked before help and version, so a bad argument is refused even when --help stands
 * beside it.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "orvandel/version.h"

namespace orvandel {
namespace {

// The options QGuiApplication and QApplication take for themselves.
constexpr const char* kQtValueOptions[] = {"platform",        "platformpluginpath", "platformtheme",
                                           "plugin",          "display",            "style",
                                           "stylesheet",      "session",            "qwindowgeometry",
                                           "qwindowicon",     "qwindowtitle",       "geometry",
                                           "name",            "title"};
// Kept apart from the options above because these take no value and must not swallow the argument
// that follows.
constexpr const char* kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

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

}  // namespace

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    parser.addOption(help);
    parser.addOption(version);
    // The value name makes the parser take the next argument as the value; without it, the NAME in
    // "-style NAME" would be refused as a positional argument.
    for (const char* name : kQtValueOptions) parser.addOption(QCommandLineOption(name, {}, "value"));
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(name));

    using Action = CommandLineRequest::Action;
    // parse() reports failure by its result, whereas process() would print and exit by itself and
    // needs an application object.
    if (!parser.parse(arguments)) {
        // Qt's wording ("Missing value after '-style'.") made to fit our one line.
        QString problem = parser.errorText().section('\n', 0, 0);
        if (problem.endsWith('.')) problem.chop(1);
        if (!problem.isEmpty()) problem[0] = problem[0].toLower();
        // The parser gives unknown names without their dashes, so they are put back: "x" becomes
        // '-x' and "colour" '--colour', even if it was typed with one dash. Only the first is
        // named.
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            problem = QString("unknown option '%1%2'").arg(name.size() == 1 ? "-" : "--", name);
        }
        return {Action::Refuse, problem + "; try 'orvandel --help'"};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {Action::Refuse,
                "unexpected argument '" + parser.positionalArguments().first() + "'; try 'orvandel --help'"};
    }
    // Help wins when both options are given.
    if (parser.isSet(help)) return {Action::Print, HelpText()};
    if (parser.isSet(version)) return {Action::Print, QString("orvandel %1\n").arg(kVersion)};
    return {};
}

}  // namespace orvandel
