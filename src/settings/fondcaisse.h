#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"

#include <QVariantList>
#include <QtGlobal>

#include <optional>

// The cash floats of one till: the clerk names the till when the list opens, which shows its
// floats of the last eight days; a float is added for today, corrected, looked up over a period
// and the list written to FondCaisse.txt.
class FondCaisseSS : public ui::Form {
public:
    FondCaisseSS();

    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Ajouter");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Editer");
    ui::CommandButton* Command3 = new ui::CommandButton(this, "Command3", "&Rechercher");
    ui::CommandButton* Command4 = new ui::CommandButton(this, "Command4", "&Fichier image");
    ui::CommandButton* Quitter = new ui::CommandButton(this, "Quitter", "&Quitter");

    // The till chosen when the list opened, 0 for none; the editor works on it too.
    qint16 NumCaisse() const { return caisse_; }

protected:
    void Form_Load() override;

private:
    // The till's floats from day d1 to day d2 into the grid.
    void remplit(double d1, double d2);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    qint16 caisse_ = 0;
};

// The editor of a float of the list's till: GlbModeFondCaisse 1 adds today's, 0 corrects that of
// day GlbDateFondCaisse. Saving writes and closes; Quitter closes.
class FondCaisse : public ui::Form {
public:
    FondCaisse();

    ui::Label* Label1 = new ui::Label(this, "Label1", "Argent retiré");
    ui::TextBox* TextRetire = new ui::TextBox(this, "TextRetire");
    ui::Label* Label2 = new ui::Label(this, "Label2", "Argent restant");
    ui::TextBox* TextRestant = new ui::TextBox(this, "TextRestant");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Enregistrer");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Quitter");

protected:
    void Form_Load() override;

private:
    void Command2_Click();

    qint16 mode_ = 0;
    qint16 caisse_ = 0;
    double jour_ = 0;
    // The float's row as it was shown, which an edit expects to find.
    std::optional<QVariantList> chargee_;
    ui::OnePress unePression_;
};
