#include "rental/rowvalues.h"

#include "common/fieldtext.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace rental {

namespace {

// The header fields both saves write, by the binding. A text the rules do not cut is written
// as it stands, so that one too long for its field stops the save with nothing stored.
void ecritEntete(db::Recordset& r, const FicheSaisie& f, bool nouvelle) {
    for (const LiaisonEntete& liaison : liaisonsEntete()) {
        if (!liaison.conversion.stocke || (!nouvelle && (liaison.regles & NouvelleSeulement)))
            continue;
        const QString texte = liaison.controle.saisi(f);
        if (liaison.regles & (nouvelle ? CoupeNouvelle | CoupeToujours : CoupeToujours))
            common::texteCoupe(r[liaison.champ], texte);
        else
            r[liaison.champ] = liaison.conversion.stocke(texte);
    }
    r["NbreArtL"] = CompteArticles(f.lignes);
    r["NbreArtR"] = CompteArticlesRendus(f.lignes);
    r["DateModification"] = QDateTime(f.moment.date(), QTime());
}

} // namespace

void ecritEnteteNouvelle(db::Recordset& r, const FicheSaisie& f) {
    ecritEntete(r, f, true);
    r["EtatLoc"] = false;
}

void ecritEnteteExistante(db::Recordset& r, const FicheSaisie& f) {
    ecritEntete(r, f, false);
}

QString refusNombres(db::Database& base, const FicheSaisie& f) {
    const db::TableDef location = base.tableDef(QStringLiteral("Location"));
    for (const LiaisonEntete& liaison : liaisonsEntete()) {
        const int i = location.indexOf(QLatin1String(liaison.champ));
        if (!liaison.conversion.stocke || i < 0) continue;
        const db::FieldDef& champ = location.fields[i];
        double plus = 0;
        if (champ.type == db::dbInteger)
            plus = std::numeric_limits<qint16>::max();
        else if (champ.type == db::dbLong)
            plus = std::numeric_limits<qint32>::max();
        else
            continue;
        const QString texte = liaison.controle.saisi(f);
        const double valeur = std::nearbyint(liaison.conversion.stocke(texte).toDouble());
        if (valeur > plus || valeur < -plus - 1)
            return QCoreApplication::translate("rental",
                                               "The value %1 of %2 is beyond what the record can "
                                               "hold (%3 to %4): nothing was saved.")
                .arg(texte.trimmed(), champ.name)
                .arg(-plus - 1, 0, 'f', 0)
                .arg(plus, 0, 'f', 0);
    }
    return {};
}

void ecritLigne(db::Recordset& r, const QStringList& c, qint32 cleLoc) {
    r["CleLoc"] = cleLoc;
    for (const LiaisonLigne& liaison : liaisonsLigne()) {
        if (!liaison.conversion.stocke) continue;
        if (liaison.coupe)
            common::texteCoupe(r[liaison.champ], c[liaison.colonne]);
        else
            r[liaison.champ] = liaison.conversion.stocke(c[liaison.colonne]);
    }
}

} // namespace rental
