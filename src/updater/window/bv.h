/*
 * Declares the updater's window: labelled text boxes for the four databases and the six season
 * archives, two status labels, seven installation-folder rows and two buttons. The fixed controls
 * are created as member initialisers with this window as parent, so they exist before the
 * constructor body places them. The installation rows are created in that body. Form_Load fills
 * the boxes, and the Update button's handler runs the update.
 */
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>

// The updater's one window: it shows the database, archive and installation paths it found,
// lets the user correct the database and archive paths, and runs the update on "&Update".
class bv : public ui::Form {
public:
    bv();

    // Each caption's text is fixed here; the constructor only positions it.
    ui::Label* Label1 = new ui::Label(this, "Label1", "Base de donnée LOCATI.MDB");
    ui::TextBox* BaseDonneeLocati = new ui::TextBox(this, "BaseDonneeLocati");
    ui::Label* Label4 = new ui::Label(this, "Label4", "Base de donnée PRET.MDB");
    ui::TextBox* BaseDonneePret = new ui::TextBox(this, "BaseDonneePret");
    ui::Label* Label5 = new ui::Label(this, "Label5", "Base de donnée ResArt.MDB");
    ui::TextBox* BaseDonneeResArt = new ui::TextBox(this, "BaseDonneeResArt");
    ui::Label* Label12 = new ui::Label(this, "Label12", "Base de donnée Archart");
    ui::TextBox* TextMiseAJourArchart = new ui::TextBox(this, "TextMiseAJourArchart");

    ui::Label* Label13 = new ui::Label(this, "Label13", "Base de donnée Archive 1997");
    ui::TextBox* Text1997 = new ui::TextBox(this, "Text1997");
    ui::Label* Label6 = new ui::Label(this, "Label6", "Base de donnée Archive 1998");
    ui::TextBox* Text1998 = new ui::TextBox(this, "Text1998");
    ui::Label* Label7 = new ui::Label(this, "Label7", "Base de donnée Archive 1999");
    ui::TextBox* Text1999 = new ui::TextBox(this, "Text1999");
    ui::Label* Label8 = new ui::Label(this, "Label8", "Base de donnée Archive 2000");
    ui::TextBox* Text2000 = new ui::TextBox(this, "Text2000");
    ui::Label* Label9 = new ui::Label(this, "Label9", "Base de donnée Archive 2001");
    ui::TextBox* Text2001 = new ui::TextBox(this, "Text2001");
    ui::Label* Label10 = new ui::Label(this, "Label10", "Base de donnée Archive 2002");
    ui::TextBox* Text2002 = new ui::TextBox(this, "Text2002");

    ui::Label* label2 = new ui::Label(this, "label2", "Mise à jour de la base de donnée");
    ui::Label* Label3 = new ui::Label(this, "Label3", "Mise à jour fichier executable");

    // The installation folders; element i is named "Text1(i)" and "Label11(i)".
    std::array<ui::Label*, 7> Label11;
    // The seven boxes bound how many folders the installation list may name, and startUp refuses a
    // longer list.
    std::array<ui::TextBox*, 7> Text1;

    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Update");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Quitter");

protected:
    // Runs on load; an error during the start-up unloads the window.
    void Form_Load() override;

private:
    void startUp();
    void Command1_Click();
};
