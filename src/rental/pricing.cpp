#include "rental/pricing.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/settings.h"
#include "common/tariff.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <cmath>

namespace rental {

namespace {

// A whole number at the start of a text of the season list, halves to even.
double nombreListe(const QString& texte) {
    return basic::Round(basic::Val(texte));
}

// The price of the entry of the season list whose size is nearest, the first of equally near
// ones; none when the list is missing or holds no entry within 10000 of the size.
std::optional<double> prixListeSaison(qint16 grandeur) {
    std::optional<basic::SeqReader> liste;
    try {
        liste.emplace(sys::toLinuxPath(fichierTarifSaison()));
    } catch (const basic::Error&) {
        // A shop without a list: the clerk types the price into the prompt that follows.
        return std::nullopt;
    }
    double meilleure = 10000;
    std::optional<double> prix;
    while (!liste->atEnd()) {
        const QString entree = liste->input();
        const qsizetype separateur = entree.indexOf(u';');
        if (separateur < 0) continue; // no size and price: not an entry
        const double distance = std::abs(grandeur - nombreListe(entree.left(separateur)));
        if (distance < meilleure) {
            meilleure = distance;
            prix = nombreListe(entree.mid(separateur + 1));
        }
    }
    return prix;
}

} // namespace

std::optional<AssuranceCategorie> PrixAssuranceCategorie(const QString& categorie, qint16 jours,
                                                         qint16 joursAvant) {
    if (categorie.isEmpty() || GlbTypeLoc != 0) return std::nullopt;
    try {
        QString assurance;
        db::Recordset location = common::mainDatabase()->openRecordset(
            QStringLiteral("select TextCatAssurance from tarif where CategoriePrix = ") +
            db::quoteText(categorie));
        if (!location.eof()) assurance = location.text(0);
        if (assurance.isEmpty()) return AssuranceCategorie{};
        db::Recordset tarif = common::ligneTarif(assurance, jours + joursAvant, joursAvant,
                                                 QStringLiteral(" and catAssurance=1"));
        if (tarif.eof()) return AssuranceCategorie{{}, {}, true};
        const int tout = common::valeurJours(tarif, jours + joursAvant);
        const int avant = joursAvant != 0 ? common::valeurJours(tarif, joursAvant) : 0;
        return AssuranceCategorie{basic::Trim(assurance),
                                  FormatMontant(static_cast<double>(tout - avant))};
    } catch (const basic::Error&) {
        // The line keeps its insurance columns when the tariff cannot be read.
        return std::nullopt;
    }
}

QString fichierTarifSaison() {
    return GlbEmplacementProgramme + QStringLiteral("\\tarsais.txt");
}

QString PrixSaison(const QString& article) {
    double prix = 0;
    db::Recordset fiche = common::mainDatabase()->openRecordset(
        QStringLiteral("Select PrixLocSaisFrs, PrixLocSaisPourcents, PrixVenteSki, PrixVenteFix "
                       "from article where NumArticle = ") +
        db::quoteText(basic::Trim(article)));
    if (!fiche.eof()) {
        const double fixe = fiche.value(0).toDouble();
        const double pourcents = fiche.value(1).toDouble();
        if (fixe > 0)
            prix = fixe;
        else if (pourcents > 0)
            prix = Arrondi5Centimes((fiche.value(2).toDouble() + fiche.value(3).toDouble()) *
                                    pourcents / 100);
    }
    if (prix < 0.1) {
        if (const auto liste = prixListeSaison(GlbGrandeurArticle)) prix = *liste;
    }
    return basic::Str(prix);
}

} // namespace rental
