/*
 * Tests the tools menu's two lists. The first is the articles to sell: per-year totals of rental
 * lines are read from the season archives and filtered by an amount threshold and a day threshold.
 * The second is the articles in rental, counted by type for season and daily rentals. ToolsLists
 * writes Article and DetaiLoc rows into the shop database or into a year's archive from annee().
 * Tests either call totauxVente and listeAVendre directly or run the menu entry through openers()
 * with scripted dialogs, then check the text shown or put on the clipboard. RentedByType adds
 * Location records, and its message answers both questions before reading the last message shown.
 */
#include "reports/earnings.h"
#include "reports/rentedbytype.h"
#include "reports/tosell.h"
#include "secondhandfixture.h"

namespace VELLORA_TEST_FILE {

using secondhandtest::ecrit;

// The folder the year archives come from: fichiersAnnees lists its files from PremiereAnneeVente
// on, and the threshold test names its 2023 file directly.
const QString Dossier = QStringLiteral("c:\\userdat\\magasin\\location\\Archive\\");

// The tools menu's lists.
class ToolsLists : public secondhandtest::SecondHand {
protected:
    // Brand and model have defaults, so most tests give only the number and the type.
    void article(const QVariant& numero, const QVariant& type, const QString& marque = "Head",
                 const QString& modele = "i.SL") {
        ecrit(base(), "Article",
              {{"NumArticle", numero}, {"Type", type}, {"marque", marque}, {"Modele", modele}});
    }
    // Static and given the database, so a line can go into a year's archive from annee() as well
    // as into base(); a Null amount or day count is written as Null.
    static void ligne(db::Database& base, const QVariant& numero, const QVariant& montant,
                      const QVariant& jours) {
        ecrit(base, "DetaiLoc", {{"Article", numero}, {"Montant", montant}, {"NbreJours", jours}});
    }

    // Each list line ends with '\r', so the split leaves one empty string after the last line,
    // which the expected lists include.
    static QStringList lignes(const QString& liste) { return liste.split('\r'); }
};

// --- The articles to sell ------------------------------------------------------------------------

TEST_F(ToolsLists, ToSellTotalsEachYearInWholeNumbers) {
    // The folder is the path up to and including its last backslash, without the file name.
    EXPECT_EQ(reports::dossierAnnees("c:\\Archive\\Saisons\\2023.mdb"), "c:\\Archive\\Saisons\\");
    // A year's 12.50 goes to the even whole number: 12 on 0, then 24.5 to 24; 13 and 12.5 make
    // 25.5, 26.
    ligne(*annee(1997), "PAIR", 12.5, 1);
    ligne(*annee(1997), "IMPAIR", 13, 1);
    ligne(*annee(2023), "PAIR", 12.5, 2);
    ligne(*annee(2023), "IMPAIR", 12, 3);
    // A Null day count adds nothing: IMPAIR's days are 1 + 3 + 0 = 4.
    ligne(*annee(2023), "IMPAIR", 0.5, QVariant());
    ligne(*annee(2031), "PAIR", 1000, 1000); // after the last season
    // Letter case counts; the lines without a number, Null or empty, are entry 0.
    ligne(*annee(2023), "ab1", 60, 3);
    ligne(*annee(2023), "AB1", 60, 3);
    // This Null number and the empty one below share entry 0: 7 + 8 = 15 over 1 + 1 = 2 days.
    ligne(*annee(2023), QVariant(), 7, 1);
    ligne(*annee(2023), "", 8, 1);
    // A Null amount counts as 0, so VIDE totals 0 over 4 days.
    ligne(*annee(2023), "VIDE", QVariant(), 4);

    const reports::TotauxVente t =
        reports::totauxVente(reports::fichiersAnnees(Dossier, reports::PremiereAnneeVente));
    EXPECT_TRUE(t.illisibles.isEmpty());
    QStringList entrees;
    for (const reports::TotalVente& e : t.entrees)
        entrees << QStringLiteral("%1|%2|%3").arg(e.numero).arg(e.montant).arg(e.jours);
    // Only entry 0 has a fixed place, so the text is sorted before it is compared.
    entrees.sort();
    EXPECT_EQ(entrees, (QStringList{"AB1|60|3", "IMPAIR|26|4", "PAIR|24|3", "VIDE|0|4", "ab1|60|3",
                                    "|15|2"}));
    EXPECT_EQ(t.entrees.first().numero, QString());
}

TEST_F(ToolsLists, ToSellListsTheArticlesAboveBothThresholdsStillInStock) {
    article("OK1", "Ski", "Völkl", QString());
    article("EGAL", "Ski");
    article("JOURS", "Ski");
    article("", "Ski");
    article("ab1", "Snow");
    article("NEG", QVariant());
    // OK1 adds up to 101.25 over 5 + 0 = 5 days and shows as 101; EGAL (100, 4) and JOURS (500, 4)
    // each sit exactly on a threshold and are left out.
    ligne(*annee(2023), "OK1", 100.25, 5);
    ligne(*annee(2023), "OK1", 1, 0);
    ligne(*annee(2023), "EGAL", 100, 4);
    ligne(*annee(2023), "JOURS", 500, 4);
    // Neither PARTI, which has no Article row, nor the entry without a number is listed at any
    // threshold below, despite 500 over 50 days.
    ligne(*annee(2023), "PARTI", 500, 50); // no longer in Article
    ligne(*annee(2023), "", 500, 50);
    ligne(*annee(2023), "ab1", 60, 3);
    ligne(*annee(2023), "AB1", 60, 3);
    // NEG nets 300 - 1000 = -700 over 10 days, so it is listed only once the amount threshold
    // drops to -1000, its Null type as an empty column.
    ligne(*annee(2023), "NEG", 300, 5);
    ligne(*annee(2023), "NEG", -1000, 5);

    const reports::TotauxVente t = reports::totauxVente({Dossier + "2023.mdb"});
    EXPECT_EQ(lignes(reports::listeAVendre(base(), t, 100, 4)),
              (QStringList{"Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant",
                           "OK1\tSki\tVölkl\t\t 5\t 101", ""}));
    // Both thresholds are strict; each number looks its article up without regard to case.
    EXPECT_EQ(lignes(reports::listeAVendre(base(), t, -1000, 4)),
              (QStringList{"Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant",
                           "NEG\t\tHead\ti.SL\t 10\t-700", "OK1\tSki\tVölkl\t\t 5\t 101", ""}));
    // At 59 and 2, ab1 and AB1 both find the Snow article and each shows as its own line.
    QStringList basses = lignes(reports::listeAVendre(base(), t, 59, 2));
    basses.sort();
    EXPECT_EQ(basses,
              (QStringList{"", "AB1\tSnow\tHead\ti.SL\t 3\t 60", "EGAL\tSki\tHead\ti.SL\t 4\t 100",
                           "JOURS\tSki\tHead\ti.SL\t 4\t 500",
                           "Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant",
                           "OK1\tSki\tVölkl\t\t 5\t 101", "ab1\tSnow\tHead\ti.SL\t 3\t 60"}));
    EXPECT_EQ(reports::listeAVendre(base(), t, 10000, 0),
              "Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant\r");
    // A number with no Article row, even one holding both quote characters, gives empty text.
    EXPECT_EQ(reports::DetailArtEnStock(base(), "PARTI"), QString());
    EXPECT_EQ(reports::DetailArtEnStock(base(), "o\"k'1"), QString());
}

TEST_F(ToolsLists, ToSellAsksPutsTheListOnTheClipboardAndShowsIt) {
    article("OK1", "Ski");
    ligne(*annee(2022), "OK1", 150, 3);
    ligne(*annee(2023), "OK1", 150, 3);
    // The 2021 archive cannot be read, so its name is shown in a message the clerk acknowledges;
    // the 2022 and 2023 lines still add up to 300 over 6 days.
    illisible(2021);
    const QString liste = "Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant\r"
                          "OK1\tSki\tHead\ti.SL\t 6\t 300\r";
    dialogs.type("Quel est le montant rapporté minimum", "299.5")
        .type("Quel est le nbre de jour de location minimum", "4.5")
        .answer("2021.mdb", ui::vbOK)
        .answer(common::resourceText(564) + "\r\r" + liste, ui::vbOK);
    ASSERT_TRUE(openers().MenuEssai);
    openers().MenuEssai();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.inputDefaults(), (QStringList{"100", "4"}));
    EXPECT_EQ(pressePapier(), liste);

    // 4.5 days were 4 and 5.5 are 6, halves to even; an answer that is no number whole leaves
    // its threshold at 0.
    dialogs.type("montant rapporté", "").type("nbre de jour", "5.5").answerEvery("", ui::vbOK);
    openers().MenuEssai();
    EXPECT_EQ(pressePapier(), "Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant\r");
    // The amount threshold falls to 0 and OK1's 6 days are above 5, so it is listed again.
    dialogs.type("montant rapporté", "300abc").type("nbre de jour", "5");
    openers().MenuEssai();
    EXPECT_EQ(pressePapier(), liste);
}

// --- The rented articles by type -----------------------------------------------------------------

class RentedByType : public ToolsLists {
protected:
    // TypeLoc marks a season or a daily record; the key that ecrit returns is what the lines link
    // to.
    qint32 fiche(bool saison) {
        return ecrit(base(), "Location", {{"Nom", "Muster"}, {"TypeLoc", saison}}).toInt();
    }
    void loue(qint32 fiche, const QString& numero, const QVariant& au = QVariant(),
              bool rendu = false) {
        ecrit(base(), "DetaiLoc",
              {{"CleLoc", fiche}, {"Article", numero}, {"Au", au}, {"Rendu", rendu}});
    }
    // Answers yes to list every article, or answers no and types the return date. Returns the last
    // dialog's text if it was a message, else empty text, as when the run ends without a word.
    QString message(bool tous, const QString& date = {}) {
        dialogs.answer("Voulez-vous une liste de tous les articles", tous ? ui::vbYes : ui::vbNo);
        if (!tous) dialogs.type("Pour quel date de retour?", date);
        openers().MnuArtJourEnloc();
        const auto& dernier = dialogs.shown().last();
        return dernier.kind == ui::ScriptedDialogs::Kind::Message ? dernier.text : QString();
    }
};

TEST_F(RentedByType, NoLineShowsBothMessages) {
    GlbLocationJournaliere = "Location journalière";
    dialogs.answerEvery("Location saison", ui::vbOK);
    // With no line at all, each section shows its heading and its own no-article text.
    EXPECT_EQ(message(true), "Location saison\rPas d'article en location saison\r"
                             "Location journalière\r" +
                                 common::langue("MsgPasArtLocJour"));
}

TEST_F(RentedByType, InEnglishTheQuestionsStayFrench) {
    common::selectLanguage(3);
    GlbLocationJournaliere = "Daily";
    dialogs.answerEvery("Season rental", ui::vbOK);
    // The messages follow the chosen language, while the scripted answers still match the French
    // questions.
    EXPECT_EQ(message(false, "08.03.2024"), "Season rental\rNo article in season rental\rDaily\r" +
                                                common::langue("MsgPasArtLocJour"));
    EXPECT_EQ(common::langue("MsgPasArtLocJour"), "No article in daily rental");
}

TEST_F(RentedByType, TypesGroupWithoutRegardToCaseUnderTheirFirstSpelling) {
    GlbLocationJournaliere.clear();
    article("S1", "Ski");
    article("S2", "SKI");
    article("B1", "Board");
    article("N1", QVariant());
    article("E1", "");
    // INCONNU has no Article row and is not counted, so the season total is 6; returned lines
    // still count when all articles are asked for.
    const qint32 saison = fiche(true);
    for (const char* numero : {"S1", "S2", "S2", "B1", "N1", "E1", "INCONNU"})
        loue(saison, numero, QVariant(), true);
    const qint32 jour = fiche(false);
    loue(jour, "B1");
    dialogs.answerEvery("Location saison", ui::vbOK);
    const QString texte = message(true);
    const QStringList l = texte.split('\r');
    ASSERT_EQ(l.size(), 9) << texte.toStdString();
    EXPECT_EQ(l[0], "Location saison");
    // N1's Null type and E1's empty type group together under an empty type.
    EXPECT_EQ(l[1], "\t2");
    EXPECT_EQ(l[2], "Board\t1");
    // Ski and SKI share one count of 3, and either spelling is accepted as its heading.
    EXPECT_TRUE(l[3] == "Ski\t3" || l[3] == "SKI\t3") << l[3].toStdString();
    // An empty line parts the sections, followed by the daily heading, which is empty here because
    // GlbLocationJournaliere was cleared.
    EXPECT_EQ(l.mid(4), (QStringList{"Nombre total\t6", "", "", "Board\t1", "Nombre total\t1"}));
    EXPECT_FALSE(texte.endsWith('\r'));
}

TEST_F(RentedByType, ADateCountsTheLinesDueBackThatDay) {
    GlbLocationJournaliere = "Journalier";
    article("S1", "Ski");
    const qint32 saison = fiche(true);
    // Of the three season lines only the one due at midnight on 8 March counts; the one at noon
    // and the one on the 9th do not.
    loue(saison, "S1", basic::dateTime(QDate(2024, 3, 8)));
    loue(saison, "S1", basic::dateTime(QDate(2024, 3, 8), QTime(12, 0)));
    loue(saison, "S1", basic::dateTime(QDate(2024, 3, 9)));
    loue(fiche(false), "S1", basic::dateTime(QDate(2024, 3, 8)));
    dialogs.answerEvery("Location saison", ui::vbOK);
    EXPECT_EQ(message(false, "08.03.2024"),
              "Location saison\rSki\t1\rNombre total\t1\r\rJournalier\rSki\t1\rNombre total\t1");
    EXPECT_EQ(dialogs.inputDefaults().last(), "05.03.2024");
    // An empty answer ends without a word; one that is no date is told.
    EXPECT_EQ(message(false, ""), QString());
    // 31 February is no date, so the clerk is told that the format is wrong.
    dialogs.answer("Voulez-vous une liste de tous les articles", ui::vbNo)
        .type("Pour quel date de retour?", "31.02.2024")
        .answer("Le format de la date n'est pas correct", ui::vbOK);
    openers().MnuArtJourEnloc();
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

} // namespace VELLORA_TEST_FILE
