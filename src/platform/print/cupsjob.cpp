/*
 * Hands a document's bytes to a CUPS queue through lp, then follows the job lp created by polling
 * lpstat until the job printed, failed, vanished or the polling time ran out. sendJob blocks on
 * lp, reads the job id from its output and, when an application instance exists, creates a
 * JobFollower kept in a static list of weak pointers. Each follower drives itself with a
 * single-shot timer and an lpstat process: ask starts lpstat, read classifies its output through
 * stateOf and stateOfReasons, and tell holds a message back until no wait cursor shows. A follower
 * deletes itself when done; forgetJobs deletes any still alive.
 */
#include "platform/print/cupsjob.h"

#include "platform/basic/error.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace print {

namespace {

// How long a job is followed: a job that CUPS has neither printed nor refused by then is left
// to the spooler.
constexpr int PollMilliseconds = 500;
// Ten lpstat runs, the first at once and then 500 ms apart, follow a job for about four and a half
// seconds plus lpstat's own running time.
constexpr int Polls = 10;

// What lpstat says of a job and its printer.
enum class JobState { Waiting, Printed, Gone, PrinterStopped, Aborted, Cancelled, Stopped, Held };

// The clause that ends a "not printed" message; empty for the states that never produce one.
QString reasonText(JobState state) {
    switch (state) {
    case JobState::PrinterStopped:
        return QCoreApplication::translate("print", "the printer is stopped");
    case JobState::Aborted:
        return QCoreApplication::translate("print", "the job was aborted");
    case JobState::Cancelled:
        return QCoreApplication::translate("print", "the job was cancelled");
    case JobState::Stopped:
        return QCoreApplication::translate("print", "the job is stopped");
    case JobState::Held:
        return QCoreApplication::translate("print", "the job is held");
    case JobState::Waiting:
    case JobState::Printed:
    case JobState::Gone:
        break;
    }
    return {};
}

// The job's state from the job-state reasons that `lpstat -l` lists as its alerts.
JobState stateOfReasons(const QStringList& reasons) {
    // Exact, case-sensitive match of any keyword against the job's reasons.
    const auto any = [&](std::initializer_list<const char*> keywords) {
        for (const char* keyword : keywords)
            if (reasons.contains(QLatin1String(keyword))) return true;
        return false;
    };
    // The order decides between reasons listed together: completion wins over everything, and the
    // printer being stopped only counts when the job has no reason of its own.
    if (any({"job-completed-successfully", "job-completed-with-warnings"}))
        return JobState::Printed;
    if (any({"aborted-by-system", "job-completed-with-errors", "document-format-error",
             "unsupported-document-format", "document-access-error"}))
        return JobState::Aborted;
    if (any({"job-canceled-by-user", "job-canceled-by-operator", "job-canceled-at-device"}))
        return JobState::Cancelled;
    if (any({"job-stopped"})) return JobState::Stopped;
    if (any({"job-hold-until-specified", "job-held-on-create"})) return JobState::Held;
    if (any({"printer-stopped"})) return JobState::PrinterStopped;
    return JobState::Waiting;
}

// Reads `lpstat -p <queue> -l -W all -o <queue>` (in the C locale): the printer's line, then a
// line per job starting with its id, each followed by tab-indented details.
JobState stateOf(const QString& output, const QString& queue, const QString& job) {
    // The printer line and the job lines may come in either order, so the printer's state is kept
    // apart and applied at the end.
    bool printerStopped = false;
    bool found = false;
    QStringList reasons;
    bool inJob = false;
    for (const QString& line : output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("printer ") + queue + u' '))
            printerStopped = line.contains(QLatin1String(" disabled since"));
        // Each unindented line starts a new block; the printer's own line starts with "printer",
        // so it never counts as the job's block.
        if (!line.startsWith(u'\t') && !line.startsWith(u' ')) {
            inJob = line.section(u' ', 0, 0) == job;
            found = found || inJob;
        } else if (inJob && line.trimmed().startsWith(QLatin1String("Alerts:"))) {
            // mid(7) drops "Alerts:"; a later Alerts line in the same block replaces the earlier
            // reasons rather than adding to them.
            reasons = line.trimmed().mid(7).split(u' ', Qt::SkipEmptyParts);
        }
    }
    if (!found) return JobState::Gone;
    const JobState state = stateOfReasons(reasons);
    // A disabled printer only overrides a job that is still waiting, so a job that already
    // completed or aborted keeps its own state.
    return state == JobState::Waiting && printerStopped ? JobState::PrinterStopped : state;
}

// One job followed until CUPS has printed or refused it, or until the time is up.
class JobFollower : public QObject {
public:
    // The follower has no parent and is deleted only through finish; the zero timer makes the
    // first lpstat run from the event loop, after sendJob has returned.
    JobFollower(const QString& queue, const QString& job, const QString& document)
        : queue_(queue), job_(job), document_(document) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &JobFollower::ask);
        connect(&lpstat_, &QProcess::finished, this, &JobFollower::read);
        connect(&lpstat_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // A process that fails to start emits no finished signal, so without this the follower
            // would never end.
            if (error == QProcess::FailedToStart) finish();
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The C locale keeps lpstat's wording ("Alerts:", " disabled since") as stateOf expects
        // it.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        lpstat_.setProcessEnvironment(environment);
        timer_.start(0);
    }

private:
    void ask() {
        // Once a failure is known the timer only brings tell back to check the cursors again;
        // lpstat is not run a second time.
        if (state_ != JobState::Waiting) {
            tell();
            return;
        }
        ++polls_;
        lpstat_.start(QStringLiteral("lpstat"),
                      {QStringLiteral("-p"), queue_, QStringLiteral("-l"), QStringLiteral("-W"),
                       QStringLiteral("all"), QStringLiteral("-o"), queue_});
    }

    void read(int exitCode, QProcess::ExitStatus status) {
        // A failing lpstat ends the following with a log line only; the user gets no message.
        if (status != QProcess::NormalExit || exitCode != 0) {
            qWarning("lpstat cannot follow the job %s: %s", qUtf8Printable(job_),
                     lpstat_.readAllStandardError().constData());
            finish();
            return;
        }
        state_ = stateOf(QString::fromLocal8Bit(lpstat_.readAllStandardOutput()), queue_, job_);
        if (state_ == JobState::Printed)
            noticeStatus(QCoreApplication::translate("print", "Document \"%1\" printed on %2")
                             .arg(document_, queue_));
        // A printed, vanished or still waiting job after the last poll ends without a message;
        // waiting before that polls again, and any other state is a failure.
        if (state_ == JobState::Printed || state_ == JobState::Gone ||
            (state_ == JobState::Waiting && polls_ >= Polls)) {
            finish();
            return;
        }
        if (state_ == JobState::Waiting) {
            timer_.start(PollMilliseconds);
            return;
        }
        noticeStatus(QCoreApplication::translate("print", "Document \"%1\" not printed on %2: %3")
                         .arg(document_, queue_, reasonText(state_)));
        tell();
    }

    // The clerk is told once the hourglass is down, the program's and every window's.
    void tell() {
        // Only windows that set a cursor themselves count; the check repeats every 500 ms with no
        // limit while the wait cursor stays.
        const QWidgetList windows = QApplication::topLevelWidgets();
        if (QGuiApplication::overrideCursor() ||
            std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
                return window->isVisible() && window->testAttribute(Qt::WA_SetCursor) &&
                       window->cursor().shape() == Qt::WaitCursor;
            })) {
            timer_.start(PollMilliseconds);
            return;
        }
        noticeMessage(QCoreApplication::translate(
                          "print", "The document \"%1\" was not printed on the printer %2: %3.")
                          .arg(document_, queue_, reasonText(state_)));
        finish();
    }

    // Deferred deletion, because finish runs inside the follower's own timer and process signal
    // handlers.
    void finish() { deleteLater(); }

    QString queue_;
    QString job_;
    QString document_;
    QTimer timer_;
    QProcess lpstat_;
    JobState state_ = JobState::Waiting;
    int polls_ = 0;
};

// QPointer entries turn null once their follower has deleted itself.
QList<QPointer<JobFollower>>& followers() {
    static QList<QPointer<JobFollower>> all;
    return all;
}

void follow(const QString& queue, const QString& job, const QString& document) {
    QList<QPointer<JobFollower>>& all = followers();
    // Dropping finished followers first keeps the list from growing by one entry per job sent.
    all.removeAll(nullptr);
    all.append(new JobFollower(queue, job, document));
}

} // namespace

// Commands are gathered only until the first non-blank text line, which wins; events Command "A",
// Command "B" with no text give "device command AB".
QString documentName(const QList<Event>& document) {
    QString commands;
    for (const Event& e : document) {
        if (e.kind == Event::Text && !e.text.trimmed().isEmpty()) return e.text.trimmed();
        if (e.kind == Event::Command) commands += e.text;
    }
    return QCoreApplication::translate("print", "device command %1").arg(commands);
}

void sendJob(const QString& queue, const QByteArray& bytes, const QStringList& options,
             const QString& document) {
    QProcess lp;
    lp.start(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), queue} + options);
    // Options are passed as separate arguments, so no shell ever interprets them.
    if (!lp.waitForStarted())
        throw basic::Error(err::PrinterError, QCoreApplication::translate(
                                                  "print", "Cannot start lp to print on %1: %2")
                                                  .arg(queue, lp.errorString()));
    lp.write(bytes);
    // Closing the write channel gives lp the end of its input; without it lp would wait for more
    // bytes.
    lp.closeWriteChannel();
    // The spooler takes the job at once; a minute means that it hangs.
    if (!lp.waitForFinished(60000)) {
        // Killing is followed by a wait so the process is reaped before the error is thrown.
        lp.kill();
        lp.waitForFinished();
        throw basic::Error(err::PrinterError,
                           QCoreApplication::translate(
                               "print", "The print spooler does not answer for the printer %1")
                               .arg(queue));
    }
    // A crash counts as a refusal just like a non-zero exit code.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        throw basic::Error(
            err::PrinterError,
            QCoreApplication::translate("print", "The printer %1 refused the job: %2")
                .arg(queue, QString::fromLocal8Bit(lp.readAllStandardError()).trimmed()));
    // lp says "request id is <queue>-<number> (1 file(s))" in the user's language.
    const QRegularExpression id(
        QStringLiteral("(^|\\s)(%1-\\d+)(\\s|$)").arg(QRegularExpression::escape(queue)));
    const QRegularExpressionMatch match =
        id.match(QString::fromLocal8Bit(lp.readAllStandardOutput()));
    const QString job = match.hasMatch() ? match.captured(2) : QString();
    noticeStatus(job.isEmpty() ? QCoreApplication::translate(
                                     "print", "Document \"%1\" sent to the printer %2")
                                     .arg(document, queue)
                               : QCoreApplication::translate(
                                     "print", "Document \"%1\" sent to the printer %2 (job %3)")
                                     .arg(document, queue, job));
    // Following needs timers and an event loop, so without an application instance or a job id the
    // job is only announced.
    if (!job.isEmpty() && QCoreApplication::instance()) follow(queue, job, document);
}

void forgetJobs() {
    // The list is emptied before the deletions; data() is null for a follower already gone, and
    // deleting null does nothing.
    for (const QPointer<JobFollower>& follower : std::exchange(followers(), {}))
        delete follower.data();
}

} // namespace print
