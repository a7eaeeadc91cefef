/*
 * Records credit-slip actions and prints the slip's ticket. stockePret opens one transaction on
 * the main database with the credit database attached under AliasPret. It writes the client row,
 * then the sale through ecritVente, then the slip through the creditslip writers, and commits only
 * when no step refused; a refusal returns before commit. The open-slip query, its rows and the
 * prompt built from them serve the question asked before an action when a name has several open
 * slips. imprimeTicketPret prints through a TicketCaisse and ends a printer document each time the
 * line count passes its limit.
 */
#include "till/creditsale.h"

#include "common/clientcopy.h"
#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/print/printer.h"
#include "platform/sys/paths.h"
#include "till/receipt.h"
#include "till/totals.h"

#include <chrono>
#include <cmath>

namespace till {

namespace {

// Put before a table name so that the query reaches the credit database attached under AliasPret,
// not a table of the main database.
const QString Prefixe = AliasPret + u'.';

// A ticket document holds 20 counts (a goods line counts 2); the printer needs this long to
// deliver it.
constexpr int CompteParDocument = 20;
constexpr std::chrono::milliseconds Pause(6912);

// Rounds half away from zero on the cents: 10.006 becomes 1000.6, then 1001, then 10.01.
double auCentime(double montant) {
    return std::round(montant * 100) / 100;
}

// The slip `cle` read inside the transaction, for an update of `champs`; why it cannot be
// changed otherwise.
PretStocke::Etat lisPretOuvert(db::Recordset& pret, db::Database& base, qint32 cle,
                               const QString& champs) {
    // A missing row is checked before Actif, so a deleted slip reports PretAbsent. On Fait, `pret`
    // is left on the row so the caller can edit it in the same transaction.
    pret = base.openRecordset(QStringLiteral("Select %1, Actif from %2PretClient where cle = %3")
                                  .arg(champs, Prefixe)
                                  .arg(cle));
    if (pret.eof()) return PretStocke::PretAbsent;
    if (!pret.value("Actif").toBool()) return PretStocke::PretFerme;
    return PretStocke::Fait;
}

} // namespace

// The names are trimmed and quoted by db::quoteText, so the comparison is exact. The open
// condition is the same as ConditionPretOuvert, written without a table prefix since the query
// runs on the credit database itself.
QString requeteFichesOuvertes(const QString& nom, const QString& prenom) {
    return QStringLiteral("Select * from PretClient where nom = ") +
           db::quoteText(basic::Trim(nom)) + QStringLiteral(" and prenom = ") +
           db::quoteText(basic::Trim(prenom)) +
           QStringLiteral(" and actif = -1 and (TotalAcompte<>TotalFRS)");
}

QList<FicheOuverte> fichesOuvertes(db::Database& credit, const QString& nom,
                                   const QString& prenom) {
    QList<FicheOuverte> fiches;
    for (db::Recordset rs = credit.openRecordset(requeteFichesOuvertes(nom, prenom)); !rs.eof();
         rs.moveNext())
        fiches << FicheOuverte{rs.value("Cle").toInt(),
                               rs["Nom"].text(),
                               rs["Prenom"].text(),
                               rs["Adresse"].text(),
                               rs["Npa"].text(),
                               rs["Localite"].text(),
                               rs.value("NbreImpression").toDouble()};
    return fiches;
}

// Each slip takes one line: key, first name and name, address, postcode and locality, and its
// print count in "#0" (2 prints as "2"). The clerk answers with a key, or 0 for none.
QString inviteFichesOuvertes(const QList<FicheOuverte>& fiches) {
    QString invite =
        QStringLiteral("Le programme a detecté plusieurs fiches clients avec ce nom et prenom. "
                       "Veuillez selectionner la personne exacte : \r\r");
    for (const FicheOuverte& f : fiches)
        invite += QString::number(f.cle) + QStringLiteral(" : ") + f.prenom + u' ' + f.nom +
                  QStringLiteral(", ") + f.adresse + QStringLiteral(", ") + f.npa + u' ' +
                  f.localite + QStringLiteral(" Impression :") +
                  basic::Format(f.impressions, QStringLiteral("#0")) + QStringLiteral("\r\r");
    return invite +
           QStringLiteral("Si auncune personne ne correspond à votre client indiquer 0 puis OK.");
}

PretStocke stockePret(db::Database& base, const EcriturePret& e) {
    // The combined list only decides whether a stock movement is needed; the sale's lines are
    // moved by ecritVente, the slip's own in the Solde case.
    QList<LigneStock> stock = e.stock;
    if (e.vente) stock += lignesStock(*e.vente);
    // The other files join the transaction only when attached before it begins.
    db::Attachment credit(base, sys::toLinuxPath(GlbBasePret), AliasPret);
    std::optional<MouvementStock> mouvement;
    // Built before the transaction begins, as the attachment is, and only when some line touches
    // the stock.
    if (!stock.isEmpty()) mouvement.emplace(base, e.moment);
    std::optional<common::CopieClients> copie;
    // The client copy exists only when a client row may be written, either by the client block or
    // by the sale's own client choice.
    if (e.client || (e.vente && e.choixVente.client)) copie.emplace(base);
    db::Transaction transaction(base);

    PretStocke stocke;
    // Saved first so that its key can go into a new slip's NumeroClient below.
    if (e.client) stocke.client = EnregistreModifieClient(base, *e.client);
    if (e.vente) {
        stocke.vente = ecritVente(base, *e.vente, e.choixVente, mouvement ? &*mouvement : nullptr);
        // Returning here skips commit, so the client row and the sale's rows written so far are
        // not committed.
        if (stocke.vente.pretDejaSolde) {
            stocke.etat = PretStocke::VenteRefusee;
            return stocke;
        }
    }

    db::Recordset pret;
    switch (e.genre) {
    case EcriturePret::Nouveau:
        // The loaded slip keeps its lines as history; the new one holds them all.
        if (e.cle > 0) {
            pret =
                base.openRecordset(QStringLiteral("Select actif from %1PretClient where cle = %2")
                                       .arg(Prefixe)
                                       .arg(e.cle));
            if (!pret.eof()) {
                pret.edit();
                pret["Actif"] = false;
                pret.update();
            }
        }
        // A copy of the slip carries the new client's key, since `e` is const. Without a new
        // client row, the slip keeps the NumeroClient the till gave it.
        if (stocke.client > 0) {
            // The client just added is the one the slip belongs to.
            Pret pret = e.pret;
            pret.fiche[QStringLiteral("NumeroClient")] = QString::number(stocke.client);
            stocke.cle = ecritPret(base, Prefixe, pret);
        } else {
            stocke.cle = ecritPret(base, Prefixe, e.pret);
        }
        break;
    case EcriturePret::Extension:
        stocke.etat = lisPretOuvert(pret, base, e.cle, QStringLiteral("TotalFrs, TotalAcompte"));
        if (stocke.etat != PretStocke::Fait) return stocke;
        pret.edit();
        // Added to the stored totals, not replaced: a TotalFrs of 120.50 with 30.25 of goods added
        // is stored as 150.75.
        pret["TotalFrs"] = auCentime(pret.value("TotalFrs").toDouble() + e.totalFrs);
        pret["TotalAcompte"] = auCentime(pret.value("TotalAcompte").toDouble() + e.acompte);
        pret.update();
        ecritLignesPret(base, Prefixe, e.cle, e.pret.lignes);
        stocke.cle = e.cle;
        break;
    case EcriturePret::Solde:
        stocke.etat = lisPretOuvert(pret, base, e.cle, QStringLiteral("TotalAcompte"));
        if (stocke.etat != PretStocke::Fait) return stocke;
        // The settling deposit's line is written without TypeRayon. TotalAcompte is set to
        // `acompte`, not added to.
        ecritLignesPret(base, Prefixe, e.cle, e.pret.lignes, false);
        pret.edit();
        pret["Actif"] = false;
        pret["TotalAcompte"] = auCentime(e.acompte);
        pret.update();
        // A non-empty e.stock makes `stock` non-empty, so `mouvement` exists whenever this loop
        // runs.
        for (const LigneStock& s : e.stock)
            mouvement->MajStockVente(s);
        stocke.cle = e.cle;
        break;
    }
    transaction.commit();
    // The missing articles are read only after the commit.
    if (mouvement) stocke.vente.absents = mouvement->absents();
    return stocke;
}

void imprimeTicketPret(print::Printer& printer, const TicketPret& t) {
    // With no line, no document is begun, so none is ended.
    if (t.lignes.isEmpty()) return;
    TicketCaisse ticket(printer);
    printer.setFontName(GlbPoliceTicketBig);
    ticket.ligne(GlbNomPlace.text() + GlbMarqueTest);
    printer.setFontBold(false);
    printer.setFontName(GlbPoliceTicket);
    ticket.ligne({});
    ticket.ligne(GlbEmail);
    ticket.ligne(GlbTelephone);
    ticket.ligne({});
    // Read once, so the date and the time come from the same moment.
    const QDateTime maintenant = basic::Now();
    ticket.ligne(GlbLieu + QStringLiteral(", le ") +
                 basic::Format(maintenant, QStringLiteral("dd.mm.yyyy")) + u' ' +
                 basic::Format(maintenant, QStringLiteral("hh.mm.ss")));
    ticket.ligne({});
    ticket.ligne(QStringLiteral("Crédit : ") + t.nom + u' ' + t.prenom);
    if (!t.carte.isEmpty()) {
        ticket.ligne(QStringLiteral("Carte  : ") + t.carte);
        ticket.ligne(QStringLiteral("Echeance : ") + t.echeance);
    }
    ticket.ligne({});
    ticket.ligne(RegleComplete);

    // A goods line counts one for each of its two lines; the break comes only when every line
    // is printed, between the two lines of one goods line.
    int compte = 0;
    for (const TextesLigne& l : t.lignes) {
        // Deposit lines are left for the deposits block below. With duJour set, only goods lines
        // whose date equals `jour` print.
        if (l.Description == Acompte || (t.duJour && l.Date != t.jour)) continue;
        ticket.ligne(ligneArticle(l.Ligne));
        // With duJour set, every line stays in one document. Otherwise the eleventh goods line
        // raises the count to 21, so the document ends between its two lines. The count restarts
        // at 1 for the name already printed and reaches 2 after its price.
        if (++compte > CompteParDocument && !t.duJour) {
            printer.EndDoc();
            compte = 0;
            pauseTicket()(Pause);
            printer.setFontName(GlbPoliceTicket);
            ++compte;
        }
        // The price line shows the unit price and the text of Ligne from its 38th character on.
        ticket.ligne(lignePrix(l.Prixpce, l.Ligne.mid(37)));
        ++compte;
    }

    // Net total and deduction appear only when GlbTotalDeduction is 1 and the discount is above 0.
    if (GlbTotalDeduction == 1 && basic::Val(t.totalRabais) > 0) {
        ticket.ligne(RegleCourte);
        ticket.ligne(ligneTotal(LibelleTotalNet, t.totalNet));
        ticket.ligne(ligneTotal(LibelleDeduction, t.totalRabais));
    }
    ticket.ligne(RegleCourte);
    ticket.ligne(ligneTotal(LibelleTotal, t.total));

    bool acomptes = false;
    for (const TextesLigne& l : t.lignes) {
        if (l.Description != Acompte) continue;
        // A rule comes before the first deposit line only; `acomptes` then keeps later ones from
        // repeating it.
        if (!acomptes) ticket.ligne(RegleCourte + u'\r', RegleCourte);
        acomptes = true;
        // A deposit shows the first 11 characters of its line and its date, then its amount.
        ticket.ligne(ligneTotal(l.Ligne.left(11) + l.Date + QStringLiteral("   "), l.Prixpce));
    }
    if (acomptes) {
        ticket.ligne(RegleCourte);
        // resteDu is read as a number and shown again in "#0.00".
        ticket.ligne(ligneTotal(LibelleResteDu,
                                basic::Format(basic::Val(t.resteDu), QStringLiteral("#0.00"))));
    }
    ticket.ligne(RegleDouble);
    ticket.imprime({});
    // A card slip gets two blank lines and a signature line after the ticket's body.
    if (!t.carte.isEmpty()) {
        ticket.ligne({});
        ticket.ligne({});
        ticket.ligne(QStringLiteral("Signature : _________________________"));
    }
    ticket.ligne(QStringLiteral("."));
    ticket.ligne(QStringLiteral("."));
    printer.EndDoc();
}

} // namespace till
