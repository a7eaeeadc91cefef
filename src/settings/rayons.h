#pragma once

#include "common/listemaitre.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/onepress.h"
#include "settings/rayonstore.h"

#include <QVariantList>
#include <QtGlobal>

#include <optional>

// The list of the till's departments or payment types, by GlbParametreAppel (1 departments, 2
// payment types), in stored order. Add, edit and delete open the editor RayonEd with
// GlbModeRayon and GlbCleRayon; the list is filled again when it closes.
class Rayons : public ui::Form {
public:
    Rayons();

    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2");
    ui::CommandButton* Command3 = new ui::CommandButton(this, "Command3");
    ui::CommandButton* Command4 = new ui::CommandButton(this, "Command4");

    void InitGrille();
    void RempliGrille();
    // F2 edits, F3 adds and F4 deletes the current row; Esc closes.
    void ToucheGrille(int KeyCode);

protected:
    void Form_Load() override;

private:
    // The key of the current row, 0 on the header row or an empty list.
    qint32 cleCourante() const;
    // Opens the editor in `mode`; an action on a row does nothing without one.
    void action(qint16 mode, bool surLigne);
    std::span<const common::Colonne> colonnes() const;

    settings::TableRayon table_ = settings::TableRayon::Rayon;
    common::TableTouches touches_;
};

// The editor of one department or payment type, by GlbParametreAppel: GlbModeRayon 0 edits, 1
// adds, 2 deletes the row of key GlbCleRayon. OK writes and closes; Cancel closes.
class RayonEd : public ui::Form {
public:
    RayonEd();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Nom = new ui::TextBox(this, "Nom");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::TextBox* Montant = new ui::TextBox(this, "Montant");
    ui::Label* Label3 = new ui::Label(this, "Label3", "Type de rayon");
    ui::ComboBox* ListeTypeRay = new ui::ComboBox(this, "ListeTypeRay");
    ui::Label* Label4 = new ui::Label(this, "Label4", "N° Compte (1000)");
    ui::TextBox* TextCompte = new ui::TextBox(this, "TextCompte");
    ui::CheckBox* XCompta = new ui::CheckBox(this, "XCompta", "XCompta");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Ok");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Cancel");

    // Shows the row of key GlbCleRayon and keeps it as loaded; false when it is gone.
    bool ChargeEnregistrement();

protected:
    void Form_Load() override;

private:
    void Command1_Click();

    settings::TableRayon table_ = settings::TableRayon::Rayon;
    qint16 mode_ = 0;
    qint32 cle_ = 0;
    // The row as it was shown, which a change or a delete expects to find.
    std::optional<QVariantList> chargee_;
    QString nom_;
    ui::OnePress unOK_;
};
