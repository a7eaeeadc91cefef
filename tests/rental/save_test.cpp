/*
 * Exercises the rental window's save, started by F9, against the test database. It checks the
 * header row in Location, its lines in DetaiLoc, the client row and its search copy, the payment
 * history, the day's cash-in rows, the till, the credit choice and the trace file. The Save
 * fixture turns the payment, client, trace and key-check settings off and replaces the till opener
 * with a recorder. Each case turns on only the globals it needs before typed() fills the window.
 * Each case scripts its dialogs beforehand and, in most cases, checks afterwards that none went
 * unused.
 */
#include "rental.h"

#include "common/openers.h"
#include "platform/basic/cp1252.h"
#include "platform/print/printers.h"
#include "rental/credit.h"
#include "rental/location.h"
#include "rental/payments.h"
#include "rental/recordload.h"
#include "rental/recordnumber.h"
#include "rental/save.h"
#include "support/queryplan.h"
#include "support/tillprinters.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace VELLORA_TEST_FILE {

using namespace rental;

// Returns the first column of the query's first row as a 64-bit integer; the cases use it both for
// counts and for reading one stored key.
qint64 count(const QString& query) {
    return common::mainDatabase()->openRecordset(query).value(0).toLongLong();
}

// Each case starts from Installed, with the installation's settings read and the print question
// answered no unless a case answers it first.
class Save : public rentaltest::Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        // The recording till checks that no transaction is still open and that the Location window
        // is still loaded when the till runs, since the till reads it. It then appends GlbClePret,
        // the credit slip chosen for the till; 0 means no slip.
        openers().Caisse = [this] {
            testsupport::expectNoTransaction(QStringLiteral("the till"));
            EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location"))); // the till reads the window
            tills << GlbClePret;
        };
        // Every setting the save branches on starts at 0, so each case's rows come only from the
        // settings that case turns on.
        GlbHistoriqueEnc = 0;
        GlbHistoriqueTotal = 0;
        GlbEncUnivers = 0;
        GlbOptionCaisse = 0;
        GlbClientRec = 0;
        GlbSuiviLog = 0;
        GlbControleCle = 0;
    }

    // An open slip of 50.00 of a client X of that name; its key.
    static qint32 ajoutePret(db::Recordset& prets, const QString& nom) {
        // The key is read after addNew and before update. The slip is active, not a loss, with
        // 50.00 in total and nothing paid on it.
        prets.addNew();
        const qint32 cle = prets["Cle"].value().toInt();
        prets["Nom"] = nom;
        prets["Prenom"] = QStringLiteral("X");
        prets["TotalFrs"] = 50.0;
        prets["TotalAcompte"] = 0.0;
        prets["Actif"] = true;
        prets["PerteDeb"] = false;
        prets.update();
        return cle;
    }

    // A new record typed in: client, period, amounts and two lines.
    Location& typed(qint16 typeLoc = 0) {
        // Expectations elsewhere trace back to these texts: "Roth Paul \5" gives employee 5,
        // Text11 to Text14 give Assurance 8, Escompte 1.5, Rabais 10 and Encaissement 50. "72kg"
        // is stored as Poids1 72 and "abc" as Sem1 0. Combo5 is left alone, so the payment type
        // stays the window's own default text.
        Location& w = open(1, typeLoc);
        w.ComboTitre->setText(QStringLiteral("Madame"));
        w.Text1->setText(QStringLiteral("Dupont"));
        w.text2->setText(QStringLiteral("Anne"));
        w.Text3->setText(QStringLiteral("Rue du Lac 4"));
        w.Text4->setText(QStringLiteral("1950"));
        w.Text5->setText(QStringLiteral("Sion"));
        w.Combo1->setText(QStringLiteral("Suisse"));
        w.Text6->setText(QStringLiteral("027 000 00 00"));
        w.Text7->setText(QStringLiteral("X123"));
        w.Text9->setText(QStringLiteral("Chalet Bleu"));
        w.ComboEmploye->setText(QStringLiteral("Roth Paul \\5"));
        w.MaskedEditDateD->setText(QStringLiteral("05.03.2024"));
        w.MaskedEditDateF->setText(QStringLiteral("07.03.2024"));
        w.Text11->setText(QStringLiteral("8"));
        w.Text12->setText(QStringLiteral("1.5"));
        w.Text13->setText(QStringLiteral("10"));
        w.Text14->setText(QStringLiteral("50"));
        w.Text18->setText(QStringLiteral("100.00"));
        w.Label18->setText(QStringLiteral("22.40"));
        w.Text15->setText(QStringLiteral("Retour vendredi"));
        w.PrenomInfo[0]->setText(QStringLiteral("Lea"));
        w.Poids[0]->setText(QStringLiteral("72kg"));
        w.Semelle[0]->setText(QStringLiteral("abc"));
        // Three rows hold the two lines and an empty last row; the trace-file case shows that row
        // holding the totals.
        w.Grid1->setRows(3);
        const char* lignes[2][6] = {{"A100", "Rossi Hero", "A", "3", "36.00", "0"},
                                    {"A200", "Atomic Redster", "B", "3", "24.50", "45321.4375"}};
        for (int row = 0; row < 2; ++row) {
            // Every flag column starts as GlbNon. The paid column is stored inverted, so "Non"
            // here becomes Loc true in DetaiLoc.
            for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
                w.Grid1->setTextMatrix(row, col, GlbNon);
            w.Grid1->setTextMatrix(row, ColDu, QStringLiteral("05.03.2024"));
            w.Grid1->setTextMatrix(row, ColAu, QStringLiteral("07.03.2024"));
            w.Grid1->setTextMatrix(row, ColArticle, QLatin1String(lignes[row][0]));
            w.Grid1->setTextMatrix(row, ColMarques, QLatin1String(lignes[row][1]));
            w.Grid1->setTextMatrix(row, ColCat, QLatin1String(lignes[row][2]));
            w.Grid1->setTextMatrix(row, ColJours, QLatin1String(lignes[row][3]));
            w.Grid1->setTextMatrix(row, ColMontant, QLatin1String(lignes[row][4]));
            // The second line's fitting-sheet key, 45321.4375, comes back in DetaiLoc.DateFiche as
            // the same double.
            w.Grid1->setTextMatrix(row, ColFicheMontage, QLatin1String(lignes[row][5]));
        }
        return w;
    }

    // F9 in the name field; the window asks whether to print only when it can print.
    static void f9(Location& w, Qt::KeyboardModifiers modifiers = {}) {
        // Shift is passed through here for the variant that shows the "printed" message.
        press(w.Text1, Qt::Key_F9, modifiers);
    }

    // Slip keys the till received, one per call, in the order of the calls.
    QList<qint32> tills;
};

TEST_F(Save, F9StoresTheHeaderAndItsLinesAndClosesTheWindow) {
    // With nothing else set, F9 stores one header and two lines and unloads the window;
    // GlbCleLocation and GlbCleEmploye are left holding the stored key and the employee number.
    Location& w = typed();
    f9(w);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    ASSERT_EQ(count("Select count(*) from Location"), 1);
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
    EXPECT_EQ(r["Cle"].value().toInt(), GlbCleLocation);
    EXPECT_EQ(GlbCleEmploye, 5);
    // DateD is the typed start date at midnight, and DateModification is expected at that same
    // midnight. NbreArtL counts the two filled lines, not the empty last row.
    const std::pair<const char*, QVariant> champs[] = {
        {"Titre", "Madame"},
        {"Nom", "Dupont"},
        {"Prenom", "Anne"},
        {"Npa", "1950"},
        {"Localite", "Sion"},
        {"Pays", "Suisse"},
        {"Identite", "X123"},
        {"Hotel", "Chalet Bleu"},
        {"Employe", 5},
        {"NumClient", 0},
        {"Assurance", 8},
        {"Escompte", 1.5},
        {"Rabais", 10},
        {"Encaissement", 50.0},
        {"Depot", 100.0},
        {"AEncaisse", 22.4},
        {"TypeLoc", false},
        {"EtatLoc", false},
        {"MontantNull", false},
        {"NbreArtL", 2},
        {"NbreArtR", 0},
        {"Prenom1", "Lea"},
        {"Poids1", 72},
        {"Sem1", 0},
        {"Commentaire", "Retour vendredi"},
        {"TypePaiement", "Paiement comptant"},
        {"DateD", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"DateModification", QDateTime(QDate(2024, 3, 5), QTime(0, 0))}};
    for (const auto& [champ, attendu] : champs)
        EXPECT_EQ(r[champ].value(), attendu) << champ;

    db::Recordset l = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from DetaiLoc order by CleDetailLoc"));
    ASSERT_EQ(l.recordCount(), 2);
    EXPECT_EQ(l["CleLoc"].value().toInt(), GlbCleLocation);
    EXPECT_EQ(l["Article"].text(), "A100");
    EXPECT_EQ(l["Loc"].value(), true); // "Non" paid is stored inverted
    EXPECT_EQ(l["Montant"].value(), 36.0);
    l.moveNext();
    EXPECT_EQ(l["Article"].text(), "A200");
    EXPECT_EQ(l["DateFiche"].value(), 45321.4375);
    EXPECT_EQ(l["Montant"].value(), 24.5);
}

TEST_F(Save, ShiftF9KeepsTheWindowForTheCallerAndSaysTheRecordIsStored) {
    Location& w = typed();
    // The scripted message must be shown, which the unused() check below confirms, and the window
    // is gone afterwards.
    dialogs.answer(QStringLiteral("La fiche de cours a été imprimée"), ui::vbOK);
    f9(w, Qt::ShiftModifier);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(count("Select count(*) from Location"), 1);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location"))); // the key closes it after the message
}

// The new save cuts nine texts to their fields, and the family's first names and the comment,
// which the window takes longer than their fields; the others the window already limits.
TEST_F(Save, TheNewSaveCutsItsTextsToTheFields) {
    // Traced: 30 letters of name, first name, title and country keep 25, the ten-digit Npa keeps
    // 7, and the 31-letter list item keeps 30 in Categorie. The 20-digit card fits, the 21-letter
    // payment type keeps 20, the family first name keeps 25 and the 255-letter comment keeps 250.
    // In the line, the make keeps 40 of 45 and the renter 20 of 25.
    Location& w = typed();
    w.Text1->setText(QString(30, u'N'));
    w.text2->setText(QString(26, u'P'));
    w.ComboTitre->setText(QString(27, u'T'));
    w.Combo1->setText(QString(30, u'C'));
    w.Text4->setText(QStringLiteral("1234567890"));
    w.Text5->setText(QString(28, u'L'));
    // The long item goes into all three lists but is selected only in Combo2.
    for (ui::ComboBox* liste : {w.Combo2, w.Combo3, w.Combo4})
        liste->AddItem(QString(31, u'K'));
    w.Combo2->setListIndex(w.Combo2->NewIndex());
    w.TextCarteCredit->setText(QString(20, u'4'));
    w.Combo5->setText(QString(21, u'Z'));
    w.Grid1->setTextMatrix(0, ColMarques, QString(45, u'M'));
    w.Grid1->setTextMatrix(0, ColLoueur, QString(25, u'R'));
    w.PrenomInfo[0]->setText(QString(30, u'F'));
    w.Text15->setText(QString(255, u'O'));
    // TypeLoc is stored inverted from its box, so unchecked gives true; the null-amount box given
    // vbTrue stores MontantNull true.
    w.CheckTypeLoc->setValue(ui::vbUnchecked);
    w.CheckLocMN->setValue(ui::vbTrue);
    f9(w);
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
    const std::pair<const char*, QString> champs[] = {{"Nom", QString(25, u'N')},
                                                      {"Prenom", QString(25, u'P')},
                                                      {"Titre", QString(25, u'T')},
                                                      {"Pays", QString(25, u'C')},
                                                      {"Npa", "1234567"},
                                                      {"Localite", QString(25, u'L')},
                                                      {"Categorie", QString(30, u'K')},
                                                      {"NumCarteCredit", QString(20, u'4')},
                                                      {"TypePaiement", QString(20, u'Z')},
                                                      {"Prenom1", QString(25, u'F')},
                                                      {"Commentaire", QString(250, u'O')}};
    for (const auto& [champ, attendu] : champs)
        EXPECT_EQ(r[champ].text(), attendu) << champ;
    EXPECT_EQ(r["TypeLoc"].value(), true);
    EXPECT_EQ(r["MontantNull"].value(), true);
    db::Recordset l = common::mainDatabase()->openRecordset(QStringLiteral("DetaiLoc"));
    EXPECT_EQ(l["MarquesMod"].text(), QString(40, u'M'));
    EXPECT_EQ(l["Loueur"].text(), QString(20, u'R'));
}

// An emoji reaching one of the header's boxes across its limit, typed or in a swiped card, is
// left out or kept whole: the record stores what the box shows, never half a character.
TEST_F(Save, AnEmojiAcrossABoxLimitIsLeftOutWhole) {
    // Four UTF-8 bytes make one character that takes two UTF-16 units, so a box with one unit left
    // cannot take it whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char* champ;
        // A pointer to member, so each case reaches its box in the fresh window that typed()
        // returns.
        ui::TextBox* Location::*boite;
        QString piste; // a card swiped through the name field; none: typed into the box
        QString montre;
    } cases[] = {
        {"Adresse", &Location::Text3, {}, {}},
        {"Identite", &Location::Text7, {}, {}},
        {"Hotel", &Location::Text9, {}, {}},
        {"Email", &Location::TextEmail, {}, {}},
        {"NumCarteCredit", &Location::TextCarteCredit, {}, {}},
        {"NumCarteCredit", &Location::TextCarteCredit,
         "B455612345678901" + emoji + "23^DUPONT/ANNE^2512", "B455612345678901"},
        {"DateEcheance", &Location::TextEcheance, "B455612345678^DUPONT/ANNE^2" + emoji + "15",
         "15-2" + emoji},
    };
    for (const auto& c : cases) {
        Location& w = typed();
        ui::TextBox* boite = w.*c.boite;
        QString attendu = c.montre;
        // A swipe is the card's track typed into the name field and ended with Return; the window
        // then fills the card boxes from it.
        if (!c.piste.isEmpty()) {
            w.Text1->setFocus();
            w.Text1->setText(c.piste);
            QTest::keyClick(w.Text1, Qt::Key_Return);
        } else {
            // The box is filled to one unit below its limit, the caret is put at the end, and the
            // emoji is sent as a key's text. The box must refuse it and keep the letters as they
            // were.
            attendu = QString(boite->MaxLength() - 1, u'a');
            boite->setText(attendu);
            boite->setFocus();
            boite->end(false);
            QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, emoji, Qt::NoModifier);
        }
        EXPECT_EQ(boite->Text(), attendu) << c.champ;
        f9(w);
        db::Recordset r = common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from Location where Cle = ") +
            QString::number(GlbCleLocation));
        // The stored field must equal what the box shows, whether the emoji was refused or kept
        // whole.
        EXPECT_EQ(r[c.champ].text(), attendu) << c.champ << (c.piste.isEmpty() ? "" : " swiped");
    }
}

// F9 pressed twice: the second press reaches the grid, which still has the focus, while the
// till that the first one opened runs its own events. One record.
TEST_F(Save, F9PressedAgainWhileTheSaveRunsStoresOneRecord) {
    // With the till option and automatic cash-in on, the save opens the till. This case's till
    // presses F9 on the grid while the save is still running.
    GlbOptionCaisse = 1;
    GlbEncaisLocAuto = 1;
    Location& w = typed();
    int tills = 0;
    // This opener replaces the fixture's recorder, so only the local counter sees the calls.
    openers().Caisse = [&] {
        ++tills;
        QTest::keyClick(w.Grid1, Qt::Key_F9);
    };
    press(w.Grid1, Qt::Key_F9);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_EQ(count("Select count(*) from Location"), 1);
    EXPECT_EQ(count("Select count(*) from DetaiLoc"), 2);
    // One till call shows that the nested press did not start a second save.
    EXPECT_EQ(tills, 1);
}

// A weight or a sole length beyond its whole-number field is told in the program's words
// before anything is asked or stored, and the record stays on screen.
TEST_F(Save, ANumberBeyondItsFieldIsRefusedBeforeAnythingIsStored) {
    // The client setting is on so that the client question would come if the range check ran late.
    GlbClientRec = 1;
    const struct {
        int membre;
        const char *poids, *semelle, *message;
    } cases[] = {{0, "40000", "300", "40000 de Poids1"}, {2, "70", "-32769", "-32769 de Sem3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Location& w = typed();
        w.Poids[c.membre]->setText(QLatin1String(c.poids));
        w.Semelle[c.membre]->setText(QLatin1String(c.semelle));
        dialogs.answer(QLatin1String(c.message), ui::vbOK);
        f9(w);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_FALSE(dialogs.wasShown(QStringLiteral("client"))); // nothing asked
        EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
        for (const char* table : {"Location", "DetaiLoc", "Client"})
            EXPECT_EQ(count(QStringLiteral("Select count(*) from ") + QLatin1String(table)), 0);
        // The refused record stays loaded, so it is unloaded before the next case opens a fresh
        // one.
        w.Unload();
    }
}

TEST_F(Save, AFailingRowStoresNothingAndKeepsTheRecordOnScreen) {
    // The client, payment history and day cash-in settings are all on, so a rollback has several
    // tables to clear.
    GlbClientRec = 1;
    GlbHistoriqueEnc = 1;
    GlbEncUnivers = 1;
    Location& w = typed(1);
    w.ComboVendeur->setText(QStringLiteral("Roth Paul"));
    // 32.13.2024 is no date. The error is expected only after the new client has been accepted,
    // and the save must still leave Client empty along with the others.
    w.Grid1->setTextMatrix(1, ColDu, QStringLiteral("32.13.2024")); // the second line fails
    dialogs.answer(QStringLiteral("nouveau client"), ui::vbYes)
        .answer(QStringLiteral("DetaiLoc.Du"), ui::vbOK); // the error names the field
    f9(w);
    EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
    for (const char* table : {"Location", "DetaiLoc", "Client", "HistoEnc", "EncaissementLocation"})
        EXPECT_EQ(count(QStringLiteral("Select count(*) from ") + QLatin1String(table)), 0)
            << table;
    // The window is left as it was typed, with no client number and the name unchanged.
    EXPECT_EQ(w.TextNumClient->text(), "Rien");
    EXPECT_EQ(w.Text1->Text(), "Dupont");
}

// The steps after the header, by the settings and the amount cashed now (Text14 less Text19).
TEST_F(Save, PaymentStepsFollowTheSettingsAndTheAmountCashedNow) {
    // The fields set histo, total, univers, option and auto_ into the settings of the same order,
    // then the amount cashed and the amount cashed before. The remaining fields are the rows and
    // till calls the save must produce.
    struct Case {
        const char* name;
        qint16 histo, total, univers, option, auto_, typeLoc;
        const char *cashed, *before;
        int histoRows;
        double histoAmount;
        int dayRows;
        int tills;
        int cashRows;
    } cases[] = {
        {"nothing cashed", 1, 0, 1, 1, 1, 0, "0.00", "", 0, 0, 0, 0, 0},
        {"history of nothing", 1, 1, 0, 0, 0, 0, "0.00", "", 1, 0, 0, 0, 0},
        {"payment, no till option", 1, 0, 1, 0, 2, 0, "50", "", 1, 50, 1, 0, 0},
        {"refund", 1, 0, 1, 0, 0, 0, "20", "30", 1, -10, 1, 0, 0},
        {"till opens once", 0, 0, 0, 1, 1, 0, "50", "", 0, 0, 0, 1, 0},
        {"automatic cash-in, season", 0, 0, 0, 1, 2, 1, "50", "", 0, 0, 0, 0, 1},
        {"automatic cash-in needs a payment", 0, 0, 0, 1, 2, 0, "0", "", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlbHistoriqueEnc = c.histo;
        GlbHistoriqueTotal = c.total;
        GlbEncUnivers = c.univers;
        GlbOptionCaisse = c.option;
        GlbEncaisLocAuto = c.auto_;
        GlbVendeurFiche = QStringLiteral("Favre Luc");
        GlbLocationJournaliere = QStringLiteral("Locations journalières");
        GlbNumCaisse = QStringLiteral("2");
        GlbOuvertureCaisse = 0;
        tills.clear();
        // With the total setting on, the window asks its own question, answered with nothing.
        if (c.total) dialogs.type(QStringLiteral("n'oubliez pas"), {}); // the window's own
        Location& w = typed(c.typeLoc);
        w.text2->setText({}); // no open credit is looked for
        w.ComboVendeur->setText(QStringLiteral("Roth Paul"));
        w.Text14->setText(QLatin1String(c.cashed));
        w.Text19->setText(QLatin1String(c.before));
        // Nothing cashed makes the window ask whether to go on, answered yes.
        if (QLatin1String(c.cashed) == QLatin1String("0.00") || QLatin1String(c.cashed) == "0")
            dialogs.answer(QStringLiteral("Voulez-vous continuer"), ui::vbYes);
        if (c.cashRows) dialogs.answer(QStringLiteral("Encaissement automatique"), ui::vbOK);
        f9(w);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        const QString cle = QString::number(GlbCleLocation);
        // Traced: the refund case stores 20 less 30, -10. The history of nothing still writes one
        // row, of 0.
        EXPECT_EQ(count("Select count(*) from HistoEnc where NumFiche = " + cle), c.histoRows);
        if (c.histoRows) {
            db::Recordset h = common::mainDatabase()->openRecordset(
                "Select * from HistoEnc where NumFiche = " + cle);
            EXPECT_EQ(h["Montant"].value().toDouble(), c.histoAmount);
            // With the total setting on, the history names GlbVendeurFiche, otherwise the seller
            // typed into ComboVendeur.
            EXPECT_EQ(h["Qui"].text(), c.total ? "Favre Luc" : "Roth Paul");
        }
        EXPECT_EQ(count("Select count(*) from EncaissementLocation where ULocation = " + cle),
                  c.dayRows);
        if (c.dayRows) {
            // count() reads UEncaissement as an integer, so the expected amount is cut to qint64
            // likewise: 50 and -10 here.
            EXPECT_EQ(
                count("Select UEncaissement from EncaissementLocation where ULocation = " + cle),
                qint64(c.histoAmount));
        }
        EXPECT_EQ(tills.size(), c.tills);
        // Newest row first; the one row the automatic cash-in writes is checked here.
        db::Recordset caisse = common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from Caisse where Heure >= 0 order by Cle desc"));
        const int avant = caisse.eof() ? 0 : 1;
        EXPECT_EQ(avant, c.cashRows);
        if (c.cashRows) {
            EXPECT_EQ(caisse["Rayon"].text(), "Locations journalières");
            // The season case writes TypeRayon 6, while the daily case of the next test writes 5.
            EXPECT_EQ(caisse["TypeRayon"].value().toInt(), 6);
            EXPECT_EQ(caisse["EncaissementTotal"].value().toDouble(), 50);
            EXPECT_EQ(caisse["PrixTotalPce"].value().toDouble(), 50);
            EXPECT_EQ(caisse["Nbrepce"].value().toInt(), 1);
            EXPECT_EQ(caisse["Drapeau"].value().toInt(), 1);
            EXPECT_EQ(caisse["NumCaisse"].value().toInt(), 2);
            EXPECT_TRUE(caisse["Prixpce"].isNull());
            // Deletes the row just checked, so the next case's check starts from an empty table.
            common::mainDatabase()->openRecordset(QStringLiteral("Caisse")).remove();
        }
    }
}

// The surcharge of the chosen payment type stays with its entry in the sorted list.
TEST_F(Save, AutomaticCashInTakesTheSurchargeOfTheChosenPaymentType) {
    // Visa, Bar and Postcard are added in that order, with their surcharges in percent.
    db::Recordset types = common::mainDatabase()->openRecordset(QStringLiteral("TypePaiement"));
    for (const auto& [type, pourcent] :
         {std::pair{"Visa", 3.5}, std::pair{"Bar", 0.0}, std::pair{"Postcard", 1.25}}) {
        types.addNew();
        types["TypePaiement"] = QLatin1String(type);
        types["Pourcent"] = pourcent;
        types.update();
    }
    testsupport::recordTillPrinters(root);
    GlbOptionCaisse = 1;
    GlbEncaisLocAuto = 2;
    GlbNumTypePaiement = 0;
    Location& w = typed();
    // The list shows the types sorted, so Visa, first in the table, is the last entry.
    w.Combo5->setListIndex(w.Combo5->ListCount() - 1); // "Visa", first in the table
    dialogs.answer(QStringLiteral("Encaissement automatique"), ui::vbOK);
    f9(w);
    db::Recordset caisse = common::mainDatabase()->openRecordset(QStringLiteral("Caisse"));
    ASSERT_FALSE(caisse.eof());
    EXPECT_EQ(caisse["TypePaiement"].text(), "Visa");
    // The surcharge is the 50.00 cashed times Visa's 3.5 percent: 1.75.
    EXPECT_DOUBLE_EQ(caisse["FraisCaisse"].value().toDouble(), 50 * 3.5 / 100);
    EXPECT_EQ(caisse["TypeRayon"].value().toInt(), 5);
    // The drawer opened on the till printer, no receipt, and the rental printer is back.
    const QString log = QString::fromUtf8(root.read("Caisse.log"));
    // The drawer command appears in the till printer's log and no receipt text does; afterwards
    // the current printer is the rental one again.
    EXPECT_TRUE(log.contains("letter=B")) << log.toStdString();
    EXPECT_FALSE(log.contains("text\t")) << log.toStdString();
    EXPECT_TRUE(print::printer().DeviceName().endsWith("Location.log"));
    print::resetPrinters();
}

TEST_F(Save, OpenCreditChosenForTheTill) {
    // Slips live in the credit file GlbBasePret, opened as its own database.
    const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    db::Recordset prets = credit->openRecordset(QStringLiteral("PretClient"));
    const struct {
        const char* nom;
        double total, acompte;
        bool actif;
    } slips[] = {{"Dupont", 120, 100, true},    {"Dupontel", 50, 0, true},
                 {"Dupont", 120, 119.98, true}, {"Dupont", 50, 60, true},
                 {"Dupont", 80, 0, false},      {"Durand", 80, 0, true}};
    QList<qint32> cles;
    for (const auto& s : slips) {
        prets.addNew();
        cles << prets["Cle"].value().toInt();
        prets["Nom"] = QLatin1String(s.nom);
        prets["Prenom"] = QStringLiteral("X");
        prets["TotalFrs"] = s.total;
        prets["TotalAcompte"] = s.acompte;
        prets["Actif"] = s.actif;
        prets["PerteDeb"] = false;
        prets.update();
    }
    GlbOptionCaisse = 1;
    GlbEncaisLocAuto = 1;
    Location& w = typed();
    // The spaces around the name do not stop it from matching.
    w.Text1->setText(QStringLiteral(" Dupont "));
    // An empty answer takes the default, 0, that is, no slip.
    dialogs.type(QStringLiteral("Liste des crédits trouvés"), QStringLiteral("")); // default
    f9(w);
    // The question whether to print, then the list.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().first().text, "Voulez-vous imprimer la fiche");
    const ui::ScriptedDialogs::Shown& shown = dialogs.shown().last();
    EXPECT_EQ(shown.title, "Crédit");
    EXPECT_EQ(shown.text, QStringLiteral("Liste des crédits trouvés : \r\r0 Aucun crédit "
                                         "correspondant dans cette liste\r%1 Dupont X\r%2 "
                                         "Dupontel X")
                              .arg(cles[0])
                              .arg(cles[1]));
    // The till still opens because a payment is made, and it receives 0 for the slip.
    EXPECT_EQ(tills, QList<qint32>{0}); // cancelled: no slip, the payment still opens the till
}

// A typed name is a name: its wildcards match only themselves.
TEST_F(Save, TypedNamesAreNoPatternsInTheCreditChoice) {
    const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    db::Recordset prets = credit->openRecordset(QStringLiteral("PretClient"));
    // "D?pont" is a stored name that holds a wildcard character.
    for (const char* nom : {"Dupont", "Martin", "D?pont"})
        ajoutePret(prets, QLatin1String(nom));
    const std::pair<const char*, const char*> cases[] = {
        {"*", nullptr}, {"D*", nullptr}, {"[D-M]", nullptr}, {"D?pont", "D?pont X"}};
    for (const auto& [nom, liste] : cases) {
        SCOPED_TRACE(nom);
        if (liste) dialogs.type(QLatin1String(liste), QStringLiteral("0"));
        EXPECT_EQ(ChoixCredit(QLatin1String(nom), QStringLiteral("X")), 0);
        // ChoixCredit returns 0 both when nothing matches and when 0 is answered.
        EXPECT_TRUE(dialogs.unused().isEmpty());
    }
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_FALSE(dialogs.shown().first().text.contains(QStringLiteral("Dupont")));
}

// The slips are found through the names' index and listed in the file's order, whatever their
// names' order, letter case or accents.
TEST_F(Save, OpenCreditsAreFoundByTheNameIndexInTheFilesOrder) {
    const auto credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    db::Recordset prets = credit->openRecordset(QStringLiteral("PretClient"));
    QList<qint32> cles;
    // Dupon and Duponu do not start with the name, so they are left out. The other three are
    // listed in the order they were added, as the expected text shows: keys 0, 1 and 4.
    for (const char* nom : {"Dupontel", "DUPÖNT", "Duponu", "Dupon", "dupont"})
        cles << ajoutePret(prets, QString::fromUtf8(nom));
    dialogs.type(QStringLiteral("Liste des crédits trouvés"), QStringLiteral("0"));
    EXPECT_EQ(ChoixCredit(QStringLiteral("Dupont "), QStringLiteral("X")), 0);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().text,
              QStringLiteral("Liste des crédits trouvés : \r\r0 Aucun crédit correspondant dans "
                             "cette liste\r%1 Dupontel X\r%2 DUPÖNT X\r%3 dupont X")
                  .arg(cles[0])
                  .arg(cles[1])
                  .arg(cles[4]));

    // Both the query the list is built from and the one that reads a chosen slip must search an
    // index and never scan the table.
    for (const QString& query : {requeteChoixCredit(QStringLiteral("Dupont")),
                                 requeteCredit(QStringLiteral("Dupont"), QStringLiteral("X"))}) {
        // queryPlan gives the detail lines of SQLite's query plan for the query.
        const QString details = testsupport::queryPlan(*credit, query).join(u'\n');
        EXPECT_TRUE(details.contains(QStringLiteral("SEARCH")) &&
                    details.contains(QStringLiteral("INDEX")))
            << details.toStdString();
        EXPECT_FALSE(details.contains(QStringLiteral("SCAN"))) << details.toStdString();
    }
}

TEST_F(Save, ClientOfANewRecord) {
    // carte, identite and quest go into GlbEnregistreClientCarte, GlbEnrClientIdentite and
    // GlbQuestEnreClient. asked means the question is shown, answerYes is the answer given, and
    // created means a client row is added and linked.
    struct Case {
        const char* name;
        qint16 typeLoc, carte, identite, quest;
        const char *nom, *identity, *card;
        bool asked, answerYes, created;
    } cases[] = {
        {"identity rule over card rule, no question", 0, 1, 1, 1, "Neu1", "X1", "4111", false,
         false, true},
        {"identity rule without identity", 1, 0, 1, 1, "Neu2", "", "", false, false, false},
        {"card rule", 1, 1, 0, 1, "Neu3", "X1", "4111", false, false, false},
        {"daily without the question setting", 0, 0, 0, 0, "Neu4", "CODE", "", false, false, false},
        {"daily without a name", 0, 0, 0, 1, "", "X1", "", false, false, false},
        {"season without a name", 1, 0, 0, 0, "", "X1", "", true, true, true},
        {"identity code on a season", 1, 0, 0, 0, "Neu5", "CODE", "", false, false, true},
        {"answered no", 0, 0, 0, 1, "Neu6", "X1", "", true, false, false},
        {"same names in other letters", 1, 0, 0, 1, "dupont", "X1", "", false, false, false},
        {"a quote in the name", 0, 0, 0, 1, "O'Neil \"Jr\"", "X1", "", true, true, true},
    };
    // The seeded Dupont ANNE is what the "same names in other letters" case matches, so no
    // question comes and no client is added.
    db::Recordset clients = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
    clients.addNew();
    clients["Nom"] = QStringLiteral("Dupont");
    clients["Prenom"] = QStringLiteral("ANNE");
    clients.update();
    GlbClientRec = 1;
    GlbNbreCodeEnreg = 1;
    // "CODE" is the one identity code. Typed as identity, it stores no client on a daily record
    // without the question setting, and stores one without asking on a season record.
    GlbCodeEnreg[1] = QStringLiteral("CODE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlbEnregistreClientCarte = c.carte;
        GlbEnrClientIdentite = c.identite;
        GlbQuestEnreClient = c.quest;
        const qint64 avant = count("Select count(*) from Client");
        Location& w = typed(c.typeLoc);
        w.Text1->setText(QString::fromUtf8(c.nom));
        w.Text7->setText(QLatin1String(c.identity));
        w.TextCarteCredit->setText(QLatin1String(c.card));
        // The record's header and the client's row read a sole length alike.
        w.Semelle[1]->setText(QStringLiteral("1e9"));
        if (c.asked)
            dialogs.answer(QStringLiteral("Voulez-vous enregistrer ce nouveau client"),
                           c.answerYes ? ui::vbYes : ui::vbNo);
        if (c.created) dialogs.answer(QStringLiteral("Le client a été enregistré"), ui::vbOK);
        f9(w);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_EQ(count("Select count(*) from Client"), avant + (c.created ? 1 : 0));
        const qint64 numClient =
            count("Select NumClient from Location where Cle = " + QString::number(GlbCleLocation));
        if (c.created) {
            db::Recordset neu = common::mainDatabase()->openRecordset(
                QStringLiteral("Select * from Client order by Cle desc"));
            // The new client is the newest row, and the record's NumClient must point to it.
            EXPECT_EQ(numClient, neu["Cle"].value().toInt());
            EXPECT_EQ(neu["Nom"].text(), QString::fromUtf8(c.nom));
            EXPECT_EQ(neu["Poids1"].value().toInt(), 72);
            EXPECT_EQ(neu["Sem2"].value().toInt(), 1);
            EXPECT_TRUE(neu["Email"].isNull());
        } else {
            EXPECT_EQ(numClient, 0);
        }
    }
}

TEST_F(Save, ALinkedClientIsBroughtUpToDate) {
    // The linked client starts with an e-mail and a discount, which the window does not write.
    db::Recordset clients = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
    clients.addNew();
    const qint32 cle = clients["Cle"].value().toInt();
    clients["Nom"] = QStringLiteral("Alt");
    clients["Email"] = QStringLiteral("alt@example.org");
    clients["Rabais"] = 5;
    clients.update();
    GlbClientRec = 1;
    // The client rule would create a new client, but the record already names one, so the single
    // row must only be updated.
    GlbEnrClientIdentite = 1; // would record a new client, without asking
    Location& w = typed();
    w.TextNumClient->setText(QString::number(cle));
    w.Text4->setText({});
    f9(w);
    db::Recordset c = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c["Nom"].text(), "Dupont");
    // The emptied postcode is written over the stored one, while e-mail and discount keep their
    // values.
    EXPECT_EQ(c["Npa"].text(), "");
    EXPECT_EQ(c["Email"].text(), "alt@example.org");
    EXPECT_EQ(c["Rabais"].value().toInt(), 5);
    EXPECT_EQ(count("Select NumClient from Location"), cle);
}

// The client rows of a file whose keys meet `condition`, as SQLite stores them: each field as
// its type and exact value, so that a value that reads alike but is stored otherwise differs.
QList<QStringList> clientsStockes(const QString& fichier, const QString& condition) {
    // The file is read through SQLite directly, read-only, so that each value's storage class
    // shows; no error is checked.
    sqlite3* h = nullptr;
    sqlite3_open_v2(sys::toLinuxPath(fichier).toUtf8().constData(), &h, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, ("SELECT * FROM Client WHERE " + condition + " ORDER BY Cle").toUtf8(),
                       -1, &s, nullptr);
    QList<QStringList> lignes;
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList champs;
        // Each field becomes "name=type:value", the type being SQLite's storage class number (3 is
        // text). A float is printed with 17 significant digits, so two doubles compare equal only
        // when they are the same.
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            champs << QString::fromUtf8(sqlite3_column_name(s, c)) + u'=' +
                          QString::number(sqlite3_column_type(s, c)) + u':' +
                          (sqlite3_column_type(s, c) == SQLITE_FLOAT
                               ? QString::number(sqlite3_column_double(s, c), 'g', 17)
                               : QString::fromUtf8(
                                     reinterpret_cast<const char*>(sqlite3_column_text(s, c))));
        lignes << champs;
    }
    sqlite3_finalize(s);
    sqlite3_close(h);
    return lignes;
}

// The client-search copy takes the client's row in the save's own transaction, every field as
// the main file holds it: a new client, and a linked one brought up to date (its e-mail and
// discount, which the window does not write, as well); a save that fails stores it in neither.
TEST_F(Save, TheClientSearchCopyHoldsTheClientsRowAsTheMainFileDoes) {
    // The client-search copy must be a separate file named in the settings.
    ASSERT_FALSE(GlbBaseClientRecherche.isEmpty());
    GlbClientRec = 1;
    GlbEnrClientIdentite = 1; // a new client recorded without asking
    dialogs.answerEvery(QStringLiteral("Le client a été enregistré"), ui::vbOK);

    f9(typed());
    const qint64 cle = count(QStringLiteral("Select NumClient from Location where Cle = ") +
                             QString::number(GlbCleLocation));
    const QString ligne = QStringLiteral("Cle = ") + QString::number(cle);
    ASSERT_EQ(clientsStockes(GlbBase, ligne).size(), 1);
    // After the new client's save, the copy must hold the same row as the main file, field by
    // field.
    EXPECT_EQ(clientsStockes(GlbBaseClientRecherche, ligne), clientsStockes(GlbBase, ligne));

    db::Recordset client = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from Client where ") + ligne);
    // E-mail and discount are changed in the main file only, outside the window, before a linked
    // save.
    client.edit();
    client["Email"] = QStringLiteral("anne@example.org");
    client["Rabais"] = 7;
    client.update();
    Location& lie = typed();
    lie.TextNumClient->setText(QString::number(cle));
    lie.Text3->setText(QStringLiteral("Rue du Rhône 1"));
    f9(lie);
    const QList<QStringList> miseAJour = clientsStockes(GlbBase, ligne);
    ASSERT_EQ(miseAJour.size(), 1);
    EXPECT_TRUE(miseAJour[0].contains(QStringLiteral("Adresse=3:Rue du Rhône 1")));
    EXPECT_TRUE(miseAJour[0].contains(QStringLiteral("Email=3:anne@example.org")));
    // The linked save writes the new address, and the copy must then hold the e-mail and discount
    // as well.
    EXPECT_EQ(clientsStockes(GlbBaseClientRecherche, ligne), miseAJour);

    Location& echoue = typed();
    echoue.Text1->setText(QStringLiteral("Echec"));
    // The invalid date makes this save fail; no client with a higher key may reach either file.
    echoue.Grid1->setTextMatrix(1, ColDu, QStringLiteral("32.13.2024"));
    dialogs.answer(QStringLiteral("DetaiLoc.Du"), ui::vbOK);
    f9(echoue);
    ASSERT_TRUE(ui::loadedForm(QStringLiteral("Location")));
    const QString apres = QStringLiteral("Cle > ") + QString::number(cle);
    EXPECT_TRUE(clientsStockes(GlbBase, apres).isEmpty());
    EXPECT_TRUE(clientsStockes(GlbBaseClientRecherche, apres).isEmpty());
}

TEST_F(Save, SellerOfThePaymentHistory) {
    const struct {
        // Each case's fields are the seller's text in the hidden list, the answer typed to the
        // prompt, and the name expected in the history.
        const char* seller; // the hidden list's text
        const char* answer; // nullptr: no prompt
        const char* qui;    // nullptr: no history row
    } cases[] = {{"Roth Paul", nullptr, "Roth Paul"},
                 {"ab", "", "Favre Luc"},
                 {"", "1", "Zaugg Ida"},
                 {"", "2", nullptr},
                 {"", "-1", nullptr},
                 {"", "0.5", "Favre Luc"},
                 {"", "1.5", nullptr}};
    // The prompt offers the two names put in the list, numbered from 0. Traced: "ab" gets the
    // prompt and an empty answer gives Favre Luc, "1" gives Zaugg Ida, and "2" and "-1" write no
    // history row. "0.5" gives Favre Luc and "1.5" writes nothing, as if rounded half to even to 0
    // and 2. "Roth Paul" is used without a prompt though it is not in the list.
    GlbHistoriqueEnc = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : c.seller);
        Location& w = typed();
        w.ComboVendeur->Clear();
        w.ComboVendeur->AddItem(QStringLiteral("Favre Luc"));
        w.ComboVendeur->AddItem(QStringLiteral("Zaugg Ida"));
        w.ComboVendeur->setText(QLatin1String(c.seller));
        if (c.answer)
            dialogs.type(QStringLiteral("Attention, N'oubliez pas d'indiquer votre num "
                                        "d'identité\r\r0 Favre Luc\r1 Zaugg Ida\r"),
                         QLatin1String(c.answer));
        f9(w);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        db::Recordset h = common::mainDatabase()->openRecordset(
            "Select Qui from HistoEnc where NumFiche = " + QString::number(GlbCleLocation));
        EXPECT_EQ(h.eof(), c.qui == nullptr);
        if (c.qui) {
            EXPECT_EQ(h["Qui"].text(), QLatin1String(c.qui));
        }
    }
}

// With the check on, a number the counter gives that a row already uses moves up to the first
// free one, and every row of the save carries it.
TEST_F(Save, RecordNumberCheckMovesToTheFirstFreeNumber) {
    const auto base = common::mainDatabase();
    db::Recordset location = base->openRecordset(QStringLiteral("Location"));
    // Keys 56 to 59 are taken, then 56 is freed again.
    for (int cle : {56, 57, 58, 59}) {
        location.addNew();
        location["Cle"] = cle;
        location.update();
    }
    base->openRecordset(QStringLiteral("Select Cle from Location where Cle = 56")).remove();
    qint32 numero = 57;
    // From 57 the check skips 57, 58 and 59 to 60 and writes it back through the reference; 61 is
    // free and is kept.
    EXPECT_EQ(ControleCle(*base, numero), 60);
    EXPECT_EQ(numero, 60);
    numero = 61;
    EXPECT_EQ(ControleCle(*base, numero), 61);

    // The counter is set to give 57 to the next record, a key already used.
    ASSERT_EQ(sqlite3_exec(base->handle(),
                           "UPDATE MSysCounters SET NextValue = 57 WHERE TableName = 'Location'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    GlbControleCle = 1;
    GlbHistoriqueEnc = 1;
    GlbEncUnivers = 1;
    Location& w = typed();
    w.ComboVendeur->setText(QStringLiteral("Roth Paul"));
    f9(w);
    // The save's key moves to 60, and the lines, history row and day cash-in row all carry it.
    EXPECT_EQ(GlbCleLocation, 60);
    EXPECT_EQ(count("Select count(*) from DetaiLoc where CleLoc = 60"), 2);
    EXPECT_EQ(count("Select count(*) from HistoEnc where NumFiche = 60"), 1);
    EXPECT_EQ(count("Select count(*) from EncaissementLocation where ULocation = 60"), 1);
}

TEST_F(Save, TraceFileHoldsTheWindowAsShown) {
    GlbSuiviLog = 1;
    Location& w = typed();
    // A semicolon inside a cell is written as it is, with no quoting, and É as one cp1252 byte.
    w.Grid1->setTextMatrix(1, ColMarques, QStringLiteral("Élan; Gamme")); // cp1252, unquoted
    w.Text12->setText(QStringLiteral("0"));
    w.Text9->setText({});
    QByteArray lignes;
    // The expected body is every grid cell in cp1252, each followed by ';', each row ended by CR
    // LF.
    for (int row = 0; row < w.Grid1->Rows(); ++row) {
        for (int col = 0; col < NombreColonnes; ++col)
            lignes += basic::toCp1252(w.Grid1->TextMatrix(row, col)) + ';';
        lignes += "\r\n";
    }
    EXPECT_TRUE(lignes.startsWith("Non;Non;05.03.2024;07.03.2024;A100;;;Non;Non;Non;Rossi Hero;"));
    // the empty last line, with the totals' "0.00" in its insurance and total columns
    EXPECT_TRUE(
        lignes.endsWith("\r\n" + QByteArray(15, ';') + "0.00;0.00;" + QByteArray(8, ';') + "\r\n"));
    EXPECT_TRUE(lignes.contains("\xc9lan; Gamme;"));
    f9(w);
    // 05.03.2024 14:30 is serial day 45356.6041666...
    QFile fichier(sys::toLinuxPath(GlbEmplacementProgramme +
                                   QStringLiteral("\\Historique\\Fiche 45356604167.txt")));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The first line is the record's key in signed text, " 1". The header line carries the emptied
    // hotel as an empty field and the discount typed as "0".
    EXPECT_EQ(fichier.readAll(),
              " 1\r\nDupont;Anne;Rue du Lac 4;;;1950;Sion;Suisse;027 000 00 00;X123;;;;"
              "05.03.2024;07.03.2024;Paiement comptant;8;0;10;50;\r\n" +
                  lignes);
}

TEST_F(Save, TraceFileThatCannotBeWrittenIsReportedAndTheSaveGoesOn) {
    GlbSuiviLog = 1;
    const QString dossier =
        sys::toLinuxPath(GlbEmplacementProgramme + QStringLiteral("\\Historique"));
    // With the trace folder gone, the trace file cannot be created.
    ASSERT_TRUE(QDir(dossier).removeRecursively());
    Location& w = typed();
    dialogs.answer(QStringLiteral("fichier de suivi"), ui::vbOK);
    f9(w);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The failure is told once, and the record is stored all the same.
    EXPECT_EQ(count("Select count(*) from Location"), 1);
}

TEST_F(Save, PaymentHistoryOfTheRecord) {
    const auto base = common::mainDatabase();
    // Two history rows, for records 7 and 8, at the test's clock time, 05.03.2024 14:30.
    EncaisseHistorique(*base, 50, QStringLiteral("Roth Paul"), QStringLiteral("Bar"), 7,
                       basic::Now());
    EncaisseHistorique(*base, 12, QStringLiteral("Favre Luc"), QStringLiteral("Visa"), 8,
                       basic::Now());
    // A bare row of record 7 shows empty names and an amount of 0.00.
    db::Recordset vide = base->openRecordset(QStringLiteral("HistoEnc"));
    vide.addNew();
    vide["NumFiche"] = 7;
    vide.update();
    GlbCleLocation = 7;
    Location& w = typed();
    // The history button reads the record's number from the label, as written in signed text.
    w.LabelNumFiche->setText(QStringLiteral(" 7")); // as after a save that keeps the window open
    dialogs.answer(QStringLiteral("Roth Paul"), ui::vbOK);
    QTest::mouseClick(w.Command8, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().title, "Historique des encaissements");
    // Only record 7's rows are listed, one per line, with tabs between date, seller, payment type
    // and amount.
    EXPECT_EQ(dialogs.shown().first().text, "05.03.2024 14:30:00\tRoth Paul\tBar\t50.00\r"
                                            "05.03.2024 14:30:00\t\t\t0.00\r");
}

} // namespace VELLORA_TEST_FILE
