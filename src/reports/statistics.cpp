/*
 * Holds the value rules and read-only queries behind the statistics window. Each query reads the
 * first field of its first row through premiereValeur, so a missing or null result counts as 0.
 * The season or daily kind becomes the TypeLoc value -1 or 0. usageTailles sums the archive lines
 * of each article, keyed in the database's text order. It then walks the main database's articles
 * to build the kind and size class cells, which texteUsageTailles turns into a clipboard table.
 */
#include "reports/statistics.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/basic/textorder.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace reports {

namespace {

const QString Tous = QStringLiteral("Tous");

QString genreFiches(bool saison) {
    return saison ? QStringLiteral("-1") : QStringLiteral("0");
}

// The first field of the first row, 0 when there is none or it is empty.
double premiereValeur(db::Database& base, const QString& requete) {
    db::Recordset rs = base.openRecordset(requete);
    if (rs.eof()) return 0;
    const QVariant valeur = rs.value(0);
    return valeur.isNull() ? 0 : valeur.toDouble();
}

} // namespace

QString entre(const QString& champ, double debut, double fin) {
    return QStringLiteral(" and ") + champ + QStringLiteral(" >= ") + basic::Str(debut) +
           QStringLiteral(" and ") + champ + QStringLiteral(" <= ") + basic::Str(fin);
}

std::shared_ptr<db::Database> archiveEnCours() {
    return db::Database::open(sys::toLinuxPath(GlbBaseArchive));
}

bool AvantTexte::operator()(const QString& a, const QString& b) const {
    return basic::compareText(a, b) < 0;
}

PeriodeStatistique periodeStatistique(const QString& texteDebut, const QString& texteFin) {
    PeriodeStatistique periode;
    // The same text in both boxes leaves the period undefined and valid, so the queries take every
    // record.
    if (texteDebut == texteFin) return periode;
    periode.definie = true;
    if (!basic::IsDate(texteDebut) || !basic::IsDate(texteFin)) {
        periode.valide = false;
        return periode;
    }
    periode.debut = basic::toSerial(basic::DateValue(texteDebut).date());
    periode.fin = basic::toSerial(basic::DateValue(texteFin).date());
    return periode;
}

ChoixGraphique choixGraphique(int mode, const QString& critere, const QString& texteDebut,
                              const QString& texteFin) {
    // "Tous" is tested first, so it opens the chart whatever the dates.
    if (critere == Tous) return ChoixGraphique::Ouvre;
    if (texteDebut == texteFin) return ChoixGraphique::DatesEgales;
    // Blanks at the ends do not count towards the four characters a hotel needs.
    if (mode == 3 && basic::Trim(critere).size() < 4) return ChoixGraphique::TropCourt;
    return ChoixGraphique::Ouvre;
}

qint64 nombreFiches(db::Database& base, bool saison) {
    return qint64(premiereValeur(
        base, QStringLiteral("Select Count(Typeloc) From Location where TypeLoc = ") +
                  genreFiches(saison)));
}

double encaissement(db::Database& base, bool saison, const PeriodeStatistique& periode) {
    QString requete = QStringLiteral("Select SUM(Encaissement) From Location where TypeLoc = ") +
                      genreFiches(saison);
    // The bounds widen by one day on each side, so records starting the day before or the day
    // after the period are included.
    if (periode.definie)
        requete += entre(QStringLiteral("dateD"), periode.debut - 1, periode.fin + 1);
    return premiereValeur(base, requete);
}

double encaissementDuJour(db::Database& base, bool saison, double jour) {
    return premiereValeur(
        base, QStringLiteral("Select SUM(Encaissement) From Location where TypeLoc = ") +
                  genreFiches(saison) + QStringLiteral(" and dateD = ") + basic::Str(jour));
}

double arrondiCinqCentimes(double montant) {
    // For example, 12.37 gives floor(247.4 + 0.5) / 20 = 12.35, and 12.375 gives floor(248) / 20 =
    // 12.40.
    return std::floor(20 * montant + 0.5) / 20;
}

double assurance(db::Database& base, bool saison, const PeriodeStatistique& periode) {
    // Only lines flagged -1 for insurance count, each taking its record's insurance percentage.
    QString requete =
        QStringLiteral("Select  sum(DetaiLoc.Montant * Location.Assurance/100) from "
                       "DetaiLoc,Location where DetaiLoc.Assurance = -1 and DetaiLoc.CleLoc = "
                       "Location.Cle and location.TypeLoc = ") +
        genreFiches(saison) + QStringLiteral(" and location.assurance > 0");
    if (periode.definie)
        requete += entre(QStringLiteral("DetaiLoc.Du"), periode.debut, periode.fin);
    return premiereValeur(base, requete);
}

int classeTaille(double grandeur) {
    // For example, 171 gives lround(34.6) = 35, that is 175; 0 gives lround(0.4) = 0; and 600
    // gives 600, held to 500.
    const int classe = 5 * int(std::lround((grandeur + 2) / 5));
    return std::min(classe, 500);
}

namespace {

struct Sommes {
    qint32 jours = 0;
    double montant = 0;
};

} // namespace

UsageTailles usageTailles(db::Database& principale, db::Database& archive) {
    // The AvantTexte ordering lets an article number from the main database find its sums even if
    // the spelling differs as the database's comparison allows.
    std::map<QString, Sommes, AvantTexte> lignes;
    {
        db::Recordset rs = archive.openRecordset(
            QStringLiteral("Select Article, Sum(NbreJours), Sum(Montant) from DetaiLoc "
                           "group by Article"));
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant article = rs.value(0);
            // Lines without an article number cannot be matched to any article, so they are
            // skipped.
            if (article.isNull()) continue; // no article number selects these lines
            lignes[article.toString()] = {qint32(rs.value(1).toLongLong()), rs.value(2).toDouble()};
        }
    }

    UsageTailles usage;
    // Index 0 is the empty kind, and usage.genres, positions and cellules share their indexes,
    // growing together.
    usage.genres << GenreTailles{};
    QHash<QString, int> positions{{QString(), 0}};
    std::vector<std::map<int, Sommes>> cellules(1);
    db::Recordset articles =
        principale.openRecordset(QStringLiteral("Select NumArticle, Type, Grandeur from Article"));
    for (; !articles.eof(); articles.moveNext()) {
        const QVariant numero = articles.value(0);
        // This field is overwritten on every row, so it ends as the number of the last article
        // read.
        usage.dernierArticle = numero.isNull() ? QStringLiteral("-") : numero.toString();
        const QVariant type = articles.value(1);
        // A null type is counted under "Indefini", so the empty kind only holds types stored as
        // empty text.
        const QString genre = type.isNull() ? QStringLiteral("Indefini") : type.toString();
        const QVariant grandeur = articles.value(2);
        const int classe = classeTaille(grandeur.isNull() ? 0 : grandeur.toDouble());

        auto position = positions.constFind(genre);
        if (position == positions.cend()) {
            // The kind is recorded before the archive lookup. So an article with no archived lines
            // still adds its kind, which can then end with no cells.
            position = positions.insert(genre, int(usage.genres.size()));
            usage.genres << GenreTailles{genre, {}, 0};
            cellules.emplace_back();
        }
        const auto trouve = lignes.find(usage.dernierArticle);
        if (trouve == lignes.end()) continue;
        // Cells are kept in a map by class, which is why each kind's cells come out in ascending
        // class order.
        Sommes& cellule = cellules[*position][classe];
        cellule.jours += trouve->second.jours;
        cellule.montant += trouve->second.montant;
    }

    for (size_t g = 0; g < cellules.size(); ++g) {
        GenreTailles& genre = usage.genres[qsizetype(g)];
        for (const auto& [classe, sommes] : cellules[g]) {
            // A cell counts when its days or its amount is above 0, and only counted cells add to
            // the kind's total.
            if (sommes.jours <= 0 && sommes.montant <= 0) continue;
            genre.cellules.push_back({classe, sommes.jours, sommes.montant});
            genre.totalJours += sommes.jours;
        }
    }
    return usage;
}

QString texteUsageTailles(const UsageTailles& usage) {
    const QChar tab = u'\t';
    const QChar cr = u'\r';
    QString texte = QStringLiteral("Type article\tGrandeur\tGrand. Prt\tNbre jours") + cr;
    for (const GenreTailles& genre : usage.genres) {
        for (const CelluleTaille& c : genre.cellules) {
            // A cell of 30 days in a kind of 120 days gives 25.00; a kind totalling 0 days gives
            // 0.
            const float part = genre.totalJours == 0
                                   ? 0.0f
                                   : float(double(c.jours) * 100 / double(genre.totalJours));
            texte += genre.genre + tab + basic::Str(c.classe) + tab + basic::Str(c.jours) + tab +
                     basic::Format(double(part), QStringLiteral("#0.00")) + tab +
                     basic::Str(c.montant) + cr;
        }
    }
    return texte;
}

} // namespace reports
