// A terminating signal turned into a normal end of the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvandel {

// Ends the event loop when the program is asked to terminate (SIGTERM, as
// at the end of a desktop session, or SIGINT from a terminal), so that the
// window closes and everything is freed as on a normal exit. The signal
// handler only writes a byte to a pipe; the event loop does the rest.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orvandel
