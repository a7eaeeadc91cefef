#pragma once

#include "common/qbe.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"

// The category search: the name, the discount and the cash discount turned into the category
// list query, left in GlbRequeteCategorie without ordering. Without a criterion the query is
// "Select * From Categorie", the clerk is told and the window stays open; Cancel leaves the
// query. The window takes no keys of its own.
class CategorieRE : public ui::Form {
public:
    CategorieRE();

    ui::Frame* PanelGeneral = new ui::Frame(this, "PanelGeneral");
    ui::Label* Label1 = new ui::Label(PanelGeneral, "Label1");
    ui::PictureBox* Picture2 = new ui::PictureBox(PanelGeneral, "Picture2");
    ui::TextBox* Text1 = new ui::TextBox(PanelGeneral, "Text1");
    ui::PictureBox* Picture102 = new ui::PictureBox(PanelGeneral, "Picture102");
    ui::TextBox* Text101 = new ui::TextBox(PanelGeneral, "Text101");
    ui::Label* Label3 = new ui::Label(PanelGeneral, "Label3");
    ui::PictureBox* Picture3 = new ui::PictureBox(PanelGeneral, "Picture3");
    ui::MaskEdit* MaskedRabais = new ui::MaskEdit(PanelGeneral, "MaskedRabais");
    ui::PictureBox* Picture103 = new ui::PictureBox(PanelGeneral, "Picture103");
    ui::MaskEdit* Masked1Rabais = new ui::MaskEdit(PanelGeneral, "Masked1Rabais");
    ui::Label* Label4 = new ui::Label(PanelGeneral, "Label4");
    ui::PictureBox* Picture4 = new ui::PictureBox(PanelGeneral, "Picture4");
    ui::MaskEdit* MaskedEscompte = new ui::MaskEdit(PanelGeneral, "MaskedEscompte");
    ui::PictureBox* Picture104 = new ui::PictureBox(PanelGeneral, "Picture104");
    ui::MaskEdit* Masked1Escompte = new ui::MaskEdit(PanelGeneral, "Masked1Escompte");

    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The search of Ok.
    void RechercherCategorie();

protected:
    void Form_Load() override;

private:
    void placeControls();

    common::qbe::Criteres criteres_;
};
