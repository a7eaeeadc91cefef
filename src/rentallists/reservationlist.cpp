/*
 * Builds the queries of the reservation list, reads them back and prints the list. It can list
 * today's reservations or those found from article, date and name criteria. The rows are flattened
 * into a ';'-separated text, and a separate function lays out the printed page. The query text
 * begins with the column list that colonnesRequete splits back out. texteListe reads those columns
 * by position in the same order: cle, DateDu, DateAu, nom, article1.
 */
#include "rentallists/reservationlist.h"

#include "common/binding.h"
#include "common/qbe.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/print/printer.h"

#include <cmath>

namespace rentallists {

namespace {

// The column order matters: texteListe reads fields 0 to 4 by position.
const QString Selection =
    QStringLiteral("Select cle, DateDu, DateAu, nom, article1 from resarticle");

QString formeContient(int, const QString& texte, const QString&) {
    return common::qbe::motifContenu(texte);
}
QString formeApres(int, const QString& jour, const QString&) {
    // Days are compared as numbers, so only reservations ending strictly after the day typed
    // match.
    return QStringLiteral(" > ") + common::qbe::valeurEcrite(common::qbe::Genre::Long, jour);
}

} // namespace

// For example, "Select cle, DateDu from x" gives "cle" and "DateDu", with case ignored. Text that
// does not start with "select " or has no " from " gives an empty list.
QStringList colonnesRequete(const QString& requete) {
    const QString select = QStringLiteral("select ");
    const qsizetype fin = requete.indexOf(QStringLiteral(" from "), 0, Qt::CaseInsensitive);
    if (!requete.startsWith(select, Qt::CaseInsensitive) || fin < 0) return {};
    QStringList colonnes = requete.mid(select.size(), fin - select.size()).split(u',');
    for (QString& colonne : colonnes)
        colonne = colonne.trimmed();
    return colonnes;
}

QString requeteAujourdhui(qint64 jour) {
    const QString t = QString::number(jour);
    // A reservation covers the day when it starts on or before it and ends on or after it, both
    // ends included.
    return QStringLiteral("Select cle, DateDu, DateAu, nom, article1, description from resarticle "
                          "where DateDu <= ") +
           t + QStringLiteral(" and DateAu >= ") + t + QStringLiteral(" order by article1");
}

std::optional<QString> requeteRecherche(const QString& article, std::optional<qint64> jour,
                                        const QString& nom) {
    using common::qbe::Genre;
    // Each criterion carries its own " where" and " and" openings, so the query joins whichever
    // criteria are filled.
    const common::qbe::Conditions c = common::qbe::conditions({
        {QStringLiteral("Article"),
         " where article1 like ",
         " and article1 like ",
         Genre::Texte,
         common::qbe::Egal,
         article,
         {},
         formeContient},
        {QStringLiteral("A partir de"),
         " where dateau",
         " and dateau",
         Genre::Long,
         common::qbe::Egal,
         jour ? QString::number(*jour) : QString(),
         {},
         formeApres},
        {QStringLiteral("Nom"),
         " where nom like ",
         " and nom like ",
         Genre::Texte,
         common::qbe::Egal,
         nom,
         {},
         formeContient},
    });
    // No query comes back when the conditions give no text, so an empty search is not turned into
    // a listing of the whole table.
    if (c.texte.isEmpty()) return std::nullopt;
    return Selection + c.texte;
}

QString texteListe(db::Recordset& r) {
    QString texte;
    for (r.moveFirst(); !r.eof(); r.moveNext())
        texte += basic::Str(r.value(0).toDouble()) + u';' + r.value(4).toString() + u';' +
                 common::texteDateChamp(r.value(1)) + u';' + common::texteDateChamp(r.value(2)) +
                 u';' + r.value(3).toString() + u'\r';
    return texte;
}

void imprimeListe(print::Printer& p, const QString& police, const QList<QStringList>& lignes,
                  const QDate& aujourdhui) {
    p.setOrientation(print::Portrait);
    const double W = p.Width();
    const double H = p.Height();
    p.setFontName(police);
    p.setFontSize(12);

    p.Print();
    p.setCurrentX(0.1 * W);
    p.Print(QString::fromUtf8("Page 1     Impression des Réservation d'article au : ") +
            common::texteDate(aujourdhui));
    p.Print();
    p.Line(0.1 * W, p.CurrentY(), 0.9 * W, p.CurrentY());
    p.Print();

    // A line shorter than the column asked for gives an empty cell instead of indexing past its
    // end.
    const auto cellule = [](const QStringList& ligne, int col) {
        return col < ligne.size() ? ligne[col] : QString();
    };
    for (const QStringList& ligne : lignes) {
        // Past 95% of the height a new page starts at 10% down. The title line is printed on the
        // first page only.
        double y = std::round(p.CurrentY());
        if (y > 0.95 * H) {
            p.NewPage();
            y = std::round(0.1 * H);
        }
        // Columns 4, 1, 2 and 3 share one y at 10%, 20%, 35% and 50% of the width, and column 0 is
        // never printed. Column 5 then goes at half width without resetting y, so it follows
        // wherever the last Print left the pen.
        const std::pair<int, double> colonnes[] = {{4, 0.1}, {1, 0.2}, {2, 0.35}, {3, 0.5}};
        for (const auto& [col, x] : colonnes) {
            p.setCurrentX(x * W);
            p.setCurrentY(y);
            p.Print(cellule(ligne, col));
        }
        p.setCurrentX(0.5 * W);
        p.Print(cellule(ligne, 5));
        p.Print();
    }
    // The closing rule at 95% is drawn on the last page only.
    p.Line(0.1 * W, 0.95 * H, 0.9 * W, 0.95 * H);
    p.EndDoc();
}

} // namespace rentallists
