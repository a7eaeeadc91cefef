/*
 * Finds a free record number in the database and counts the articles, and the returned articles,
 * in the grid's cell lists.
 */
#include "rental/recordnumber.h"

#include "common/globals.h"
#include "platform/db/recordset.h"
#include "rental/lines.h"

namespace rental {

qint32 ControleCle(db::Database& base, qint32& numero) {
    // Example: with 100 and 101 taken, a call with 100 tries three numbers and leaves 102 in
    // numero and in the result.
    while (!base.openRecordset(QStringLiteral("Select cle from location where cle = ") +
                               QString::number(numero))
                .eof())
        ++numero;
    return numero;
}

qint16 CompteArticles(const QList<QStringList>& lignes) {
    qint16 articles = 0;
    // Rows whose article cell is empty, such as the grid's empty end line, are not counted.
    for (const QStringList& cellules : lignes)
        if (!cellules[ColArticle].isEmpty()) ++articles;
    return articles;
}

qint16 CompteArticlesRendus(const QList<QStringList>& lignes) {
    qint16 rendus = 0;
    for (const QStringList& cellules : lignes)
        if (!cellules[ColArticle].isEmpty() && cellules[ColRendu] == GlbOui) ++rendus;
    return rendus;
}

} // namespace rental
