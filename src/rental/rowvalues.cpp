#include "rental/rowvalues.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"

namespace rental {

namespace {

// The header fields both saves write. `largeur` gives what a text field receives: the new save
// cuts its texts to the field, the save of a stored record writes them as they stand, so that
// a text too long for its field stops that save with nothing stored.
template <class Largeur> void ecritEntete(db::Recordset& r, const FicheSaisie& f, Largeur largeur) {
    r["MontantNull"] = vraiSiCochee(f.CheckLocMN);
    r["ZappingFlag"] = vraiSiCochee(f.CheckZapping);
    r["Hotel"] = f.Text9;
    r["Employe"] = NumeroApresBarre(f.ComboEmploye);
    r["Nom"] = largeur(f.Text1, 25);
    r["Prenom"] = largeur(f.text2, 25);
    r["Adresse"] = f.Text3;
    r["Adresse2"] = f.Text22;
    r["Adresse3"] = f.Text23;
    r["NumCarteCredit"] = largeur(f.TextCarteCredit, 20);
    r["DateEcheance"] = f.TextEcheance;
    r["Npa"] = largeur(f.Text4, 7);
    r["Localite"] = largeur(f.Text5, 25);
    r["Telephon"] = f.Text6;
    r["Identite"] = f.Text7;
    r["Pays"] = largeur(f.Combo1, 25);
    r["Categorie"] = largeur(f.Combo2, 30);
    // A date the field does not complete ("12.__.____") is refused by the field, never stored
    // as another day.
    r["DateD"] = f.MaskedEditDateD;
    r["DateF"] = f.MaskedEditDateF;
    r["NbreArtL"] = CompteArticles(f.lignes);
    r["NbreArtR"] = CompteArticlesRendus(f.lignes);
    r["Assurance"] = valeurTexte(f.Text11);
    r["Rabais"] = valeurTexte(f.Text13);
    r["Escompte"] = valeurTexte(f.Text12);
    r["Encaissement"] = valeurTexte(f.Text14);
    r["Commentaire"] = f.Text15;
    r["Email"] = f.TextEmail;
    r["TypeLoc"] = fauxSiCochee(f.CheckTypeLoc); // the box is ticked for a daily rental
    r["AEncaisse"] = valeurTexte(f.Label18);
    r["PasArchiver"] = vraiSiCochee(f.CheckPasArchiver);
    r["TypePaiement"] = largeur(f.Combo5, 20);
    r["Depot"] = valeurTexte(f.Text18);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        r[QStringLiteral("Prenom") + n] = f.PrenomInfo[i];
        r[QStringLiteral("Poids") + n] = valeurTexte(f.Poids[i]);
        r[QStringLiteral("Sem") + n] = valeurTexte(f.Semelle[i]);
    }
    r["DateModification"] = basic::Format(basic::Now(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void ecritEnteteNouvelle(db::Recordset& r, const FicheSaisie& f) {
    ecritEntete(r, f, [](const QString& texte, int largeur) { return texte.left(largeur); });
    r["Titre"] = f.ComboTitre.left(25);
    r["NumClient"] = longTexte(f.TextNumClient);
    r["EtatLoc"] = false;
}

void ecritEnteteExistante(db::Recordset& r, const FicheSaisie& f) {
    ecritEntete(r, f, [](const QString& texte, int) { return texte; });
}

void ecritLigne(db::Recordset& r, const QStringList& c, qint32 cleLoc) {
    r["CleLoc"] = cleLoc;
    r["Rendu"] = renduDepuisCellule(c[ColRendu]);
    r["Loc"] = inverseDepuisCellule(c[ColPaye]);
    r["Du"] = c[ColDu];
    r["Au"] = c[ColAu];
    r["Article"] = c[ColArticle];
    r["Loueur"] = c[ColLoueur].left(20);
    r["Consigne"] = c[ColConsigne].left(20);
    r["Assurance"] = inverseDepuisCellule(c[ColAss]);
    r["Baton"] = inverseDepuisCellule(c[ColBat]);
    r["Vendu"] = inverseDepuisCellule(c[ColVend]);
    r["MarquesMod"] = c[ColMarques].left(40);
    r["Cat"] = c[ColCat];
    r["NbreJours"] = entierTexte(c[ColJours]);
    r["NbreJoursAvant"] = entierTexte(c[ColJoursAvant]);
    r["Montant"] = valeurTexte(c[ColMontant]);
    r["Test"] = ouiDepuisCellule(c[ColTest]);
    r["CatAss"] = basic::Trim(c[ColCatAss]);
    r["MontantCatAss"] = valeurTexte(c[ColMontantCatAss]);
    r["DateFiche"] = cleFicheDepuisTexte(c[ColFicheMontage]);
    r["DateFicheCours"] = cleFicheDepuisTexte(c[ColFicheCours]);
    r["MontantLocVente"] = valeurTexte(c[ColPVL]);
}

} // namespace rental
