// What the drawing area must show after every event of a random run.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace orvandel {

// Checks after every event that the drawing area shows ScreenPicture, except
// after the three things that write straight onto the area: the statistics
// panel, switching the magnifier off (BasePicture drawn whole, by a press on
// the switch or by its key), and crossing
// markers drawn with a pen wider than their boxes. Each excuses the area
// until the next full refresh of it.
class ShownPictureWatch : public QObject {
public:
    explicit ShownPictureWatch(TForm1& form);

    // What happened in the event, as the runner saw it.
    struct Event {
        bool StatisticsClicked = false;
        bool Refreshed = false;  // the figure was redrawn, or the window exposed
    };
    std::vector<std::string> Check(const Event& event);

protected:
    // Counts the presses on the magnifier switch: a double click turns it off
    // and on again within one event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1& form_;
    bool magnifierWasOn_ = false;
    int switchPresses_ = 0;
    bool excused_ = false;
};

// The drawing area against ScreenPicture, pixel for pixel; empty when equal.
std::string CompareShownPicture(TForm1& form);

}  // namespace orvandel
