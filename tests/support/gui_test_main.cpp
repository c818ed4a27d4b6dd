#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryFile>

namespace {

// The offscreen platform's screen: by default one large enough for the
// window at its design size, as on a desktop monitor.
#ifndef ORVANDEL_TEST_SCREEN
#define ORVANDEL_TEST_SCREEN "1920x1200"
#endif

QByteArray ScreenConfiguration() {
    const QList<QByteArray> sides = QByteArray(ORVANDEL_TEST_SCREEN).split('x');
    return R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
               "screens": [{"name": "test", "x": 0, "y": 0, "width": )" +
           sides.value(0) + R"(, "height": )" + sides.value(1) +
           R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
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
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
