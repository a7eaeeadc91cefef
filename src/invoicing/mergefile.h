#pragma once

#include "common/invoicing.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

// The invoice merge file: one invoice or statement carried from the till to the print engine as
// two lines of 797 fields, each followed by ";": the names, then the values. 25 head fields,
// 100 groups of seven for the sale lines, the total and the VAT rate, 10 groups of seven for
// the deposits.
namespace invoice {

// The file, in the invoice folder of the workstation.
inline const QString FichierFacture =
    QStringLiteral("c:\\userdat\\magasin\\facture Magasin\\print.txt");

constexpr int NombreChamps = 797;
constexpr int GroupesLignes = 100;
constexpr int GroupesAcomptes = 10;

// The two lines of the file for a sale, written on `jour`; nothing when the sale has more sale
// lines or deposits than the file has room for.
struct LignesFichier {
    QString noms;
    QString valeurs;
};
std::optional<LignesFichier> lignesFichierFacture(const VenteFacture& vente, qint32 NumAbonne,
                                                  qint32 NumFacture, const QDate& jour);

// The slip amount of a rest due: its whole francs and its centimes rounded to 5, halves up; a
// fraction that rounds to a whole franc carries it.
struct MontantBvr {
    qint32 francs = 0;
    int centimes = 0;
};
MontantBvr montantBvr(double resteDu);

// Replaces the file with the till's sale (tillInvoice()); false once the clerk has been told
// why nothing was written (too many lines, a file that cannot be written).
bool EcritFichierFacture(qint32 NumAbonne, qint32 NumFacture);

} // namespace invoice
