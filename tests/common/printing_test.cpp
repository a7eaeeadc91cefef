#include "common/printing.h"

#include "common/globals.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "support/installroot.h"
#include "testing.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Two recording printers whose names both contain "Caisse", the longer one listed first, and a
// rental printer; a fresh printer list and installation for each test.
struct Shop : FreshGlobals {
    Shop() {
        print::resetPrinters();
        for (const QString& device : {longerTill, till, rental})
            print::addDevice(device);
        print::setPrinter(rental);
    }
    ~Shop() { print::resetPrinters(); }

    QString defaultPrinter() const {
        return profile::GetPrivateProfileString("windows", "device", "", "win.ini");
    }

    testsupport::InstallRoot root;
    const QString longerTill = "record:" + root.path("CaisseBar.log");
    const QString till = "record:" + root.path("Caisse.log");
    const QString rental = "record:" + root.path("Location.log");
};

} // namespace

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
        {"", shop.rental, ""}, // an empty setting keeps the current printer
    };
    for (const auto& c : cases) {
        BasculeImprimante(c.device);
        EXPECT_EQ(print::printer().DeviceName(), c.current) << s(c.device);
        EXPECT_EQ(shop.defaultPrinter(), c.written) << s(c.device);
    }
}

TEST(Printing, SelectionneImprimanteLeavesTheDefaultPrinterAlone) {
    const Shop shop;
    BasculeImprimante("Location.log,record,port");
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
    print::printer().EndDoc();

    QFile log(shop.root.path("Caisse.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("command\tx=0\ty=0\tletter=B\tbytes=1B 70 00 19 FA")) << s(text);
}

TEST(Printing, JoueSonWithoutTheFileIsSilent) {
    const Shop shop;
    GlbEmplacementProgramme = QStringLiteral("C:\\VELLORA");
    EXPECT_NO_THROW(JoueSon("intro.wav"));
    GlbEmplacementProgramme.clear();
    EXPECT_NO_THROW(JoueSon("quit.wav"));
}
