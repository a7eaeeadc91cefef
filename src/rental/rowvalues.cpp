#include "rental/rowvalues.h"

#include "common/fieldtext.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"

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
