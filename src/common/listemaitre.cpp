/*
 * Builds an entity's list window from its grid, its table of keys and its buttons, and sends every
 * edit, add, delete and search through the entity's globals and callbacks. Key presses from the
 * grid and the buttons reach touche(), which first takes the current row's key into the key global
 * and then lets the TableTouches entry act. Each editor or search call sets the mode global, shows
 * the modal window through the Entite callbacks and then reads the list again with Rafraichit.
 * remplitListe and disposeListe leave the grid's redraw setting as they found it.
 */
#include "common/listemaitre.h"

#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/ui/boundary.h"
#include "platform/ui/boundgrid.h"
#include "platform/ui/keys.h"

#include <algorithm>

namespace common {

namespace {

void statut(const char* texte) {
    setMainText(MainText::Status, QString::fromUtf8(texte));
}

} // namespace

// Champ breaks out of the switch to return the field's own name; the other sources never use
// `champ`.
QString Entete::texteAffiche(const QString& champ) const {
    switch (source) {
    case Champ:
        break;
    case Ressource:
        return resourceText(numero);
    case Langue:
        return TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"), texte);
    case Fixe:
        return texte;
    }
    return champ;
}

void disposeListe(ui::FlexGrid& grille, std::span<const Colonne> colonnes) {
    // Redraw is off while the columns change and is put back to the caller's setting afterwards,
    // so a grid the caller had already frozen stays frozen.
    const bool redraw = grille.Redraw();
    grille.setRedraw(false);
    grille.setCols(int(colonnes.size()));
    // A negative width or alignment leaves the grid's own value; the header text always goes into
    // row 0, the fixed row.
    for (int col = 0; col < grille.Cols(); ++col) {
        const Colonne& colonne = colonnes[size_t(col)];
        if (colonne.largeur >= 0) grille.setColWidth(col, colonne.largeur);
        if (colonne.alignement >= 0) grille.setColAlignment(col, colonne.alignement);
        grille.setTextMatrix(0, col, colonne.entete.texteAffiche(colonne.champ));
    }
    grille.setRedraw(redraw);
}

int remplitListe(ui::FlexGrid& grille, const QString& base, const QString& requete,
                 std::span<const Colonne> colonnes) {
    const bool redraw = grille.Redraw();
    grille.setRedraw(false);
    // Cutting the grid to its header row first means an empty query leaves only row 0.
    grille.setRows(1);
    int lignes = 0;
    try {
        if (!requete.isEmpty()) {
            std::vector<ui::ShownField> champs;
            // Each column becomes a shown field, read by name, with its conversion's charge
            // function or null, so fillGrid converts the values as the cells are made.
            for (const Colonne& colonne : colonnes)
                champs.push_back({colonne.champ,
                                  colonne.conversion ? colonne.conversion->charge : nullptr,
                                  colonne.serie});
            lignes = ui::fillGrid(grille, *db::Database::open(base), requete, champs);
        }
    } catch (const basic::Error&) {
        // On a refused query the grid is cut back to its header, laid out and its redraw restored
        // before the error goes on, so the caller finds an empty grid that is usable.
        grille.setRows(1);
        disposeListe(grille, colonnes);
        grille.setRedraw(redraw);
        throw;
    }
    // The layout runs after the fill, so the column count, widths and header texts are the
    // columns' own whatever the fill set.
    disposeListe(grille, colonnes);
    grille.setRedraw(redraw);
    return lignes;
}

// Replacing by code keeps one entry a key: met with an existing code removes the old entry and
// appends the new one at the end.
void TableTouches::met(Touche touche) {
    ote(touche.code);
    touches_.push_back(std::move(touche));
}

void TableTouches::ote(int code) {
    std::erase_if(touches_, [code](const Touche& t) { return t.code == code; });
}

// Only the entries already in the table are marked; a key added later with met keeps its own
// uneLigne.
void TableTouches::surLignesSeulement() {
    for (Touche& t : touches_)
        if (t.code == ui::vbKeyF2 || t.code == ui::vbKeyReturn || t.code == ui::vbKeyF4 ||
            t.code == ui::vbKeyDelete)
            t.uneLigne = true;
}

// The first entry with the code wins; an uneLigne key pressed with no rows does nothing, not even
// its status text.
void TableTouches::agit(int code, bool aDesLignes) const {
    const auto t = std::find_if(touches_.begin(), touches_.end(),
                                [code](const Touche& t) { return t.code == code; });
    if (t == touches_.end() || (t->uneLigne && !aDesLignes)) return;
    if (t->statut) statut(t->statut);
    // The action may change the table or close the window: it runs on its own copy.
    const std::function<void()> action = t->action;
    action();
}

// Row 0 is fixed as the header; column 0 holds the key that cleLigne reads.
ListeMaitre::ListeMaitre(const QString& name, Entite entite)
    : Form(name), entite_(std::move(entite)) {
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    Grid1->onDblClick = [this] { EditeDepuisGrille(); };
    Grid1->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn && !entreeParTable_)
            EditeDepuisGrille();
        else
            touche(KeyCode);
    };
    // The five buttons send their keys to the table, but Enter presses the button instead.
    for (ui::CommandButton* bouton : {Editer, Add, Del, Find, Annuler})
        toucheVersListe(bouton, false);
    Editer->onClick = [this] { Edite(); };
    Add->onClick = [this] { Ajoute(); };
    Del->onClick = [this] { Supprime(); };
    Find->onClick = [this] { Recherche(); };
    Annuler->onClick = [this] { Unload(); };

    const auto edite = [this] { EditeParTouche(); };
    const auto ajoute = [this] { Ajoute(); };
    const auto supprime = [this] { supprimeParTouche(); };
    // No default entry needs a row; the edit and delete actions check for rows themselves.
    touches_ = {
        {ui::vbKeyF2, nullptr, false, edite},
        {ui::vbKeyReturn, nullptr, false, edite},
        {ui::vbKeyF3, "Fonction d'ajout", false, ajoute},
        {ui::vbKeyInsert, "Fonction d'ajout", false, ajoute},
        {ui::vbKeyF4, "Fonction de suppression", false, supprime},
        {ui::vbKeyDelete, "Fonction de suppression", false, supprime},
        {ui::vbKeyF5, "Fonction de recherche", false, [this] { Recherche(); }},
        {ui::vbKeyEscape, nullptr, false, [this] { Unload(); }},
    };
}

void ListeMaitre::toucheVersListe(ui::CommandButton* bouton, bool entree) {
    // Without `entree`, Enter on a button presses it.
    bouton->onKeyDown = [this, entree](int& KeyCode, int) {
        if (entree || KeyCode != ui::vbKeyReturn) touche(KeyCode);
    };
}

void ListeMaitre::chargeListe() {
    const std::pair<ui::CommandButton*, int> captions[] = {
        {Annuler, 329}, {Add, 323}, {Del, 324}, {Editer, 325}, {Find, 326}};
    for (const auto& [bouton, numero] : captions)
        bouton->setText(resourceText(numero));
    entite_.cle(1);
    Rafraichit();
}

void ListeMaitre::Rafraichit() {
    int lignes = 0;
    try {
        // An error from remplitListe is shown here and lignes stays 0, so ListeLue still runs,
        // with 0, after a refused query.
        lignes = remplitListe(*Grid1, base(), entite_.requete, entite_.colonnes);
    } catch (const basic::Error& error) {
        ui::showUncaught(error);
    }
    ListeLue(lignes);
}

void ListeMaitre::ListeLue(int) {}

void ListeMaitre::Disposition() {
    disposeListe(*Grid1, entite_.colonnes);
}

qint32 ListeMaitre::cleLigne() const {
    // Val of column 0's text: "" or "abc" gives 0 and "-4" gives -4, and both count as key 1; "17"
    // gives 17.
    return std::max<qint32>(1, basic::CLng(basic::Val(Grid1->TextMatrix(Grid1->Row(), 0))));
}

void ListeMaitre::CleCourante() {
    if (!aDesLignes()) return;
    Grid1->setCol(0);
    entite_.cle(cleLigne());
}

// The key global is taken from the row before the action runs, and the window's status text is
// written before the entry's own, which replaces it when the entry has one.
void ListeMaitre::touche(int KeyCode) {
    CleCourante();
    if (statutAvant_ && aDesLignes()) statut(statutAvant_);
    touches_.agit(KeyCode, aDesLignes());
}

// The mode goes into the global before the modal editor reads it, and the list is read again after
// the editor closes, whatever it did.
void ListeMaitre::appelle(qint16 mode) {
    entite_.modeEditeur = mode;
    entite_.editeur();
    Rafraichit();
}

// Unlike cleLigne, a key of 0 or below cancels the edit here instead of counting as 1; the mode
// global is set even when nothing opens, as in Supprime.
void ListeMaitre::Edite() {
    entite_.modeEditeur = ModeModification;
    if (!aDesLignes()) return;
    const qint32 cle = basic::CLng(basic::Val(Grid1->TextMatrix(Grid1->Row(), 0)));
    if (cle <= 0) return;
    entite_.cle(cle);
    appelle(ModeModification);
}

void ListeMaitre::Ajoute() {
    appelle(ModeAjout);
}

void ListeMaitre::Supprime() {
    entite_.modeEditeur = ModeSuppression;
    if (!aDesLignes()) return;
    entite_.cle(cleLigne());
    appelle(ModeSuppression);
}

// After actionsSurPremiereLigne, F4 and Delete on the header row delete the first row.
void ListeMaitre::supprimeParTouche() {
    if (surPremiereLigne_) premiereLigneSiEntete();
    Supprime();
}

void ListeMaitre::EditeDepuisGrille() {
    if (!aDesLignes()) return;
    if (surPremiereLigne_) premiereLigneSiEntete();
    entite_.cle(cleLigne());
    statut("Fonction d'édition");
    appelle(ModeModification);
}

// The status is written even with no rows. With the header row current, the first row becomes
// current and its key is taken; otherwise the key that touche took stands.
void ListeMaitre::EditeParTouche() {
    statut("Fonction d'édition");
    if (!aDesLignes()) return;
    if (Grid1->Row() == 0) {
        Grid1->setRow(1);
        entite_.cle(cleLigne());
    }
    appelle(ModeModification);
}

// Replaces the Editer and Del handlers set in the constructor; the flag makes the grid and key
// paths act on the first row in the same way.
void ListeMaitre::actionsSurPremiereLigne() {
    surPremiereLigne_ = true;
    Editer->onClick = [this] {
        premiereLigneSiEntete();
        Edite();
    };
    Del->onClick = [this] {
        premiereLigneSiEntete();
        Supprime();
    };
}

void ListeMaitre::premiereLigneSiEntete() {
    if (aDesLignes() && Grid1->Row() == 0) Grid1->setRow(1);
}

// The list is read again after the search window closes, so any query it changed is shown.
void ListeMaitre::Recherche() {
    entite_.rechercheForm();
    Rafraichit();
}

} // namespace common
