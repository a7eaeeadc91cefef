#include "platform/print/rawjob.h"

#include "platform/basic/error.h"
#include "platform/print/printer.h"
#include "platform/print/recorddevice.h"
#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace print;

namespace {

// Keeps the events of the document with the fixed record metrics, as the Qt device keeps them
// before a raw job.
class Capture : public RecordDevice {
public:
    Capture() : RecordDevice(QString()) {}
    void send(const Event& event) override { events.append(event); }
    QList<Event> events;
};

struct Captured {
    Capture* device = new Capture;
    Printer printer{std::unique_ptr<Device>(device)};
    QByteArray job() const { return rawJob(device->events, *device); }
};

const QByteArray drawer("\x1B\x70\x00\x19\xFA", 5);

// Puts a fake lp first in PATH for the life of the object; without a script there is no lp.
class FakeLp {
public:
    FakeLp(const testsupport::TempDir& dir, const QByteArray& script) : path_(qgetenv("PATH")) {
        if (script.isEmpty()) {
            qputenv("PATH", dir.path().toLocal8Bit());
            return;
        }
        QFile lp(dir.file("lp"));
        EXPECT_TRUE(lp.open(QIODevice::WriteOnly));
        lp.write("#!/bin/sh\n" + script);
        lp.close();
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir.path().toLocal8Bit() + ':' + path_);
    }
    ~FakeLp() { qputenv("PATH", path_); }

private:
    QByteArray path_;
};

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Record metrics: "8 cpi" is 180 twips a character and 360 a line; the control font at size
// 10 is 240 high.
TEST(RawJob, ReceiptWithDrawerCommand) {
    Captured c;
    Printer& p = c.printer;
    p.setFontSize(10);
    p.setFontName("control");
    p.Print("B"); // y 0 to 240: feeds no paper
    p.setFontName("8 cpi");
    p.Print("Quittance"); // y 240
    p.Print();            // blank line
    p.setCurrentX(720);
    p.Print("Skis 12.50 \u20AC"); // y 960, column 4
    p.setCurrentY(240);
    p.setCurrentX(1800);
    p.PrintKeep("TVA");    // back on the line of "Quittance", column 10
    p.Line(0, 0, 5000, 0); // no place in a raw job
    p.setCurrentX(0);
    p.setCurrentY(1320);
    p.Print("Total");
    p.Print(" ");
    p.Print(); // the paper goes on to the end of the receipt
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

TEST(RawJob, EndDocHoldingOnlyACommand) {
    Captured c;
    c.printer.setFontName("control");
    c.printer.Print("B");
    c.printer.EndDoc();
    EXPECT_EQ(c.job(), drawer);
}

TEST(RawJob, SentToLpWithoutAShell) {
    testsupport::TempDir dir;
    const FakeLp lp(dir, "printf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.data\"\n");
    const QByteArray job = drawer + "Caf\xE9; rm -rf $HOME\r\n";
    sendRawJob("Till printer", job);
    EXPECT_EQ(contents(dir.file("lp.args")), "-d\nTill printer\n-o\nraw\n");
    EXPECT_EQ(contents(dir.file("lp.data")), job);
}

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
        const FakeLp lp(dir, c.script);
        try {
            sendRawJob("Till printer", "B");
            ADD_FAILURE() << c.what;
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), err::PrinterError) << c.what;
            EXPECT_TRUE(e.description().contains(c.named)) << e.description().toStdString();
        }
    }
}
