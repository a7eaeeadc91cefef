#include "rental/recordinput.h"

#include "platform/basic/datetime.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/rowvalues.h"

namespace rental {

namespace {

QString texteDe(const ui::TextBox& c) {
    return c.Text();
}
QString texteDe(const ui::MaskEdit& c) {
    return c.Text();
}
QString texteDe(const ui::ComboBox& c) {
    return c.Text();
}
QString texteDe(const ui::MultiLineTextBox& c) {
    return c.Text();
}
QString texteDe(const ui::Label& c) {
    return c.text();
}

// A text control `controle` of the window, kept in `membre` of the snapshot.
template <auto controle, auto membre> constexpr Controle texte() {
    return {[](const Location& w) { return texteDe(*(w.*controle)); },
            [](Location& w, const QString& t) { (w.*controle)->setText(t); },
            [](const FicheSaisie& f) { return f.*membre; },
            [](FicheSaisie& f, const QString& t) { f.*membre = t; }};
}

// The control `i` of a row of controls (the family block).
template <auto controles, auto membres, int i> constexpr Controle texteDeRang() {
    return {[](const Location& w) { return texteDe(*(w.*controles)[i]); },
            [](Location& w, const QString& t) { (w.*controles)[i]->setText(t); },
            [](const FicheSaisie& f) { return (f.*membres)[i]; },
            [](FicheSaisie& f, const QString& t) { (f.*membres)[i] = t; }};
}

// A check box, its value as text.
template <auto controle, auto membre> constexpr Controle caseACocher() {
    return {[](const Location& w) { return QString::number((w.*controle)->Value()); },
            [](Location& w, const QString& t) { (w.*controle)->setValue(t.toInt()); },
            [](const FicheSaisie& f) { return QString::number(f.*membre); },
            [](FicheSaisie& f, const QString& t) { f.*membre = t.toInt(); }};
}

using L = Location;
using F = FicheSaisie;

} // namespace

std::span<const LiaisonEntete> liaisonsEntete() {
    // In the order of the load, which counts: the category's entry sets the discounts shown
    // below it, and each amount recomputes the totals.
    static const LiaisonEntete liaisons[] = {
        {"Hotel", texte<&L::Text9, &F::Text9>(), common::Texte},
        {"Employe", texte<&L::ComboEmploye, &F::ComboEmploye>(), Employe},
        {"MontantNull", caseACocher<&L::CheckLocMN, &F::CheckLocMN>(), common::CaseProgramme},
        {"TypeLoc", caseACocher<&L::CheckTypeLoc, &F::CheckTypeLoc>(), common::CaseInversee},
        {"ZappingFlag", caseACocher<&L::CheckZapping, &F::CheckZapping>(), common::Case},
        {"Titre", texte<&L::ComboTitre, &F::ComboTitre>(), common::Texte,
         CoupeNouvelle | NouvelleSeulement | BlocClient},
        {"Prenom", texte<&L::text2, &F::text2>(), common::Texte, CoupeNouvelle | BlocClient},
        {"Localite", texte<&L::Text5, &F::Text5>(), common::Texte, CoupeNouvelle | BlocClient},
        {"Nom", texte<&L::Text1, &F::Text1>(), common::Texte, CoupeNouvelle | BlocClient},
        {"Adresse", texte<&L::Text3, &F::Text3>(), common::Texte, BlocClient},
        {"Adresse2", texte<&L::Text22, &F::Text22>(), common::Texte, BlocClient},
        {"Adresse3", texte<&L::Text23, &F::Text23>(), common::Texte, BlocClient},
        {"Npa", texte<&L::Text4, &F::Text4>(), common::Texte, CoupeNouvelle | BlocClient},
        {"Telephon", texte<&L::Text6, &F::Text6>(), common::Texte, BlocClient},
        {"Identite", texte<&L::Text7, &F::Text7>(), common::Texte, BlocClient},
        {"NumClient", texte<&L::TextNumClient, &F::TextNumClient>(), NumeroClient,
         NouvelleSeulement},
        {"NumCarteCredit", texte<&L::TextCarteCredit, &F::TextCarteCredit>(), common::Texte,
         CoupeNouvelle},
        {"DateEcheance", texte<&L::TextEcheance, &F::TextEcheance>(), common::Texte},
        {"Email", texte<&L::TextEmail, &F::TextEmail>(), common::Texte},
        {"Pays", texte<&L::Combo1, &F::Combo1>(), common::Texte, CoupeNouvelle},
        {"Categorie", texte<&L::Combo2, &F::Combo2>(), common::Texte, CoupeNouvelle},
        {"TypePaiement", texte<&L::Combo5, &F::Combo5>(), EntreeListe, CoupeNouvelle},
        {"Prenom1", texteDeRang<&L::PrenomInfo, &F::PrenomInfo, 0>(), common::Texte, CoupeToujours},
        {"Sem1", texteDeRang<&L::Semelle, &F::Semelle, 0>(), common::Nombre},
        {"Poids1", texteDeRang<&L::Poids, &F::Poids, 0>(), common::Nombre},
        {"Prenom2", texteDeRang<&L::PrenomInfo, &F::PrenomInfo, 1>(), common::Texte, CoupeToujours},
        {"Sem2", texteDeRang<&L::Semelle, &F::Semelle, 1>(), common::Nombre},
        {"Poids2", texteDeRang<&L::Poids, &F::Poids, 1>(), common::Nombre},
        {"Prenom3", texteDeRang<&L::PrenomInfo, &F::PrenomInfo, 2>(), common::Texte, CoupeToujours},
        {"Sem3", texteDeRang<&L::Semelle, &F::Semelle, 2>(), common::Nombre},
        {"Poids3", texteDeRang<&L::Poids, &F::Poids, 2>(), common::Nombre},
        {"Prenom4", texteDeRang<&L::PrenomInfo, &F::PrenomInfo, 3>(), common::Texte, CoupeToujours},
        {"Sem4", texteDeRang<&L::Semelle, &F::Semelle, 3>(), common::Nombre},
        {"Poids4", texteDeRang<&L::Poids, &F::Poids, 3>(), common::Nombre},
        {"DateD", texte<&L::MaskedEditDateD, &F::MaskedEditDateD>(), common::Date},
        {"DateF", texte<&L::MaskedEditDateF, &F::MaskedEditDateF>(), common::Date},
        {"NbreArtL", texte<&L::Text16, &F::Text16>(), Compte},
        {"Assurance", texte<&L::Text11, &F::Text11>(), common::Nombre},
        {"Rabais", texte<&L::Text13, &F::Text13>(), common::Nombre},
        {"Escompte", texte<&L::Text12, &F::Text12>(), common::Nombre},
        {"Encaissement", texte<&L::Text14, &F::Text14>(), common::Signe},
        {"Commentaire", texte<&L::Text15, &F::Text15>(), common::Texte, CoupeToujours},
        {"AEncaisse", texte<&L::Label18, &F::Label18>(), common::Montant},
        {"PasArchiver", caseACocher<&L::CheckPasArchiver, &F::CheckPasArchiver>(), common::Case},
        {"Depot", texte<&L::Text18, &F::Text18>(), common::Montant},
    };
    return liaisons;
}

FicheSaisie saisieFenetre(const Location& w) {
    FicheSaisie f;
    f.moment = basic::Now();
    for (const LiaisonEntete& liaison : liaisonsEntete())
        liaison.controle.saisit(f, liaison.controle.lit(w));
    f.ComboVendeur = w.ComboVendeur->Text();
    for (int i = 0; i < w.ComboVendeur->ListCount(); ++i)
        f.vendeurs << w.ComboVendeur->List(i);
    // The surcharge stays with its entry, wherever the sorted list put it.
    if (const int choisi = w.Combo5->ListIndex(); choisi >= 0)
        f.fraisCaissePourcent = w.Combo5->ItemData(choisi);
    f.Text19 = w.Text19->Text();
    for (int row = 0; row < w.Grid1->Rows(); ++row) {
        QStringList cellules;
        for (int col = 0; col < NombreColonnes; ++col)
            cellules << w.Grid1->TextMatrix(row, col);
        f.lignes << cellules;
    }
    f.chargee = w.chargee;
    return f;
}

double encaisseMaintenant(const FicheSaisie& fiche) {
    return common::valeurTexte(fiche.Text14) - common::valeurTexte(fiche.Text19);
}

} // namespace rental
