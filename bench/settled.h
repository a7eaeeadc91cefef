#pragma once

#include <QElapsedTimer>

#include <functional>

// The screen as the clerk sees it: an action is over once the program has nothing left to do
// for the screen. The event loop then runs dry: no posted event waits (a deferred layout, an
// update request, a queued call), no timer of no delay is due, every window's drawing is flushed
// and, on an X server, the server has drawn it and sent nothing more (a window newly shown is
// drawn on the server's word that it is exposed). A timer that repeats without delay is the
// idle program's work (a list reading its rows ahead) and does not count: it runs while the
// clerk already reads the screen.
//
// With VELLORA_BENCH_EVENTS=1 each wait prints to the error output what it dispatched after the
// action (each kind of event with its receivers' classes, counted, the first and the last time
// it came) and the page faults meanwhile; with 2 also each event as it comes: the paint counter
// that tells a window drawn twice, a deferred layout or a timer that keeps the clerk waiting.

// Runs `action`, then the event loop until the screen has settled; the milliseconds from the
// start of `action` to the end of the last event that had something to do.
double settledAfter(const std::function<void()>& action);

// The same for an action timed on `clock` (started at its start), from within it (a modal
// window's own loop): the milliseconds from the clock's start to the end of that last event.
double settledSince(const QElapsedTimer& clock);

// Untimed: runs the event loop until the screen has settled, so that whatever the last step
// left to do is done before the next one.
void idle();

// The fastest of `runs` runs of settledAfter(timed), each after `before` and followed by
// `after`, neither of them timed.
double fastestSettled(int runs, const std::function<void()>& before,
                      const std::function<void()>& timed, const std::function<void()>& after);
