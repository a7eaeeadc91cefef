// "Fiche mont." and "Fiche Cours" of the rental window on a recording card printer: which lines get
// a card, the mounting card's layout and fields, the shop's lines, the card printer's command, the
// course card's two copies, its times and picture, and failures.
#include "rental.h"

#include "common/printing.h"
#include "platform/print/printers.h"
#include "rental/sheetcards.h"
#include "support/qtprint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <sqlite3.h>

#include <optional>

namespace VELLORA_TEST_FILE {

using namespace rental;

// A day number of a sheet key and the same key a number of seconds later.
constexpr double Cle = 45356.6043981481;
double apres(double secondes) {
    return Cle + secondes / 86400;
}

using Champs = std::vector<std::pair<const char*, QVariant>>;

class SheetCards : public rentaltest::Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        print::addDevice("record:" + root.path("Cartes.log"));
        GlbImprimanteFicheMontage = QStringLiteral("Cartes.log,winspool,Ne01:");
        GlbNumLangue = 1;
    }

    // A sheet row of a table under a key, its other fields Null unless given.
    static void fiche(const char* table, double cle, const Champs& champs) {
        db::Recordset r = common::mainDatabase()->openRecordset(QLatin1String(table));
        r.addNew();
        r["DateFiche"] = cle;
        for (const auto& [champ, valeur] : champs)
            r[QLatin1String(champ)] = valeur;
        r.update();
    }
    static void montage(double cle, const Champs& champs = {}) {
        fiche("FicheMontage", cle, champs);
    }
    static void cours(double cle, const Champs& champs = {}) { fiche("FichesCours", cle, champs); }

    // A new record of Anne Dupont (shown in capitals) whose lines hold these keys in a column,
    // articles A0, A1 ...
    Location& record(int colonne, const QStringList& cles) {
        Location& w = open(1);
        w.Text1->setText(QStringLiteral("Dupont"));
        w.text2->setText(QStringLiteral("Anne"));
        w.Label18->setText(QStringLiteral("22.40"));
        w.Grid1->setRows(cles.size());
        for (int row = 0; row < cles.size(); ++row) {
            w.Grid1->setTextMatrix(row, ColArticle, QStringLiteral("A%1").arg(row));
            w.Grid1->setTextMatrix(row, ColDu, QStringLiteral("05.03.2024"));
            w.Grid1->setTextMatrix(row, ColAu, QStringLiteral("0%1.03.2024").arg(row + 6));
            w.Grid1->setTextMatrix(row, colonne, cles[row]);
        }
        return w;
    }

    // The printed documents of the card log, each as its events: texts "x,y font size:text",
    // commands "f bytes", pictures "picture x,y width×height", and "page" for a new page.
    std::vector<QStringList> documents() const {
        std::vector<QStringList> docs;
        QFile log(root.path("Cartes.log"));
        if (!log.open(QIODevice::ReadOnly)) return docs;
        for (const QString& line :
             QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            const auto v = [&](int i) { return f[i].mid(f[i].indexOf(u'=') + 1); };
            if (f[0] == QLatin1String("document")) {
                docs.emplace_back();
                continue;
            }
            if (docs.empty()) docs.push_back({QStringLiteral("(output before any document)")});
            if (f[0] == QLatin1String("text"))
                docs.back() << v(1) + u',' + v(2) + u' ' + v(3) + u' ' + v(4) + u':' + v(8);
            else if (f[0] == QLatin1String("command"))
                docs.back() << v(3) + u' ' + v(4);
            else if (f[0] == QLatin1String("picture"))
                docs.back() << QStringLiteral("picture ") + v(1) + u',' + v(2) + u' ' + v(3) +
                                   u'x' + v(4);
            else if (f[0] == QLatin1String("newpage"))
                docs.back() << QStringLiteral("page");
        }
        return docs;
    }
    // The one document printed, its texts without their position and font.
    QStringList texts() const {
        const auto docs = documents();
        EXPECT_EQ(docs.size(), 1u);
        QStringList out;
        if (docs.empty()) return out;
        for (const QString& e : docs.front())
            if (e.contains(u':')) out << e.section(u':', 1);
        return out;
    }
    void clearLog() const { QFile::remove(root.path("Cartes.log")); }

    // The cards of a column printed from a window whose one line holds the key Cle, on a
    // cleared log; the window closed afterwards.
    void cartes(int colonne) {
        clearLog();
        Location& w = record(colonne, {common::texteCleFiche(Cle)});
        click(colonne == ColFicheMontage ? w.Command5 : w.Command6);
        w.Unload();
    }

    // Every sheet of a table gone.
    static void efface(const char* table) {
        ASSERT_EQ(sqlite3_exec(common::mainDatabase()->handle(),
                               (QByteArray("DELETE FROM ") + table).constData(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
    }
};

// The walk of both buttons: each line with a key that finds a sheet gets one document, in grid
// order; keys that are no number above 0 and keys without a sheet get nothing, and a sheet deleted
// since the line got its key too.
struct Bouton {
    const char* name;
    ui::CommandButton* Location::*bouton;
    int colonne;
    const char* table;
    const char* champNom; // the field that tells the sheets apart
};

void PrintTo(const Bouton& b, std::ostream* out) {
    *out << b.name;
}

class SheetCardsWalk : public SheetCards, public ::testing::WithParamInterface<Bouton> {};

TEST_P(SheetCardsWalk, OneDocumentPerLineWithASheetInGridOrder) {
    const Bouton& b = GetParam();
    const double cles[] = {apres(0), apres(60), apres(120)};
    for (int i = 0; i < 3; ++i)
        fiche(b.table, cles[i], {{b.champNom, QStringLiteral("Eleve%1").arg(i)}});
    Location& w =
        record(b.colonne, {common::texteCleFiche(cles[1]), "0", "", "-3", "abc",
                           common::texteCleFiche(apres(600)), common::texteCleFiche(cles[0]),
                           common::texteCleFiche(cles[2])});
    // The rental printer is current: the cards switch to the card printer and leave it current.
    BasculeImprimante(GlbImprimanteLoc);
    const auto noms = [&] {
        QStringList out;
        for (const QStringList& doc : documents()) {
            const QStringList nom = doc.filter(QRegularExpression(":Eleve\\d$"));
            out << (nom.isEmpty() ? QString() : nom.first().section(u':', 1));
            EXPECT_EQ(doc.filter("picture").size() + doc.filter("page").size(), 0);
            if (b.colonne == ColFicheMontage) {
                EXPECT_EQ(doc.last(), "f ") << "f ends the card";
            }
        }
        return out;
    };
    click(w.*b.bouton);
    EXPECT_EQ(noms(), (QStringList{"Eleve1", "Eleve0", "Eleve2"}));
    EXPECT_TRUE(print::printer().DeviceName().endsWith("Cartes.log"));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    db::Recordset supprimee = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from %1 where %2 = 'Eleve0'").arg(b.table, b.champNom));
    supprimee.remove();
    clearLog();
    click(w.*b.bouton);
    EXPECT_EQ(noms(), (QStringList{"Eleve1", "Eleve2"}));

    // No line qualifies: nothing prints and the printer is not switched.
    BasculeImprimante(GlbImprimanteLoc);
    clearLog();
    for (int row = 0; row < w.Grid1->Rows(); ++row)
        if (w.Grid1->TextMatrix(row, b.colonne) != common::texteCleFiche(cles[0]))
            w.Grid1->setTextMatrix(row, b.colonne, "0");
    click(w.*b.bouton);
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(print::printer().DeviceName().endsWith("Location.log"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SheetCards, SheetCardsWalk,
                         ::testing::Values(Bouton{"Mounting", &Location::Command5, ColFicheMontage,
                                                  "FicheMontage", "Prenom"},
                                           Bouton{"Course", &Location::Command6, ColFicheCours,
                                                  "FichesCours", "Nom"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole card, two of them: the first in the size the printer had, the next in the size the
// first left it.
TEST_F(SheetCards, MountingCardAsLaidOut) {
    montage(Cle, {{"Prenom", "Lea"},
                  {"Chaussures", "305"},
                  {"Poids", 75},
                  {"Niveau", 1},
                  {"Taille", 170},
                  {"Age", 30},
                  {"DateLivraison", QDateTime(QDate(2024, 3, 8), QTime(9, 0))},
                  {"ImpressionReste", 1}});
    set("LOCCONF.ini", "FICHEMONTAGE", "RaisonSociale", "Sport Alpin");
    set("LOCCONF.ini", "FICHEMONTAGE", "Adresse1", " Rue du Lac 4 ");
    set("LOCCONF.ini", "FICHEMONTAGE", "Adresse2", "");
    set("LOCCONF.ini", "FICHEMONTAGE", "Adresse3", "1950 Sion");
    BasculeImprimante(GlbImprimanteFicheMontage);
    print::printer().setFontSize(12);
    const QString cle = common::texteCleFiche(Cle);
    click(record(ColFicheMontage, {cle, cle}).Command5);

    const auto carte = [](const QString& taille) {
        const QString e = QStringLiteral("16 cpi ") + taille + u':';
        const QString v = QStringLiteral("8 cpi ") + taille + u':';
        return QStringList{
            "0,0 " + e + "Fiche location",
            "0,180 " + v + "DUPONT Anne",
            "0,720 " + e + "Prenom ",
            "0,900 " + v + "Lea",
            "0,1440 " + e + "Art. n°",
            "0,1620 " + v + "A0",
            "0,2160 " + e + "Chaussures",
            "0,2340 " + v + "305",
            "0,2880 " + e + "Poids (Kg)",
            "0,3060 " + v + "75",
            "1440,2880 " + e + "Niveau",
            "1440,3060 " + v + "Moyen",
            "0,3600 " + e + "Le matériel peut être retiré contre",
            "0,3780 " + e + "présentation de cette carte, dès le :",
            "0,4140 " + v + "Vendredi",
            "0,4500 " + v + "08.03.2024",
            "0,5220 " + v + "MONTANT A PAYER",
            "0,5580 " + v + " ",
            "0,5940 " + v + "FR.",
            "2340,5940 " + v + "22.40",
            "0,6300 " + e + "_____________________________________",
            "0,6660 16 cpi 10:Sport Alpin",
            "0,6840 16 cpi 8:Rue du Lac 4",
            "0,7020 16 cpi 8:1950 Sion",
            "f ",
        };
    };
    QStringList second = carte("10");
    second[5] = "0,1620 8 cpi 10:A1";
    EXPECT_EQ(documents(), (std::vector<QStringList>{carte("12"), second}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The values of a card (the "8 cpi" texts after the client) from sheets with Null fields and each
// level.
TEST_F(SheetCards, MountingCardFieldsNullAndLevels) {
    const struct {
        const char* what;
        Champs champs;
        QStringList valeurs;
    } cases[] = {
        {"all Null: no first name line, today",
         {},
         {"A0", "0", "0", "Debutant", "Mardi", "05.03.2024"}},
        {"level 0",
         {{"Niveau", 0}, {"Prenom", "Tim"}},
         {"Tim", "A0", "0", "0", "Debutant", "Mardi", "05.03.2024"}},
        {"level 1", {{"Niveau", 1}}, {"A0", "0", "0", "Moyen", "Mardi", "05.03.2024"}},
        {"level 2", {{"Niveau", 2}}, {"A0", "0", "0", "Avancé", "Mardi", "05.03.2024"}},
        {"level 5", {{"Niveau", 5}}, {"A0", "0", "0", "Avancé", "Mardi", "05.03.2024"}},
        {"weight rounded, shoe as typed, no amount block but 1",
         {{"Poids", 80}, {"Chaussures", "42 1/2"}, {"ImpressionReste", 2}},
         {"A0", "42 1/2", "80", "Debutant", "Mardi", "05.03.2024"}},
    };
    for (const auto& c : cases) {
        efface("FicheMontage");
        montage(Cle, c.champs);
        cartes(ColFicheMontage);
        QStringList valeurs;
        for (const QStringList& doc : documents())
            for (const QString& e : doc)
                if (e.contains(" 8 cpi ")) valeurs << e.section(u':', 1);
        EXPECT_EQ(valeurs.mid(1), c.valeurs) << c.what;
    }
}

TEST_F(SheetCards, MountingCardAmountsEndAtTheSameEdge) {
    montage(Cle, {{"ImpressionReste", 1}});
    for (const char* montant : {"5.00", "22.40", "1234.50", "-12.00"}) {
        clearLog();
        Location& w = record(ColFicheMontage, {common::texteCleFiche(Cle)});
        w.Label18->setText(QLatin1String(montant));
        click(w.Command5);
        w.Unload();
        const QStringList ligne = documents().front().filter(QStringLiteral(":") + montant);
        ASSERT_EQ(ligne.size(), 1) << montant;
        // "8 cpi" characters are 180 twips wide; the edge is 36 "16 cpi" characters of 90.
        EXPECT_EQ(ligne.first().section(u',', 0, 0).toDouble() + 180 * qstrlen(montant), 3240)
            << montant;
    }
}

TEST_F(SheetCards, MountingCardWeekdayFollowsTheLanguageAndTheRestStaysFrench) {
    GlbNumLangue = 2;
    montage(Cle, {{"DateLivraison", QDateTime(QDate(2024, 3, 8), QTime())}});
    click(record(ColFicheMontage, {common::texteCleFiche(Cle)}).Command5);
    const QStringList t = texts();
    EXPECT_TRUE(t.contains("Freitag"));
    EXPECT_FALSE(t.contains("Vendredi"));
    for (const char* francais : {"Fiche location", "Le matériel peut être retiré contre", "Niveau",
                                 "Debutant", "08.03.2024"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(francais))) << francais;
}

// Without the shop's name the address lines keep the label font as it was; the lines are read at
// each card, trimmed.
TEST_F(SheetCards, MountingCardShopLines) {
    const struct {
        const char *raison, *adresse1, *adresse4;
        QStringList pied;
    } cases[] = {
        {"", "Rue du Lac 4", "", {"16 cpi 12:Rue du Lac 4"}},
        {"   ", "", "CH-1950 Sion", {"16 cpi 12:CH-1950 Sion"}},
        {" Sport Alpin ", "Rue du Lac 4", "", {"16 cpi 10:Sport Alpin", "16 cpi 8:Rue du Lac 4"}},
        {"", "", "", {}},
    };
    montage(Cle);
    for (const auto& c : cases) {
        set("LOCCONF.ini", "FICHEMONTAGE", "RaisonSociale", c.raison);
        set("LOCCONF.ini", "FICHEMONTAGE", "Adresse1", c.adresse1);
        set("LOCCONF.ini", "FICHEMONTAGE", "Adresse4", c.adresse4);
        BasculeImprimante(GlbImprimanteFicheMontage);
        print::printer().setFontSize(12);
        cartes(ColFicheMontage);
        const QStringList doc = documents().front();
        QStringList pied;
        for (qsizetype i = doc.indexOf(doc.filter("_____").first()) + 1; i + 1 < doc.size(); ++i)
            pied << doc[i].section(u' ', 1);
        EXPECT_EQ(pied, c.pied) << c.raison << c.adresse1;
    }
}

// The command "f" sends the bytes set for the card printer in [PRINTERS]; an empty card printer
// setting prints on the current printer.
TEST_F(SheetCards, CardPrinterCommandAndAnEmptySetting) {
    montage(Cle);
    print::resetPrinters();
    set("LOCCONF.ini", "PRINTERS", "Printer1", "record:" + root.path("Cartes.log"));
    set("LOCCONF.ini", "PRINTERS", "Raw1", "record:" + root.path("Cartes.log"));
    set("LOCCONF.ini", "PRINTERS", "CommandF1", "formfeed");
    common::readPrinterSettings();
    Location& w = record(ColFicheMontage, {common::texteCleFiche(Cle)});
    click(w.Command5);
    EXPECT_EQ(documents().front().last(), "f 0C");

    clearLog();
    GlbImprimanteFicheMontage.clear();
    print::addDevice("record:" + root.path("Location.log"));
    BasculeImprimante(GlbImprimanteLoc);
    click(w.Command5);
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(root.read("Location.log").contains("\tletter=f\t"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Both copies of the course card: the left and right columns, the right blocks beside the left
// ones, values at size 10 and labels at 8.
TEST_F(SheetCards, CourseCardAsLaidOut) {
    cours(Cle, {{"Nom", "Muster"},
                {"Prenom", "Lena"},
                {"Langues", "Deutsch"},
                {"Age", 9},
                {"Niveau", "Bronze"},
                {"TypeCours", "Groupe"},
                {"RendezVous", "Télécabine"},
                {"Moniteur", "Roth Paul"},
                {"HeureD", 4},
                {"HeureF", 12},
                {"Telephone", "079 000 00 00"},
                {"DateDebut", QDateTime(QDate(2024, 1, 2), QTime())},
                {"DateFin", QDateTime(QDate(2024, 1, 9), QTime())}});
    click(record(ColFicheCours, {common::texteCleFiche(Cle)}).Command6);

    // A4 of 11906 × 16838 twips: the copies start at 0.12 H; Arial lines of 192 (8) and 240 (10).
    const auto copie = [](const QString& gauche, const QString& droite) {
        const auto l = [&](const char* y, const char* texte) {
            return gauche + u',' + y + " Arial 8:" + QString::fromUtf8(texte);
        };
        const auto v = [&](const char* y, const char* texte) {
            return gauche + u',' + y + " Arial 10:" + QString::fromUtf8(texte);
        };
        return QStringList{
            l("2020.56", "Fiche location"),
            v("2212.56", "DUPONT Anne"),
            l("2644.56", "Nom/Name"),
            v("2836.56", "Muster"),
            droite + ",2644.56 Arial 8:Prénom/Surname",
            droite + ",2836.56 Arial 10:Lena",
            l("3268.56", "Langue/Language"),
            v("3460.56", "Deutsch"),
            droite + ",3268.56 Arial 8:Age",
            droite + ",3460.56 Arial 10:9",
            l("3892.56", "Niveau/Level"),
            v("4084.56", "Bronze"),
            l("4516.56", "Cours/Course"),
            v("4708.56", "Groupe"),
            l("5140.56", "Rendez-vous/Meeting point"),
            v("5332.56", "Télécabine"),
            l("5764.56", "Moniteur/Teacher"),
            v("5956.56", "Roth Paul"),
            l("6388.56", "Heures/Hours"),
            v("6580.56", "de/from 09:00 à/until 11:00"),
            l("7012.56", "Dates"),
            v("7204.56", "du 05.03.2024 au 06.03.2024"),
            l("7636.56", "Telephone"),
            v("7828.56", "079 000 00 00"),
        };
    };
    EXPECT_EQ(documents(),
              (std::vector<QStringList>{copie("238", "2976.5") + copie("6191", "8929.5")}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The times of the slots at both ends of the list, one outside it and a Null start; a Null age.
TEST_F(SheetCards, CourseCardTimesAndAge) {
    const struct {
        Champs champs;
        const char *heures, *age;
    } cases[] = {
        {{{"HeureD", 0}, {"HeureF", 43}, {"Age", 12}}, "de/from 08:00 à/until 18:45", "12"},
        {{{"HeureF", 16}}, "de/from 08:00 à/until 12:00", "0"},
        {{{"HeureD", 44}, {"HeureF", -1}, {"Age", 0}}, "de/from  à/until ", "0"},
    };
    for (const auto& c : cases) {
        efface("FichesCours");
        cours(Cle, c.champs);
        cartes(ColFicheCours);
        const QStringList t = texts();
        EXPECT_EQ(t.count(QString::fromUtf8(c.heures)), 2) << c.heures;
        EXPECT_EQ(t.value(t.indexOf("Age") + 1), c.age) << c.heures;
    }
}

// Cours.bmp of the location folder is the window's picture, drawn once a page at its own size.
TEST_F(SheetCards, CoursePictureOncePerPage) {
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(root.path("c/userdat/magasin/location/COURS.BMP"), "BMP"));
    cours(Cle);
    cours(apres(60));
    Location& w =
        record(ColFicheCours, {common::texteCleFiche(Cle), "0", common::texteCleFiche(apres(60))});
    EXPECT_EQ(w.Picture2->Picture().toImage().convertToFormat(QImage::Format_RGB32), picture);
    click(w.Command6);
    const auto docs = documents();
    ASSERT_EQ(docs.size(), 2u);
    for (const QStringList& doc : docs) {
        EXPECT_EQ(doc.first(), "picture 0,0 120x60");
        EXPECT_EQ(doc.filter("picture").size(), 1);
    }

    // Without the file the pages come without it.
    w.Unload();
    ASSERT_TRUE(QFile::remove(root.path("c/userdat/magasin/location/COURS.BMP")));
    clearLog();
    Location& sans = record(ColFicheCours, {common::texteCleFiche(Cle)});
    EXPECT_TRUE(sans.Picture2->Picture().isNull());
    click(sans.Command6);
    EXPECT_EQ(documents().size(), 1u);
    EXPECT_TRUE(documents().front().filter("picture").isEmpty());
}

// A course sheet is found as the course sheet window finds it, within seconds of the line's key.
TEST_F(SheetCards, CourseKeyFoundWithinTheLoadWindow) {
    const struct {
        double secondes;
        bool trouvee;
    } cases[] = {{0, true}, {1, true}, {-1, true}, {4, true}, {5, false}, {-5, false}};
    for (const auto& c : cases) {
        efface("FichesCours");
        cours(apres(c.secondes));
        cartes(ColFicheCours);
        EXPECT_EQ(documents().size(), c.trouvee ? 1u : 0u) << c.secondes;
    }
}

// A shop without a card printer gets its cards as PDF files, without a word about the command
// "f" that has no bytes to send.
TEST_F(SheetCards, BothCardsPrintToAPdf) {
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(root.path("c/userdat/magasin/location/Cours.bmp"), "BMP"));
    montage(Cle, {{"Prenom", "Lea"}, {"ImpressionReste", 1}});
    cours(Cle, {{"Nom", "Muster"}});
    QStringList messages;
    print::setNotices({{}, [&](const QString& text) { messages << text; }});
    print::addDevice(root.path("Cartes.pdf"));
    GlbImprimanteFicheMontage = QStringLiteral("Cartes.pdf");
    const QString cle = common::texteCleFiche(Cle);
    Location& w = record(ColFicheMontage, {cle});
    w.Grid1->setTextMatrix(0, ColFicheCours, cle);
    click(w.Command5);
    click(w.Command6);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u' ').toStdString();
    const auto text = [](const QString& file) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", file, "-"});
        EXPECT_TRUE(pdftotext.waitForFinished()) << file.toStdString();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    const QString montage = text(root.path("Cartes.pdf"));
    for (const char* attendu : {"Fiche location", "Lea", "MONTANT A PAYER", "22.40"})
        EXPECT_TRUE(montage.contains(attendu)) << attendu << " in " << montage.toStdString();
    const QString cours = text(root.path("Cartes-2.pdf"));
    EXPECT_EQ(cours.count("Muster"), 2) << cours.toStdString();
    EXPECT_EQ(cours.count('\f'), 1) << "one page";
}

// A sheet that cannot be read and a printer that fails each stop the cards with a message naming
// them; the window stays and the next print starts a document of its own.
TEST_F(SheetCards, FailuresStopTheCardsAndSayWhatFailed) {
    montage(Cle);
    const QString cle = common::texteCleFiche(Cle);
    Location& w = record(ColFicheMontage, {cle, cle});
    ASSERT_TRUE(QDir().mkpath(root.path("Cartes.log")));
    dialogs.answer(QStringLiteral("Imprimante record:"), ui::vbOK);
    click(w.Command5);
    ASSERT_TRUE(QDir(root.path("Cartes.log")).removeRecursively());
    click(w.Command5);
    EXPECT_EQ(documents().size(), 2u);
    EXPECT_EQ(documents().front().first(), "0,0 16 cpi 10:Fiche location");

    ASSERT_EQ(sqlite3_exec(common::mainDatabase()->handle(), "DROP TABLE FichesCours", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    clearLog();
    dialogs.answer(QStringLiteral("Fiche de cours ") + cle, ui::vbOK);
    click(record(ColFicheCours, {cle}).Command6);
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(dialogs.unused().isEmpty());
    for (const ui::ScriptedDialogs::Shown& shown : dialogs.shown())
        EXPECT_TRUE(shown.text.contains(QStringLiteral("n'ont pas toutes été imprimées")))
            << shown.text.toStdString();
    EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
}

} // namespace VELLORA_TEST_FILE
