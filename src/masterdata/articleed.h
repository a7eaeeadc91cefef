#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"

#include <QVariantList>
#include <QtGlobal>

#include <memory>

namespace db {
class Database;
} // namespace db

// The article editor: one Article row shown, added, changed or deleted. The caller sets
// GlbModeArticle (0 edit, 1 add, 2 delete), GlbCleArticle (the row's key), GlbModeAppel (10 live
// articles, 20 archived ones with their sale) and GlbOperateur1 (after an add: 1 stays open, 0
// closes), and for an add may leave the number in GlbNumArticleNouveau. After a save the editor
// leaves the list query of what it saved in GlbRequeteArticle.
class ArticleED : public ui::Form {
public:
    ArticleED();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::ComboBox* Combo1 = new ui::ComboBox(this, "Combo1");
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::ComboBox* Combo2 = new ui::ComboBox(this, "Combo2");
    ui::Label* Label4 = new ui::Label(this, "Label4");
    ui::ComboBox* Text4 = new ui::ComboBox(this, "Text4");
    ui::Label* Label5 = new ui::Label(this, "Label5");
    ui::MaskEdit* MaskedGrandeur = new ui::MaskEdit(this, "MaskedGrandeur");
    ui::Label* Label6 = new ui::Label(this, "Label6");
    ui::TextBox* Text6 = new ui::TextBox(this, "Text6");
    ui::Label* Label7 = new ui::Label(this, "Label7");
    ui::ComboBox* Combo3 = new ui::ComboBox(this, "Combo3");
    ui::Label* Label8 = new ui::Label(this, "Label8", "Cat. multiple");
    ui::TextBox* TxtCatMultiple = new ui::TextBox(this, "TxtCatMultiple");
    ui::CheckBox* AutoMulti = new ui::CheckBox(this, "AutoMulti", "Auto");
    ui::Label* Label9 = new ui::Label(this, "Label9");
    ui::TextBox* Text8 = new ui::TextBox(this, "Text8");
    ui::Label* Label10 = new ui::Label(this, "Label10");
    ui::ComboBox* Text9 = new ui::ComboBox(this, "Text9");

    ui::Label* Label11 = new ui::Label(this, "Label11");
    ui::MaskEdit* MiseEnService = new ui::MaskEdit(this, "MiseEnService");
    ui::Label* Label12 = new ui::Label(this, "Label12");
    ui::ComboBox* ListeEtat = new ui::ComboBox(this, "ListeEtat");
    ui::Label* Label13 = new ui::Label(this, "Label13");
    ui::TextBox* MaskedValAchat = new ui::TextBox(this, "MaskedValAchat");
    ui::Label* Label14 = new ui::Label(this, "Label14", "Prix vente ski");
    ui::TextBox* PrixVenteSki = new ui::TextBox(this, "PrixVenteSki");
    ui::Label* Label15 = new ui::Label(this, "Label15", "Prix vente fixation");
    ui::TextBox* PrixVenteFix = new ui::TextBox(this, "PrixVenteFix");
    ui::Label* Label16 = new ui::Label(this, "Label16");
    ui::TextBox* MaskedValVente = new ui::TextBox(this, "MaskedValVente");
    ui::Label* Label17 = new ui::Label(this, "Label17", "Prix location saison FR");
    ui::TextBox* locSaisFr = new ui::TextBox(this, "locSaisFr");
    ui::Label* Label18 = new ui::Label(this, "Label18", "Prix location en %");
    ui::TextBox* LocSaisPr = new ui::TextBox(this, "LocSaisPr");
    ui::Label* Label19 = new ui::Label(this, "Label19");
    ui::TextBox* JoursLoca = new ui::TextBox(this, "JoursLoca");
    ui::Label* Label20 = new ui::Label(this, "Label20");
    ui::TextBox* MontantRapporte = new ui::TextBox(this, "MontantRapporte");
    ui::Label* Label21 = new ui::Label(this, "Label21", "Montant test");
    ui::TextBox* MontantTest = new ui::TextBox(this, "MontantTest");

    // The sale of an archived article.
    ui::Frame* Panel3D1 = new ui::Frame(this, "Panel3D1");
    ui::Label* Label22 = new ui::Label(Panel3D1, "Label22");
    ui::TextBox* VentePrixText = new ui::TextBox(Panel3D1, "VentePrixText");
    ui::Label* Label23 = new ui::Label(Panel3D1, "Label23");
    ui::TextBox* DateVenteText = new ui::TextBox(Panel3D1, "DateVenteText");
    ui::Label* Label24 = new ui::Label(Panel3D1, "Label24");
    ui::TextBox* REmarquesVenteText = new ui::TextBox(Panel3D1, "REmarquesVenteText");

    ui::CommandButton* OK = new ui::CommandButton(this, "OK");
    ui::CommandButton* CANCEL = new ui::CommandButton(this, "CANCEL");
    ui::CommandButton* Command3 = new ui::CommandButton(this, "Command3", "Mode Creation");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Precedent");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Suivant");

    // The number of the article last added in this opening, which a second OK may not add again.
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    // The position in the article list, for the stepping through it.
    ui::ScrollBar* HScroll1 = new ui::ScrollBar(this, "HScroll1", Qt::Horizontal);

    // The save of the current mode; true when an add went its way (written, or refused because
    // the number is taken), so that the same number is not added twice.
    bool EnregistreArticle();
    // Shows the article whose key is in GlbCleArticle.
    void ChargeArticle();
    // Esc closes the window without saving; F9 saves as OK does.
    void ToucheArticleED(int KeyCode);
    // The previous or next article of the list window's grid shown, without saving; at either end
    // the same one again.
    void ArticlePrecedent();
    void ArticleSuivant();

protected:
    void Form_Load() override;

private:
    void placeControls();
    void setCaptions();
    void OK_Click();
    void Command3_Click();
    void ChargeCategoriesPrix();
    void ChargeFixations();
    void ChargeModeles();
    // Shown when a live article is edited from the list window.
    void PrepareDefilement();
    // The article of the list row at the position shown, that row made current in the list.
    void ArticleALaPosition();
    // The database that holds the article shown: the main one for live articles, the archive
    // otherwise.
    std::shared_ptr<db::Database> baseDuMode() const;
    bool vente() const;

    qint16 mode_ = 0;
    // The fields of the article as shown, which a save finds unchanged or refuses.
    QVariantList montree_;
    ui::OnePress unOK;
};
