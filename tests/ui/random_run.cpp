// A seed's run: its events, the timer driven by hand, and the checks after
// each.
#include "random_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <exception>
#include <vector>

#include "base_picture_watch.h"
#include "command_checks.h"
#include "command_spy.h"
#include "crash_note.h"
#include "event_generator.h"
#include "pointer_driver.h"
#include "random_event.h"
#include "rotating_save_dialog.h"
#include "run_log.h"
#include "shown_picture_watch.h"
#include "window_fixture.h"
#include "window_invariants.h"
#include "window_state_text.h"

namespace orvandel {
namespace {

using Findings = std::vector<std::string>;

// The runs drive the timer themselves; a tick of the real clock would make
// a seed's events depend on how fast the machine is. A queued repaint
// request posts the paint itself, so the queue is worked twice.
void ProcessQueuedEvents() {
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    }
}

// Keys go to the active window, as they do on a desktop.
bool Activate(TForm1& form) {
    form.activateWindow();
    // False when the wait times out; the caller keeps the answer, and Step turns it into a
    // finding.
    return QTest::qWaitForWindowActive(&form);
}

void Append(Findings& findings, const Findings& more) {
    findings.insert(findings.end(), more.begin(), more.end());
}

// One run's window with everything that drives and watches it.
class Run {
public:
    Run(std::uint64_t seed, RunStatistics& statistics)
        : statistics_(statistics),
          spy_(*f_.form),
          watch_(*f_.form),
          base_(*f_.form),
          driver_(*f_.form),
          generator_(seed, *f_.form, driver_),
          log_(seed),
          note_(log_) {
        auto dialog = std::make_unique<RotatingSaveDialog>(folder_.path());
        // The plain pointer is taken before the window becomes the owner, so that CheckSaves can
        // still ask the dialog for its answers.
        dialog_ = dialog.get();
        f_.form->SaveDialog1 = std::move(dialog);
        active_ = Activate(*f_.form);
        log_.SetState(DescribeWindowState(*f_.form, driver_));
    }

    // The findings after the event; the log then holds the report.
    Findings Step(int index) {
        const RandomEvent event = generator_.Next();
        // Recorded before the event is performed, so the log already names an event that never
        // returns.
        log_.Record(index, Describe(event));
        const int nBefore = f_.n();
        Findings findings;
        if (!active_) findings.push_back("the window could not be made active for the keys");
        // Has to come before Perform, as the state it notes is gone afterwards.
        base_.Before();
        try {
            Perform(event, driver_, *f_.form);
            ProcessQueuedEvents();
        } catch (const std::exception& error) {
            // The exception becomes a finding and the step goes on, so the report also holds the
            // state and the findings of the other checks.
            findings.push_back(std::string("an exception left the event: ") + error.what());
        }
        // The window must be shown again before its state is described and checked, since the quit
        // key has just closed it.
        if (IsQuitKey(event)) Append(findings, ShowAgainAfterQuitting());
        log_.SetState(DescribeWindowState(*f_.form, driver_));
        statistics_.Count(event, *f_.form);
        Append(findings, CheckWindow(*f_.form, driver_));
        Append(findings, CheckSaves());
        const CommandSpy::Ran ran = spy_.Take();
        // The figure counts as redrawn when the command ran or when n changed by any other way,
        // which is why n was read before the event.
        const bool redrawn = ran.FigureRedrawn || f_.n() != nBefore;
        Append(findings, watch_.Check({.StatisticsClicked = ran.Statistics,
                                       .Refreshed = redrawn || event.What == Action::Expose}));
        Append(findings, base_.Check({.FigureRedrawn = redrawn,
                                      .FromKeyboard = event.What == Action::Key,
                                      .Undo = IsUndoKey(event),
                                      .Redo = IsRedoKey(event)}));
        if (redrawn) ++statistics_.FigureChecks;
        // Assigned, not added: the watch is asked for its count so far, while the other counters
        // here grow by one per check.
        statistics_.LinesUndone = base_.LinesUndone();
        statistics_.LinesRedone = base_.LinesRedone();
        // The repainted pictures are compared only with no button held; during a drag this check
        // is left out.
        if (ran.Repaint && !driver_.Held()) {
            Append(findings, CheckRepaintedPictures(*f_.form));
            ++statistics_.RepaintChecks;
        }
        if (ran.Clipboard) {
            Append(findings, CheckClipboard(*f_.form));
            ++statistics_.ClipboardChecks;
        }
        return findings;
    }

    const RunLog& Log() const { return log_; }

private:
    // The window closed; the run goes on with it shown and active again.
    Findings ShowAgainAfterQuitting() {
        Findings findings;
        if (f_.form->isVisible()) findings.push_back("the quit key left the window open");
        f_.form->show();
        // A failed activation is not reported here but by the next step, which tests active_
        // first.
        active_ = Activate(*f_.form);
        ProcessQueuedEvents();
        return findings;
    }

    // Exactly the unwritable names may be reported, once each; the errors
    // are then cleared for the next event.
    Findings CheckSaves() {
        const RotatingSaveDialog::Answers answers = dialog_->TakeAnswers();
        const QStringList& errors = f_.errors;
        Findings findings;
        // The sizes are compared first because std::equal reads as many errors as there are names
        // and would run past a shorter list. The order counts too: the first error must contain
        // the first name.
        const bool matches =
            errors.size() == answers.Unwritable.size() &&
            std::equal(
                answers.Unwritable.begin(), answers.Unwritable.end(), errors.begin(),
                [](const QString& name, const QString& error) { return error.contains(name); });
        if (!matches) {
            findings.push_back("errors reported: [" + errors.join(" | ").toStdString() +
                               "], expected one for each of [" +
                               answers.Unwritable.join(" | ").toStdString() + "]");
        }
        statistics_.SaveErrors += static_cast<int>(answers.Unwritable.size());
        f_.errors.clear();
        for (const QString& path : answers.Writable) {
            Append(findings, CheckSavedFile(*f_.form, path));
            // Removed once checked, so a later check cannot read a file left by an earlier save.
            QFile::remove(path);
            ++statistics_.FilesWritten;
        }
        return findings;
    }

    RunStatistics& statistics_;
    // Declared ahead of the spy, watches, driver and generator, which are built from its form;
    // members are destroyed in reverse order, so the window outlives them.
    WindowFixture f_;
    QTemporaryDir folder_;
    RotatingSaveDialog* dialog_ = nullptr;
    CommandSpy spy_;
    ShownPictureWatch watch_;
    BasePictureWatch base_;
    PointerDriver driver_;
    EventGenerator generator_;
    RunLog log_;
    CrashNote note_;
    bool active_ = false;
};

}  // namespace

std::optional<std::string> RunRandomEvents(std::uint64_t seed, int events,
                                           RunStatistics& statistics) {
    Run run(seed, statistics);
    for (int index = 0; index < events; ++index) {
        const Findings findings = run.Step(index);
        // The report is made while the run still exists, because the log belongs to it.
        if (!findings.empty()) return run.Log().Report(findings);
    }
    return std::nullopt;
}

}  // namespace orvandel
