#include <gtest/gtest.h>

#include <QApplication>

// Widgets and text need an application object; the tests run on the
// offscreen platform, so none needs a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
