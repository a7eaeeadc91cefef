/*
 * Stores and exports tariff rows. liaisonsTarif pairs each stored field with the editor control
 * that shows it. stockeTarif saves an edit, add or delete through common::sauveParMode with those
 * pairs, and ExportTarif writes a query's rows as text lines. A new row's key is chosen by
 * CleSuivanteTarif inside the save's step before the write, and handed back through cle only once
 * the row is written.
 */
#include "masterdata/tarifstore.h"

#include "common/binding.h"
#include "common/tariff.h"
#include "masterdata/tarifed.h"
#include "platform/basic/seqfile.h"
#include "platform/db/recordset.h"

#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace masterdata {

namespace {

using common::controle;

// A Null name shows "0"; the other way the text as it stands.
QString nomOuZero(const QVariant& champ) {
    return champ.isNull() ? QStringLiteral("0") : champ.toString();
}
const common::Conversion NomCategorie{nomOuZero, common::Texte.stocke};

QString requeteCle(qint32 cle) {
    return QStringLiteral("Select * from Tarif where Cle = ") + QString::number(cle);
}

// Each instantiation returns the price box of one day count, so a plain function pointer can name
// it in a binding.
template <int N> QWidget* prixJours(TarifED& f) {
    return f.prix(N);
}
// The price box of each day count, 0 the half day.
template <std::size_t... N> constexpr auto prixBoites(std::index_sequence<N...>) {
    // Entry N is prixJours<N>, so boites[0] gives the half-day box and boites[31] the 31-day box.
    return std::array{&prixJours<int(N)>...};
}

} // namespace

std::span<const common::Liaison<TarifED>> liaisonsTarif() {
    using namespace common;
    using L = TarifED;
    static const std::vector<Liaison<TarifED>> liaisons = [] {
        std::vector<Liaison<TarifED>> l{
            {"NomCat", controle<&L::Text1>, NomCategorie},
            {"CategoriePrix", controle<&L::Text2>, Texte},
        };
        // The day columns' names live as long as the program.
        static std::array<QByteArray, 32> noms;
        constexpr auto boites = prixBoites(std::make_index_sequence<32>());
        // Days 1 to 31 come before 0, so the half-day price is written after the 31-day price in
        // the save order.
        for (int jours : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0}) {
            // Each name is indexed by its day count and kept in the static array, since the
            // binding holds only its character pointer.
            noms[jours] = colonneJours(jours).toLatin1();
            l.push_back({noms[jours].constData(), boites[jours], Nombre});
        }
        l.push_back({"MultiCategorie", controle<&L::TxtCatMultiple>, Texte});
        l.push_back({"CatAssurance", controle<&L::CatAssurance>, Nombre});
        l.push_back({"TextCatAssurance", controle<&L::TextCatAssurance>, Texte});
        return l;
    }();
    return liaisons;
}

QString requeteTarifs(qint16 assurance) {
    return QStringLiteral("select * from tarif where CatAssurance = ") +
           common::texteSigne(assurance);
}

qint32 CleSuivanteTarif(db::Database& base) {
    const QVariant plus = base.openRecordset(QStringLiteral("Select max(Cle) from Tarif")).value(0);
    if (plus.isNull()) return 1;
    // Example: a largest key of 41 gives 42, while a largest key of 32767 gives 0, as the key
    // returns to the caller as a qint16.
    return plus.toInt() >= std::numeric_limits<qint16>::max() ? 0 : plus.toInt() + 1;
}

common::IssueMode stockeTarif(db::Database& base, qint16 mode, qint16& cle,
                              const std::optional<QVariantList>& commeCharge,
                              const common::Saisie& saisie) {
    qint32 nouvelle = 0;
    common::Etapes etapes;
    // Only an add chooses a key; its step returns false when none is left.
    if (mode == common::ModeAjout)
        etapes.avant = [&] {
            nouvelle = CleSuivanteTarif(base);
            return nouvelle != 0;
        };
    const common::IssueMode issue = common::sauveParMode(
        base, mode, QStringLiteral("Tarif"), requeteCle(cle), commeCharge,
        [&](db::Recordset& tarif) {
            // An edit keeps the row's key; only an add writes the chosen one.
            if (mode == common::ModeAjout) tarif["Cle"] = nouvelle;
            common::stockeLiaisons(tarif, liaisonsTarif(), saisie, true);
            return true;
        },
        etapes);
    // cle changes only when an added row was written, so a refused or failed add leaves the
    // caller's key as it was.
    if (issue == common::IssueMode::Ecrite && mode == common::ModeAjout) cle = qint16(nouvelle);
    return issue;
}

void ExportTarif(db::Database& base, const QString& requete, const QString& fichier) {
    basic::SeqWriter sortie(fichier);
    for (db::Recordset r = base.openRecordset(requete); !r.eof(); r.moveNext()) {
        QString ligne;
        for (int i = 0; i < r.fieldCount(); ++i) {
            db::Field champ = r.field(i);
            const QVariant valeur = champ.value();
            if (champ.type() == db::dbText || champ.type() == db::dbMemo) {
                ligne += valeur.toString();
            } else {
                // The continue comes before the separator, so CatAssurance leaves no empty column.
                if (champ.name().compare(QLatin1String("CatAssurance"), Qt::CaseInsensitive) == 0)
                    continue;
                // A Null number leaves its column empty, giving two separators side by side; a
                // Null text does the same through its empty string.
                if (!valeur.isNull()) ligne += common::texteSigne(valeur.toDouble());
            }
            ligne += u';';
        }
        sortie.print(ligne);
    }
    sortie.close();
}

} // namespace masterdata
