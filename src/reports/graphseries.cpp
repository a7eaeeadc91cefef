/*
 * Computes the turnover series behind the chart window from read-only queries: per date for one
 * criterion item, per item of a criterion, and by size class for skis or snowboards. A small table
 * gives each per-date mode its database, table, query prefix and date field. Every value read
 * passes through one converter, so Null, dates and amounts all become doubles. The size-class
 * totals are then written to a fixed text file.
 */
#include "reports/graphseries.h"

#include "platform/basic/conversion.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QDateTime>

#include <cmath>

namespace reports {

namespace {

// Null counts as 0 and a date-time becomes its serial day number, so date and amount columns
// compare and add as plain doubles.
double nombre(const QVariant& valeur) {
    if (valeur.isNull()) return 0;
    if (valeur.typeId() == QMetaType::QDateTime) return basic::toSerial(valeur.toDateTime());
    return valeur.toDouble();
}

// " where field >= start and field <= end".
QString periodeOu(const QString& champ, double debut, double fin) {
    // Keeps entre's condition minus its first four characters, so that it opens a where clause
    // instead of extending one.
    return QStringLiteral(" where") + entre(champ, debut, fin).mid(4);
}

// What a per-date mode reads: the database to use, the table that must exist, the query text the
// quoted item is appended to, and the field a period filters on.
struct MembreDate {
    bool principale;
    const char* table;
    const char* requete;
    const char* champDate;
};

// Modes 2, 3 and 4 filter Location by category, hotel and country; every mode not listed falls to
// the payment type.
MembreDate membreDate(int mode) {
    switch (mode) {
    case 1:
        return {true, "ArchiveDetailoc",
                "Select du, Montant from archivedetailoc where cat = ", "du"};
    case 2:
        return {false, "Location",
                "Select dateD,Encaissement from location where categorie = ", "dateD"};
    case 3:
        return {false, "Location",
                "Select dateD,Encaissement from location where hotel = ", "dateD"};
    case 4:
        return {false, "Location",
                "Select dateD,Encaissement from location where pays = ", "dateD"};
    default:
        return {false, "Location",
                "Select dateD,Encaissement from location where typePaiement = ", "dateD"};
    }
}

} // namespace

QString valeurCritere(int mode, const QString& entree) {
    // In mode 1 only the first two characters count, so "B - Week" gives "B".
    return basic::Trim(mode == 1 ? basic::Left(entree, 2) : entree);
}

SerieDates serieParDate(db::Database& principale, db::Database& archive, int mode,
                        const QString& valeur, double debut, double fin) {
    const MembreDate membre = membreDate(mode);
    db::Database& base = membre.principale ? principale : archive;
    SerieDates serie;
    // A missing table gives an empty series with a total of 0, which the window reports as no
    // record found.
    if (!base.hasTable(QLatin1String(membre.table))) return serie;
    QString requete = QLatin1String(membre.requete) + db::quoteText(valeur);
    // Only a start above 0 turns the period on, and its bounds are widened by a day on each side.
    if (debut > 0) requete += entre(QLatin1String(membre.champDate), debut - 1, fin + 1);
    db::Recordset rs = base.openRecordset(requete);
    for (; !rs.eof(); rs.moveNext()) {
        const double date = nombre(rs.value(0));
        const double montant = nombre(rs.value(1));
        // Rows of one date merge only when adjacent, and the query has no order: dates 10, 10, 11
        // with amounts 5, 3, 2 give the points (10, 8) and (11, 2), while dates 10, 11, 10 would
        // give three points.
        if (serie.points.isEmpty() || serie.points.last().date != date)
            serie.points << PointDate{date, montant};
        else
            serie.points.last().montant += montant;
        serie.total += montant;
    }
    return serie;
}

SommesParCritere::SommesParCritere(db::Database& archive, int mode, double debut, double fin) {
    // Mode 3 has no field of its own and, like any mode other than 1, 2 and 4, groups by payment
    // type.
    const char* champ = mode == 1   ? "cat"
                        : mode == 2 ? "categorie"
                        : mode == 4 ? "pays"
                                    : "typePaiement";
    const bool lignes = mode == 1;
    QString requete = QStringLiteral("Select ") + QLatin1String(champ) +
                      (lignes ? QStringLiteral(", Sum(Montant) from DetaiLoc")
                              : QStringLiteral(", Sum(Encaissement) from Location"));
    if (debut > 0)
        requete +=
            periodeOu(lignes ? QStringLiteral("du") : QStringLiteral("DateD"), debut - 1, fin + 1);
    requete += QStringLiteral(" group by ") + QLatin1String(champ);
    db::Recordset rs = archive.openRecordset(requete);
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(0).isNull()) sommes_[rs.value(0).toString()] = nombre(rs.value(1));
}

double SommesParCritere::somme(const QString& valeur) const {
    const auto trouve = sommes_.find(valeur);
    return trouve == sommes_.end() ? 0 : trouve->second;
}

bool entreeIgnoree(int mode, const QString& valeur) {
    return valeur == (mode == 1 ? QStringLiteral("To") : QStringLiteral("Tous"));
}

QList<ArticleTaille> articlesDuGenre(db::Database& principale, int genre) {
    db::Recordset rs = principale.openRecordset(
        QStringLiteral("Select Grandeur, NumArticle from article where ") +
        (genre == 1 ? QStringLiteral("type='ski'")
                    : QStringLiteral("(type='surf' or type='snowboard')")) +
        QStringLiteral(" order by grandeur"));
    QList<ArticleTaille> articles;
    for (; !rs.eof(); rs.moveNext())
        articles << ArticleTaille{nombre(rs.value(0)), rs.value(1).toString()};
    return articles;
}

std::map<int, double> caParTaille(db::Database& archive, const QList<ArticleTaille>& articles,
                                  double debut, double fin) {
    QString requete = QStringLiteral("Select Article, Sum(Montant) from DetaiLoc");
    // Unlike the other series, the period applies here only when the end is after the start, and
    // it is not widened.
    if (fin > debut) requete += periodeOu(QStringLiteral("Du"), debut, fin);
    requete += QStringLiteral(" group by Article");
    std::map<QString, double, AvantTexte> sommes;
    db::Recordset rs = archive.openRecordset(requete);
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(0).isNull()) sommes[rs.value(0).toString()] = nombre(rs.value(1));

    std::map<int, double> classes;
    for (const ArticleTaille& article : articles) {
        // Sizes below 0 or from 1000 on, and articles without any rental line, are left out.
        if (article.grandeur < 0 || article.grandeur >= 1000) continue;
        const auto trouve = sommes.find(article.numero);
        if (trouve == sommes.end()) continue;
        // A size of 163 gives floor(32.6) = 32, so class 160; a size of 165 starts class 165.
        classes[5 * int(std::floor(article.grandeur / 5))] += trouve->second;
    }
    return classes;
}

const QString FichierCaTaille = QStringLiteral("c:\\userdat\\magasin\\location\\cataille.txt");

void ecritCaTaille(const std::map<int, double>& classes) {
    basic::SeqWriter fichier(sys::toLinuxPath(FichierCaTaille));
    // The map yields the classes in ascending order, and a class with a total of 0 or less writes
    // no line.
    for (const auto& [classe, total] : classes)
        if (total > 0) fichier.print(basic::Str(classe) + u';' + basic::Str(total));
    fichier.close();
}

} // namespace reports
