#pragma once

#include "common/qbe.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>

// The tariff search: the name and the letter, each with its operator, and the kind of row,
// turned into the tariff list query, left in GlbRequeteTarif without ordering. It never
// refuses: without a criterion the query selects the kind alone. Cancel leaves the query.
class TarifRE : public ui::Form {
public:
    TarifRE();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::PictureBox* Picture2 = new ui::PictureBox(this, "Picture2");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::PictureBox* Picture102 = new ui::PictureBox(this, "Picture102");
    ui::TextBox* Text101 = new ui::TextBox(this, "Text101");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::PictureBox* Picture3 = new ui::PictureBox(this, "Picture3");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::PictureBox* Picture103 = new ui::PictureBox(this, "Picture103");
    ui::TextBox* Text102 = new ui::TextBox(this, "Text102");
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1", "Type Categorie Prix");
    ui::OptionButton* Option1 = new ui::OptionButton(Frame1, "Option1", "Location");
    ui::OptionButton* Option2 = new ui::OptionButton(Frame1, "Option2", "Assurance");
    ui::OptionButton* Option3 = new ui::OptionButton(Frame1, "Option3", "Toutes");
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The list query the criteria shown give.
    QString requete() const;

protected:
    void Form_Load() override;

private:
    void placeControls();

    common::qbe::Criteres criteres_;
};
