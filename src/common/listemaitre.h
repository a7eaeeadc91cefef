#pragma once

#include "platform/db/datacontrol.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <span>

namespace masterdata {

// A column of a master-data list: its width in twips (1 hides it) and the resource text of its
// header (0: the field's name, as the grid is filled).
struct Colonne {
    int largeur;
    int entete = 0;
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

// Whether the key edits or deletes the current row, which needs a row listed.
bool demandeUneLigne(int KeyCode);

// The list window of a master-data entity: a grid over the entity's list query, from which the
// clerk opens the entity's editor to edit, add or delete the current row and its search window to
// choose what is listed; the list is read again when either closes. The window derived from it
// adds its own controls, lays the window out and calls chargeListe() in its Form_Load.
//
// The grid and the buttons with keys send their key presses to touche(): the current key is taken
// from the current row (see CleCourante), then ToucheListe() acts on the key. Enter in the grid
// edits the current row as a double click does, without reaching ToucheListe().
class ListeMaitre : public ui::Form {
public:
    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    db::DataControl Data1;
    ui::CommandButton* Editer = new ui::CommandButton(this, "Editer");
    ui::CommandButton* Add = new ui::CommandButton(this, "Add");
    ui::CommandButton* Del = new ui::CommandButton(this, "Del");
    ui::CommandButton* Find = new ui::CommandButton(this, "Find");
    ui::CommandButton* Annuler = new ui::CommandButton(this, "Annuler");

    // Reads the list query again into the grid (the header row alone for an empty query) and
    // lays the columns out. A query that the database refuses is told; the grid then holds its
    // header row alone and the window stays open. A list that shows its rows in its own way
    // reads them itself.
    virtual void Rafraichit();
    // The columns: their count, widths and header texts.
    void Disposition();

protected:
    ListeMaitre(const QString& name, Entite entite);

    // The database file the list reads (a Linux path).
    virtual QString base() const = 0;
    // The pattern's keys: F2 or Enter edit, F3 or Insert add, F4 or Delete delete, F5 search,
    // Esc close, each writing its function into the main window's status label. A list with other
    // keys, or fewer in a mode, handles them first.
    virtual void ToucheListe(int KeyCode);

    // The captions of the five buttons in the current language, the key global at 1, and the
    // list read.
    void chargeListe();
    void touche(int KeyCode);
    bool aDesLignes() const { return Grid1->Rows() > 1; }
    // With rows listed: column 0 current and the key global taken from the current row, a key
    // below 1 counted as 1.
    void CleCourante();

    // The editor calls, each followed by the list read again.
    void Edite();             // the button Editer: the current row, when its key is above 0
    virtual void Ajoute();    // a new row
    void Supprime();          // the current row
    void EditeDepuisGrille(); // double click or Enter in the grid
    void EditeParTouche();    // F2 or Enter: the first row when the header row is current
    void Recherche();         // the search window, then the list read again

    // For the lists whose Editer, Del, Enter and double click act on the first row while the
    // header row is current.
    void actionsSurPremiereLigne();
    // With rows listed and the header row current, the first row made current.
    void premiereLigneSiEntete();

private:
    // The key of the current row's column 0, below 1 counted as 1.
    qint32 cleLigne() const;
    void appelle(qint16 mode);

    Entite entite_;
    bool surPremiereLigne_ = false;
};

} // namespace masterdata
