#include "rental/rowvalues.h"

#include "common/editor.h"
#include "common/fieldtext.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"

#include <utility>
#include <vector>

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
    // The field whose text is checked: a text or whole-number field that the saves write as it
    // stands.
    const auto verifie = [](const db::TableDef& table, const char* nom,
                            const common::Conversion* conversion,
                            bool coupe) -> const db::FieldDef* {
        if (coupe || !conversion || !conversion->stocke) return nullptr;
        const int i = table.indexOf(QLatin1String(nom));
        if (i < 0) return nullptr;
        const db::FieldDef& champ = table.fields[i];
        const bool verifie =
            champ.type == db::dbText || champ.type == db::dbInteger || champ.type == db::dbLong;
        return verifie ? &champ : nullptr;
    };
    // Why the text cannot be written into the field as it stands: a text longer than a text
    // field that the saves do not cut, a number beyond a whole-number field.
    const auto refus = [&](const db::TableDef& table, const char* nom,
                           const common::Conversion* conversion, bool coupe,
                           const QString& texte) -> QString {
        const db::FieldDef* champ = verifie(table, nom, conversion, coupe);
        return champ ? common::refusChamp(*champ, champ->name, *conversion, common::Tel, texte)
                     : QString();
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
    // The lines' fields are looked up once for all the lines.
    std::vector<std::pair<const LiaisonLigne*, const db::FieldDef*>> champsLigne;
    for (const LiaisonLigne& liaison : liaisonsLigne())
        if (const db::FieldDef* champ =
                verifie(detailoc, liaison.champ, &liaison.conversion, liaison.coupe))
            champsLigne.emplace_back(&liaison, champ);
    for (const QStringList& cellules : f.lignes) {
        if (cellules[ColArticle].isEmpty()) continue;
        for (const auto& [liaison, champ] : champsLigne)
            if (QString message = common::refusChamp(*champ, champ->name, liaison->conversion,
                                                     common::Tel, cellules[liaison->colonne]);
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
