/*
 * Formats till tickets 33 characters wide and prints them block by block. Free functions shape
 * single lines. TicketCaisse prints each block through the printer and appends a copy to
 * GlbDernierTicket. imprimeQuittance calls the blocks in order: head, client, VAT, the articles or
 * the deposit, totals, amounts received and returned, footer, and finally ends the document. A
 * receipt with many articles is split into several documents, with the replaceable pauseTicket
 * between them.
 */
#include "till/receipt.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/print/printer.h"

#include <QThread>

namespace till {

namespace {

constexpr int Largeur = 33;
// A document holds the head and 20 articles; the printer needs this long to deliver it.
constexpr int ArticlesParDocument = 20;
constexpr std::chrono::milliseconds Pause(5184);

QString montant(const QString& texte) {
    return basic::Format(basic::Val(texte), QStringLiteral("#0.00"));
}

// `droite` after `gauche`, ending in column 33 when both fit.
QString aligne(const QString& gauche, const QString& droite) {
    // Worked example: "Total      :" (12 characters) and "12.50" (5) give 33 − 12 − 5 = 16 blanks,
    // ending in column 33. When the two together exceed 33, std::max gives 0 blanks and the line
    // runs past 33.
    return gauche + basic::Space(std::max(0, Largeur - int(gauche.size()) - int(droite.size()))) +
           droite;
}

} // namespace

QString ligneTotal(const QString& libelle, const QString& montant) {
    return aligne(libelle, basic::Trim(montant));
}

QString lignePrix(const QString& net, const QString& total) {
    // Both amounts are re-read and formatted "#0.00". For example, net "3.5" and total " 7" give "
    // Prix Pce : 3.50" (18 characters), 11 blanks, then "7.00".
    return aligne(QStringLiteral("   Prix Pce : ") + montant(net), montant(basic::Trim(total)));
}

QString ligneArticle(const QString& detail) {
    return detail.left(24);
}

QString ligneAcompte(const QString& detail, const QString& net) {
    // Pads to 9 characters from the trimmed length but appends net as given. The line reaches
    // column 33 only when detail has at least 24 characters and net has no blanks around it.
    return detail.left(24) + basic::Space(std::max(0, 9 - int(basic::Trim(net).size()))) + net;
}

QString ligneDescription(const QString& description) {
    return QStringLiteral("   ") + description;
}

std::function<void(std::chrono::milliseconds)>& pauseTicket() {
    // The default sleeps the calling thread. Being static, a replacement stays in place for every
    // later ticket.
    static std::function<void(std::chrono::milliseconds)> pause =
        [](std::chrono::milliseconds duree) { QThread::msleep(quint64(duree.count())); };
    return pause;
}

TicketCaisse::TicketCaisse(print::Printer& printer) : printer_(printer) {
    // Emptying GlbDernierTicket here means only the latest ticket started is kept for the reprint.
    GlbDernierTicket.clear();
}

void TicketCaisse::ligne(const QString& texte, const QString& garde) {
    imprime(texte);
    GlbDernierTicket += garde + u'\r';
}

void TicketCaisse::imprime(const QString& texte) {
    printer_.Print(texte);
}

void TicketCaisse::taille() {
    // A size of 0 or below leaves the printer's current size.
    if (GlbFontCaisseSize > 0) printer_.setFontSize(GlbFontCaisseSize);
}

void TicketCaisse::entete(const QString& titre) {
    taille();
    printer_.setFontName(GlbPoliceTicketBig);
    ligne(GlbNomPlace.text() + GlbMarqueTest);
    printer_.setFontBold(false);
    ligne({});
    printer_.setFontName(GlbPoliceTicket);
    ligne(GlbEmail);
    ligne(GlbTelephone);
    // The empty printed line is kept as a single blank.
    ligne({}, QStringLiteral(" "));
    const QDateTime maintenant = basic::Now();
    const QString date = GlbLieu + QStringLiteral(", le ") +
                         basic::Format(maintenant, QStringLiteral("dd.mm.yyyy")) + u' ' +
                         basic::Format(maintenant, QStringLiteral("hh.mm.ss"));
    // Printed with an extra carriage return, but kept without it.
    ligne(date + u'\r', date);
    ligne(titre);
}

void TicketCaisse::client(const QString& nom, const QString& prenom, const QString& facture) {
    ligne({});
    ligne(nom + u' ' + prenom);
    ligne(QStringLiteral("Facture : ") + facture);
    ligne({});
}

void TicketCaisse::tva() {
    const QString tva = QStringLiteral("TVA N° : ") + GlbNumTVA.text();
    ligne(tva + u'\r', tva);
    ligne(RegleComplete);
}

void TicketCaisse::article(const QString& detail, const QString& description, const QString& net,
                           const QString& total) {
    // articles_ is counted before the check, so the 21st article ends the first document before it
    // prints. The font size and name are set again for the new document.
    if (++articles_ > ArticlesParDocument) {
        printer_.EndDoc();
        taille();
        articles_ = 0;
        pauseTicket()(Pause);
        printer_.setFontName(GlbPoliceTicket);
    }
    ligne(ligneArticle(detail));
    if (!description.isEmpty()) imprime(ligneDescription(description));
    ligne(lignePrix(net, total));
}

void TicketCaisse::totaux(bool deduction, const QString& net, const QString& rabais,
                          const QString& total) {
    if (deduction) {
        ligne(RegleCourte);
        const QString totalNet = ligneTotal(LibelleTotalNet, net);
        // The net total is printed after an empty line but kept without it.
        ligne(u'\r' + totalNet, totalNet);
        ligne(ligneTotal(LibelleDeduction, rabais));
    }
    ligne(RegleCourte);
    ligne(u'\r' + ligneTotal(LibelleTotal, total));
    ligne(RegleDouble);
}

void TicketCaisse::pied(const QString& typePaiement, bool ligneFinale) {
    ligne(QStringLiteral("\rPaiement : ") + typePaiement + u'\r');
    ligne(GlbMsgCaisse.text());
    ligne(QStringLiteral(" "));
    ligne(QStringLiteral(" "));
    // Receives vente.acompte: a deposit ticket keeps the last empty line for the reprint, while a
    // sale only prints it.
    if (ligneFinale)
        ligne({});
    else
        imprime({});
}

void imprimeQuittance(print::Printer& printer, const Quittance& vente) {
    TicketCaisse ticket(printer);
    ticket.entete(QStringLiteral("Quittance"));
    // The client block appears only when the sale has a name.
    if (!vente.nom.isEmpty()) ticket.client(vente.nom, vente.prenom, vente.facture);
    ticket.tva();
    if (vente.acompte) {
        const Quittance::Ligne& l = vente.lignes.last();
        ticket.ligne(ligneAcompte(l.detail, l.net));
    } else {
        for (const Quittance::Ligne& l : vente.lignes)
            ticket.article(l.detail, l.description, l.net, l.total);
    }
    ticket.taille();
    const bool deduction =
        !vente.acompte && GlbTotalDeduction == 1 && basic::Val(vente.totalRabais) > 0;
    ticket.totaux(deduction, vente.totalNet, vente.totalRabais, vente.total);
    if (vente.acompte) ticket.taille();
    // Received and returned amounts appear only for a sale where recu is not empty.
    if (!vente.acompte && !vente.recu.isEmpty()) {
        ticket.ligne({});
        ticket.ligne(ligneTotal(LibelleRecu, vente.recu));
        ticket.ligne(ligneTotal(LibelleRendu, vente.rendu));
    }
    ticket.pied(vente.typePaiement, vente.acompte);
    // The ticket ends a document only at its article breaks, so the last document is ended here.
    printer.EndDoc();
}

} // namespace till
