#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

// The list of article reservations: the rows of GlbRequeteReservation on the reservation
// database, read again whenever the window comes to the front (the editor or the search closing
// over it). From it the reservation editor adds, changes and deletes a reservation, the search
// and the today button choose what is listed, and the list goes to the clipboard or a printer.
class ListePrereservation : public ui::Form {
public:
    ListePrereservation();

    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    ui::CommandButton* Command1 =
        new ui::CommandButton(this, "Command1", QStringLiteral("&Ajouter"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("&Supprimer"));
    ui::CommandButton* Command3 =
        new ui::CommandButton(this, "Command3", QStringLiteral("&Editer"));
    ui::CommandButton* Command5 =
        new ui::CommandButton(this, "Command5", QStringLiteral("&Rechercher"));
    ui::CommandButton* Command6 =
        new ui::CommandButton(this, "Command6", QStringLiteral("&Liste  (Clipboard)"));
    ui::CommandButton* Command4 =
        new ui::CommandButton(this, "Command4", QStringLiteral("&Quitter"));
    ui::CommandButton* Command7 = new ui::CommandButton(
        this, "Command7", QString::fromUtf8("&Rechercher les articles reservé pour aujour'hui"));
    ui::CommandButton* Command8 =
        new ui::CommandButton(this, "Command8", QStringLiteral("&Imprime la liste"));
    ui::Label* Label1 = new ui::Label(this, "Label1", QStringLiteral("Imprimante"));
    ui::ComboBox* ListImprimante = new ui::ComboBox(this, "ListImprimante");

    // The list query read into the grid, the column widths set again.
    void RempliListe();

protected:
    void Form_Activate() override;

private:
    void placeControls();
    void RemplitImprimantes();
    // The editor in `mode` on the current row's reservation, when its key is above 0.
    void editeLigne(qint16 mode);
    void ouvreEditeur(qint16 mode);
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
};
