// Writes Orvandel's icon into a hicolor-style folder: the SVG under
// scalable/apps and a PNG for each size given, under SIZExSIZE/apps.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include "app/application_icon.h"

namespace {

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open or
// write leaves an existing icon untouched.
bool WriteSvg(const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(orvandel::ApplicationIconSvg().toUtf8()) >= 0 &&
           file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    // Has to be set before QGuiApplication is constructed, which loads the platform plugin;
    // offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QString scalable = folder + "/scalable/apps";
    if (!QDir().mkpath(scalable) || !WriteSvg(scalable + "/" + name + ".svg")) {
        std::fprintf(stderr, "cannot write the SVG icon in %s\n", qPrintable(scalable));
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for text that is no number, which the check below rejects before a folder
        // is made. A size of 48 goes to FOLDER/48x48/apps. The first failure ends the run, and
        // icons already written stay.
        const int pixels = std::atoi(argv[i]);
        const QString sized = QString("%1/%2x%2/apps").arg(folder).arg(pixels);
        if (pixels <= 0 || !QDir().mkpath(sized) ||
            !orvandel::DrawApplicationIcon(pixels).save(sized + "/" + name + ".png", "PNG")) {
            std::fprintf(stderr, "cannot write the %s-pixel icon in %s\n", argv[i], qPrintable(sized));
            return 1;
        }
    }
    return 0;
}
