/*
 * Converts between a record's stored fields and the grid's cell texts. The flag cells show the yes
 * or no text of the current language, some of them inverted, and are read back by exact comparison
 * with those texts. Each Conversion constant pairs a load half with a save half, and a null half
 * means that direction is not done. liaisonsLigne binds each DetaiLoc field to its column and
 * conversion; the load walks it to fill cells, and the saves walk it to write fields, skipping
 * pairs without a save half.
 */
#include "rental/recordrow.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/sheetkey.h"
#include "platform/basic/conversion.h"
#include "rental/lines.h"

namespace rental {

namespace {

// Null counts as false, so a Null flag shows the no text, or the yes text when inverted.
bool vrai(const QVariant& champ) {
    return !champ.isNull() && champ.toBool();
}

} // namespace

QString celluleOui(const QVariant& champ) {
    return vrai(champ) ? GlbOui : GlbNon;
}

QString celluleInversee(const QVariant& champ) {
    return vrai(champ) ? GlbNon : GlbOui;
}

bool ouiDepuisCellule(const QString& cellule) {
    return cellule == GlbOui;
}

bool renduDepuisCellule(const QString& cellule) {
    return cellule == GlbOui || cellule == QLatin1String("Ya");
}

bool inverseDepuisCellule(const QString& cellule) {
    // Any text other than the no text, an empty cell included, stores false.
    return cellule == GlbNon;
}

namespace {

QVariant oui(const QString& cellule) {
    return ouiDepuisCellule(cellule);
}
QVariant rendu(const QString& cellule) {
    return renduDepuisCellule(cellule);
}
QVariant inverse(const QString& cellule) {
    return inverseDepuisCellule(cellule);
}
QVariant jours(const QString& cellule) {
    return common::entierTexte(cellule);
}
QVariant cleFiche(const QString& cellule) {
    return common::cleFicheDepuisTexte(cellule);
}
QString client(const QVariant& champ) {
    return common::texteNombre(champ, QStringLiteral("Rien"));
}
QVariant numeroClient(const QString& texte) {
    return common::longTexte(texte);
}
QVariant employe(const QString& texte) {
    return NumeroApresBarre(texte);
}

} // namespace

// The load half comes first, then the save half. Employe and EntreeListe are only saved, while
// Compte and CleLigne are only loaded, so the load and the saves skip them in the direction they
// lack.
const common::Conversion NumeroClient{client, numeroClient};
const common::Conversion Employe{nullptr, employe};
const common::Conversion EntreeListe{nullptr, common::Texte.stocke};
const common::Conversion Compte{common::Nombre.charge, nullptr};
const common::Conversion CelluleOui{celluleOui, oui};
const common::Conversion CelluleRendu{celluleOui, rendu};
const common::Conversion CelluleInversee{celluleInversee, inverse};
const common::Conversion Jours{common::Nombre.charge, jours};
const common::Conversion CleFiche{common::texteCleFiche, cleFiche};
const common::Conversion CleLigne{common::NombreOuVide.charge, nullptr};

std::span<const LiaisonLigne> liaisonsLigne() {
    // Built once, on the first call. chargeLigne writes the cells in this order, and only Loueur,
    // Consigne and MarquesMod are cut to the field's width when saved.
    static const LiaisonLigne liaisons[] = {
        {ColRendu, "Rendu", CelluleRendu},
        {ColPaye, "Loc", CelluleInversee},
        {ColDu, "Du", common::Date},
        {ColAu, "Au", common::Date},
        {ColArticle, "Article", common::Texte},
        {ColLoueur, "Loueur", common::Texte, true},
        {ColConsigne, "Consigne", common::Texte, true},
        {ColAss, "Assurance", CelluleInversee},
        {ColBat, "Baton", CelluleInversee},
        {ColVend, "Vendu", CelluleInversee},
        {ColMarques, "MarquesMod", common::Texte, true},
        {ColCat, "Cat", common::Texte},
        {ColJours, "NbreJours", Jours},
        {ColJoursAvant, "NbreJoursAvant", Jours},
        {ColMontant, "Montant", common::Montant},
        {ColCleDetail, "CleDetailLoc", CleLigne},
        {ColTest, "Test", CelluleOui},
        {ColCatAss, "CatAss", common::TexteSansBlancs},
        {ColMontantCatAss, "MontantCatAss", common::MontantOuVide},
        {ColFicheMontage, "DateFiche", CleFiche},
        {ColFicheCours, "DateFicheCours", CleFiche},
        {ColPVL, "MontantLocVente", common::Montant},
    };
    return liaisons;
}

} // namespace rental
