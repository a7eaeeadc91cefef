/*
 * Checks how recorded print events become the bytes of a raw job, how such a job reaches the lp
 * spooler, and how text is encoded in a code page. A capture device collects the events of a
 * Printer, and rawJob turns them into lines from their twip positions, using the record metrics
 * given in the comment before the first test. A fake lp script in a temporary folder stands in for
 * the spooler, so the tests can compare the arguments and bytes that lp receives. The text-printer
 * tests set a queue up as a text printer and read the jobs back from the file that the script
 * appends to.
 */
#include "platform/print/rawjob.h"

#include "fakecups.h"

#include "platform/basic/error.h"
#include "platform/print/codepage.h"
#include "platform/print/cupsjob.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "platform/print/recorddevice.h"
#include "platform/translations/translations.h"
#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace print;

namespace VELLORA_TEST_FILE {

// Keeps the events of the document with the fixed record metrics, as the Qt device keeps them
// before a raw job.
class Capture : public RecordDevice {
public:
    // An empty path: the events are only kept in memory.
    Capture() : RecordDevice(QString()) {}
    // Keeps every event in memory instead of writing it to a log, so the test can rebuild the job
    // afterwards.
    void send(const Event& event) override { events.append(event); }
    QList<Event> events;
};

struct Captured {
    // The Printer takes ownership of the device through the unique_ptr, and this raw pointer is
    // kept only to read the events back.
    Capture* device = new Capture;
    Printer printer{std::unique_ptr<Device>(device)};
    // Builds the job in code page 1252, where the euro sign is byte 0x80.
    QByteArray job() const { return rawJob(device->events, *device, 1252); }
};

// The bytes that the tests expect for "B" printed in the control font.
const QByteArray drawer("\x1B\x70\x00\x19\xFA", 5);

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Record metrics: "8 cpi" is 180 twips a character and 360 a line; the control font at size
// 10 is 240 high.
TEST(RawJob, ReceiptWithDrawerCommand) {
    // Y positions: "Quittance" at 240, the blank line at 600 and "Skis" at 960, since each 8 cpi
    // line is 360 twips.
    Captured c;
    Printer& p = c.printer;
    p.setFontSize(10);
    p.setFontName("control");
    p.Print("B"); // y 0 to 240: feeds no paper
    p.setFontName("8 cpi");
    p.Print("Quittance"); // y 240
    p.Print();            // blank line
    // 720 / 180 = 4, so the line starts with four spaces.
    p.setCurrentX(720);
    p.Print("Skis 12.50 \u20AC"); // y 960, column 4
    p.setCurrentY(240);
    p.setCurrentX(1800);
    // 1800 / 180 = column 10; "Quittance" is 9 characters long, so one space comes before "TVA" on
    // the same line.
    p.PrintKeep("TVA");    // back on the line of "Quittance", column 10
    p.Line(0, 0, 5000, 0); // no place in a raw job
    p.setCurrentX(0);
    // 1320 = 960 + 360, the line right after "Skis", so no extra empty line is written.
    p.setCurrentY(1320);
    p.Print("Total");
    p.Print(" ");
    p.Print(); // the paper goes on to the end of the receipt
    // A new page becomes a form feed with no line end of its own.
    p.NewPage();
    p.Print("Page 2");
    p.setFontName("control");
    p.Print("B");
    p.EndDoc();
    EXPECT_EQ(c.job(), drawer +
                           "Quittance TVA\r\n"
                           "\r\n"
                           "    Skis 12.50 \x80\r\n"
                           "Total\r\n"
                           " \r\n"
                           "\r\n"
                           "\f"
                           "Page 2\r\n" +
                           drawer);
}

// A document holding only a device command gives just its bytes, with no line end after them.
TEST(RawJob, EndDocHoldingOnlyACommand) {
    Captured c;
    c.printer.setFontName("control");
    c.printer.Print("B");
    c.printer.EndDoc();
    EXPECT_EQ(c.job(), drawer);
}

TEST(RawJob, SentToLpWithoutAShell) {
    testsupport::TempDir dir;
    // The fake lp writes one argument per line into lp.args and copies its standard input into
    // lp.data.
    const printtest::FakeCups cups(
        dir, {{"lp", "printf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.data\"\n"}});
    // The shell characters must arrive as plain data, which shows that no shell reads the job.
    const QByteArray job = drawer + "Caf\xE9; rm -rf $HOME\r\n";
    sendJob("Till printer", job, {"-o", "raw"}, "Caf\u00E9");
    // The printer name is a single argument after -d, and the extra options follow; the title is
    // not among the arguments.
    EXPECT_EQ(contents(dir.file("lp.args")), "-d\nTill printer\n-o\nraw\n");
    EXPECT_EQ(contents(dir.file("lp.data")), job);
}

// In the refused case the error text includes lp's message; an empty script is the case where lp
// cannot be started, and the error then names the printer.
TEST(RawJob, RefusedOrMissingSpoolerIsError482) {
    const struct {
        const char* what;
        QByteArray script;
        QString named;
    } cases[] = {
        {"refused", "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n",
         "The printer or class does not exist."},
        {"cannot start", "", "Till printer"},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        const printtest::FakeCups cups(dir, {{"lp", c.script}});
        try {
            sendJob("Till printer", "B", {"-o", "raw"}, "B");
            ADD_FAILURE() << c.what;
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), err::PrinterError) << c.what;
            EXPECT_TRUE(e.description().contains(c.named)) << e.description().toStdString();
        }
    }
}

// Characters that a code page lacks become '?'. Code page 858 puts the euro where 850 has the
// dotless i, and a character outside the Basic Multilingual Plane becomes a single '?'.
TEST(CodePage, TextPrinterBytes) {
    const struct {
        QString text;
        int codePage;
        QByteArray bytes;
    } cases[] = {
        {"Caf\u00E9 \u00E0 \u00DF", 850, "Caf\x82 \x85 \xE1"},
        {"\u00BD \u00C9 \u00FF \u00A0", 850, "\xAB \x90 \x98 \xFF"},
        {"\u20AC \u0131", 850, "? \xD5"},
        {"\u20AC \u0131", 858, "\xD5 ?"},
        {"\u20AC \u00E9", 1252, "\x80 \xE9"},
        {"a\U0001F600b", 850, "a?b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encode(c.text, c.codePage), c.bytes) << c.codePage << ' ' << c.text.toStdString();
    for (int codePage : {850, 858, 1252})
        EXPECT_TRUE(isKnownCodePage(codePage));
    EXPECT_FALSE(isKnownCodePage(437));
    // Setting a printer up with an unknown code page is refused with an error.
    EXPECT_THROW(setTextPrinter("TillRaw", {437, {}}), basic::Error);
}

// A queue set as a text printer, whose jobs a fake lp appends to "lp.data".
struct TillRaw {
    // This script appends, so several jobs collect in lp.data one after another.
    TillRaw(const QByteArray& script = "cat >> \"$0.data\"\n") : cups(dir, {{"lp", script}}) {
        resetPrinters();
        // Code page 850, plus a trailer that the expected output below shows after the text job.
        setTextPrinter("TillRaw", {850, QByteArray("\x1D\x56\x42\x00", 4)});
    }
    ~TillRaw() { resetPrinters(); }
    // Declared before cups, so the folder exists when the fake lp is put into it.
    testsupport::TempDir dir;
    printtest::FakeCups cups;
};

TEST(TextPrinter, AQueueWithoutDriverGetsItsLinesAsText) {
    const TillRaw till;
    Printer& p = printer("TillRaw");
    EXPECT_EQ(p.DriverName(), "raw");
    p.setFontSize(10);
    p.setFontName("control");
    p.Print("B");
    // The job with only the drawer command gets no trailer in the expected output.
    p.EndDoc(); // the drawer alone cuts no paper
    p.setFontName("8 cpi");
    p.Print("Caf\u00E9 \u00E0 la carte");
    p.setCurrentX(1800); // 180 twips a character: column 10
    p.Print("12.50");
    p.setFontName("Arial");
    p.setFontBold(true);
    p.Print("Total");
    // Wider than the sheet: the printer's own font has no smaller size, the line is cut.
    p.Print(QString(120, u'='));
    for (int i = 0; i < 100; ++i) // longer than a sheet: endless paper has no page end
        p.Print("-");
    p.EndDoc();
    // Bold Arial comes out as plain text; the 120 '=' characters are cut to 99, and the 100 short
    // lines get no form feed.
    QByteArray receipt = "Caf\x82 \x85 la carte\r\n"
                         "          12.50\r\n"
                         "Total\r\n" +
                         QByteArray(99, '=') + "\r\n";
    for (int i = 0; i < 100; ++i)
        receipt += "-\r\n";
    // Both jobs are in the file: the drawer alone, then the text job with its trailer.
    EXPECT_EQ(contents(till.dir.file("lp.data")),
              drawer + receipt + QByteArray("\x1D\x56\x42\x00", 4));
}

TEST(TextPrinter, ARefusedJobIsAMessageNamingThePrinterInTheProgramsLanguage) {
    const TillRaw till("echo 'lp: Forbidden' >&2\nexit 1\n");
    const struct {
        QString language, message;
    } cases[] = {
        {"fr", "L'imprimante TillRaw a refus\u00E9 le travail : lp: Forbidden"},
        {"de", "Der Drucker TillRaw hat den Auftrag abgelehnt: lp: Forbidden"},
        {"en", "The printer TillRaw refused the job: lp: Forbidden"},
    };
    for (const auto& c : cases) {
        // The same refusal is checked in each language, since the message text follows the
        // language that is set.
        translations::setLanguage(c.language);
        Printer& p = printer("TillRaw");
        p.Print("Total");
        try {
            p.EndDoc();
            ADD_FAILURE() << c.language.toStdString();
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), err::PrinterError);
            EXPECT_EQ(e.description(), c.message);
        }
    }
    // Puts English back so that the language set here does not reach the tests that follow.
    translations::setLanguage("en");
}

} // namespace VELLORA_TEST_FILE
