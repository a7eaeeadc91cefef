/*
 * Checks the printer list kept by the print module, using record devices, which log what they
 * receive into files under a temporary folder. Added devices follow the machine's printers in the
 * order they were added, and the test of selection runs its cases in sequence, so each step starts
 * from the printer that the step before chose. Switching the current printer keeps each printer's
 * own settings and ends the document that was left open. Unknown names throw the printer error.
 * Without any system printer, each finished document goes to a new numbered PDF file in the
 * installation.
 */
#include "platform/print/printers.h"

#include "platform/basic/error.h"
#include "printlog.h"
#include "support/installroot.h"
#include "support/tempdir.h"

#include <QDir>
#include <QPrinterInfo>

#include <gtest/gtest.h>

using namespace print;

namespace VELLORA_TEST_FILE {

// Clears the printer list both when created and when destroyed, so no device added here reaches
// another test.
struct Fresh {
    Fresh() { resetPrinters(); }
    ~Fresh() { resetPrinters(); }
};


TEST(Printers, AddedDevicesFollowInOrderAndAreChosenByPartOfTheirName) {
    const Fresh fresh;
    testsupport::TempDir dir;
    const QString longer = "record:" + dir.file("Caisse-2.log");
    const QString till = "record:" + dir.file("Caisse.log");
    const QString pdf = dir.file("Liste.pdf");
    for (const QString& device : {longer, till, pdf})
        addDevice(device);
    // A second add of the same device is ignored; otherwise the last of the three entries checked
    // below would be the till, not the PDF.
    addDevice(till); // once only

    const QList<PrinterInfo> printers = Printers();
    ASSERT_GE(printers.size(), 3);
    // The machine's own printers come first, so only the last three entries are the ones added
    // here.
    const QList<PrinterInfo> added = printers.mid(printers.size() - 3);
    EXPECT_EQ(added[0].DeviceName, longer);
    EXPECT_EQ(added[1].DeviceName, till);
    EXPECT_EQ(added[2].DeviceName, pdf);
    // The driver name comes from the "record:" prefix, while a plain .pdf path gets "PDF".
    EXPECT_EQ(added[0].DriverName, "record");
    EXPECT_EQ(added[2].DriverName, "PDF");

    const struct {
        QString part;
        bool found;
        QString current;
    } choices[] = {
        {"Caisse", true, longer}, // the first listed, although the longer name
        {"Caisse.log", true, till},
        {"caisse", false, till}, // letter case counts: the current printer stays
        {"Liste", true, pdf},
    };
    // The cases run in order, so the failed lowercase search leaves the printer chosen by
    // "Caisse.log" still current.
    for (const auto& c : choices) {
        EXPECT_EQ(selectPrinter(c.part), c.found) << c.part.toStdString();
        EXPECT_EQ(printer().DeviceName(), c.current) << c.part.toStdString();
    }
}

TEST(Printers, EachPrinterKeepsItsStateAndLeavingOneSendsItsDocument) {
    const Fresh fresh;
    testsupport::TempDir dir;
    const QString till = "record:" + dir.file("till.log");
    const QString rental = "record:" + dir.file("rental.log");

    setPrinter(till);
    printer().setFontName("8 cpi");
    printer().setOrientation(Landscape);
    printer().setFontName("control");
    // The document is left open on purpose, so that the switch below has to end it.
    printer().Print("B"); // no EndDoc before the switch
    setPrinter(rental);
    // The rental printer starts with the default font and does not take over the till's settings.
    EXPECT_EQ(printer().FontName(), "Arial");
    EXPECT_EQ(logLines(dir.file("till.log")).last(), "enddoc");

    setPrinter(till);
    EXPECT_EQ(printer().FontName(), "control");
    EXPECT_EQ(printer().Orientation(), Landscape);
    // Naming a printer returns the same object that is current, not a copy.
    EXPECT_EQ(&printer(), &printer(till));
}

TEST(Printers, UnknownOrUnfitNamesAreError482) {
    const Fresh fresh;
    testsupport::TempDir dir;
    setPrinter("record:" + dir.file("till.log"));
    for (const auto& act :
         {+[] { setPrinter("No such printer 42"); }, +[] { addDevice("No such printer 42"); }}) {
        try {
            act();
            ADD_FAILURE() << "accepted";
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), err::PrinterError);
            EXPECT_TRUE(e.description().contains("No such printer 42"))
                << e.description().toStdString();
        }
    }
    // A rejected name leaves the earlier printer current.
    EXPECT_EQ(printer().DeviceName(), "record:" + dir.file("till.log"));
}

TEST(Printers, WithoutAPrinterEachDocumentIsANewPdfOfTheInstallation) {
    // The PDF fallback applies only when the machine lists no printer.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
    // The root is declared before Fresh so that it is destroyed after it, and the printers are
    // reset while the folder still exists.
    const testsupport::InstallRoot root;
    const Fresh fresh;
    QStringList statuses, messages;
    setNotices({[&](const QString& text) { statuses << text; },
                [&](const QString& text) { messages << text; }});
    // An existing document.pdf must be kept, so the numbering starts at document-2.
    root.write("c/VELLORA/Impressions/document.pdf", "an earlier run's print");
    const QString folder = root.path("c/VELLORA/Impressions");

    EXPECT_EQ(Printers().first().DeviceName, "C:\\VELLORA\\Impressions\\document.pdf");
    Printer& p = printer();
    for (const char* text : {"First", "Second"}) {
        p.Print(text);
        p.EndDoc();
    }
    p.setFontName("control");
    p.Print("B"); // the cash drawer: no printer to take it
    p.EndDoc();

    EXPECT_EQ(root.read("c/VELLORA/Impressions/document.pdf"), "an earlier run's print");
    EXPECT_EQ(statuses,
              (QStringList{"Document printed into the file " + folder + "/document-2.pdf",
                           "Document printed into the file " + folder + "/document-3.pdf"}));
    EXPECT_EQ(messages, QStringList{"No printer takes the device command B: it was skipped."});
    // The earlier file plus two new PDFs; the command-only document makes no file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

} // namespace
