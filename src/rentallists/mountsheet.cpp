/*
 * Binds the mounting sheet's boxes to the fields of FicheMontage and saves a sheet by the editor's
 * mode. Each binding pairs a field with a box and a conversion, one function from the stored value
 * to the box's text and one back; the three made here serve the measurements, the collection date
 * and the amount-due tick. sauveFiche hands the sheet's query to the common save by mode and, in
 * its writing step, sets the key, the bound fields and the level.
 */
#include "rentallists/mountsheet.h"

#include "common/binding.h"
#include "common/sheetkey.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/db/recordset.h"
#include "rentallists/fichemontage.h"

#include <limits>

namespace rentallists {

namespace {

using F = FicheMontage;
using common::controle;

// A measurement box: "#0" of the field, "0" for Null / the leading number, halves to even.
QVariant entierStocke(const QString& texte) {
    // For example "72.5kg" reads as 72.5 and is stored as 72.
    return basic::Round(basic::Val(texte));
}
const common::Conversion Entier{common::NombreArrondi.charge, entierStocke};

// The collection date: today for a row without one / the text, read day first.
QString livraison(const QVariant& champ) {
    return champ.isNull() ? common::texteDate(basic::Date()) : common::texteDateChamp(champ);
}
const common::Conversion Livraison{livraison, common::Date.stocke};

// The amount due on the card: ticked for 1, -1 and Null / 1 when ticked.
QString impression(const QVariant& champ) {
    // Any other value, 0 for instance, shows unticked.
    const int valeur = champ.isNull() ? 1 : champ.toInt();
    return QString::number(valeur == 1 || valeur == -1 ? ui::vbChecked : ui::vbUnchecked);
}
QVariant impressionStockee(const QString& texte) {
    // Every box state other than unchecked stores 1.
    return texte.toInt() != ui::vbUnchecked ? 1 : 0;
}
const common::Conversion Impression{impression, impressionStockee};

db::Recordset fiche(db::Database& base, double cle) {
    return base.openRecordset(requeteFiche(cle));
}

} // namespace

std::span<const common::Liaison<FicheMontage>> liaisonsFiche() {
    using common::Texte;
    static const common::Liaison<FicheMontage> liaisons[] = {
        {"Prenom", controle<&F::TextPrenom>, Texte},
        {"Poids", controle<&F::TextPoids>, Entier},
        {"Chaussures", controle<&F::TextChaussures>, Texte},
        {"DateLivraison", controle<&F::MaskedEditDateD>, Livraison},
        {"ImpressionReste", controle<&F::CheckImpression>, Impression},
        {"Taille", controle<&F::TextTaille>, Entier},
        {"Age", controle<&F::TextAge>, Entier},
    };
    return liaisons;
}

std::optional<qint16> entierFiche(const QString& texte) {
    // Rounding comes before the range check: "32767.4" gives 32767, while "32767.6" rounds to
    // 32768 and gives none.
    const double valeur = basic::Round(basic::Val(texte));
    if (valeur < std::numeric_limits<qint16>::min() || valeur > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(valeur);
}

QString requeteFiche(double cle) {
    return QStringLiteral("Select * from FicheMontage where Datefiche = ") +
           common::texteCleFiche(cle);
}

common::IssueMode sauveFiche(db::Database& base, qint16 mode, double& cle,
                             const std::optional<QVariantList>& commeChargee,
                             const common::Saisie& saisie, qint16 niveau) {
    double ecrite = cle;
    const common::IssueMode issue = common::sauveParMode(
        base, mode, QStringLiteral("FicheMontage"), requeteFiche(cle), commeChargee,
        [&](db::Recordset& r) {
            // Only an add looks for a free key, probing each candidate with the sheet query on the
            // same database.
            if (mode == common::ModeAjout)
                ecrite = common::cleLibre(cle, [&](double k) { return !fiche(base, k).eof(); });
            r["DateFiche"] = ecrite;
            common::stockeLiaisons(r, liaisonsFiche(), saisie, true);
            r["Niveau"] = niveau;
            return true;
        });
    // A save that wrote nothing leaves the caller's key as it came, even when a free key had been
    // chosen.
    if (issue == common::IssueMode::Ecrite) cle = ecrite;
    return issue;
}

} // namespace rentallists
