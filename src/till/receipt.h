#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

namespace print {
class Printer;
}

// The tickets of the till printer, 33 characters wide in the receipt font: the till's receipt,
// and the credit-slip ticket built from the same blocks. Every line printed is also kept in
// GlbDernierTicket (each kept line ends with a carriage return) for the reprint of the last
// ticket; a block keeps what the reprint shows, which is not always all it prints.
namespace till {

// The rules: 33 "-"; 20 blanks and 13 "-"; 20 blanks and 13 "=".
inline const QString RegleComplete = QString(33, u'-');
inline const QString RegleCourte = QString(20, u' ') + QString(13, u'-');
inline const QString RegleDouble = QString(20, u' ') + QString(13, u'=');

// The labels of the total lines, 12 characters each.
inline const QString LibelleTotalNet = QStringLiteral("Total net : ");
inline const QString LibelleDeduction = QStringLiteral("-Déduction: ");
inline const QString LibelleTotal = QStringLiteral("Total      :");
inline const QString LibelleRecu = QStringLiteral("Total recu :");
inline const QString LibelleRendu = QStringLiteral("Total rend.:");
inline const QString LibelleResteDu = QStringLiteral("Reste du   :");

// A label and an amount ending in column 33 (an amount too long comes right after the label).
QString ligneTotal(const QString& libelle, const QString& montant);
// 3 blanks, "Prix Pce : ", the unit price and the line total "#0.00", the total ending in
// column 33.
QString lignePrix(const QString& net, const QString& total);
// The first 24 characters of the line text: quantity and department.
QString ligneArticle(const QString& detail);
// The article line and the deposit's amount ending in column 33.
QString ligneAcompte(const QString& detail, const QString& net);
// 3 blanks and the description.
QString ligneDescription(const QString& description);

// The pause between two documents of a long receipt, so that the printer delivers the first;
// it measures elapsed time (never the time of day, which starts again at midnight). Tests put
// their own in its place.
std::function<void(std::chrono::milliseconds)>& pauseTicket();

// A ticket being printed on a printer made current by the caller, who ends the last document.
class TicketCaisse {
public:
    // Starts the ticket: GlbDernierTicket is emptied.
    explicit TicketCaisse(print::Printer& printer);

    // Prints a line (a carriage return in it leaves an empty line before or after) and keeps
    // `garde` for the reprint, with a carriage return after it.
    void ligne(const QString& texte, const QString& garde);
    // Prints a line and keeps it as printed.
    void ligne(const QString& texte) { ligne(texte, texte); }
    // Prints a line that the reprint leaves out.
    void imprime(const QString& texte);
    // The receipt font size, when one is set.
    void taille();

    // Shop name, e-mail, telephone, place and time, and the ticket's title.
    void entete(const QString& titre);
    // The client: an empty line, name and first name, the invoice number, an empty line.
    void client(const QString& nom, const QString& prenom, const QString& facture);
    // The VAT number and the full rule.
    void tva();
    // One article of the sale: its line, the description when there is one, the price line.
    // After every 20 articles the document is ended and, after the pause, the next one starts.
    void article(const QString& detail, const QString& description, const QString& net,
                 const QString& total);
    // The payment type and the closing message.
    void pied(const QString& typePaiement, bool ligneFinale);

    // The total lines: the short rule, the total to cash between an empty line and the double
    // rule, and before them, when `deduction`, the net total and the deduction.
    void totaux(bool deduction, const QString& net, const QString& rabais, const QString& total);

private:
    print::Printer& printer_;
    int articles_ = 0;
};

// What the till's receipt shows of a sale.
struct Quittance {
    struct Ligne {
        QString detail;      // the line text
        QString description; // printed under it, when not empty
        QString net;         // unit price
        QString total;       // line total
    };
    QList<Ligne> lignes;
    bool acompte = false; // only the last line, as the deposit it is
    QString nom, prenom;
    QString facture; // the invoice number
    QString totalNet, totalRabais, total;
    QString recu; // the amount received, "#0.00"; none below or at 0
    QString rendu;
    QString typePaiement;
};

// The receipt "Quittance" of a sale, printed whole and its document ended.
void imprimeQuittance(print::Printer& printer, const Quittance& vente);

} // namespace till
