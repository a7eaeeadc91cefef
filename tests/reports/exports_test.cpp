/*
 * Drives the tool menu's file exports through the main window's openers and checks the bytes each
 * one writes: credit-account addresses, rental card numbers, rent-to-sell addresses and the
 * reminder list. The ToolExports fixture inserts rows straight into the main or credit database
 * with ligne and location, and seeds output files with ecrit. Each test scripts every dialog's
 * answer or typed input, calls the opener, then reads the file back with contenu. Reminder adds
 * the day's file name and the expected shape of its lines, and checks that the day file and
 * rappel.txt hold the same bytes.
 */
#include "reportsfixture.h"

#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/sys/files.h"
#include "platform/sys/paths.h"
#include "reports/exports.h"
#include "support/maintexts.h"

#include <QFile>

namespace VELLORA_TEST_FILE {

using Champs = std::vector<std::pair<const char*, QVariant>>;

// The tools menu's files, reached through the main window's openers.
class ToolExports : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerReportsOpeners();
        // The reminder list writes into this folder, so it must exist before any opener runs.
        if (!QFile::exists(sys::toLinuxPath(GlbEmplacementProgramme + QStringLiteral("\\Rappel"))))
            sys::makeDirectory(GlbEmplacementProgramme + QStringLiteral("\\Rappel"));
    }

    // A row of `table` with those fields; its field `cle` when named.
    static qint32 ligne(db::Database& base, const char* table, const Champs& champs,
                        const char* cle = nullptr) {
        db::Recordset row = base.openRecordset(QLatin1String(table));
        row.addNew();
        for (const auto& [champ, valeur] : champs)
            row[QLatin1String(champ)] = valeur;
        // The key is read after addNew and before update, so it must already be on the new row at
        // that point; with no key field named the helper returns 0.
        const qint32 valeur = cle ? row[cle].value().toInt() : 0;
        row.update();
        return valeur;
    }
    static std::shared_ptr<db::Database> credits() {
        return db::Database::open(sys::toLinuxPath(GlbBasePret));
    }
    static QByteArray contenu(const QString& fichier) {
        QFile f(sys::toLinuxPath(fichier));
        // A missing file reads as "(none)", so an expected empty result proves the file was
        // written empty rather than left absent.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    static void ecrit(const QString& fichier, const QByteArray& octets) {
        QFile f(sys::toLinuxPath(fichier));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    // A rental record from `debut` to `fin` with its lines (article, brand and model, returned,
    // rent-to-sell amount).
    struct Ligne {
        QVariant article, marques;
        bool rendu = false;
        double locVente = 0;
    };
    // Inserts the Location row first to get its key, then one DetaiLoc row per Ligne, linked to it
    // through CleLoc.
    static qint32 location(const Champs& champs, const QList<Ligne>& lignes) {
        const qint32 cle = ligne(*common::mainDatabase(), "Location", champs, "Cle");
        for (const Ligne& l : lignes)
            ligne(*common::mainDatabase(), "DetaiLoc",
                  {{"CleLoc", cle},
                   {"Article", l.article},
                   {"MarquesMod", l.marques},
                   {"Rendu", l.rendu},
                   {"MontantLocVente", l.locVente}});
        return cle;
    }
    // Takes day, month, year, the reverse of QDate's order.
    static QVariant jour(int j, int m, int a) { return basic::dateTime(QDate(a, m, j)); }

    testsupport::MainTexts textes;
};

// --- Credit-account addresses -------------------------------------------------------------------

const QString Credit = QStringLiteral("c:\\userdat\\magasin\\location\\Credit Exporte.txt");

// Only active, non-lost slips whose totals differ either way are listed: Solde (equal totals),
// Inactif, Perdu and SansTotal (null total) drop out, while Plus and Moins stay. Lines are sorted
// by name, then first name, so the two Ouvert slips come out Anne before Zoé.
TEST_F(ToolExports, TheCreditAddressesListTheOpenSlipsByNameAndFirstName) {
    const auto pret = credits();
    const struct {
        const char* nom;
        QVariant actif, perte, frs, acompte;
    } slips[] = {
        {"Ouvert", -1, 0, 100.0, 40.0},        {"Solde", -1, 0, 50.0, 50.0},
        {"Plus", -1, 0, 50.01, 50.0},          {"Moins", -1, 0, 50.0, 50.01},
        {"Inactif", 0, 0, 100.0, 0.0},         {"Perdu", -1, -1, 100.0, 0.0},
        {"SansTotal", -1, 0, QVariant(), 0.0}, {"Ouvert", -1, 0, 20.0, 0.0},
    };
    for (const auto& s : slips)
        ligne(*pret, "PretClient",
              {{"Titre", "M."},
               {"nom", s.nom},
               {"prenom", s.frs == QVariant(20.0) ? "Anne" : "Zoé"},
               {"adresse", "Rue 1"},
               {"npa", "1950"},
               {"localite", "Sion"},
               {"Actif", s.actif},
               {"PerteDeb", s.perte},
               {"TotalFrs", s.frs},
               {"TotalAcompte", s.acompte}});
    // A name holding the separator is written as it stands, and the extra address lines land in
    // their own columns, as the first expected line shows.
    ligne(*pret, "PretClient",
          {{"nom", "Avec;point"},
           {"adresse2", "Case 4"},
           {"adresse3", "Chalet"},
           {"Actif", -1},
           {"PerteDeb", 0},
           {"TotalFrs", 1.0},
           {"TotalAcompte", 0.0}});
    dialogs.answer(QStringLiteral("Exportation effectuee : Credit Exporte.txt"), ui::vbOK);
    openers().ExportCredit();
    EXPECT_EQ(contenu(Credit), QByteArray(";Avec;point;;;Case 4;Chalet;;;;;;;;;;-\r\n"
                                          "M.;Moins;Zo\xe9;Rue 1;;;;1950;Sion;;;;;;;-\r\n"
                                          "M.;Ouvert;Anne;Rue 1;;;;1950;Sion;;;;;;;-\r\n"
                                          "M.;Ouvert;Zo\xe9;Rue 1;;;;1950;Sion;;;;;;;-\r\n"
                                          "M.;Plus;Zo\xe9;Rue 1;;;;1950;Sion;;;;;;;-\r\n"));
    EXPECT_TRUE(dialogs.unused().isEmpty());

    // With no slip left, the export still reports success and writes an empty file, not the
    // "(none)" of a missing one.
    for (db::Recordset r = pret->openRecordset(QStringLiteral("PretClient")); !r.eof();
         r.moveNext())
        r.remove();
    dialogs.answer(QStringLiteral("Exportation effectuee : Credit Exporte.txt"), ui::vbOK);
    openers().ExportCredit();
    EXPECT_EQ(contenu(Credit), QByteArray());
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// --- Rental card numbers ------------------------------------------------------------------------

const QString Cartes = QStringLiteral("c:\\userdat\\magasin\\location\\ListCarte.txt");

// The cases trace how the two typed numbers are read. 7.5 gives 8 and 6.5 gives 6, so halves round
// to the even number; 12abc reads as 12 and an empty start as 0; a negative start keeps its sign
// inside the code. An empty or negative count writes an empty file. A list whose last number would
// pass 32767, or too large a start or count, writes nothing and leaves the old content.
TEST_F(ToolExports, TheCardListRunsFromTheFirstNumberAsManyAsAsked) {
    const struct {
        const char *premier, *nombre;
        const char* attendu; // first and last codes and the count, or "kept"
    } cases[] = {
        {"20", "50", "WX00000020 WX00000069 50"},
        {"0", "3", "WX00000000 WX00000002 3"},
        {"7.5", "2", "WX00000008 WX00000009 2"},
        {"6.5", " 1", "WX00000006 WX00000006 1"},
        {"12abc", "1", "WX00000012 WX00000012 1"},
        {"-3", "1", "WX-00000003 WX-00000003 1"},
        {"", "2", "WX00000000 WX00000001 2"},
        {"5", "", "  0"},
        {"5", "-4", "  0"},
        {"32766", "2", "WX00032766 WX00032767 2"},
        {"32767", "2", "kept"},
        {"40000", "1", "kept"},
        {"1", "99999", "kept"},
    };
    for (const auto& c : cases) {
        // Seeding the file before each case tells a kept file from a rewritten one.
        ecrit(Cartes, "avant\r\n");
        dialogs.type(QStringLiteral("A partir de quel numero"), QString::fromUtf8(c.premier))
            .type(QStringLiteral("Combien de carte"), QString::fromUtf8(c.nombre));
        const bool garde = QByteArray(c.attendu) == "kept";
        dialogs.answer(garde ? QStringLiteral("rien n'a été écrit")
                             : QStringLiteral("Pour imprimer les cartes"),
                       ui::vbOK);
        openers().MnListCartLoc();
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.premier << " " << c.nombre;
        const QStringList lignes =
            QString::fromLatin1(contenu(Cartes)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lignes.last(), QString()) << c.premier; // CR LF after the last line too
        // Splitting on CR LF leaves one trailing empty piece, so the count is the number of pieces
        // minus one. For example, 20 and 50 give 51 pieces, with codes WX00000020 through
        // WX00000069. An empty file splits into a single empty piece, hence "  0".
        const QString vu = garde
                               ? (lignes.first() == QStringLiteral("avant") ? "kept" : "written")
                               : QStringLiteral("%1 %2 %3")
                                     .arg(lignes.size() > 1 ? lignes.first() : QString(),
                                          lignes.size() > 1 ? lignes[lignes.size() - 2] : QString())
                                     .arg(lignes.size() - 1);
        EXPECT_EQ(vu, QString::fromUtf8(c.attendu)) << c.premier << " " << c.nombre;
    }
    // The two prompts of the first run offered 20 and 50 as their defaults.
    EXPECT_EQ(dialogs.inputDefaults().mid(0, 2), (QStringList{"20", "50"}));
}

// --- Rent-to-sell addresses ---------------------------------------------------------------------

const QString LocVente = QStringLiteral("c:\\userdat\\magasin\\location\\LVExporte.txt");

// The period's limits are exclusive. Premier jour starts on the first limit and Dernier jour ends
// on the second, so neither is listed, and neither is Avant, which starts before. Dedans gives one
// line per detail with a non-zero rent-to-sell amount, returned or not, with the amount in two
// decimals.
TEST_F(ToolExports, TheRentToSellListTakesTheRecordsInsideThePeriodBothLimitsLeftOut) {
    const auto fiche = [](const char* nom, QVariant debut, QVariant fin, QList<Ligne> lignes) {
        location({{"Nom", nom},
                  {"Titre", "Mme"},
                  {"Npa", "1950"},
                  {"Email", "a@b.ch"},
                  {"DateD", debut},
                  {"DateF", fin}},
                 lignes);
    };
    fiche("Premier jour", jour(1, 12, 2024), jour(10, 12, 2024), {{"A1", {}, false, 10}});
    fiche("Dernier jour", jour(5, 3, 2025), jour(31, 3, 2025), {{"A2", {}, false, 10}});
    fiche("Avant", jour(20, 11, 2024), jour(10, 12, 2024), {{"A3", {}, false, 10}});
    fiche("Dedans", jour(2, 12, 2024), jour(30, 3, 2025),
          {{"A4", {}, false, 12.5}, {"A5", {}, true, 7}, {"A6", {}, false, 0}});
    const QByteArray entete = "Titre;Nom;Prenom;Ad1;Ad2;Ad3;Npa;Localite;Pays;Email;Montant\r\n";
    // A reversed period still writes the header alone. An impossible date such as 31.02, or an
    // empty end date, shows the date message and leaves the seeded file untouched.
    const struct {
        const char *debut, *fin;
        QByteArray attendu;
    } cases[] = {
        {"01.12.2024", "31.03.2025",
         entete + "Mme;Dedans;;;;;1950;;;a@b.ch;12.50\r\nMme;Dedans;;;;;1950;;;a@b.ch;7.00\r\n"},
        {"31.03.2025", "01.12.2024", entete},
        {"31.02.2025", "31.03.2025", "avant"},
        {"01.12.2024", "", "avant"},
    };
    for (const auto& c : cases) {
        ecrit(LocVente, "avant");
        dialogs.type(QStringLiteral("date debut"), QString::fromUtf8(c.debut))
            .type(QStringLiteral("date fin"), QString::fromUtf8(c.fin));
        dialogs.answer(c.attendu == "avant" ? QStringLiteral("Format de date invalide")
                                            : QStringLiteral("LVExporte.txt est cree"),
                       ui::vbOK);
        openers().ListeAdLocVente();
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.debut << " " << c.fin;
        EXPECT_EQ(contenu(LocVente), c.attendu) << c.debut << " " << c.fin;
    }
    EXPECT_EQ(dialogs.shown().first().defaultAnswer,
              basic::Format(basic::Now(), QStringLiteral("dd.MM.yyyy")));
}

// --- Reminder list ------------------------------------------------------------------------------

class Reminder : public ToolExports {
protected:
    QString liste() const {
        // The day's list is named after today as ddMMyy, in the rappel folder.
        return GlbEmplacementProgramme + QStringLiteral("\\rappel\\") +
               basic::Date().toString(QStringLiteral("ddMMyy")) + QStringLiteral(".txt");
    }
    static QString entete() {
        QString texte = QStringLiteral("Titre;Nom;Prenom;Adresse;Adresse2;Adresse3;Npa;Localite");
        // Eight address columns, then Article1 to Article150.
        for (int n = 1; n <= 150; ++n)
            texte += QStringLiteral(";Article%1").arg(n);
        return texte;
    }
    // The lines of both files, which must be alike.
    QStringList lignes(bool journalieres, const char* message = nullptr) {
        dialogs.answer(QStringLiteral("Voulez-vous les locations journalières aussi?"),
                       journalieres ? ui::vbYes : ui::vbNo);
        // When a message is given it must be shown too, which the unused check then proves.
        if (message) dialogs.answer(QString::fromUtf8(message), ui::vbOK);
        openers().MNUARTICLENONRENDU();
        EXPECT_TRUE(dialogs.unused().isEmpty());
        const QByteArray octets = contenu(liste());
        EXPECT_EQ(contenu(GlbEmplacementProgramme + QStringLiteral("\\rappel\\rappel.txt")),
                  octets);
        EXPECT_TRUE(textes.status.endsWith(QStringLiteral("Fichier créé :") +
                                           GlbEmplacementProgramme +
                                           QStringLiteral("\\rappel\\rappel.txt")))
            << textes.status.toStdString();
        // The file ends with CR LF, so the last piece is empty, and the header comes first; the
        // pieces left are the record lines.
        QStringList vu = QString::fromLatin1(octets).split(QStringLiteral("\r\n"));
        EXPECT_EQ(vu.takeLast(), QString());
        EXPECT_EQ(vu.takeFirst(), entete());
        return vu;
    }
    // A record line: the address, then the articles and empty slots up to 150.
    static QString attendu(const QString& adresse, const QStringList& articles) {
        // Pads to 150 article slots, so each line has 7 separators in the address, one before the
        // slots and 149 between them: 157 in all.
        QStringList places = articles;
        while (places.size() < 150)
            places << QString();
        return adresse + u';' + places.join(u';');
    }
};

TEST_F(Reminder, NoLineOutWritesTheHeaderAloneAndSaysSo) {
    // A record whose only line is returned leaves nothing out, so only the header is written and
    // the message is shown.
    location({{"Nom", "Rendu"}, {"TypeLoc", true}}, {{"A1", "X", true}});
    EXPECT_EQ(lignes(true, "Aucun rappel de location saison"), QStringList());
}

TEST_F(Reminder, EachRecordGivesOneLineOfItsArticlesStillOut) {
    const QString adresse = QStringLiteral("M.;Dupont;Luc;Rue 1;;;1950;Sion");
    location({{"Titre", "M."},
              {"Nom", "Dupont"},
              {"Prenom", "Luc"},
              {"Adresse", "Rue 1"},
              {"Npa", "1950"},
              {"Localite", "Sion"},
              {"TypeLoc", true}},
             {{"S1", "Atomic Redster"}, {"S2", {}}, {"S3", "Head", true}, {{}, {}}});
    QList<Ligne> beaucoup;
    for (int i = 1; i <= 151; ++i)
        beaucoup << Ligne{QStringLiteral("B%1").arg(i), QStringLiteral("m")};
    // 151 lines, of which only the first 150 fit the slots.
    location({{"Nom", "Dupont"}, {"Prenom", "Eva"}, {"TypeLoc", true}}, beaucoup);
    // A daily record, listed only when daily rentals are asked for, and then ahead of the season
    // records.
    location({{"Nom", "Abry"}, {"TypeLoc", false}}, {{"J1", "Rossignol"}});

    QStringList cent;
    for (int i = 1; i <= 150; ++i)
        cent << QStringLiteral("B%1  m").arg(i);
    // The returned S3 is left out. Each slot is article, two spaces, brand, so a missing brand
    // leaves "S2  " and a line with neither leaves two spaces.
    const QString premiere = attendu(adresse, {"S1  Atomic Redster", "S2  ", "  "});
    EXPECT_EQ(premiere.count(u';'), 157);
    const QStringList saison = {premiere, attendu(QStringLiteral(";Dupont;Eva;;;;;"), cent)};
    EXPECT_EQ(lignes(false), saison);
    // Daily records too, and a second run of the day replaces the day's list.
    EXPECT_EQ(lignes(true),
              QStringList{attendu(QStringLiteral(";Abry;;;;;;"), {"J1  Rossignol"})} + saison);
}

} // namespace VELLORA_TEST_FILE
