// The fixture most window tests use: a real main window on the offscreen
// platform.
#pragma once

#include <memory>

#include <QCoreApplication>
#include <QStringList>

#include "render/figure.h"
#include "render/line_history.h"
#include "ui/main_window.h"

namespace orvandel {

// The pixel of the first crossing entry's first dot, grey for n = 5.
inline constexpr int kPentagonDotX = 608;
inline constexpr int kPentagonDotY = 352;

// A real main window on the offscreen platform. Errors its handlers report
// are collected instead of shown in a message box.
struct WindowFixture {
    WindowFixture() {
        form->ReportError = [this](const QString& message) { errors << message; };
        form->show();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    QStringList errors;

    Scene& scene() { return form->State(); }
    PictureSet& pictures() { return form->State().Pictures; }
    const TBitmap& area() { return form->PaintBox1->Surface(); }
    int n() { return form->State().Model.EdgeCount; }

    // A line in the user's pen committed into BasePicture, as a release of
    // the line tool commits one, without showing it.
    void CommitLine(int x1, int y1, int x2, int y2, int width) {
        orvandel::CommitLine(scene(), {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                                       static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2),
                                       PenColor(scene().Pen), static_cast<std::uint8_t>(width)});
    }

    // Brings n to target as a user would, one click on the edge-count label
    // at a time; the tick after the last release stops the timer.
    void StepTo(int target) {
        EdgeCountStepper& stepper = form->Stepper();
        for (TMouseButton button : {TMouseButton::mbLeft, TMouseButton::mbRight}) {
            while (button == TMouseButton::mbLeft ? n() < target : n() > target) {
                stepper.Label1MouseDown(button);
                stepper.Label1MouseUp();
            }
        }
        stepper.Timer1Timer();
    }
};

// A copy of a picture's pixels, to compare with later.
inline QImage Snapshot(const TBitmap& picture) { return picture.Image().copy(); }

}  // namespace orvandel
