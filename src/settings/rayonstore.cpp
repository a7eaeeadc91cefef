/*
 * Holds the rules behind the department and payment-type windows: which table GlbParametreAppel
 * names, how each field converts between its stored value and its box, which entries are refused,
 * and the save. liaisonsRayon ties each field to a RayonEd control and a Conversion. The editor
 * uses that same list to load a row, to limit the box widths, to collect the entry and to name the
 * boxes, and the checks and the save use it too.
 */
#include "settings/rayonstore.h"

#include "common/binding.h"
#include "common/globals.h"
#include "platform/basic/format.h"
#include "platform/db/recordset.h"
#include "settings/rayons.h"
#include "settings/saisies.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace settings {

namespace {

using E = RayonEd;
using common::controle;

QString montantGroupe(const QVariant& champ) {
    // Null gives an empty box; 1234.5 gives "1,234.50".
    return champ.isNull() ? QString()
                          : basic::Format(champ.toDouble(), QStringLiteral("#,###,##0.00"));
}
QVariant sansGroupes(const QString& texte) {
    return common::valeurChamp(texte);
}

// The entry of the type's number; a Null type is the first entry, a number that names no type
// shows alone, so that a save keeps it.
QString entreeType(const QVariant& champ) {
    const QStringList entrees = entreesTypesRayon();
    if (champ.isNull()) return entrees.value(0);
    const int type = champ.toInt();
    // With three types, 2 gives "2. name" of the second type, while 0 or 5 give "0" or "5".
    return type >= 1 && type <= entrees.size() ? entrees[type - 1] : QString::number(type);
}
QVariant numeroEntree(const QString& texte) {
    return common::valeurTexte(texte);
}
const common::Conversion EntreeType{entreeType, numeroEntree};

} // namespace

const common::Conversion MontantGroupe{montantGroupe, sansGroupes};

TableRayon tableAppel(qint16 parametre) {
    // Only 1 gives departments; 0, 2 or any other number gives payment types.
    return parametre == 1 ? TableRayon::Rayon : TableRayon::TypePaiement;
}

QString nomTable(TableRayon table) {
    return table == TableRayon::Rayon ? QStringLiteral("Rayon") : QStringLiteral("TypePaiement");
}

QStringList entreesTypesRayon() {
    QStringList entrees;
    // Index 0 of GlbTypeArticle is not used. The loop stops at GlbNbreTypeArticle or at the last
    // index of GlbTypeArticle, whichever comes first: with GlbNbreTypeArticle 5 and a size of 4,
    // it gives entries 1 to 3.
    for (int i = 1; i <= GlbNbreTypeArticle && i < GlbTypeArticle.size(); ++i)
        entrees << QString::number(i) + QStringLiteral(". ") + GlbTypeArticle[i];
    return entrees;
}

std::span<const common::Liaison<RayonEd>> liaisonsRayon(TableRayon table) {
    using namespace common;
    // Static, so the span returned stays valid after the call.
    static const Liaison<RayonEd> rayon[] = {
        {"Rayons", controle<&E::Nom>, Texte},
        {"MontantDefaut", controle<&E::Montant>, MontantGroupe},
        {"TypeRayon", controle<&E::ListeTypeRay>, EntreeType},
    };
    static const Liaison<RayonEd> typePaiement[] = {
        {"TypePaiement", controle<&E::Nom>, Texte},
        {"Pourcent", controle<&E::Montant>, MontantGroupe},
        {"Xcompta", controle<&E::XCompta>, Nombre},
        {"Compte", controle<&E::TextCompte>, NombreArrondi},
    };
    if (table == TableRayon::Rayon) return rayon;
    return typePaiement;
}

QString refusRayon(const db::TableDef& def, TableRayon table, const common::Saisie& saisie,
                   const common::Libelles& libelles) {
    const bool rayon = table == TableRayon::Rayon;
    // The amount as the box shows it, its digit groups included, or a number typed in full.
    const QString champMontant =
        rayon ? QStringLiteral("MontantDefaut") : QStringLiteral("Pourcent");
    const QString montant = saisie.value(champMontant);
    // An amount that montantSaisi accepts is not checked again; any other amount is refused only
    // when refusNombreSaisi gives a reason.
    if (!common::montantSaisi(montant)) {
        const QString refus = common::refusNombreSaisi(libelles.value(champMontant), montant);
        if (!refus.isEmpty()) return refus;
    }
    if (!rayon) {
        // The field holds whole numbers of 16 bits: anything else would be stored as another
        // number.
        const QString texte = saisie.value(QStringLiteral("Compte"));
        const std::optional<double> compte =
            texte.trimmed().isEmpty() ? 0.0 : common::nombreSaisi(texte);
        if (!compte || *compte != std::floor(*compte) ||
            *compte < std::numeric_limits<qint16>::min() ||
            *compte > std::numeric_limits<qint16>::max())
            return QCoreApplication::translate("settings",
                                               "%1: \"%2\" is not a whole number from -32768 "
                                               "to 32767. Nothing was saved.")
                .arg(libelles.value(QStringLiteral("Compte")), texte.trimmed());
    }
    // The field limits of `def` come last, such as a name longer than its field.
    return common::refusLiaisons(def, liaisonsRayon(table), saisie, libelles, false);
}

QString requeteRayon(TableRayon table, qint32 cle) {
    // Example: Rayon with key 7 gives "Select * from Rayon where  Cle = 7".
    return QStringLiteral("Select * from ") + nomTable(table) + QStringLiteral(" where  Cle = ") +
           QString::number(cle);
}

QString quelRayon(TableRayon table, const QString& nom) {
    return (table == TableRayon::Rayon
                ? QCoreApplication::translate("settings", "the department \"%1\"")
                : QCoreApplication::translate("settings", "the payment type \"%1\""))
        .arg(nom);
}

common::IssueMode sauveRayon(db::Database& base, TableRayon table, qint16 mode, qint32 cle,
                             const std::optional<QVariantList>& commeChargee,
                             const common::Saisie& saisie) {
    // stockeParMode reads the row again with this query, and compares it with commeChargee for a
    // change or a delete.
    return common::stockeParMode(base, nomTable(table), requeteRayon(table, cle), mode,
                                 commeChargee, liaisonsRayon(table), saisie);
}

} // namespace settings
