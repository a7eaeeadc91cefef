#include "settled.h"

#include "ratio.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <sys/resource.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

namespace {

// How long the loop must stay idle, the server heard, before the screen counts as settled: the
// server's answer to a window's showing (its exposure) comes within this after the round trip.
constexpr qint64 QuietNs = 3'000'000;

// 1: each wait's events counted by kind and receiver's class; 2: also each event as it comes.
int tracing() {
    static const int level = qEnvironmentVariableIntValue("VELLORA_BENCH_EVENTS");
    return level;
}

// The process's page faults so far: memory touched for the first time costs dearly.
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The processor time this thread has used so far, in milliseconds: unlike the clock, hardly
// changed by the rest of the machine's load.
double threadMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Every event the program dispatches, but the idle work of a repeating timer without delay and
// the watch's own waking: whether any came, and when the last of them ended (on the action's
// clock). An event ends where the loop goes on to idle work or where its pass of the loop ends.
class Watch : public QObject {
public:
    explicit Watch(const QElapsedTimer& clock) : clock_(clock), end_(clock.nsecsElapsed()) {
        qApp->installEventFilter(this);
    }
    ~Watch() override { qApp->removeEventFilter(this); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    int events = 0;

    // The end of the pass of the loop just run.
    void passEnded() { closeEvent(); }
    qint64 end() const { return end_; }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == this) return false;
        if (event->type() == QEvent::Timer) {
            const auto* timer = qobject_cast<const QTimer*>(receiver);
            if (timer && !timer->isSingleShot() && timer->interval() == 0) {
                closeEvent();
                return false;
            }
        }
        ++events;
        open_ = true;
        if (tracing() > 0) note(receiver, event);
        return false;
    }

    void print(long faults, double processorMs) const {
        std::fprintf(stderr,
                     "settled at %.1f ms; in the wait %ld page faults, %.1f ms of processor:\n",
                     end_ / 1e6, faults, processorMs);
        for (const auto& [key, s] : seen_)
            std::fprintf(stderr, "  %4d x %-50s %7.1f .. %7.1f ms\n", s.count, key.c_str(), s.first,
                         s.last);
    }

protected:
    void timerEvent(QTimerEvent*) override {} // only wakes the loop

private:
    void closeEvent() {
        if (!open_) return;
        open_ = false;
        end_ = clock_.nsecsElapsed();
    }

    void note(const QObject* receiver, const QEvent* event) {
        const double ms = clock_.nsecsElapsed() / 1e6;
        const char* kind = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        const char* className = receiver->metaObject()->className();
        if (tracing() == 2)
            std::fprintf(stderr, "    %7.2f %s %s %s\n", ms, kind ? kind : "?", className,
                         qPrintable(receiver->objectName()));
        Seen& s = seen_[std::string(kind ? kind : "?") + " " + className];
        if (s.count++ == 0) s.first = ms;
        s.last = ms;
    }

    struct Seen {
        int count = 0;
        double first = 0;
        double last = 0;
    };
    const QElapsedTimer& clock_;
    qint64 end_;
    bool open_ = false;
    std::map<std::string, Seen> seen_;
};

// On an X server: waits until the server has done everything asked of it so far (drawn what
// was flushed) and sent what that brings about.
void roundTripToServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

double settledSince(const QElapsedTimer& clock) {
    const long faults = pageFaults();
    const double processor = threadMs();
    Watch watch(clock);
    for (;;) {
        watch.events = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        watch.passEnded();
        if (watch.events > 0) continue;
        roundTripToServer();
        QElapsedTimer quiet;
        quiet.start();
        QBasicTimer waker;
        while (watch.events == 0 && quiet.nsecsElapsed() < QuietNs) {
            waker.start(1, Qt::PreciseTimer, &watch);
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            watch.passEnded();
        }
        waker.stop();
        if (watch.events == 0) break;
    }
    if (tracing() > 0) watch.print(pageFaults() - faults, threadMs() - processor);
    return watch.end() / 1e6;
}

double settledAfter(const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
    return settledSince(clock);
}

void idle() {
    settledAfter([] {});
}

double fastestSettled(int runs, const std::function<void()>& before,
                      const std::function<void()>& timed, const std::function<void()>& after) {
    return fastestOf(
        runs, before, [&timed] { return settledAfter(timed); }, after, "");
}
