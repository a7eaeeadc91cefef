/*
 * Totals the rental lines of each article, from the main database and from the season year files,
 * counting only the lines that ended after the article's commissioning day. `analyseArticle`
 * treats one article: it runs one sum query per database and opens each year file in turn.
 * `gainsArticles` treats all articles at once: it runs one grouped query on the main database,
 * then attaches each year file under the alias `Annee` and runs the same grouped query there,
 * adding the results into a hash keyed by `Cle`. `ecritGains` writes those totals back. Every year
 * file is reached through `surFichier`, so any error raised for it carries the file's name.
 */
#include "reports/earnings.h"

#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "reports/archivage.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace reports {

namespace {

// The alias under which a year file is attached, which also prefixes its tables in the query.
const QString Annee = QStringLiteral("Annee");

// A sum over no rows is NULL, and it counts as 0 here.
double nombre(const QVariant& valeur) {
    return valeur.isNull() ? 0 : valeur.toDouble();
}

// Runs `travail` on a year file; its failure names the file.
template <class F> void surFichier(const QString& fichier, F travail) {
    try {
        // An error from the path conversion itself is also reworded; the error number is kept and
        // the file name is put before the description.
        travail(sys::toLinuxPath(fichier));
    } catch (const basic::Error& erreur) {
        throw basic::Error(erreur.number(), fichier + QStringLiteral(" : ") + erreur.description());
    }
}

Gains sommesArticle(db::Database& base, const QString& numero, qint64 jour) {
    db::Recordset r = base.openRecordset(
        QStringLiteral("Select Sum(Montant), Sum(NbreJours) from DetaiLoc where Article = ") +
        db::quoteText(numero) + QStringLiteral(" and Au > ") + QString::number(jour));
    if (r.eof()) return {};
    // The select list has the amount first, so column 1 gives the days and column 0 the amount.
    // `Au > jour` is strict, so a line ending on the commissioning day is left out.
    return {qint64(nombre(r.value(1))), nombre(r.value(0))};
}

// The sums by article row of the lines of `lignes` that ended after the row's commissioning day,
// today's for a row without one. The line's number is compared as an expression, so that the
// lines are read in their file's order, each finding its article by the article index: the
// other way round reads the lines' pages in the index's order, three times slower.
QString sommesParArticle(const QString& lignes, qint64 aujourdhui) {
    // `Int` drops the time part of `MiseEnService`, so the comparison is made by whole days.
    return QStringLiteral("Select Article.Cle, Sum(L.Montant), Sum(L.NbreJours) from Article, ") +
           lignes +
           QStringLiteral(" as L where Article.NumArticle = L.Article & \"\" and L.Au > "
                          "IIf(IsNull(Article.MiseEnService), ") +
           QString::number(aujourdhui) +
           QStringLiteral(", Int(Article.MiseEnService)) group by Article.Cle");
}

void ajoute(db::Database& base, const QString& requete, QHash<qint32, Gains>& parCle) {
    for (db::Recordset r = base.openRecordset(requete); !r.eof(); r.moveNext()) {
        // `operator[]` starts an article at zero the first time it is seen, so each file's sums
        // add to the earlier ones.
        Gains& g = parCle[r.value(0).toInt()];
        g.montant += nombre(r.value(1));
        g.jours += qint64(nombre(r.value(2)));
    }
}

} // namespace

QString prefixeGains(const QString& baseArchive) {
    const QString chemin = baseArchive.toUpper();
    const qsizetype p = chemin.indexOf(QStringLiteral("ARCHIVE"));
    // For "C:\SHOP\ARCHIVE1.MDB", p is 8 and left(16) gives "C:\SHOP\ARCHIVE1". Without "ARCHIVE"
    // the result is the path's first 7 characters, upper-cased.
    return chemin.left(p < 0 ? 7 : p + 8);
}

QStringList fichiersAnnees(const QString& prefixe, int premiere) {
    QStringList fichiers;
    // When `premiere` is later than `DerniereSaison`, the result is an empty list.
    for (int annee = premiere; annee <= DerniereSaison; ++annee) {
        const QString fichier = fichierSaison(prefixe, annee);
        try {
            // A directory or a missing path is left out.
            if (QFileInfo(sys::toLinuxPath(fichier)).isFile()) fichiers << fichier;
        } catch (const basic::Error&) {
            // A path outside the installation names no file of the shop.
        }
    }
    return fichiers;
}

std::optional<AnalyseArticle> analyseArticle(db::Database& base, const QString& numero,
                                             const QStringList& annees) {
    db::Recordset article = base.openRecordset(
        QStringLiteral("Select ValVente, MiseEnService, MontantTest, PrixVenteSki, PrixVenteFix "
                       "from Article where NumArticle = ") +
        db::quoteText(numero));
    // Only the first row with this number is read.
    if (article.eof()) return std::nullopt;
    AnalyseArticle a;
    const QVariant mise = article.value(1);
    // A NULL date leaves `miseEnService` invalid, and the day used below is then today's.
    if (!mise.isNull()) a.miseEnService = mise.toDateTime();
    a.valVente = nombre(article.value(0));
    a.montantTest = nombre(article.value(2));
    a.prixVenteSki = nombre(article.value(3));
    a.prixVenteFix = nombre(article.value(4));

    const qint64 jour =
        qint64(basic::toSerial(a.miseEnService.isValid() ? a.miseEnService.date() : basic::Date()));
    // Adds the sums of any database to `a`, using the same number and the same day for each.
    const auto compte = [&](db::Database& lignes) {
        const Gains g = sommesArticle(lignes, numero, jour);
        a.gains.jours += g.jours;
        a.gains.montant += g.montant;
    };
    compte(base);
    for (const QString& fichier : annees)
        surFichier(fichier, [&](const QString& local) { compte(*db::Database::open(local)); });
    return a;
}

double prixMinimumConseille(double valVente, double gagne, double pourcentMin, double marge) {
    const double reste = valVente - gagne;
    const double plancher = pourcentMin * valVente;
    // Example: a value of 1000, earnings of 700, a minimum of 0.4 and a margin of 1.2 give a
    // remainder of 300 and a floor of 400, so the result is 1.2 × 400 = 480.
    return marge * (plancher > reste ? plancher : reste);
}

QString montantAffiche(double montant) {
    return basic::Format(montant, QStringLiteral("###0.00"));
}

double montantArrondi(double montant) {
    // Goes through the displayed text, so the stored amount equals the one the window shows.
    return basic::Val(montantAffiche(montant));
}

QList<GainsArticle> gainsArticles(db::Database& base, const QStringList& annees,
                                  const std::function<void(const QString&)>& fichier) {
    QList<GainsArticle> articles;
    for (db::Recordset r =
             base.openRecordset(QStringLiteral("Select Cle, NumArticle from Article"));
         !r.eof(); r.moveNext()) {
        const QString numero = r.text(1);
        // The analysis trims the number and does nothing for a blank one.
        if (basic::Trim(numero).isEmpty()) continue;
        articles << GainsArticle{r.value(0).toInt(), numero, {}};
    }

    const qint64 aujourdhui = qint64(basic::toSerial(basic::Date()));
    QHash<qint32, Gains> parCle;
    // The caller hears of the main database's path before its query runs.
    if (fichier) fichier(base.path());
    ajoute(base, sommesParArticle(QStringLiteral("DetaiLoc"), aujourdhui), parCle);
    for (const QString& annee : annees) {
        if (fichier) fichier(annee);
        surFichier(annee, [&](const QString& local) {
            // The year file stays attached to `base` for this lambda, so the query runs on
            // `base`'s own connection.
            const db::Attachment attachement(base, local, Annee);
            ajoute(base, sommesParArticle(Annee + QStringLiteral(".DetaiLoc"), aujourdhui), parCle);
        });
    }
    for (GainsArticle& a : articles)
        a.gains = parCle.value(a.cle);
    return articles;
}

int ecritGains(db::Database& base, const QList<GainsArticle>& gains) {
    QHash<qint32, Gains> parCle;
    // When a key appears twice, the later entry wins.
    for (const GainsArticle& a : gains)
        parCle.insert(a.cle, a.gains);
    int ecrits = 0;
    db::Transaction transaction(base);
    for (db::Recordset r =
             base.openRecordset(QStringLiteral("Select Cle, JoursLoc, Montantrap from Article"));
         !r.eof(); r.moveNext()) {
        const auto g = parCle.constFind(r.value(0).toInt());
        // Rows that have no entry in `gains` are left untouched.
        if (g == parCle.cend()) continue;
        r.edit();
        // A total of 36000 or more leaves `JoursLoc` as it is. A total below that is capped at
        // 32767: 33000 is written as 32767.
        if (g->jours < JoursLocIgnores)
            r["JoursLoc"] = int(std::min<qint64>(g->jours, std::numeric_limits<qint16>::max()));
        r["Montantrap"] = montantArrondi(g->montant);
        r.update();
        ++ecrits;
    }
    // Nothing is kept unless every row has been written.
    transaction.commit();
    return ecrits;
}

} // namespace reports
