/*
 * Exercises the invoice print window over a one-line sale with 300.00 still owed. GlbNbreType and
 * GlbFormatDefaut shape the type list and pick the layout section. The tests also cover the
 * printer list, the logo, the Detail button that grows and moves the window, and the invoice and
 * statement buttons. Printing goes to the invoicing fixture's recording printers, whose logs are
 * read back. The print tests write the merge file first through EcritFichierFacture; without it a
 * message is shown and the window stays open.
 */
#include "invoicing/impressionfacture.h"

#include "invoicingfixture.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "till/caisse.h"
#include "till/registration.h"

namespace VELLORA_TEST_FILE {

class InvoicePrintWindow : public invoicingtest::Invoices {
protected:
    void SetUp() override {
        Invoices::SetUp();
        venteCaisse = invoicingtest::vente(
            {{"01", "Skis", "300.00", "", "300.00", "Atomic", "01.03.2024", ""}});
        venteCaisse.resteDu = "300.00";
    }
    // Device names of every installed printer in order, joined by '|' to compare with the printer
    // list.
    QString devices() const {
        QStringList noms;
        for (const print::PrinterInfo& p : print::Printers())
            noms << p.DeviceName;
        return noms.join('|');
    }
    // Every entry of a combo box in list order.
    static QStringList entrees(const ui::ComboBox& liste) {
        QStringList textes;
        for (int i = 0; i < liste.ListCount(); ++i)
            textes << liste.List(i);
        return textes;
    }
};

// An opening case: the type count and default layout set before opening, then the expected list
// entries, shown text, layout section and whether a logo is loaded.
struct Ouverture {
    const char* name;
    qint16 nbreType;
    QString formatDefaut, types, texte, section;
    bool logo;
};

class InvoicePrintWindowOpening : public InvoicePrintWindow,
                                  public ::testing::WithParamInterface<Ouverture> {};

// In these cases the section follows the leading number of the shown text, and the layout's logo
// appears both in the picture and in the window's values.
TEST_P(InvoicePrintWindowOpening, TypesPrinterLayoutAndLogo) {
    const Ouverture& o = GetParam();
    GlbNbreType = o.nbreType;
    GlbFormatDefaut = o.formatDefaut;
    ImpressionFacture& w = uitest::shown<ImpressionFacture>();

    EXPECT_EQ(entrees(*w.TypeImpression).join('|'), o.types);
    EXPECT_EQ(w.TypeImpression->Text(), o.texte);
    EXPECT_EQ(GlbSectionImpression, o.section);
    EXPECT_EQ(w.Picture1->Picture().isNull(), !o.logo);
    EXPECT_EQ(w.valeurs().logo.isEmpty(), !o.logo);
    // The printer list starts at the current printer, not the installation's invoice printer, and
    // opening leaves the current printer unchanged.
    EXPECT_EQ(w.ListImprimante->Text(), "record:" + root.path("Autre.log"));
    EXPECT_EQ(entrees(*w.ListImprimante).join('|'), devices());
    EXPECT_EQ(print::printer().DeviceName(), "record:" + root.path("Autre.log"));
    // The frames stay empty until the details are asked for.
    EXPECT_EQ(w.Lieu->text(), "");
    EXPECT_EQ(w.BVR[0]->text(), "");
}

// With no type the list stays empty though the default is shown; an empty default shows "1" in
// layout 1; two types list the named first one and an empty second.
INSTANTIATE_TEST_SUITE_P(Invoicing, InvoicePrintWindowOpening,
                         ::testing::Values(Ouverture{"NoType", 0, "2 Sans logo", "", "2 Sans logo",
                                                     "IMPRESSION2", false},
                                           Ouverture{"EmptyDefault", 1, "", "1 Facture avec BVR",
                                                     "1", "IMPRESSION1", true},
                                           Ouverture{"TwoTypes", 2, "1 Facture avec BVR",
                                                     "1 Facture avec BVR|", "1 Facture avec BVR",
                                                     "IMPRESSION1", true}),
                         testsupport::CaseNames());

// Type2 in Facture.ini has a text without a leading number. Choosing it falls back to the default
// and resets the section, even after it was set by hand to IMPRESSION7. The detail fields then
// show layout 1's values.
TEST_F(InvoicePrintWindow, ATypeWithoutNumberGoesBackToTheDefaultAndTheDetailsFollowTheLayout) {
    GlbNbreType = 2;
    GlbFormatDefaut = "1 Facture avec BVR";
    set("Facture.ini", "TYPEIMPRESSION", "Type2", "Facture simple");
    ImpressionFacture& w = uitest::shown<ImpressionFacture>();
    GlbSectionImpression = "IMPRESSION7";
    w.TypeImpression->setListIndex(1);

    EXPECT_EQ(w.TypeImpression->Text(), "1 Facture avec BVR");
    EXPECT_EQ(GlbSectionImpression, "IMPRESSION1");
    EXPECT_EQ(w.Lieu->text(), "Sion");
    EXPECT_EQ(w.BVR[0]->text(), "Magasin de sport");
    EXPECT_EQ(w.BVR[7]->text(), "");
    EXPECT_EQ(w.Adresse[0]->text(), "Magasin de sport");
}

// The first click grows the window to 9035 twips and moves it up 2000 twips; the second shrinks it
// to 3465 and puts it back.
TEST_F(InvoicePrintWindow, DetailTwiceComesBackToTheSamePlaceAtTheCompactHeight) {
    ImpressionFacture& w = uitest::shown<ImpressionFacture>();
    const int haut = w.y();
    click(w.Detail);
    EXPECT_EQ(w.height(), ui::toPixels(9035));
    EXPECT_EQ(w.y(), haut - ui::toPixels(2000));
    EXPECT_EQ(w.Lieu->text(), "Sion");
    click(w.Detail);
    EXPECT_EQ(w.height(), ui::toPixels(3465));
    EXPECT_EQ(w.y(), haut);
}

// The merge file is written first so there is something to print. The run with the till closed
// leaves no date; the run with the till open sets its last print date to today. Both runs end a
// document on the Facture.log printer.
TEST_F(InvoicePrintWindow, TheInvoiceButtonPrintsAndDatesTheOpenTillsSlip) {
    registerTillOpeners();
    ASSERT_TRUE(invoicing().EcritFichierFacture(42, 0));
    for (bool caisseOuverte : {false, true}) {
        if (caisseOuverte) ui::form<Caisse>().DateDerniereImpression->setText("01.01.2024");
        ImpressionFacture& w = uitest::shown<ImpressionFacture>();
        w.ListImprimante->setText("Facture.log");
        // Both questions are answered No, and the window stays loaded after printing.
        dialogs.answer("bulletin de versement", ui::vbNo).answer("Acompte", ui::vbNo);
        click(w.Command1);
        EXPECT_TRUE(w.isLoaded());
        w.Unload();
    }
    EXPECT_EQ(ui::form<Caisse>().DateDerniereImpression->Text(), "05.03.2024");
    int documents = 0;
    for (const invoicingtest::Evenement& e : journal())
        documents += e.genre == "enddoc";
    EXPECT_EQ(documents, 2);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Command3 prints with layout 1 though the default is 2, so IMPRESSION2's "Sierre" is not used. It
// prints on the current printer, writes no date back to the till and asks nothing.
TEST_F(InvoicePrintWindow, TheStatementButtonTakesLayoutOneWithoutSlipAndWritesNothingBack) {
    registerTillOpeners();
    set("Facture.ini", "IMPRESSION2", "Lieu", "Sierre");
    GlbFormatDefaut = "2";
    ASSERT_TRUE(invoicing().EcritFichierFacture(42, 0));
    Caisse& caisse = ui::form<Caisse>();
    caisse.DateDerniereImpression->setText("01.01.2024");
    ImpressionFacture& w = uitest::shown<ImpressionFacture>();
    ASSERT_EQ(GlbSectionImpression, "IMPRESSION2");
    click(w.Command3);

    EXPECT_EQ(GlbSectionImpression, "IMPRESSION1");
    EXPECT_EQ(caisse.DateDerniereImpression->Text(), "01.01.2024");
    const QString imprime = QString::fromUtf8(root.read("Autre.log"));
    EXPECT_TRUE(imprime.contains("text=Sion, le 05.03.2024"));
    EXPECT_FALSE(imprime.contains("text=01-12345-6"));
    EXPECT_TRUE(imprime.contains("logoimp1.bmp"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Without a merge file, the print question is answered No and the message naming print.txt gets
// OK; the window then stays visible.
TEST_F(InvoicePrintWindow, AMissingMergeFileIsSaidAndTheWindowStays) {
    ImpressionFacture& w = uitest::shown<ImpressionFacture>();
    dialogs.answer("bulletin de versement", ui::vbNo).answer("print.txt", ui::vbOK);
    click(w.Command1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

class InvoicePrintWindowScreens : public InvoicePrintWindow,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(InvoicePrintWindowScreens, EveryCaptionWholeWithTheDetails) {
    common::selectLanguage(qint16(GetParam()));
    AppliqueLangue([](const QString&, const QString&) {});
    ImpressionFacture& w = uitest::shown<ImpressionFacture>();
    // The details are opened first, so the expanded frames are checked and pictured too.
    click(w.Detail);
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    uitest::pictureOf(&w, QStringLiteral("ImpressionFacture-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Invoicing, InvoicePrintWindowScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
