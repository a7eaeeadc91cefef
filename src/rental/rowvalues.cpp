#include "rental/rowvalues.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"

namespace rental {

double valeurTexte(const QString& texte) {
    qsizetype i = 0;
    while (i < texte.size() && texte.at(i) == u' ')
        ++i;
    const qsizetype debut = i;
    if (i < texte.size() && (texte.at(i) == u'-' || texte.at(i) == u'+')) ++i;
    bool point = false;
    for (; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == u'.' && !point)
            point = true;
        else if (c < u'0' || c > u'9')
            break;
    }
    bool ok = false;
    const double valeur = texte.mid(debut, i - debut).toDouble(&ok);
    return ok ? valeur : 0;
}

void texteCoupe(db::Field champ, const QString& texte) {
    champ = texte.left(champ.size());
}

void ecritEnteteNouvelle(db::Recordset& r, const FicheSaisie& f) {
    r["MontantNull"] = f.CheckLocMN != 0;
    r["ZappingFlag"] = f.CheckZapping != 0;
    r["Hotel"] = f.Text9;
    r["Employe"] = NumeroApresBarre(f.ComboEmploye);
    r["Titre"] = f.ComboTitre.left(25);
    r["Nom"] = f.Text1.left(25);
    r["Prenom"] = f.text2.left(25);
    r["Adresse"] = f.Text3;
    r["Adresse2"] = f.Text22;
    r["Adresse3"] = f.Text23;
    r["NumCarteCredit"] = f.TextCarteCredit.left(20);
    r["DateEcheance"] = f.TextEcheance;
    r["NumClient"] = valeurTexte(f.TextNumClient);
    r["Npa"] = f.Text4.left(7);
    r["Localite"] = f.Text5.left(25);
    r["Telephon"] = f.Text6;
    r["Identite"] = f.Text7;
    r["Pays"] = f.Combo1.left(25);
    r["Categorie"] = f.Combo2.left(30);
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
    r["TypeLoc"] = f.CheckTypeLoc == 0; // the box is ticked for a daily rental
    r["AEncaisse"] = valeurTexte(f.Label18);
    r["PasArchiver"] = f.CheckPasArchiver != 0;
    r["TypePaiement"] = f.Combo5.left(20);
    r["Depot"] = valeurTexte(f.Text18);
    r["EtatLoc"] = false;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        r[QStringLiteral("Prenom") + n] = f.PrenomInfo[i];
        r[QStringLiteral("Poids") + n] = valeurTexte(f.Poids[i]);
        r[QStringLiteral("Sem") + n] = valeurTexte(f.Semelle[i]);
    }
    r["DateModification"] = basic::Format(basic::Now(), QStringLiteral("dd.MM.yyyy"));
}

void ecritLigne(db::Recordset& r, const QStringList& c, qint32 cleLoc) {
    r["CleLoc"] = cleLoc;
    r["Rendu"] = c[ColRendu] == GlbOui || c[ColRendu] == QLatin1String("Ya");
    r["Loc"] = c[ColPaye] == GlbNon;
    r["Du"] = c[ColDu];
    r["Au"] = c[ColAu];
    r["Article"] = c[ColArticle];
    r["Loueur"] = c[ColLoueur].left(20);
    r["Consigne"] = c[ColConsigne].left(20);
    r["Assurance"] = c[ColAss] == GlbNon;
    r["Baton"] = c[ColBat] == GlbNon;
    r["Vendu"] = c[ColVend] == GlbNon;
    r["MarquesMod"] = c[ColMarques].left(40);
    r["Cat"] = c[ColCat];
    r["NbreJours"] = valeurTexte(c[ColJours]);
    r["NbreJoursAvant"] = valeurTexte(c[ColJoursAvant]);
    r["Montant"] = valeurTexte(c[ColMontant]);
    r["Test"] = c[ColTest] == GlbOui;
    r["CatAss"] = basic::Trim(c[ColCatAss]);
    r["MontantCatAss"] = valeurTexte(c[ColMontantCatAss]);
    r["DateFiche"] = valeurTexte(c[ColFicheMontage]);
    r["DateFicheCours"] = valeurTexte(c[ColFicheCours]);
    r["MontantLocVente"] = valeurTexte(c[ColPVL]);
}

} // namespace rental
