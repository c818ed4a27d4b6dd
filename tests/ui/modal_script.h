// A script that answers the modal windows a command opens, as a user would.
#pragma once

#include <functional>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace orvandel {

// Answers the modal windows a command opens, as a user would, one step per
// window in order: a step runs once a visible modal window of its type is
// the active one. Steps left over when the time runs out close whatever is
// modal, so that a test fails instead of hanging.
class ModalScript {
public:
    template <typename Window>
    void Then(std::function<void(Window&)> step) {
        steps_.push_back([step](QWidget& modal) {
            auto* window = qobject_cast<Window*>(&modal);
            if (window) step(*window);
            return window != nullptr;
        });
    }

    // Starts answering; the command that opens the windows runs after this.
    void Start() {
        clock_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    bool Finished() const { return next_ == steps_.size(); }

private:
    static constexpr int kPatienceMs = 10000;

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > kPatienceMs) {
            if (modal) modal->close();
            return;
        }
        if (Finished() || !modal || !modal->isVisible()) return;
        if (steps_[next_](*modal)) ++next_;
    }

    std::vector<std::function<bool(QWidget&)>> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace orvandel
