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
    common::ecritLocation(r, f.client,
                          nouvelle ? common::EcritureLocation::Nouvelle
                                   : common::EcritureLocation::Existante);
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
    // The text of a field when its value is beyond the field's whole-number range.
    const auto refus = [&location](const char* nom, const common::Conversion& conversion,
                                   const QString& texte) -> QString {
        const int i = location.indexOf(QLatin1String(nom));
        if (!conversion.stocke || i < 0) return {};
        const db::FieldDef& champ = location.fields[i];
        double plus = 0;
        if (champ.type == db::dbInteger)
            plus = std::numeric_limits<qint16>::max();
        else if (champ.type == db::dbLong)
            plus = std::numeric_limits<qint32>::max();
        else
            return {};
        const double valeur = std::nearbyint(conversion.stocke(texte).toDouble());
        if (valeur <= plus && valeur >= -plus - 1) return {};
        return QCoreApplication::translate("rental",
                                           "The value %1 of %2 is beyond what the record can hold "
                                           "(%3 to %4): nothing was saved.")
            .arg(texte.trimmed(), champ.name)
            .arg(-plus - 1, 0, 'f', 0)
            .arg(plus, 0, 'f', 0);
    };
    for (const LiaisonEntete& liaison : liaisonsEntete())
        if (QString message = refus(liaison.champ, liaison.conversion, liaison.controle.saisi(f));
            !message.isEmpty())
            return message;
    for (const common::NombreLocation& nombre : common::nombresLocation(f.client))
        if (QString message = refus(nombre.champ, common::Nombre, nombre.texte); !message.isEmpty())
            return message;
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
