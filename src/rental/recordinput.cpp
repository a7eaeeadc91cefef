#include "rental/recordinput.h"

#include "rental/lines.h"
#include "rental/location.h"
#include "rental/rowvalues.h"

namespace rental {

FicheSaisie saisieFenetre(const Location& w) {
    FicheSaisie f;
    f.ComboTitre = w.ComboTitre->Text();
    f.Text1 = w.Text1->Text();
    f.text2 = w.text2->Text();
    f.Text3 = w.Text3->Text();
    f.Text22 = w.Text22->Text();
    f.Text23 = w.Text23->Text();
    f.Text4 = w.Text4->Text();
    f.Text5 = w.Text5->Text();
    f.Combo1 = w.Combo1->Text();
    f.Text6 = w.Text6->Text();
    f.Text7 = w.Text7->Text();
    f.TextCarteCredit = w.TextCarteCredit->Text();
    f.TextEcheance = w.TextEcheance->Text();
    f.TextEmail = w.TextEmail->Text();
    f.TextNumClient = w.TextNumClient->text();
    for (int i = 0; i < 4; ++i) {
        f.PrenomInfo[i] = w.PrenomInfo[i]->Text();
        f.Poids[i] = w.Poids[i]->Text();
        f.Semelle[i] = w.Semelle[i]->Text();
    }
    f.Text9 = w.Text9->Text();
    f.Combo2 = w.Combo2->Text();
    f.ComboEmploye = w.ComboEmploye->Text();
    f.ComboVendeur = w.ComboVendeur->Text();
    for (int i = 0; i < w.ComboVendeur->ListCount(); ++i)
        f.vendeurs << w.ComboVendeur->List(i);
    f.MaskedEditDateD = w.MaskedEditDateD->Text();
    f.MaskedEditDateF = w.MaskedEditDateF->Text();
    f.Combo5 = w.Combo5->Text();
    // The surcharge stays with its entry, wherever the sorted list put it.
    if (const int choisi = w.Combo5->ListIndex(); choisi >= 0)
        f.fraisCaissePourcent = w.Combo5->ItemData(choisi);
    f.Text15 = w.Text15->Text();
    f.Text11 = w.Text11->Text();
    f.Text12 = w.Text12->Text();
    f.Text13 = w.Text13->Text();
    f.Text14 = w.Text14->Text();
    f.Text18 = w.Text18->Text();
    f.Text19 = w.Text19->Text();
    f.Label18 = w.Label18->text();
    f.Text16 = w.Text16->Text();
    f.CheckLocMN = w.CheckLocMN->Value();
    f.CheckTypeLoc = w.CheckTypeLoc->Value();
    f.CheckZapping = w.CheckZapping->Value();
    f.CheckPasArchiver = w.CheckPasArchiver->Value();
    for (int row = 0; row < w.Grid1->Rows(); ++row) {
        QStringList cellules;
        for (int col = 0; col < NombreColonnes; ++col)
            cellules << w.Grid1->TextMatrix(row, col);
        f.lignes << cellules;
    }
    return f;
}

double encaisseMaintenant(const FicheSaisie& fiche) {
    return valeurTexte(fiche.Text14) - valeurTexte(fiche.Text19);
}

} // namespace rental
