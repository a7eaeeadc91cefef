/*
 * Ties each header control of the rental window to a field of the FicheSaisie snapshot through a
 * static table. Each entry of the table carries four accessors: read the control, write the
 * control, read the field, write the field. saisieFenetre walks the table to copy the window into
 * a snapshot, then adds by hand the client controls, the seller list, the chosen payment's
 * surcharge and the grid lines. controlesClient pairs each client field with its control for
 * common::saisieClient. encaisseMaintenant gives the part of the cash entry not counted before.
 */
#include "rental/recordinput.h"

#include "platform/basic/datetime.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/rowvalues.h"

namespace rental {

namespace {

// These overloads let texte<> read any kind of text control through one name. A Label gives its
// text through text() rather than Text().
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
    // All four accessors are captureless lambdas built from member pointers, so each table entry
    // is a constant with no state of its own.
    return {[](const Location& w) { return texteDe(*(w.*controle)); },
            [](Location& w, const QString& t) { (w.*controle)->setText(t); },
            [](const FicheSaisie& f) { return f.*membre; },
            [](FicheSaisie& f, const QString& t) { f.*membre = t; }};
}

// A check box, its value as text.
template <auto controle, auto membre> constexpr Controle caseACocher() {
    // The check value travels as decimal text, so 1 becomes "1". A text that toInt cannot read
    // gives 0.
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
        {"Hotel", texte<&L::Text9, &F::Hotel>(), common::Texte},
        {"Employe", texte<&L::ComboEmploye, &F::Employe>(), Employe},
        {"MontantNull", caseACocher<&L::CheckLocMN, &F::MontantNull>(), common::CaseProgramme},
        {"TypeLoc", caseACocher<&L::CheckTypeLoc, &F::TypeLoc>(), common::CaseInversee},
        {"ZappingFlag", caseACocher<&L::CheckZapping, &F::ZappingFlag>(), common::Case},
        {"NumClient", texte<&L::TextNumClient, &F::NumClient>(), NumeroClient, NouvelleSeulement},
        {"Email", texte<&L::TextEmail, &F::Email>(), common::Texte},
        {"Categorie", texte<&L::Combo2, &F::Categorie>(), common::Texte, Coupe},
        {"TypePaiement", texte<&L::Combo5, &F::TypePaiement>(), EntreeListe, Coupe},
        {"DateD", texte<&L::MaskedEditDateD, &F::DateD>(), common::Date},
        {"DateF", texte<&L::MaskedEditDateF, &F::DateF>(), common::Date},
        {"NbreArtL", texte<&L::Text16, &F::NbreArtL>(), Compte},
        {"Assurance", texte<&L::Text11, &F::Assurance>(), common::Nombre},
        {"Rabais", texte<&L::Text13, &F::Rabais>(), common::Nombre},
        {"Escompte", texte<&L::Text12, &F::Escompte>(), common::Nombre},
        {"Encaissement", texte<&L::Text14, &F::Encaissement>(), common::Signe},
        {"Commentaire", texte<&L::Text15, &F::Commentaire>(), common::Texte, Coupe},
        {"AEncaisse", texte<&L::Label18, &F::AEncaisse>(), common::Montant},
        {"PasArchiver", caseACocher<&L::CheckPasArchiver, &F::PasArchiver>(), common::Case},
        {"Depot", texte<&L::Text18, &F::Depot>(), common::Montant},
    };
    // The table is static, built at the first call, so the returned span stays valid for the rest
    // of the program.
    return liaisons;
}

} // namespace rental

rental::FicheSaisie Location::saisieFenetre() const {
    rental::FicheSaisie f;
    // The moment is taken when the snapshot is built, not when it is later saved.
    f.moment = basic::Now();
    // Each entry copies its control's text into its field, in the table's order.
    for (const rental::LiaisonEntete& liaison : rental::liaisonsEntete())
        liaison.controle.saisit(f, liaison.controle.lit(*this));
    f.client = common::saisieClient(controlesClient());
    f.Vendeur = ComboVendeur->Text();
    // Every entry of the seller list is kept, in its list order, alongside the chosen seller.
    for (int i = 0; i < ComboVendeur->ListCount(); ++i)
        f.vendeurs << ComboVendeur->List(i);
    // The surcharge stays with its entry, wherever the sorted list put it.
    if (const int choisi = Combo5->ListIndex(); choisi >= 0)
        f.fraisCaissePourcent = Combo5->ItemData(choisi);
    f.EncaisseAvant = Text19->Text();
    f.lignes = lignesGrille();
    f.chargee = chargee;
    return f;
}

// The array size must equal the 27 pairs listed. Four people each add a first name, a sole and a
// weight, taken from the indexed control arrays.
std::array<common::ControleClient, 27> Location::controlesClient() const {
    using C = common::ChampClient;
    return {{{C::Titre, ComboTitre},
             {C::Nom, Text1},
             {C::Prenom, text2},
             {C::Adresse, Text3},
             {C::Adresse2, Text22},
             {C::Adresse3, Text23},
             {C::Npa, Text4},
             {C::Localite, Text5},
             {C::Telephone, Text6},
             {C::Identite, Text7},
             {C::Pays, Combo1},
             {C::NumCarteCredit, TextCarteCredit},
             {C::DateEcheance, TextEcheance},
             {C::Prenom1, PrenomInfo[0]},
             {C::Sem1, Semelle[0]},
             {C::Poids1, Poids[0]},
             {C::Prenom2, PrenomInfo[1]},
             {C::Sem2, Semelle[1]},
             {C::Poids2, Poids[1]},
             {C::Prenom3, PrenomInfo[2]},
             {C::Sem3, Semelle[2]},
             {C::Poids3, Poids[2]},
             {C::Prenom4, PrenomInfo[3]},
             {C::Sem4, Semelle[3]},
             {C::Poids4, Poids[3]},
             {C::Rabais, TextRabais},
             {C::CAClient, TextCAClient}}};
}

namespace rental {

double encaisseMaintenant(const FicheSaisie& fiche) {
    // If valeurTexte reads Encaissement as 100 and EncaisseAvant as 40, the result is 60. Lowering
    // the entry below what was cashed before gives a negative result.
    return common::valeurTexte(fiche.Encaissement) - common::valeurTexte(fiche.EncaisseAvant);
}

} // namespace rental
