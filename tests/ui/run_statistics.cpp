// Counting what a run went through.
#include "run_statistics.h"

#include <algorithm>
#include <sstream>

namespace orvandel {

// Tallies each event by its action and by the state the form is in when Count is called, so the
// event must already have reached the form. Summary prints these tallies together with the check,
// file and line counters, which Count leaves alone.
void RunStatistics::Count(const RandomEvent& event, TForm1& form) {
    ++Events;
    ++ByAction[static_cast<std::size_t>(event.What)];
    // Values above 60 share the last slot, which keeps the index inside the array.
    ++EventsAtN[std::min<std::size_t>(form.State().Model.EdgeCount, 60)];
    if (form.Lens().MagnifierOn) ++MagnifiedAtZoom[std::min<std::size_t>(form.Lens().ZoomChoice, 2)];
}

std::string RunStatistics::Summary() const {
    std::ostringstream text;
    text << Events << " events:";
    // The order must match Action's values, with one name for each slot of ByAction.
    const char* names[] = {"move", "press", "release", "tick", "click", "double-click", "expose", "key"};
    for (std::size_t a = 0; a < ByAction.size(); ++a) text << " " << names[a] << " " << ByAction[a];
    text << "; figure checks " << FigureChecks << ", repaint checks " << RepaintChecks
         << ", clipboard " << ClipboardChecks << ", files " << FilesWritten << ", save errors "
         << SaveErrors << ", lines undone " << LinesUndone << ", redone " << LinesRedone << "; events by n:";
    // Bands of ten start at 3: 3-12, 13-22 and so on, the last cut short to 53-60.
    for (int low = 3; low <= 60; low += 10) {
        int count = 0;
        for (int n = low; n < low + 10 && n <= 60; ++n)
            count += EventsAtN[static_cast<std::size_t>(n)];
        text << " " << low << "-" << std::min(low + 9, 60) << ":" << count;
    }
    text << "; at 3: " << EventsAtN[3] << ", at 60: " << EventsAtN[60]
         << "; magnified x2/x5/x10: " << MagnifiedAtZoom[0] << "/" << MagnifiedAtZoom[1] << "/"
         << MagnifiedAtZoom[2];
    return text.str();
}

}  // namespace orvandel
