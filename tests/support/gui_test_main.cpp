// The test programs' main: a QApplication on the offscreen platform with the
// screens asked for, in the C locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

// The offscreen platform's screens, side by side from the left, each
// "WIDTHxHEIGHT" in logical pixels, or "WIDTHxHEIGHT@RATIO" with that many
// device pixels per logical one, separated by commas: by default one large
// enough for the window at its design size, as on a desktop monitor.
#ifndef ORVANDEL_TEST_SCREENS
#define ORVANDEL_TEST_SCREENS "1920x1200"
#endif

QByteArray ScreenConfiguration() {
    QByteArray screens;
    int left = 0;
    for (const QByteArray& screen : QByteArray(ORVANDEL_TEST_SCREENS).split(',')) {
        const QList<QByteArray> sizeAndRatio = screen.split('@');
        const QList<QByteArray> sides = sizeAndRatio.value(0).split('x');
        if (!screens.isEmpty()) screens += ", ";
        screens += R"({"name": "screen)" + QByteArray::number(left) + R"(", "x": )" +
                   QByteArray::number(left) + R"(, "y": 0, "width": )" + sides.value(0) +
                   R"(, "height": )" + sides.value(1) +
                   R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": )" + sizeAndRatio.value(1, "1") + "}";
        left += sides.value(0).toInt();
    }
    return R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [)" +
           screens + "]}";
}

}  // namespace

// Widgets and text need an application object; the tests run on the
// offscreen platform, so none needs a display. Numbers are formatted as the
// C locale does, whatever the machine's locale, so expectations hold
// everywhere.
int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (!screens.open() || screens.write(ScreenConfiguration()) < 0 || !screens.flush()) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("LC_ALL", "C");
    // Qt keeps the file dialog's state (its folders, its columns' widths) in
    // the user's settings: each run starts from none and leaves the user's
    // alone, and so do the programs it starts.
    QTemporaryDir settings;
    if (!settings.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
