#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"
#include "settings/impression.h"

#include <QList>

// The print settings: the contract's wording of one print-text file (one a language) shown on a
// mock-up of a contract page, and the seven print settings of Locconf.ini. "Sauver F9" writes
// both and closes, "Quitter ESC" closes without writing; a language button shows another file
// and reloads everything, dropping the edits.
class ConfImp : public ui::Form {
public:
    ConfImp();

    ui::CommandButton* Allemand = new ui::CommandButton(this, "Allemand", "A&llemand");
    ui::CommandButton* Anglais = new ui::CommandButton(this, "Anglais", "&Anglais");
    ui::CommandButton* BtnFrancais = new ui::CommandButton(this, "BtnFrancais", "&Français");
    ui::CommandButton* Italien = new ui::CommandButton(this, "Italien", "&Italien");

    // The contract page.
    ui::Frame* Page = new ui::Frame(this, "Page");
    ui::TextBox* Text1 = new ui::TextBox(Page, "Text1");
    ui::Label* LabelDate = new ui::Label(Page, "LabelDate");
    ui::Label* LabelHeure = new ui::Label(Page, "LabelHeure");
    ui::TextBox* Text2 = new ui::TextBox(Page, "Text2");
    ui::TextBox* TextAdresse = new ui::TextBox(Page, "TextAdresse");
    ui::TextBox* TextLocalite = new ui::TextBox(Page, "TextLocalite");
    ui::TextBox* TextTelephone = new ui::TextBox(Page, "TextTelephone");
    ui::TextBox* TextIdentite = new ui::TextBox(Page, "TextIdentite");
    ui::TextBox* TextHotel = new ui::TextBox(Page, "TextHotel");
    ui::TextBox* TextPays = new ui::TextBox(Page, "TextPays");
    ui::TextBox* TextCategorie = new ui::TextBox(Page, "TextCategorie");
    ui::TextBox* Text3 = new ui::TextBox(Page, "Text3");
    ui::TextBox* Text4 = new ui::TextBox(Page, "Text4");
    ui::TextBox* Text5 = new ui::TextBox(Page, "Text5");
    ui::TextBox* Text6 = new ui::TextBox(Page, "Text6");
    ui::TextBox* Text7 = new ui::TextBox(Page, "Text7");
    ui::TextBox* Text8 = new ui::TextBox(Page, "Text8");
    ui::TextBox* Text9 = new ui::TextBox(Page, "Text9");
    ui::TextBox* Text10 = new ui::TextBox(Page, "Text10");
    ui::TextBox* Text11 = new ui::TextBox(Page, "Text11");
    ui::TextBox* Text12 = new ui::TextBox(Page, "Text12");
    ui::TextBox* Text13 = new ui::TextBox(Page, "Text13");
    ui::TextBox* TextDecline = new ui::TextBox(Page, "TextDecline");
    ui::TextBox* TextLeSoussigne = new ui::TextBox(Page, "TextLeSoussigne");

    // The settings.
    ui::Label* Label20 = new ui::Label(this, "Label20");
    ui::TextBox* Text14 = new ui::TextBox(this, "Text14");
    ui::Label* Label23 = new ui::Label(this, "Label23");
    ui::TextBox* NbrePage = new ui::TextBox(this, "NbrePage");
    ui::Label* Label24 = new ui::Label(this, "Label24");
    ui::TextBox* FacteurPolicetxt = new ui::TextBox(this, "FacteurPolicetxt");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Sauver F9");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Quitter ESC");
    ui::CheckBox* Check1 = new ui::CheckBox(this, "Check1");
    ui::CheckBox* ImpressionPageA4 = new ui::CheckBox(this, "ImpressionPageA4", "Double page");
    ui::Label* Label21 = new ui::Label(this, "Label21");
    ui::TextBox* ImprimanteCaisseText = new ui::TextBox(this, "ImprimanteCaisseText");
    ui::Label* Label22 = new ui::Label(this, "Label22");
    ui::TextBox* ImprimanteLocText = new ui::TextBox(this, "ImprimanteLocText");

    // Loads the date and time, the texts of GlbFichierImpression and the seven settings.
    void ChangeLabel();
    // Writes the texts and the settings; false, with the clerk told, when a value is refused, a
    // key was changed in its file since the load, or a file was not written.
    bool functionEnregistreConfImp();
    void InitialiseCaptionLangue();
    // F9 saves and closes, Esc closes.
    void ToucheConfImp(int KeyCode);

protected:
    void Form_Load() override;

private:
    void place();
    void Langue_Click(const QString& fichier);
    void Check1_Click();
    void Command1_Click();
    // The print texts' boxes, in the order of settings::clesTextes().
    std::array<ui::TextBox*, settings::NombreTextes> boitesTextes() const;
    settings::ReglagesImpression reglages() const;

    // What the last load showed, which the save expects to find in the files.
    settings::ImpressionChargee chargee_;
    ui::OnePress unePression_;
};
