#pragma once

#include "common/qbe.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"

// The article search: up to twelve criteria turned into the article list query, left in
// GlbRequeteArticle with " order by NumArticle" when at least one criterion is filled. The buyer
// row shows only while GlbModeAppel is 20 (archived articles). Without a criterion the query is
// "Select * From Article", the clerk is told and the window stays open; Cancel leaves the query.
class ArticleRE : public ui::Form {
public:
    ArticleRE();

    ui::Frame* Frame1 = new ui::Frame(this, "Frame1");
    ui::Label* Label1 = new ui::Label(Frame1, "Label1");
    ui::PictureBox* Picture2 = new ui::PictureBox(Frame1, "Picture2");
    ui::TextBox* Text1 = new ui::TextBox(Frame1, "Text1");
    ui::PictureBox* Picture102 = new ui::PictureBox(Frame1, "Picture102");
    ui::TextBox* Text101 = new ui::TextBox(Frame1, "Text101");
    ui::Label* Label2 = new ui::Label(Frame1, "Label2");
    ui::PictureBox* Picture3 = new ui::PictureBox(Frame1, "Picture3");
    ui::ComboBox* text2 = new ui::ComboBox(Frame1, "text2");
    ui::PictureBox* Picture103 = new ui::PictureBox(Frame1, "Picture103");
    ui::ComboBox* text102 = new ui::ComboBox(Frame1, "text102");
    ui::Label* Label3 = new ui::Label(Frame1, "Label3");
    ui::PictureBox* Picture4 = new ui::PictureBox(Frame1, "Picture4");
    ui::ComboBox* text3 = new ui::ComboBox(Frame1, "text3");
    ui::PictureBox* Picture104 = new ui::PictureBox(Frame1, "Picture104");
    ui::ComboBox* text103 = new ui::ComboBox(Frame1, "text103");
    ui::Label* Label4 = new ui::Label(Frame1, "Label4");
    ui::PictureBox* Picture5 = new ui::PictureBox(Frame1, "Picture5");
    ui::ComboBox* Text4 = new ui::ComboBox(Frame1, "Text4");
    ui::PictureBox* Picture105 = new ui::PictureBox(Frame1, "Picture105");
    ui::ComboBox* Text104 = new ui::ComboBox(Frame1, "Text104");
    ui::Label* Label5 = new ui::Label(Frame1, "Label5");
    ui::PictureBox* Picture6 = new ui::PictureBox(Frame1, "Picture6");
    ui::MaskEdit* MaskedGrandeur = new ui::MaskEdit(Frame1, "MaskedGrandeur");
    ui::PictureBox* Picture106 = new ui::PictureBox(Frame1, "Picture106");
    ui::MaskEdit* Masked1Grandeur = new ui::MaskEdit(Frame1, "Masked1Grandeur");
    ui::Label* Label7 = new ui::Label(Frame1, "Label7");
    ui::PictureBox* Picture7 = new ui::PictureBox(Frame1, "Picture7");
    ui::TextBox* Text7 = new ui::TextBox(Frame1, "Text7");
    ui::PictureBox* Picture107 = new ui::PictureBox(Frame1, "Picture107");
    ui::TextBox* Text107 = new ui::TextBox(Frame1, "Text107");
    ui::Label* Label8 = new ui::Label(Frame1, "Label8");
    ui::PictureBox* Picture8 = new ui::PictureBox(Frame1, "Picture8");
    ui::TextBox* Text8 = new ui::TextBox(Frame1, "Text8");
    ui::PictureBox* Picture108 = new ui::PictureBox(Frame1, "Picture108");
    ui::TextBox* Text108 = new ui::TextBox(Frame1, "Text108");
    ui::Label* Label9 = new ui::Label(Frame1, "Label9");
    ui::PictureBox* Picture9 = new ui::PictureBox(Frame1, "Picture9");
    ui::TextBox* Text9 = new ui::TextBox(Frame1, "Text9");
    ui::PictureBox* Picture109 = new ui::PictureBox(Frame1, "Picture109");
    ui::TextBox* Text109 = new ui::TextBox(Frame1, "Text109");
    ui::Label* Label13 = new ui::Label(Frame1, "Label13");
    ui::PictureBox* Picture10 = new ui::PictureBox(Frame1, "Picture10");
    ui::MaskEdit* MaskedMontantrap = new ui::MaskEdit(Frame1, "MaskedMontantrap");
    ui::PictureBox* Picture1010 = new ui::PictureBox(Frame1, "Picture1010");
    ui::MaskEdit* Masked1Montantrap = new ui::MaskEdit(Frame1, "Masked1Montantrap");
    ui::Label* Label6 = new ui::Label(Frame1, "Label6", "Etat");
    ui::ComboBox* ListeEtat = new ui::ComboBox(Frame1, "ListeEtat");
    ui::Label* Label10 = new ui::Label(Frame1, "Label10", "Date de mise en service");
    ui::PictureBox* Picture11 = new ui::PictureBox(Frame1, "Picture11");
    ui::TextBox* MiseEnServiceDebut = new ui::TextBox(Frame1, "MiseEnServiceDebut");
    ui::PictureBox* Picture1011 = new ui::PictureBox(Frame1, "Picture1011");
    ui::TextBox* MiseEnServiceFin = new ui::TextBox(Frame1, "MiseEnServiceFin");
    ui::Label* Label12 = new ui::Label(Frame1, "Label12", "Acheteur");
    ui::TextBox* TextAcheteur = new ui::TextBox(Frame1, "TextAcheteur");

    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The search of OK and F5.
    void RechercherArticle();
    // F5 searches, Esc closes; the other keys are the box's.
    void ToucheRechercheArticle(int KeyCode);

protected:
    void Form_Load() override;

private:
    void placeControls();
    // The models of the brand typed, at each focus of the model box.
    void Text4_GotFocus();

    common::qbe::Criteres criteres_;
};
