#include "reports/tillresult.h"

#include "platform/profile/profile.h"
#include "reportsfixture.h"

namespace VELLORA_TEST_FILE {

using reportstest::Vente;

constexpr double PageWidth = 11906; // the recording printer's A4, in twips
constexpr double PageHeight = 16838;

const QDate Jour(2024, 3, 5); // the clock's day
const QString Invite = "Pour quelle caisse";

// One printed text as "size|bold|where|text": where is "L" at the left edge, else the fraction
// of the page width at which the text ends (the recording printer's letters are 12 twips a
// point wide).
struct Imprime {
    QString genre; // text, newpage, document, enddoc
    double x = 0, y = 0;
    QString ligne;
};

QList<Imprime> journal(const QByteArray& log) {
    QList<Imprime> events;
    for (const QString& line : QString::fromUtf8(log).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        Imprime e{f[0], 0, 0, f[0]};
        if (e.genre == "text") {
            QHash<QString, QString> v;
            for (const QString& field : f.mid(1))
                v.insert(field.section('=', 0, 0), field.section('=', 1));
            e.x = v["x"].toDouble();
            e.y = v["y"].toDouble();
            const double size = v["size"].toDouble();
            const QString text = v["text"];
            const QString where =
                e.x == 0 ? "L"
                         : QString::number((e.x + text.size() * 12 * size) / PageWidth, 'f', 2);
            e.ligne = QString("%1|%2|%3|%4").arg(v["size"], v["bold"], where, text);
        }
        events << e;
    }
    return events;
}

QStringList lignes(const QList<Imprime>& events) {
    QStringList out;
    for (const Imprime& e : events)
        out << e.ligne;
    return out;
}

// A day of three tills: a voucher in lower case (left out), a line without payment type, a
// negative line, a line of zero total, and department types 0, 3 and 13; a line of the next day.
const QList<Vente> Journee = {
    {Jour, 1, "Comptant", "Skis", 3, 2, 300, 20, 0},
    {Jour, 2, "Carte", "Skis", 3, 1, -50, 0, 1.5},
    {Jour, 1, "bon cadeau", "Skis", 3, 1, 100, 5, 3},
    {Jour, 1, {}, "Location", 0, 1, 40, 0, 0},
    {Jour, 1, "Comptant", "Location", 0, 4, 0, 0, 0},
    {Jour, 3, "Carte", "Textile", 13, 3, 1234.5, 10.5, 37.05},
    {Jour.addDays(1), 1, "Comptant", "Skis", 3, 1, 99, 0, 0},
};

const QString Magasin = "Vellora Sports           ";

// The result text of the day's rows of all tills.
const QString TexteJournee = Magasin +
                             "\r05.03.2024 14.30.00\rRésultat par rayon\rRayon\tRabais\tEncaissé\r"
                             "Location\t0.00\t40.00\r"
                             "Skis\t20.00\t250.00\r"
                             "Textile\t10.50\t1,234.50\r"
                             "Total\t30.50\t1,524.50\r\r"
                             "Résultat par type de paiement\rType de paiement\tFrais\tEncaissé\r"
                             "???\t0.00\t40.00\r"
                             "Carte\t38.55\t1,184.50\r"
                             "Comptant\t0.00\t300.00\r"
                             "Total\t38.55\t1,524.50\r\r";

class TillResult : public reportstest::TillReports {
protected:
    // A daily result for `caisse`, printed or not, on `jour`.
    void journalier(const QString& caisse, bool imprime, const QString& jour = "05.03.2024") {
        dialogs.type(Invite, caisse)
            .type("Pour quelle date", jour)
            .answer("imprimer le résultat", imprime ? ui::vbYes : ui::vbNo)
            .answer("presse-papier", ui::vbOK);
        openers().MnuResultat();
    }
    QByteArray fichier() const {
        return root.read("c/userdat/magasin/location/Resultat caisse.txt");
    }
    QString resultat() const {
        return messages().last().mid(messages().last().indexOf("\r\r") + 2);
    }
};

TEST_F(TillResult, DailyResultTextPrintAndFile) {
    ajoute(Journee);
    // The result box comes before the grand total: the log is read as the box shows.
    QByteArray avantTotal;
    struct Lecteur : ui::ScriptedDialogs {
        using ScriptedDialogs::ScriptedDialogs;
        std::function<void()> auMessage;
        int message(const QString& prompt, int buttons, const QString& title) override {
            if (prompt.contains("presse-papier")) auMessage();
            return ScriptedDialogs::message(prompt, buttons, title);
        }
    } lecteur([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    lecteur.auMessage = [&] { avantTotal = root.read("Location.log"); };
    const ui::UseDialogs use(lecteur);
    lecteur.type(Invite, "0")
        .type("Pour quelle date", "05.03.2024")
        .answer("imprimer le résultat", ui::vbYes)
        .answer("presse-papier", ui::vbOK);
    openers().MnuResultat();

    EXPECT_TRUE(lecteur.unused().isEmpty());
    ASSERT_EQ(lecteur.shown().size(), 4);
    EXPECT_EQ(lecteur.shown()[0].title, "Résultat de caisse");
    EXPECT_EQ(lecteur.shown()[0].defaultAnswer, "0");
    EXPECT_EQ(lecteur.shown()[1].defaultAnswer, "05.03.2024");
    EXPECT_EQ(lecteur.shown()[2].buttons, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(lecteur.shown()[3].text,
              "Les informations suivantes sont dans le presse-papier:\r\r" + TexteJournee);
    EXPECT_EQ(lecteur.shown()[3].buttons, ui::vbOKOnly);
    EXPECT_EQ(pressePapier(), TexteJournee);

    // The rental printer, portrait, is current and the workstation's default.
    EXPECT_EQ(print::printer().DeviceName(), "record:" + root.path("Location.log"));
    EXPECT_EQ(profile::GetPrivateProfileString("windows", "device", "", "win.ini"), "Location.log");
    const QList<Imprime> events = journal(root.read("Location.log"));
    const QStringList attendu = {
        "document",
        "25|0|L|" + Magasin,
        "12|0|L|05.03.2024 14:30:00",
        "10|0|L|Résultat par rayon",
        "10|0|0.40|Rabais",
        "10|0|0.60|Encaissé",
        // type 0 first: no name, no subtotal before it
        "8|1|L| 1 Location",
        "8|1|0.40|0.00",
        "8|1|0.60|40.00",
        "10|0|0.40|0.00",
        "10|0|0.60|40.00",
        "10|0|L|Ski alpin",
        "8|0|L| 1 Skis", // 2 pieces sold, 1 taken back; the voucher's piece is not counted
        "8|0|0.40|20.00",
        "8|0|0.60|250.00",
        "10|1|0.40|20.00",
        "10|1|0.60|250.00",
        // type 13 gets no name line
        "8|1|L| 3 Textile",
        "8|1|0.40|10.50",
        "8|1|0.60|1,234.50",
        "10|1|0.40|10.50",
        "10|1|0.60|1234.50",
        "12|1|0.60|1,524.50",
        "12|1|0.40|30.50",
        "10|0|L|Résultat par type de paiement",
        "10|0|L|Type de paiement",
        "10|0|0.40|Frais",
        "10|0|0.59|Sub Total", // placed by the width of "Total brut"
        "10|0|0.76|Total",     // and of "Total net"
        "8|1|L|0",
        "8|1|0.40|0.00",
        "8|1|0.60|40.00",
        "8|1|0.80|40.00",
        "8|0|L|Carte",
        "8|0|0.40|38.55",
        "8|0|0.60|1,184.50",
        "8|0|0.80|1,145.95",
        "8|1|L|Comptant",
        "8|1|0.40|0.00",
        "8|1|0.60|300.00",
        "8|1|0.80|300.00",
        "12|1|0.60|1,524.50",
        "12|1|0.40|38.55",
        "12|1|0.80|1,485.95",
        "enddoc",
    };
    EXPECT_EQ(lignes(events), attendu) << lignes(events).join('\n').toStdString();
    EXPECT_EQ(lignes(journal(avantTotal)), attendu.mid(0, attendu.size() - 4));
    EXPECT_EQ(journal(root.read("Caisse.log")).size(), 0);

    EXPECT_EQ(fichier(), QByteArray(Magasin.toLatin1() + "\r\n05.03.2024 14:30:00\r\n"
                                                         " 1;Location;0.00;40.00\r\n"
                                                         " 1;Skis;20.00;250.00\r\n"
                                                         " 3;Textile;10.50;1,234.50\r\n"));
}

TEST_F(TillResult, TillAnswers) {
    ajoute(Journee);
    const struct {
        QString reponse;
        QString rayons; // the department lines of the result
    } cas[] = {
        {"0", "Location\t0.00\t40.00\rSkis\t20.00\t250.00\rTextile\t10.50\t1,234.50\r"},
        {"1", "Location\t0.00\t40.00\rSkis\t20.00\t300.00\r"},
        {"1b", "Location\t0.00\t40.00\rSkis\t20.00\t300.00\r"},
        {" 3", "Textile\t10.50\t1,234.50\r"},
        {"00", ""},
        {"", ""}, // a cancelled box
    };
    for (const auto& c : cas) {
        journalier(c.reponse, false);
        const QString texte = resultat();
        const qsizetype debut = texte.indexOf("Encaissé\r") + 9;
        EXPECT_EQ(texte.mid(debut, texte.indexOf("Total\t") - debut), c.rayons)
            << c.reponse.toStdString();
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(TillResult, PeriodEnds) {
    ajoute(Journee);
    const struct {
        QString debut, fin;
        QString skis; // the line of the department "Skis"
    } cas[] = {
        {"05.03.2024", "06.03.2024", "Skis\t20.00\t349.00"},
        {"05.03.2024", "05.03.2024", "Skis\t20.00\t250.00"}, // that day alone
        {"07.03.2024", "06.03.2024", "Skis\t0.00\t99.00"},   // the end day alone
    };
    for (const auto& c : cas) {
        dialogs.type(Invite, "0")
            .type("date de début", c.debut)
            .type("date de fin", c.fin)
            .answer("imprimer", ui::vbNo)
            .answer("presse-papier", ui::vbOK);
        openers().MnuResultarperiode();
        const QString texte = resultat();
        EXPECT_TRUE(texte.startsWith(Magasin + "\rDu " + c.debut + " au" + c.fin + "\r"))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains("\r" + c.skis + "\r")) << texte.toStdString();
    }
    EXPECT_EQ(dialogs.shown()[1].title, "Total");

    // An invalid end ends the run silently, an invalid start with a message; the file is left
    // empty and nothing is put on the clipboard.
    QGuiApplication::clipboard()->setText("avant");
    root.write("c/userdat/magasin/location/Resultat caisse.txt", "ancien");
    dialogs.type(Invite, "0").type("date de début", "x").type("date de fin", "31.02.2024");
    openers().MnuResultarperiode();
    EXPECT_EQ(fichier(), "");
    dialogs.type(Invite, "0").type("date de début", "x").type("date de fin", "01.03.2024");
    dialogs.answer("La date de début d'analyse n'est pas correcte", ui::vbOK);
    openers().MnuResultarperiode();
    EXPECT_EQ(dialogs.shown().last().title, "Erreur de saisie");
    EXPECT_EQ(dialogs.shown().last().buttons, ui::vbCritical);
    EXPECT_EQ(pressePapier(), "avant");
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(TillResult, NotPrintedAndNoRows) {
    ajoute(Journee);
    // No to printing: the rental printer was switched to all the same, nothing printed.
    root.write("c/userdat/magasin/location/Resultat caisse.txt", "ancien");
    journalier("0", false, "04.03.2024");
    EXPECT_EQ(print::printer().DeviceName(), "record:" + root.path("Location.log"));
    EXPECT_EQ(print::printer().Orientation(), 1);
    EXPECT_EQ(root.read("Location.log"), "");
    EXPECT_EQ(fichier(), "");
    const QString vide = Magasin +
                         "\r04.03.2024 14.30.00\rRésultat par rayon\rRayon\tRabais\tEncaissé\r"
                         "Total\t0.00\t0.00\r\r"
                         "Résultat par type de paiement\rType de paiement\tFrais\tEncaissé\r"
                         "Total\t0.00\t0.00\r\r";
    EXPECT_EQ(pressePapier(), vide);

    // Printed, a day without rows still gives the heads and the zero totals.
    GlbMarqueTest = " TEST ";
    journalier("0", true, "04.03.2024");
    QStringList imprime = lignes(journal(root.read("Location.log")));
    EXPECT_EQ(imprime.mid(1, 2),
              (QStringList{"25|0|L|" + Magasin + " TEST ", "12|0|L|04.03.2024 14:30:00"}));
    EXPECT_EQ(imprime.filter("|0.00").size(), 2 + 2 + 3);
    EXPECT_EQ(fichier(), (Magasin + " TEST \r\n04.03.2024 14:30:00\r\n").toLatin1());

    // A date that is no date ends the run after the print question, without a word.
    const int shown = dialogs.shown().size();
    dialogs.type(Invite, "0").type("Pour quelle date", "").answer("imprimer", ui::vbYes);
    openers().MnuResultat();
    EXPECT_EQ(dialogs.shown().size(), shown + 3);
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(TillResult, GermanHeadsAndFrenchFixedTexts) {
    GlbLangue = 1000;
    dialogs.type(Invite, "0")
        .type("Für welches Datum", "05.03.2024")
        .answer("Kassenauszug drucken", ui::vbYes)
        .answer("Die folgenden Informationen", ui::vbOK);
    openers().MnuResultat();
    const QStringList imprime = lignes(journal(root.read("Location.log")));
    // The heads are placed by the French words' widths.
    EXPECT_TRUE(imprime.contains("10|0|0.40|Rabatt"));
    EXPECT_TRUE(imprime.contains(
        QString("10|0|%1|Einkassiert").arg((0.6 * PageWidth + 3 * 120) / PageWidth, 0, 'f', 2)));
    EXPECT_TRUE(imprime.contains("10|0|L|Resultat pro Verkaufsbereich"));
    EXPECT_TRUE(imprime.contains("10|0|L|Résultat par type de paiement"));
    EXPECT_TRUE(imprime.contains("10|0|L|Zahlungsart"));
    EXPECT_TRUE(messages().last().startsWith("Die folgenden Informationen"));
}

TEST_F(TillResult, PrinterDialogAndPageBreak) {
    // Departments enough to fill a page, with a name in quotes and an accented one.
    QList<Vente> ventes;
    for (int i = 0; i < 90; ++i)
        ventes << Vente{Jour, 1, "Comptant", QString("R%1").arg(i, 3, 10, QChar('0')), 0, 1,
                        10,   0, 0};
    ventes << Vente{Jour, 1, "Comptant", "Sécurité \"neige\"", 0, 1, 5, 0, 0};
    ajoute(ventes);
    GlbFixeImprimanteResCaisse = 1;
    dialogs.choosePrinter("record:" + root.path("Caisse.log"));
    journalier("0", true);

    // The chosen printer took the print; win.ini was not touched.
    EXPECT_EQ(profile::GetPrivateProfileString("windows", "device", "-", "win.ini"), "-");
    EXPECT_EQ(root.read("Location.log"), "");
    const QList<Imprime> events = journal(root.read("Caisse.log"));
    int page = -1;
    for (int i = 0; i < events.size(); ++i)
        if (events[i].genre == "newpage") page = i;
    ASSERT_GT(page, 3);
    // The department line whose top passed 90 % of the page sends the next one to 5 %.
    EXPECT_TRUE(events[page - 3].ligne.endsWith("| 1 R069"))
        << events[page - 3].ligne.toStdString();
    EXPECT_GT(events[page - 3].y, 0.9 * PageHeight);
    EXPECT_LE(events[page - 6].y, 0.9 * PageHeight);
    EXPECT_EQ(events[page + 1].y, std::round(0.05 * PageHeight * 100) / 100);
    EXPECT_TRUE(events[page + 1].ligne.endsWith("| 1 R070"));
    EXPECT_TRUE(fichier().endsWith(" 1;S\xE9"
                                   "curit\xE9 \"neige\";0.00;5.00\r\n"));
}

TEST(TillResultRules, TillAndPeriodAnswers) {
    const struct {
        QString reponse;
        bool toutes;
        double numero;
    } caisses[] = {{"0", true, 0},  {"00", false, 0}, {"", false, 0},
                   {"3", false, 3}, {"3b", false, 3}, {" 12", false, 12}};
    for (const auto& c : caisses) {
        const reports::SelectionCaisse s = reports::caisseDemandee(c.reponse);
        EXPECT_EQ(s.toutesCaisses, c.toutes) << c.reponse.toStdString();
        EXPECT_EQ(s.numero, c.numero) << c.reponse.toStdString();
    }
    using reports::EtatPeriode;
    const struct {
        QString debut, fin;
        EtatPeriode etat;
        double jours; // counted, first to last
    } periodes[] = {
        {"01.03.2024", "05.03.2024", EtatPeriode::Valide, 5},
        {"05.03.2024", "05.03.2024", EtatPeriode::Valide, 1},
        {"09.03.2024", "05.03.2024", EtatPeriode::Valide, 1},
        {"x", "05.03.2024", EtatPeriode::DebutInvalide, 0},
        {"x", "", EtatPeriode::FinInvalide, 0},
    };
    for (const auto& p : periodes) {
        const reports::PeriodeResultat r = reports::periodeDemandee(p.debut, p.fin);
        EXPECT_EQ(r.etat, p.etat) << p.debut.toStdString();
        if (r.etat == EtatPeriode::Valide) {
            EXPECT_EQ(r.fin - r.debut + 1, p.jours) << p.debut.toStdString();
            EXPECT_EQ(r.fin, basic::toSerial(QDate(2024, 3, 5)));
        }
    }
}

} // namespace
