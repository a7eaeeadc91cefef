#pragma once

#include "common/binding.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace common {

// The header text of a list column.
struct Entete {
    enum Source {
        Champ,     // the field's name, as a grid bound to the query heads it
        Ressource, // a resource text by its number
        Langue,    // a key of the language file's section CODELANGUE
        Fixe,      // the text as it stands ("" for none)
    };
    Source source = Champ;
    int numero = 0;
    QString texte;

    QString texteAffiche(const QString& champ) const;
};

inline Entete ressource(int numero) {
    return {Entete::Ressource, numero, {}};
}
inline Entete langue(const QString& cle) {
    return {Entete::Langue, 0, cle};
}
inline Entete fixe(const QString& texte) {
    return {Entete::Fixe, 0, texte};
}

// A column of a list: the field it shows (read by its name, never by its place in the query), its
// width in twips (1 hides it, -1 leaves the grid's), its header, how the field's value becomes the
// cell's text (none: the field's text as the record set gives it, "" for Null), its alignment (-1:
// the grid's), and whether the conversion takes a date field as its serial day number as stored (a
// course sheet's key).
struct Colonne {
    QString champ;
    int largeur;
    Entete entete = {};
    const Conversion* conversion = nullptr;
    int alignement = -1;
    bool serie = false;
};

// Lays the grid's columns out (count, widths, alignments and header texts) and fills it with the
// records of `requete` on the database file `base` (a Linux path, opened for a query only), one
// row a record, each cell's
// text made when its row is first shown or read: a list of every field of one table reads its
// shown fields alone, in blocks. An empty query leaves the header row alone. Returns the number
// of rows; basic::Error when the database refuses the query (the grid then holds its header row).
int remplitListe(ui::FlexGrid& grille, const QString& base, const QString& requete,
                 std::span<const Colonne> colonnes);
// The layout alone.
void disposeListe(ui::FlexGrid& grille, std::span<const Colonne> colonnes);

// What a key pressed in a list does: the text written first into the main window's status
// label (none: nothing written), whether it needs a listed row (without one it does nothing at
// all) and its action.
struct Touche {
    int code;
    const char* statut = nullptr;
    bool uneLigne = false;
    std::function<void()> action;
};

// A list's keys, one entry a key code.
class TableTouches {
public:
    TableTouches(std::initializer_list<Touche> touches = {}) : touches_(touches) {}
    // In place of the entry of its code.
    void met(Touche touche);
    void ote(int code);
    // The keys that edit or delete (F2, Enter, F4, Delete) do nothing at all without a row.
    void surLignesSeulement();
    // Acts on the key as its entry says; a key without one does nothing.
    void agit(int code, bool aDesLignes) const;

private:
    std::vector<Touche> touches_;
};

// What a master-data list declares of its entity: its hand-over globals, its editor and search
// windows, and its grid's columns from column 0 (the key `Cle`) on.
struct Entite {
    QString& requete;                    // the list query; empty lists nothing
    std::function<void(qint32 cle)> cle; // writes the key global
    qint16& modeEditeur;                 // the editor's mode global
    std::function<void()> editeur;       // shows the editor modally
    std::function<void()> rechercheForm; // shows the search window modally
    std::span<const Colonne> colonnes;
};

// The list window of an entity: a grid over the entity's list query, from which the clerk
// opens the entity's editor to edit, add or delete the current row and its search window to
// choose what is listed; the list is read again when either closes. The window derived from it
// adds its own controls, lays the window out and calls chargeListe() in its Form_Load.
//
// The grid and the buttons with keys send their key presses to touche(): the current key is
// taken from the current row (see CleCourante), then the key acts as the list's table of keys
// says: F2 or Enter edit, F3 or Insert add, F4 or Delete delete, F5 search, Esc close, each
// writing its function into the main window's status label. A window changes the table to its
// own keys. Enter in the grid edits the current row as a double click does, unless the window
// sends it to the table.
class ListeMaitre : public ui::Form {
public:
    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    ui::CommandButton* Editer = new ui::CommandButton(this, "Editer");
    ui::CommandButton* Add = new ui::CommandButton(this, "Add");
    ui::CommandButton* Del = new ui::CommandButton(this, "Del");
    ui::CommandButton* Find = new ui::CommandButton(this, "Find");
    ui::CommandButton* Annuler = new ui::CommandButton(this, "Annuler");

    // Reads the list query again into the grid (the header row alone for an empty query), lays
    // the columns out, then lets the window act on the rows read (ListeLue). A query that the
    // database refuses is told; the grid then holds its header row alone and the window stays
    // open.
    void Rafraichit();
    // The columns: their count, widths, alignments and header texts.
    void Disposition();

protected:
    ListeMaitre(const QString& name, Entite entite);

    // The database file the list reads (a Linux path).
    virtual QString base() const = 0;
    // After every reading of the list, with the number of rows read (0 for an empty query).
    virtual void ListeLue(int lignes);

    // The captions of the five buttons in the current language, the key global at 1, and the
    // list read.
    void chargeListe();
    void touche(int KeyCode);
    bool aDesLignes() const { return Grid1->Rows() > 1; }
    // With rows listed: column 0 current and the key global taken from the current row, a key
    // below 1 counted as 1.
    void CleCourante();

    // The table of keys.
    TableTouches touches_;
    // Every key writes this status text first while rows are listed.
    void statutAvantChaqueTouche(const char* statut) { statutAvant_ = statut; }
    // Enter in the grid acts as the table says, not as a double click.
    void entreeParLaTable() { entreeParTable_ = true; }
    // The button's key presses go to the table, Enter too when `entree`.
    void toucheVersListe(ui::CommandButton* bouton, bool entree);

    // The editor calls, each followed by the list read again.
    void Edite();             // the button Editer: the current row, when its key is above 0
    virtual void Ajoute();    // a new row
    void Supprime();          // the current row
    void EditeDepuisGrille(); // double click or Enter in the grid
    void EditeParTouche();    // F2 or Enter: the first row when the header row is current
    void Recherche();         // the search window, then the list read again

    // For the lists whose Editer, Del, F4, Delete, Enter and double click act on the first row
    // while the header row is current.
    void actionsSurPremiereLigne();
    // With rows listed and the header row current, the first row made current.
    void premiereLigneSiEntete();

private:
    // The key of the current row's column 0, below 1 counted as 1.
    qint32 cleLigne() const;
    void appelle(qint16 mode);
    void supprimeParTouche();

    Entite entite_;
    const char* statutAvant_ = nullptr;
    bool entreeParTable_ = false;
    bool surPremiereLigne_ = false;
};

} // namespace common
