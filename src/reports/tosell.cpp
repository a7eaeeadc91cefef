/*
 * Builds the list of rental articles worth offering second-hand. MenuEssai_Click asks a minimum
 * amount and a minimum of days, then totauxVente reads each archived year file with one grouped
 * query on DetaiLoc and folds its sums into one entry per article number, entry 0 taking the lines
 * without one. listeAVendre then keeps the numbered entries above both thresholds that
 * DetailArtEnStock still finds in the main database. Year files that fail to open or read are
 * collected with their error instead of stopping the run.
 */
#include "reports/tosell.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/progress.h"
#include "reports/earnings.h"

#include <QHash>

namespace reports {

namespace {

// A total and a year's sum, taken to the nearest whole number, a half to even; an empty sum
// adds nothing.
qint64 ajoute(qint64 total, const QVariant& somme) {
    if (somme.isNull()) return total;
    // Rounding happens after each addition, not once at the end: a total of 3 and a year's 0.5
    // give 3.5, kept as 4.
    return qint64(basic::Round(double(total) + somme.toDouble()));
}

} // namespace

QString dossierAnnees(const QString& baseArchive) {
    // Cuts the last 8 characters, the length of a name like "2023.mdb": "/data/2023.mdb" gives
    // "/data/".
    return baseArchive.left(baseArchive.size() - 8);
}

TotauxVente totauxVente(const QStringList& annees,
                        const std::function<void(int, const QString&)>& fichierSuivant) {
    TotauxVente totaux;
    totaux.entrees << TotalVente{};
    // Maps each article number to its index in entrees; the empty number is bound to entry 0 in
    // advance, so the unnumbered lines of every year meet there.
    QHash<QString, qsizetype> positions{{QString(), 0}};
    int faits = 0;
    for (const QString& fichier : annees) {
        // Called before the file is opened, with the count of files already begun: 0 for the
        // first.
        if (fichierSuivant) fichierSuivant(faits++, fichier);
        // A file whose open or query throws basic::Error is listed in illisibles and the loop goes
        // on; sums already added from that file stay in the totals.
        try {
            const auto annee = db::Database::open(sys::toLinuxPath(fichier));
            // Grouped by the number as written: "ab1" and "AB1" are two articles, and a line
            // without a number counts with the empty one.
            for (db::Recordset r = annee->openRecordset(
                     QStringLiteral("Select Article & \"\", Sum(Montant), Sum(NbreJours) from "
                                    "DetaiLoc group by Article & \"\""));
                 !r.eof(); r.moveNext()) {
                const QString numero = r.text(0);
                auto position = positions.constFind(numero);
                // A number met for the first time gets a zeroed entry at the end of the list,
                // which keeps the entries in first-met order.
                if (position == positions.cend()) {
                    position = positions.insert(numero, totaux.entrees.size());
                    totaux.entrees << TotalVente{numero, 0, 0};
                }
                TotalVente& t = totaux.entrees[*position];
                // Each year's sum joins the whole-number total: 120 and a year's 35.5 give 156.
                t.montant = ajoute(t.montant, r.value(1));
                t.jours = ajoute(t.jours, r.value(2));
            }
        } catch (const basic::Error& erreur) {
            totaux.illisibles << fichier + QStringLiteral(" : ") + erreur.description();
        }
    }
    return totaux;
}

QString DetailArtEnStock(db::Database& base, const QString& numero) {
    db::Recordset r = base.openRecordset(
        QStringLiteral("Select Type, marque, Modele from Article where NumArticle = ") +
        db::quoteText(numero));
    if (r.eof()) return {};
    // Only the first matching row is used; the tabs put the three fields in their own columns of
    // the list.
    return r.text(0) + u'\t' + r.text(1) + u'\t' + r.text(2);
}

QString listeAVendre(db::Database& base, const TotauxVente& totaux, double montantMin,
                     double joursMin) {
    QString liste = QStringLiteral("Numarticle\tType\tMarque\tModele\tNbre de jours\tMontant\r");
    // Entry 0 holds the lines without a number: never an article to sell.
    for (qsizetype i = 1; i < totaux.entrees.size(); ++i) {
        const TotalVente& t = totaux.entrees[i];
        // Both totals must strictly exceed their thresholds: with 100 and 4, an entry of 100 over
        // 9 days is left out, one of 101 over 5 days kept.
        if (!(double(t.montant) > montantMin && double(t.jours) > joursMin)) continue;
        const QString detail = DetailArtEnStock(base, t.numero);
        // An article no longer in the main database gives an empty detail and no line.
        if (detail.isEmpty()) continue;
        liste += t.numero + u'\t' + detail + u'\t' + basic::Str(double(t.jours)) + u'\t' +
                 basic::Str(double(t.montant)) + u'\r';
    }
    return liste;
}

} // namespace reports

namespace {

// An answer taken as a number; anything else leaves the threshold at 0.
double seuil(int texte, const QString& proposition) {
    const QString reponse = ui::InputBox(common::resourceText(texte), QString(), proposition);
    // The proposal is only the box's preset answer; an answer that is not numeric yields 0, which
    // lets every positive total through.
    return basic::IsNumeric(reponse) ? basic::CDbl(reponse) : 0;
}

} // namespace

void MenuEssai_Click() {
    const QStringList annees = reports::fichiersAnnees(reports::dossierAnnees(GlbBaseArchive),
                                                       reports::PremiereAnneeVente);
    const double montantMin = seuil(95, QStringLiteral("100"));
    // Rounded like the day totals it is compared with: 4.4 becomes 4.
    const double joursMin = basic::Round(seuil(96, QStringLiteral("4")));
    QString liste;
    reports::TotauxVente totaux;
    {
        common::SablierPrincipal sablier;
        ui::Progress progression(common::resourceText(95), int(annees.size()));
        totaux = reports::totauxVente(annees, [&](int fait, const QString& fichier) {
            progression.setValue(fait);
            progression.setLabel(fichier);
        });
        liste = reports::listeAVendre(*common::mainDatabase(), totaux, montantMin, joursMin);
    }
    basic::setClipboardText(liste, basic::LineEnd::CR);
    // Unreadable year files are reported in a box of their own, before the list is shown.
    if (!totaux.illisibles.isEmpty()) ui::MsgBox(totaux.illisibles.join(u'\r'), ui::vbExclamation);
    ui::MsgBox(common::resourceText(564) + QStringLiteral("\r\r") + liste);
}
