#pragma once

#include <QObject>

#include <functional>

namespace ui {

// A writing command (a save button, its key) that runs once per press: while its action runs,
// and until the events queued meanwhile have been delivered, a second click or key does
// nothing. A form keeps one for all its writing commands, so that a click and a key queued
// together count once too.
class OnePress {
public:
    // `owner`: the form; the guard opens again through its event queue.
    explicit OnePress(QObject* owner) : owner_(owner) {}

    // Runs `action` unless a press is being handled; whether it ran.
    bool run(const std::function<void()>& action);

private:
    void reopen();

    QObject* owner_;
    bool closed_ = false;
};

} // namespace ui
