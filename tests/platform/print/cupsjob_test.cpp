// A job that CUPS took is followed: the status text says where it went, and a job that does not
// print, or a stopped printer, is told in a message naming the document and the printer.
#include "platform/print/printers.h"
#include "platform/translations/translations.h"

#include "fakecups.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

using namespace print;

namespace VELLORA_TEST_FILE {

// lp takes every job as TillRaw-7; lpstat, asked as the follower asks, answers `status`.
QByteArray lpstat(const QByteArray& status) {
    // The fake lpstat answers only when called with exactly these arguments and with LC_ALL set to
    // C; any other call exits with status 1 and prints nothing. The quoted heredoc delimiter stops
    // the shell from expanding anything in status, which must end with a newline so that END
    // stands on its own line.
    return "[ \"$*\" = \"-p TillRaw -l -W all -o TillRaw\" ] && [ \"$LC_ALL\" = C ] || exit 1\n"
           "cat <<'END'\n" +
           status + "END\n";
}

// Disabled carries a tab-indented reason line after its printer line.
const QByteArray Idle = "printer TillRaw is idle.  enabled since Sun 13 Dec 2026 09:00:00\n";
const QByteArray Disabled = "printer TillRaw disabled since Sun 13 Dec 2026 09:00:00 -\n"
                            "\tPaused\n";

// Two queue entries: TillRaw-6, already completed, comes before TillRaw-7, the job lp reports,
// whose Alerts line is alerts. The non-printed cases expect the fate of TillRaw-7 even though the
// first entry says it completed.
QByteArray job(const QByteArray& alerts) {
    return "TillRaw-6               vellora           1024   Sun 13 Dec 2026 08:59:00\n"
           "\tAlerts: job-completed-successfully\n"
           "\tqueued for TillRaw\n"
           "TillRaw-7               vellora           1024   Sun 13 Dec 2026 09:00:00\n"
           "\tStatus: \n"
           "\tAlerts: " +
           alerts +
           "\n"
           "\tqueued for TillRaw\n";
}

// One followed printer: lp swallows the job and reports it as TillRaw-7, lpstat answers status,
// TillRaw is set up as a text printer, and the two notice callbacks collect status texts and
// messages.
struct Followed {
    explicit Followed(const QByteArray& status)
        : cups(dir, {{"lp", "cat > /dev/null\necho 'request id is TillRaw-7 (0 file(s))'\n"},
                     {"lpstat", lpstat(status)}}) {
        // Cleared first, so that printers set by an earlier case do not remain; the destructor
        // clears them again.
        resetPrinters();
        setTextPrinter("TillRaw", {});
        setNotices({[this](const QString& text) { statuses << text; },
                    [this](const QString& text) { messages << text; }});
    }
    ~Followed() { resetPrinters(); }

    // A receipt printed and sent.
    void receipt() {
        Printer& p = printer("TillRaw");
        p.Print("Quittance");
        p.Print("Total 15.00");
        p.EndDoc();
    }

    // Declared before cups, so the directory exists when FakeCups writes its scripts into it and
    // outlives FakeCups when it puts PATH back.
    testsupport::TempDir dir;
    printtest::FakeCups cups;
    QStringList statuses;
    QStringList messages;
};

struct FollowCase {
    const char* name;
    QByteArray status;
    const char* reason; // empty: printed
};

class Following : public ::testing::TestWithParam<FollowCase> {};

// The first status is there as soon as EndDoc returns; the second comes later, from following the
// job, so the test waits for it.
TEST_P(Following, TheDocumentsFateIsTold) {
    const FollowCase& c = GetParam();
    Followed followed(c.status);
    followed.receipt();
    ASSERT_EQ(followed.statuses,
              QStringList{"Document \"Quittance\" sent to the printer TillRaw (job TillRaw-7)"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return followed.statuses.size() == 2; }));
    if (QByteArray(c.reason).isEmpty()) {
        EXPECT_EQ(followed.statuses.last(), "Document \"Quittance\" printed on TillRaw");
        EXPECT_TRUE(followed.messages.isEmpty());
        return;
    }
    EXPECT_EQ(followed.statuses.last(),
              QStringLiteral("Document \"Quittance\" not printed on TillRaw: ") + c.reason);
    EXPECT_EQ(
        followed.messages,
        QStringList{
            QStringLiteral("The document \"Quittance\" was not printed on the printer TillRaw: ") +
            c.reason + '.'});
}

// A stopped printer is told the same way whether lpstat says the printer is disabled or only the
// job's alert says printer-stopped. The last lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Print, Following,
    ::testing::Values(
        FollowCase{"Printed", Idle + job("job-completed-successfully"), ""},
        FollowCase{"PrinterStopped", Disabled + job("job-queued"), "the printer is stopped"},
        FollowCase{"JobOfAStoppedPrinter", Idle + job("printer-stopped"), "the printer is stopped"},
        FollowCase{"Aborted", Idle + job("aborted-by-system"), "the job was aborted"},
        FollowCase{"Cancelled", Idle + job("job-canceled-by-operator"), "the job was cancelled"},
        FollowCase{"Held", Idle + job("job-hold-until-specified"), "the job is held"},
        FollowCase{"Stopped", Idle + job("job-stopped"), "the job is stopped"}),
    [](const auto& info) { return std::string(info.param.name); });

// While the hourglass is up the message waits; then it comes in the program's language.
TEST(JobFollowing, AStoppedQueueIsToldInTheProgramsLanguageOnceTheHourglassIsDown) {
    const struct {
        QString language, message;
    } cases[] = {
        {"fr", "Le document \u00AB Quittance \u00BB n'a pas \u00E9t\u00E9 imprim\u00E9 sur "
               "l'imprimante TillRaw : l'imprimante est arr\u00EAt\u00E9e."},
        {"de", "Das Dokument \u201EQuittance\u201C wurde nicht auf dem Drucker TillRaw gedruckt: "
               "der Drucker ist angehalten."},
        {"en", "The document \"Quittance\" was not printed on the printer TillRaw: the printer "
               "is stopped."},
    };
    for (const auto& c : cases) {
        // Each language gets a fresh Followed under a wait cursor: the status still arrives, but
        // the message appears only once the cursor is restored.
        translations::setLanguage(c.language);
        Followed followed(Disabled + job("job-queued"));
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        followed.receipt();
        // The answer is in: the status says it, the message waits for the hourglass.
        ASSERT_TRUE(QTest::qWaitFor([&] { return followed.statuses.size() == 2; }));
        EXPECT_TRUE(followed.messages.isEmpty());
        QGuiApplication::restoreOverrideCursor();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !followed.messages.isEmpty(); }));
        EXPECT_EQ(followed.messages, QStringList{c.message});
    }
    // Back to English, so that tests run afterwards get English texts.
    translations::setLanguage("en");
}

// A window's own hourglass holds the message as well.
TEST(JobFollowing, TheMessageWaitsForAWindowsHourglass) {
    // A shown widget with a wait cursor holds the message back, as the application's override
    // cursor does, until unsetCursor.
    QWidget busy;
    busy.setCursor(Qt::WaitCursor);
    busy.show();
    Followed followed(Disabled + job("job-queued"));
    followed.receipt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return followed.statuses.size() == 2; }));
    EXPECT_TRUE(followed.messages.isEmpty());
    busy.unsetCursor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !followed.messages.isEmpty(); }));
}

} // namespace
