#include "rental/rowvalues.h"

#include "common/editor.h"
#include "common/fieldtext.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"

namespace rental {

namespace {

// The header fields both saves write, by the binding. A text the rules do not cut is written
// as it stands: refusSaisie refused it first when too long for its field.
void ecritEntete(db::Recordset& r, const FicheSaisie& f, bool nouvelle) {
    for (const LiaisonEntete& liaison : liaisonsEntete()) {
        if (!liaison.conversion.stocke || (!nouvelle && (liaison.regles & NouvelleSeulement)))
            continue;
        const QString texte = liaison.controle.saisi(f);
        if (liaison.regles & Coupe)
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

QString refusSaisie(db::Database& base, const FicheSaisie& f) {
    const db::TableDef location = base.tableDef(QStringLiteral("Location"));
    const db::TableDef detailoc = base.tableDef(QStringLiteral("DetaiLoc"));
    // Why the text cannot be written into the field as it stands: a text longer than a text
    // field that the saves do not cut, a number beyond a whole-number field.
    const auto refus = [](const db::TableDef& table, const char* nom,
                          const common::Conversion* conversion, bool coupe,
                          const QString& texte) -> QString {
        const int i = table.indexOf(QLatin1String(nom));
        if (coupe || !conversion || !conversion->stocke || i < 0) return {};
        const db::FieldDef& champ = table.fields[i];
        if (champ.type != db::dbText && champ.type != db::dbInteger && champ.type != db::dbLong)
            return {};
        return common::refusChamp(champ, champ.name, *conversion, common::Tel, texte);
    };
    for (const LiaisonEntete& liaison : liaisonsEntete())
        if (QString message = refus(location, liaison.champ, &liaison.conversion,
                                    liaison.regles & Coupe, liaison.controle.saisi(f));
            !message.isEmpty())
            return message;
    for (const common::ChampLocation& champ : common::champsLocation(f.client))
        if (QString message =
                refus(location, champ.champ, champ.conversion, champ.coupe, champ.texte);
            !message.isEmpty())
            return message;
    for (const QStringList& cellules : f.lignes) {
        if (cellules[ColArticle].isEmpty()) continue;
        for (const LiaisonLigne& liaison : liaisonsLigne())
            if (QString message = refus(detailoc, liaison.champ, &liaison.conversion, liaison.coupe,
                                        cellules[liaison.colonne]);
                !message.isEmpty())
                return message;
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
