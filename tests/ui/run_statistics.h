// What a random run went through, to see that its mix reaches everything.
#pragma once

#include <array>
#include <string>

#include "random_event.h"
#include "ui/main_window.h"

namespace orvandel {

// What a run went through, to see that the mix reaches what it should.
struct RunStatistics {
    int Events = 0;
    std::array<int, 8> ByAction{};         // indexed by Action
    std::array<int, 61> EventsAtN{};       // events that ended with n = index
    std::array<int, 3> MagnifiedAtZoom{};  // events that ended with the magnifier on, by ZoomChoice
    int FigureChecks = 0;
    int RepaintChecks = 0;
    int ClipboardChecks = 0;
    int FilesWritten = 0;
    int SaveErrors = 0;
    int LinesUndone = 0;
    int LinesRedone = 0;

    void Count(const RandomEvent& event, TForm1& form);
    std::string Summary() const;
};

}  // namespace orvandel
