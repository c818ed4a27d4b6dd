#include <gtest/gtest.h>

#include <QApplication>

// Widgets and text need an application object; the tests run on the
// offscreen platform, so none needs a display. Numbers are formatted as the
// C locale does, whatever the machine's locale, so expectations hold
// everywhere.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
