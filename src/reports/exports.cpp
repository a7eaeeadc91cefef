/*
 * Writes text exports: the addresses of the lending base's clients that still have a balance, runs
 * of card numbers, the rental-sale amounts of a period, and a reminder list of unreturned
 * articles. Each `reports::` function runs one query or loop, prints its lines through a
 * `SeqWriter`, closes the file and returns the count. The menu handlers below collect their input
 * from boxes, convert the Windows-form paths with `sys::toLinuxPath`, and report the result in a
 * message box.
 */
#include "reports/exports.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/files.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace reports {

namespace {

// These paths are in Windows form and are converted where they are used.
const QString FichierCredit = QStringLiteral("c:\\userdat\\magasin\\location\\Credit Exporte.txt");
const QString FichierCartes = QStringLiteral("c:\\userdat\\magasin\\location\\ListCarte.txt");
const QString FichierLocVente = QStringLiteral("c:\\userdat\\magasin\\location\\LVExporte.txt");

// A reminder line has room for 150 articles, and any further articles of the same record are
// dropped.
constexpr int Emplacements = 150; // articles of a record on a reminder line

// An answer of an input box as a whole number: its leading number, halves to even.
double nombreSaisi(const QString& reponse) {
    // Val reads the leading number, so "abc" gives 0 and "12x" gives 12.
    return std::nearbyint(basic::Val(reponse));
}

} // namespace

QString champs(db::Recordset& ligne, std::initializer_list<const char*> noms, QChar separateur) {
    QStringList valeurs;
    for (const char* nom : noms)
        valeurs << ligne[nom].text();
    return valeurs.join(separateur);
}

int exporteAdressesCredit(db::Database& pret, const QString& fichier) {
    // `actif = -1` selects the rows flagged true, as Jet stores true as -1. The rows must also
    // have an open balance and `PerteDeb` set to 0.
    db::Recordset prets = pret.openRecordset(QStringLiteral(
        "Select cle, Titre, nom, prenom, adresse, adresse2, adresse3,npa, localite from pretclient "
        "where actif = -1 and TotalFrs-TotalAcompte <> 0 and PerteDeb = 0 order by nom,prenom"));
    basic::SeqWriter sortie(fichier);
    int lignes = 0;
    // Each line holds six fields, one empty column, npa and localite, six empty columns and then
    // "-": 16 columns in all.
    for (; !prets.eof(); prets.moveNext(), ++lignes)
        sortie.print(
            champs(prets, {"Titre", "nom", "prenom", "adresse", "adresse2", "adresse3"}, u';') +
            QStringLiteral(";;") + champs(prets, {"npa", "localite"}, u';') +
            QStringLiteral(";;;;;;;-"));
    sortie.close();
    return lignes;
}

void ecritCartesLocation(const QString& fichier, qint32 premier, qint32 nombre) {
    constexpr qint32 Min = std::numeric_limits<qint16>::min();
    constexpr qint32 Max = std::numeric_limits<qint16>::max();
    // Every number written must fit in 16 bits. Starting at 32760 with 10 cards would reach 32769,
    // so it throws before the file is opened and nothing is written.
    if (premier < Min || premier > Max || nombre < Min || nombre > Max ||
        (nombre > 0 && premier + nombre - 1 > Max))
        throw basic::Error(basic::err::Overflow,
                           QCoreApplication::translate(
                               "reports", "Card numbers run from %1 to %2: nothing was written.")
                               .arg(Min)
                               .arg(Max));
    basic::SeqWriter sortie(fichier);
    // A count of zero or less writes an empty file.
    for (qint32 numero = premier; numero < premier + nombre; ++numero)
        sortie.print(QStringLiteral("WX") + basic::Format(numero, QStringLiteral("00000000")));
    sortie.close();
}

int exporteLocationVente(db::Database& base, qint32 debut, qint32 fin, const QString& fichier) {
    // The dates are serial day numbers, and both bounds are strict: `DateD` must be after `debut`
    // and `DateF` before `fin`.
    db::Recordset lignes = base.openRecordset(
        QStringLiteral(
            "Select Location.Nom,Location.Prenom,Location.Adresse,Location.Npa,Location.Localite, "
            "Location.Telephon,Location.pays,Location.Titre,Location.Adresse2,Location.Adresse3,"
            "Location.Email,DetaiLoc.MontantLocVente,DetaiLoc.MontantLocVente From "
            "Location,DetaiLoc where DetaiLoc.MontantLocVente > 0 and DetaiLoc.CleLoc = "
            "Location.cle and Location.DateD > ") +
        basic::Str(debut) + QStringLiteral(" and Location.DateF <") + basic::Str(fin));
    basic::SeqWriter sortie(fichier);
    sortie.print(QStringLiteral("Titre;Nom;Prenom;Ad1;Ad2;Ad3;Npa;Localite;Pays;Email;Montant"));
    int ecrites = 0;
    for (; !lignes.eof(); lignes.moveNext(), ++ecrites) {
        QStringList valeurs;
        // The select list's positions: the title and the second and third address lines come
        // after the telephone and the country.
        for (int position : {7, 0, 1, 2, 8, 9, 3, 4, 6, 10})
            valeurs << lignes.text(position);
        // Column 11 is the rental-sale amount, written with two decimals.
        valeurs << basic::Format(lignes.value(11).toDouble(), QStringLiteral("#0.00"));
        sortie.print(valeurs.join(u';'));
    }
    sortie.close();
    return ecrites;
}

int ecritRappel(db::Database& base, bool journalieres, const QString& fichier) {
    // Ordered by record number within a name too, so that each record's lines come together and
    // a renter gets one line a record.
    db::Recordset lignes = base.openRecordset(
        QStringLiteral(
            "Select DetaiLoc.cleloc,DetaiLoc.Article,DetaiLoc.MarquesMod,Location.Titre, "
            "Location.Nom,Location.Prenom,Location.Adresse,Location.Adresse2,Location.Adresse3,"
            "Location.Npa,Location.Localite From DetaiLoc,Location Where (DetaiLoc.Rendu=0) ") +
        (journalieres ? QString() : QStringLiteral("And (location.typeloc = -1) ")) +
        QStringLiteral("AND DetaiLoc.CleLoc=Location.Cle order by location.nom, "
                       "DetaiLoc.CleLoc, DetaiLoc.CleDetailLoc"));
    basic::SeqWriter sortie(fichier);
    QString entete = QStringLiteral("Titre;Nom;Prenom;Adresse;Adresse2;Adresse3;Npa;Localite");
    for (int n = 1; n <= Emplacements; ++n)
        entete += QStringLiteral(";Article") + QString::number(n);
    sortie.print(entete);

    // 150 empty slots, emptied again after each record is written.
    QStringList articles(Emplacements);
    int rempli = 0;
    QString adresse;
    qint32 precedente = 0;
    int fiches = 0;
    const auto ecritFiche = [&] {
        sortie.print(adresse + u';' + articles.join(u';'));
        articles.fill(QString());
        rempli = 0;
        ++fiches;
    };
    for (bool premiere = true; !lignes.eof(); lignes.moveNext(), premiere = false) {
        const qint32 fiche = lignes.value(QStringLiteral("cleloc")).toInt();
        // The first line sets the current record, so no empty line is written before it.
        if (premiere) precedente = fiche;
        // A new record number first writes the previous record's line, before that record's
        // address is overwritten.
        if (fiche != precedente) {
            ecritFiche();
            precedente = fiche;
        }
        // The address is read again on each line; the lines of one record share it.
        adresse = champs(
            lignes,
            {"Titre", "Nom", "Prenom", "Adresse", "Adresse2", "Adresse3", "Npa", "Localite"}, u';');
        if (rempli < Emplacements)
            articles[rempli++] =
                lignes["article"].text() + QStringLiteral("  ") + lignes["marquesmod"].text();
    }
    // `adresse` stays null only when no line was read, and then only the header is written.
    if (!adresse.isNull()) ecritFiche();
    sortie.close();
    return fiches;
}

} // namespace reports

void ExportCredit_Click() {
    reports::exporteAdressesCredit(*db::Database::open(sys::toLinuxPath(GlbBasePret)),
                                   sys::toLinuxPath(reports::FichierCredit));
    ui::MsgBox(QStringLiteral("Exportation effectuee : Credit Exporte.txt"));
}

void MnListCartLoc_Click() {
    // Both answers are rounded to whole numbers before any check.
    const double premier = reports::nombreSaisi(ui::InputBox(
        QStringLiteral("A partir de quel numero"), QStringLiteral("Debut"), QStringLiteral("20")));
    const double nombre = reports::nombreSaisi(ui::InputBox(
        QStringLiteral("Combien de carte"), QStringLiteral("Nombre"), QStringLiteral("50")));
    // Whatever a box holds, it is told as a number out of range rather than cut to fit.
    const auto borne = [](double n) { return qint32(std::clamp(n, -1e9, 1e9)); };
    try {
        reports::ecritCartesLocation(sys::toLinuxPath(reports::FichierCartes), borne(premier),
                                     borne(nombre));
    } catch (const basic::Error& erreur) {
        // Only the range error is shown here; any other error goes on to the caller.
        if (erreur.number() != basic::err::Overflow) throw;
        ui::MsgBox(erreur.description(), ui::vbExclamation);
        return;
    }
    ui::MsgBox(common::resourceText(561));
}

void ListeAdLocVente_Click() {
    const QString aujourdhui = basic::Format(basic::Now(), QStringLiteral("dd.MM.yyyy"));
    const QString debut = ui::InputBox(QStringLiteral("Quel est la date debut d'analyse"),
                                       QStringLiteral("Date"), aujourdhui);
    const QString fin = ui::InputBox(QStringLiteral("Quel est la date fin d'analyse"),
                                     QStringLiteral("Date"), aujourdhui);
    // Both answers are checked before anything is exported, and a bad date ends the handler.
    qint32 jours[2] = {};
    for (int i = 0; i < 2; ++i) {
        const QString& reponse = i == 0 ? debut : fin;
        if (!basic::IsDate(reponse)) {
            ui::MsgBox(QStringLiteral("Format de date invalide"), ui::vbOKOnly);
            return;
        }
        // Only the date part is kept, as a serial day number.
        jours[i] = qint32(basic::toSerial(basic::DateValue(reponse).date()));
    }
    reports::exporteLocationVente(*common::mainDatabase(), jours[0], jours[1],
                                  sys::toLinuxPath(reports::FichierLocVente));
    ui::MsgBox(QStringLiteral("Le Fichier ") + reports::FichierLocVente +
                   QStringLiteral(" est cree"),
               ui::vbInformation);
}

void MNUARTICLENONRENDU_Click() {
    const QString dossier = GlbEmplacementProgramme + QStringLiteral("\\rappel\\");
    // The list is named after today's day, month and two-digit year.
    const QString liste =
        dossier + basic::Date().toString(QStringLiteral("ddMMyy")) + QStringLiteral(".txt");
    // Asked before the hourglass: no question waits under it.
    const bool journalieres =
        ui::MsgBox(QStringLiteral("Voulez-vous les locations journalières aussi?"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Rappel")) == ui::vbYes;
    int fiches = 0;
    {
        // The hourglass is held only for the export, so the message boxes below are shown without
        // it.
        common::SablierPrincipal sablier;
        common::setMainText(common::MainText::Status, common::resourceText(622));
        fiches =
            reports::ecritRappel(*common::mainDatabase(), journalieres, sys::toLinuxPath(liste));
    }
    // With no record, the message is shown, and the list is still copied.
    if (fiches == 0) ui::MsgBox(common::resourceText(94));
    // The fixed name `rappel.txt` is the one the status line reports.
    sys::copyFile(liste, dossier + QStringLiteral("rappel.txt"));
    common::setMainText(common::MainText::Status, common::resourceText(563) + QStringLiteral(" :") +
                                                      GlbEmplacementProgramme +
                                                      QStringLiteral("\\rappel\\rappel.txt"));
}
