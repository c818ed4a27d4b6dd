#include <iostream>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "platform/picture_file.h"

namespace {
constexpr int kFailure = 2;
}

int main(int argc, char** argv) {
    // Text is drawn through Qt's font engine, which needs a GUI application
    // but no display: the offscreen platform serves.
    // Qt gets no arguments of ours, so it neither acts on nor removes any.
    const std::vector<std::string> words(argv + 1, argv + argc);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    try {
        orvandel::RunCommand(orvandel::ParseArguments(words), std::cout);
    } catch (const orvandel::UsageError& error) {
        std::cerr << "orvandel-cli: " << error.what() << '\n';
        return kFailure;
    } catch (const orvandel::PictureFileError& error) {
        std::cerr << "orvandel-cli: " << error.what() << '\n';
        return kFailure;
    }
    return 0;
}
