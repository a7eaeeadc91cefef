/*
 * Checks that the invoicing reads its sale from the till form. With no till loaded, the sale falls
 * back to the Locconf.ini paragraphs and has no lines. Once the till is filled in,
 * EcritFichierFacture writes the till's customer, paragraph, amounts and lines into the invoice
 * file. A second test checks that the till's hidden invoicing button opens the invoicing form only
 * once a name and an article line are there.
 */
#include "invoicingfixture.h"
#include "till/caisse.h"
#include "till/registration.h"

#include <QTimer>

namespace VELLORA_TEST_FILE {

// The sale the invoicing reads is the till's own, through the till library's side of the
// hand-over.
class InvoiceTillSale : public invoicingtest::Invoices {
protected:
    void SetUp() override {
        Invoices::SetUp();
        registerTillOpeners();
        // GlbTauxTva is what each written invoice line shows as 7.70.
        GlbTauxTva = 7.7;
        set("Locconf.ini", "IMPFACTURE", "TxtPar1_1", "Premier paragraphe");
        set("Locconf.ini", "IMPFACTURE", "TxtPar2_1", "Second paragraphe");
    }
};

TEST_F(InvoiceTillSale, TheOpenTillsSaleIsWrittenAndTheClosedTillGivesItsParagraphs) {
    EXPECT_EQ(tillInvoice().vente().paragraphe1, "Premier paragraphe");
    EXPECT_EQ(tillInvoice().vente().paragraphe2, "Second paragraphe");
    EXPECT_TRUE(tillInvoice().vente().lignes.isEmpty());
    tillInvoice().setNumFacture("12"); // nothing to write into
    // Setting the number with no till open does not load the till form as a side effect.
    EXPECT_EQ(ui::loadedForm("Caisse"), nullptr);

    Caisse& till = ui::form<Caisse>();
    till.Text1->setText("Dupont");
    till.Text2->setText("Jean");
    till.TxtAdresse2->setText("Chalet Bellevue");
    till.TextPar1->setText("Par un");
    // Each row feeds the five parallel till lists in the same order, so index i of every list
    // belongs to one sale line.
    const QStringList lignes[] = {
        {"01.03.2024", "02 Skis                    150.00  10  270.00", "Atomic", "Anna",
         "02 Skis" + QString(48, ' ') + "150.00  10  270.00"},
        {"02.03.2024", "01 Acompte                  50.00       50.00", "Acompte", "",
         "01 Acompte" + QString(45, ' ') + "50.00       50.00"},
    };
    for (const QStringList& l : lignes) {
        till.LstDate->AddItem(l[0]);
        till.DetailArticle->AddItem(l[1]);
        till.ListDesc->AddItem(l[2]);
        till.ListAcheteur->AddItem(l[3]);
        till.DetailArticle2->AddItem(l[4]);
    }
    till.AcompteResteDu->setText("220.00");
    tillInvoice().setNumFacture("12");
    tillInvoice().setDateDerniereImpression("05.03.2024");
    EXPECT_EQ(till.NumFacture->Caption(), "12");
    EXPECT_EQ(till.DateDerniereImpression->Text(), "05.03.2024");

    ASSERT_TRUE(invoicing().EcritFichierFacture(7, 12));
    // The fields are on the second CRLF-separated line of the Windows-1252 file; the checks start
    // at index 1, hence the count minus one against NombreChamps.
    const QStringList champs = basic::fromCp1252(fichier()).split("\r\n").value(1).split(u';');
    ASSERT_EQ(champs.size() - 1, invoice::NombreChamps);
    // Client 7 comes out padded to six digits, 000007, and fields the till leaves blank come out
    // empty.
    EXPECT_EQ(champs.mid(1, 8),
              QStringList({"000007", "", "Dupont", "Jean", "", "Chalet Bellevue", "", ""}));
    // TextPar1's text replaces the Locconf paragraph read while no till was open.
    EXPECT_EQ(champs[12], "Par un");
    // The remaining 220.00 is also written split into 220 and 00.
    EXPECT_EQ(champs.mid(18, 4), QStringList({"220.00", "0", "220", "00"}));
    // The quantity prefix 02 is dropped from the description, then the ListDesc text and the buyer
    // in parentheses follow. 300.00 is 2 × 150.00, 270.00 and 10 come from the detail line, and
    // 7.70 is GlbTauxTva.
    EXPECT_EQ(champs.mid(25, 7), QStringList({"01.03.2024", "Skis Atomic (Anna)", "300.00", "2",
                                              "270.00", "7.70", "10"}));
    // With an empty buyer the second line gets no parentheses, and its description is not doubled
    // by the matching ListDesc text.
    EXPECT_EQ(champs.mid(727, 3), QStringList({"02.03.2024", "Acompte", "50.00"}));
}

} // namespace VELLORA_TEST_FILE

namespace VELLORA_TEST_FILE {

TEST_F(InvoiceTillSale, TheHiddenInvoicingButtonWantsANameAndALine) {
    Caisse& till = ui::form<Caisse>();
    EXPECT_FALSE(till.Command3->isVisible());
    // The first click finds no client name; the second, after only a first name is typed, finds no
    // article line.
    dialogs.answer("Aucun client n'a été saisi", ui::vbOK).answer("Aucun article", ui::vbOK);
    till.Command3->click();
    till.Text2->setText("Jean");
    till.Command3->click();
    // Both scripted answers were used, so each click stopped at its message.
    EXPECT_TRUE(dialogs.unused().isEmpty());

    till.DetailArticle->AddItem("01 Skis                    150.00      150.00");
    bool ouverte = false;
    // The click below does not return while the invoicing form is open, so this callback fires
    // inside that wait, records that the form is visible and unloads it to let the click return.
    QTimer::singleShot(0, [&] {
        if (ui::Form* f = ui::loadedForm("Facturation")) {
            ouverte = f->isVisible();
            f->Unload();
        }
    });
    till.Command3->click();
    EXPECT_TRUE(ouverte);
}

} // namespace VELLORA_TEST_FILE
