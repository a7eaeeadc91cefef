/*
 * Drives the printer-switching, cash-drawer, sound and printer-settings helpers against recording
 * printers whose output lands in a temporary installation. The Shop fixture registers three
 * devices and makes the rental one current. Each test then switches by a device setting and checks
 * both the current printer and the default written to win.ini. Cases in a table run in sequence on
 * one fixture, so each sees the printer and default left by the one before.
 */
#include "common/printing.h"

#include "common/globals.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "support/installroot.h"
#include "testing.h"

#include <QFile>

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

// Two recording printers whose names both contain "Caisse", the longer one listed first, and a
// rental printer; a fresh printer list and installation for each test.
struct Shop : FreshGlobals {
    // Devices are added in this order, so a name that matches both till logs finds the longer one
    // first.
    Shop() {
        print::resetPrinters();
        for (const QString& device : {longerTill, till, rental})
            print::addDevice(device);
        print::setPrinter(rental);
    }
    // Clears the list again so no later test sees these devices.
    ~Shop() { print::resetPrinters(); }

    QString defaultPrinter() const {
        return profile::GetPrivateProfileString("windows", "device", "", "win.ini");
    }

    // Declared before the three device strings, since members are built in declaration order and
    // each string takes its path from the root.
    testsupport::InstallRoot root;
    const QString longerTill = "record:" + root.path("CaisseBar.log");
    const QString till = "record:" + root.path("Caisse.log");
    const QString rental = "record:" + root.path("Location.log");
};


TEST(Printing, BasculeImprimanteWritesTheDefaultAndSelectsByName) {
    const Shop shop;
    const struct {
        QString device, current, written;
    } cases[] = {
        // the first listed printer whose device name contains the name wins
        {"Caisse,record,port", shop.longerTill, "Caisse,record,port"},
        {"Caisse.log,record,port", shop.till, "Caisse.log,record,port"},
        {"Location.log", shop.rental, "Location.log"}, // no comma: the whole text is the name
        {"caisse.log,record,port", shop.rental, "caisse.log,record,port"}, // case counts
        {"Nowhere,winspool,LPT1:", shop.rental, "Nowhere,winspool,LPT1:"},
        // an empty setting keeps the current printer and the default one
        {"", shop.rental, "Nowhere,winspool,LPT1:"},
    };
    // The empty setting expects the default left by the previous case, so this table must run in
    // order.
    for (const auto& c : cases) {
        BasculeImprimante(c.device);
        EXPECT_EQ(print::printer().DeviceName(), c.current) << s(c.device);
        EXPECT_EQ(shop.defaultPrinter(), c.written) << s(c.device);
    }
}

TEST(Printing, SelectionneImprimanteLeavesTheDefaultPrinterAlone) {
    const Shop shop;
    BasculeImprimante("Location.log,record,port");
    // Selecting by the same kind of setting switches the current printer, yet win.ini still holds
    // the earlier default.
    SelectionneImprimante("Caisse.log,record,port");
    EXPECT_EQ(print::printer().DeviceName(), shop.till);
    EXPECT_EQ(shop.defaultPrinter(), "Location.log,record,port");
}

TEST(Printing, OuvreTiroirCaisseSendsTheDrawerCommandAndRestoresTheFont) {
    const Shop shop;
    GlbPoliceTicket = QStringLiteral("Courier New");
    BasculeImprimante("Caisse.log,record,port");
    OuvreTiroirCaisse();
    EXPECT_EQ(print::printer().FontName(), "Courier New");
    EXPECT_EQ(print::printer().FontSize(), 10);
    // Ends the document before the log is read back from disk.
    print::printer().EndDoc();

    QFile log(shop.root.path("Caisse.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("command\tx=0\ty=0\tletter=B\tbytes=1B 70 00 19 FA")) << s(text);

    // Without a receipt font the printer keeps the one it had.
    GlbPoliceTicket.clear();
    // Arial is set first so that keeping it can be told apart from taking the receipt font.
    print::printer().setFontName(QStringLiteral("Arial"));
    OuvreTiroirCaisse();
    EXPECT_EQ(print::printer().FontName(), "Arial");
    print::printer().EndDoc();
}

TEST(Printing, JoueSonWithoutTheFileIsSilent) {
    const Shop shop;
    GlbEmplacementProgramme = QStringLiteral("C:\\VELLORA");
    // A missing sound file must not throw, whether a program folder is set or left empty.
    EXPECT_NO_THROW(JoueSon("intro.wav"));
    GlbEmplacementProgramme.clear();
    EXPECT_NO_THROW(JoueSon("quit.wav"));
}

TEST(Printing, ThePrintersOfTheSettingsJoinTheCollection) {
    const FreshGlobals fresh;
    const testsupport::InstallRoot root;
    print::resetPrinters();
    QStringList messages;
    // Only the second notice callback is filled; it gathers the texts the reader reports so their
    // count and wording can be checked.
    print::setNotices({{}, [&](const QString& text) { messages << text; }});
    GLBLOCCONF = "Locconf.ini";
    root.write("c/WINDOWS/Locconf.ini",
               "[PRINTERS]\r\n"
               "Printer1=c:\\userdat\\Listes.pdf\r\n"
               "Printer2=Ticket\r\n" // no PDF file, no log: a message, the next one is read
               "Printer3=record:c:\\userdat\\Caisse.log\r\n"
               "Printer5=record:c:\\userdat\\not read after the gap.log\r\n"
               "Raw1=TillRaw\r\nCodePage1=858\r\nEnd1=cut\r\n"
               "Raw2=CardRaw\r\nEnd2=formfeed\r\n"
               "Raw3=Other\r\nCodePage3=437\r\n");
    common::readPrinterSettings();

    QStringList devices;
    for (const print::PrinterInfo& info : print::Printers())
        devices << info.DeviceName;
    // Only the last two entries are compared, as the collection may already hold other printers.
    // Ticket is absent, and Printer5 is never reached because the numbering stops at the missing
    // Printer4.
    EXPECT_EQ(devices.mid(devices.size() - 2),
              (QStringList{"c:\\userdat\\Listes.pdf", "record:c:\\userdat\\Caisse.log"}));
    EXPECT_FALSE(devices.join(' ').contains("not read"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains("Ticket")) << s(messages[0]);
    // The 437 code page of Raw3 is refused with a message, while CardRaw, given no code page, gets
    // 850.
    EXPECT_TRUE(messages[1].contains("437")) << s(messages[1]);
    EXPECT_EQ(print::textPrinter("TillRaw").codePage, 858);
    EXPECT_EQ(print::textPrinter("TillRaw").end, QByteArray("\x1D\x56\x42\x00", 4));
    EXPECT_EQ(print::textPrinter("CardRaw").codePage, 850);
    EXPECT_EQ(print::textPrinter("CardRaw").end, "\f");

    // The setting of the till printer selects the first recording device, which writes into
    // the installation.
    GlbImprimanteCaisse = "record:";
    // A setting with no comma is a name, and a recording device's name contains it, so the Caisse
    // log added by the settings is chosen.
    BasculeImprimante(GlbImprimanteCaisse);
    EXPECT_EQ(print::printer().DeviceName(), "record:c:\\userdat\\Caisse.log");
    OuvreTiroirCaisse();
    print::printer().EndDoc();
    EXPECT_TRUE(root.read("c/userdat/Caisse.log").contains("letter=B\tbytes=1B 70 00 19 FA"));
    print::resetPrinters();
}

} // namespace
