#include "common/querycondition.h"

#include "platform/basic/strings.h"

namespace common {

namespace {

bool lettreDeMot(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Whether the word stands whole at `position`, in any letter case.
bool motEn(const QString& texte, qsizetype position, QStringView mot) {
    const qsizetype fin = position + mot.size();
    return fin <= texte.size() && (position == 0 || !lettreDeMot(texte[position - 1])) &&
           QStringView(texte).mid(position, mot.size()).compare(mot, Qt::CaseInsensitive) == 0 &&
           (fin == texte.size() || !lettreDeMot(texte[fin]));
}

// The first position from `depuis` on where the word stands whole outside quoted text; -1 when
// it stands nowhere. `depuis` lies outside quoted text.
qsizetype motHorsCitation(const QString& texte, QStringView mot, qsizetype depuis) {
    QChar guillemet; // the quote of the quoted text being passed, null outside
    for (qsizetype i = depuis; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (!guillemet.isNull()) {
            if (c == guillemet) guillemet = QChar();
        } else if (c == u'"' || c == u'\'') {
            guillemet = c;
        } else if (motEn(texte, i, mot)) {
            return i;
        }
    }
    return -1;
}

// Where the ordering ORDER BY begins, outside quoted text; the end of the text without one.
qsizetype debutOrdre(const QString& texte, qsizetype depuis) {
    for (qsizetype o = motHorsCitation(texte, u"ORDER", depuis); o >= 0;
         o = motHorsCitation(texte, u"ORDER", o + 5)) {
        qsizetype by = o + 5;
        while (by < texte.size() && texte[by].isSpace())
            ++by;
        if (by > o + 5 && motEn(texte, by, u"BY")) return o;
    }
    return texte.size();
}

} // namespace

QString conditionRequete(const QString& requete) {
    const qsizetype where = motHorsCitation(requete, u"WHERE", 0);
    if (where < 0) return {};
    const qsizetype debut = where + 5;
    return basic::Trim(requete.mid(debut, debutOrdre(requete, debut) - debut));
}

} // namespace common
