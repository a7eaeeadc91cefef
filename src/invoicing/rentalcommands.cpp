/*
 * Holds the main window's rental billing commands. Each one asks daily or season, then selects the
 * rentals to invoice from the main database and stops when there are none.
 */
#include "invoicing/rentalcommands.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "invoicing/rentalinvoicing.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <cmath>

namespace invoice {

namespace {

// Yes for the daily rentals, No for the season ones.
bool saisonDemandee(const QString& question) {
    return ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Facturation")) !=
           ui::vbYes;
}

const QString QuestionFactures =
    QStringLiteral("Voulez-vous les factures des locations journalière. Si non = saison");

// The selection of the kind, or none after saying there is nothing to invoice.
QList<LocationAFacturer> selection(db::Database& principale, bool saison) {
    QList<LocationAFacturer> locations = locationsAFacturer(principale, saison);
    if (locations.isEmpty()) ui::MsgBox(common::resourceText(562), ui::vbInformation);
    return locations;
}

QString nomPrenom(const LocationAFacturer& l) {
    return l.Nom + u' ' + l.Prenom;
}

// The debtor the clerk names among several: the answer's number, halves to even; a number no
// Long holds is one no debtor has.
qint32 debiteurChoisi(const QList<DebiteurTrouve>& debiteurs) {
    // An answer beyond the Long range gives -1, which is passed on as the debtor.
    const double numero = basic::Round(basic::Val(ui::InputBox(
        choixDebiteur(debiteurs), QStringLiteral("Qui est le debiteur"), QStringLiteral("0"))));
    return std::abs(numero) <= 2147483647 ? qint32(numero) : -1;
}

} // namespace

void MNULOCNONPAYE_Click() {
    const double tirage =
        basic::Val(ui::InputBox(QStringLiteral("Quel est le numero de tirage des factures"),
                                QStringLiteral("Num de tirage"), QStringLiteral("0")));
    const bool saison = saisonDemandee(QuestionFactures);
    const std::shared_ptr<db::Database> principale = common::mainDatabase();
    const QList<LocationAFacturer> locations = selection(*principale, saison);
    if (locations.isEmpty()) return;

    FacturationLocation choix;
    // The run number is read as a decimal and converted to a Long only here.
    choix.numTirage = basic::CLng(tirage);
    choix.rayon = saison ? GlbLocationSaison : GlbLocationJournaliere;
    choix.jour = basic::Date();
    // The invoice database joins each rental's transaction.
    db::Attachment factures(*principale, sys::toLinuxPath(GlbBaseDonneeFacture), AliasFactures);
    for (const LocationAFacturer& l : locations) {
        const QList<DebiteurTrouve> debiteurs = debiteursDe(*principale, AliasFactures + u'.', l);
        ui::MsgBox(common::resourceText(565) + nomPrenom(l));
        // Reset for each rental so the previous rental's debtor does not carry over.
        choix.debiteur = 0;
        if (!debiteurs.isEmpty()) {
            ui::MsgBox(common::resourceText(566) + nomPrenom(l));
            choix.debiteur =
                debiteurs.size() > 1 ? debiteurChoisi(debiteurs) : debiteurs.first().Numero;
        }
        // With no debtor found the rental is still invoiced with debtor 0, after saying so.
        if (choix.debiteur == 0) ui::MsgBox(common::resourceText(568) + nomPrenom(l));

        LocationFacturee f;
        try {
            f = factureLocation(*principale, l, choix);
        } catch (const basic::Error& e) {
            ui::MsgBox(QCoreApplication::translate(
                           "invoicing",
                           "The rental of %1 was not invoiced, none of its rows were written, "
                           "and the run stops here: %2")
                           .arg(nomPrenom(l), e.description()),
                       ui::vbCritical);
            // Ends the run without the closing message; rentals already invoiced stay invoiced.
            return;
        }
        if (f.etat == LocationFacturee::DebiteurInconnu)
            ui::MsgBox(QStringLiteral("Erreur de saisie"));
        else if (f.etat == LocationFacturee::DejaFacturee)
            ui::MsgBox(QCoreApplication::translate(
                           "invoicing", "The rental of %1 was invoiced meanwhile at another "
                                        "workstation; it is left as it is.")
                           .arg(nomPrenom(l)));
    }
    ui::MsgBox(common::resourceText(569));
}

void MnuListeFacLoc_Click() {
    const bool saison = saisonDemandee(QStringLiteral(
        "Voulez-vous la liste des factures locations journalières. Si non = saison"));
    const std::shared_ptr<db::Database> principale = common::mainDatabase();
    const QList<LocationAFacturer> locations = selection(*principale, saison);
    if (locations.isEmpty()) return;
    const std::shared_ptr<db::Database> factures =
        db::Database::open(sys::toLinuxPath(GlbBaseDonneeFacture));
    QString liste;
    for (const LocationAFacturer& l : locations)
        liste += ligneListe(l, !debiteursDe(*factures, {}, l).isEmpty());
    // Lines are joined with CR for the clipboard.
    basic::setClipboardText(liste, basic::LineEnd::CR);
    ui::MsgBox(common::resourceText(564) + QStringLiteral("\r\r") + liste);
}

void MnuFactuFicheCredit_Click() {
    const bool saison = saisonDemandee(QuestionFactures);
    const QList<LocationAFacturer> locations = selection(*common::mainDatabase(), saison);
    if (locations.isEmpty()) return;
    const RayonFiche rayon = saison ? RayonFiche{GlbLocationSaison, GlbNumLocationSaison}
                                    : RayonFiche{GlbLocationJournaliere, GlbNumLocationJournaliere};
    const std::shared_ptr<db::Database> credit = db::Database::open(sys::toLinuxPath(GlbBasePret));
    try {
        // The last key written becomes the current client key.
        GlbCleClient = ecritFichesCredit(*credit, locations, rayon).last();
    } catch (const basic::Error& e) {
        ui::MsgBox(
            QCoreApplication::translate("invoicing", "No credit slip of the run was written: %1")
                .arg(e.description()),
            ui::vbCritical);
        // On failure the names are neither shown nor logged.
        return;
    }
    const QString noms = listeNoms(locations);
    ui::MsgBox(noms + QStringLiteral("\rFacturation effectuée"));
    ecritLogFacturation(noms);
}

} // namespace invoice
