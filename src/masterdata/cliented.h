#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"

#include <QVariantList>

#include <optional>

// The client editor: one client of the Client table changed, added or deleted by GlbModeClient
// (the client of GlbCleClient for a change or a delete). A Swiss postal code brings its
// localities; Ok saves and leaves the list on the clients of the saved name; Cancel leaves
// without saving.
class ClientED : public ui::Form {
public:
    ClientED();

    ui::Label* Label21 = new ui::Label(this, "Label21");
    ui::ComboBox* ComboTitre = new ui::ComboBox(this, "ComboTitre");
    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::TextBox* Text3 = new ui::TextBox(this, "Text3");
    ui::TextBox* TextAdresse2 = new ui::TextBox(this, "TextAdresse2");
    ui::TextBox* TextAdresse3 = new ui::TextBox(this, "TextAdresse3");
    ui::Label* Label4 = new ui::Label(this, "Label4");
    ui::TextBox* Text4 = new ui::TextBox(this, "Text4");
    ui::Label* Label5 = new ui::Label(this, "Label5");
    ui::ComboBox* Text5 = new ui::ComboBox(this, "Text5");

    ui::Label* Label6 = new ui::Label(this, "Label6");
    ui::TextBox* Text6 = new ui::TextBox(this, "Text6");
    ui::Label* Label7 = new ui::Label(this, "Label7");
    ui::TextBox* Text7 = new ui::TextBox(this, "Text7");
    ui::Label* Label8 = new ui::Label(this, "Label8");
    ui::ComboBox* Combo1 = new ui::ComboBox(this, "Combo1");
    ui::Label* Label28 = new ui::Label(this, "Label28");
    ui::TextBox* TextRabais = new ui::TextBox(this, "TextRabais");

    // The family: first name, weight and sole length of each of four members.
    ui::Label* Label9 = new ui::Label(this, "Label9");
    ui::Label* Label10 = new ui::Label(this, "Label10");
    ui::Label* Label11 = new ui::Label(this, "Label11");
    ui::Label* Label12 = new ui::Label(this, "Label12");
    ui::TextBox* Prenom1 = new ui::TextBox(this, "Prenom1");
    ui::TextBox* Prenom2 = new ui::TextBox(this, "Prenom2");
    ui::TextBox* Prenom3 = new ui::TextBox(this, "Prenom3");
    ui::TextBox* Prenom4 = new ui::TextBox(this, "Prenom4");
    ui::Label* Label13 = new ui::Label(this, "Label13");
    ui::Label* Label14 = new ui::Label(this, "Label14");
    ui::Label* Label15 = new ui::Label(this, "Label15");
    ui::Label* Label16 = new ui::Label(this, "Label16");
    ui::MaskEdit* Poids1 = new ui::MaskEdit(this, "Poids1");
    ui::MaskEdit* Poids2 = new ui::MaskEdit(this, "Poids2");
    ui::MaskEdit* Poids3 = new ui::MaskEdit(this, "Poids3");
    ui::MaskEdit* Poids4 = new ui::MaskEdit(this, "Poids4");
    ui::Label* Label17 = new ui::Label(this, "Label17");
    ui::Label* Label18 = new ui::Label(this, "Label18");
    ui::Label* Label19 = new ui::Label(this, "Label19");
    ui::Label* Label20 = new ui::Label(this, "Label20");
    ui::MaskEdit* Sem1 = new ui::MaskEdit(this, "Sem1");
    ui::MaskEdit* Sem2 = new ui::MaskEdit(this, "Sem2");
    ui::MaskEdit* Sem3 = new ui::MaskEdit(this, "Sem3");
    ui::MaskEdit* Sem4 = new ui::MaskEdit(this, "Sem4");

    ui::Label* LabelNumCarte = new ui::Label(this, "LabelNumCarte");
    ui::TextBox* NumCarteCredit = new ui::TextBox(this, "NumCarteCredit");
    ui::Label* LabelEcheance = new ui::Label(this, "LabelEcheance");
    ui::TextBox* DateEcheance = new ui::TextBox(this, "DateEcheance");
    ui::Label* LabelEmail = new ui::Label(this, "LabelEmail");
    ui::TextBox* Email = new ui::TextBox(this, "Email");
    ui::Label* Label24 = new ui::Label(this, "Label24");
    ui::TextBox* DateMembre = new ui::TextBox(this, "DateMembre");
    ui::Label* Label25 = new ui::Label(this, "Label25");
    ui::TextBox* DateNaissance = new ui::TextBox(this, "DateNaissance");
    ui::Label* Label23 = new ui::Label(this, "Label23");
    ui::ComboBox* ProvenanceClient = new ui::ComboBox(this, "ProvenanceClient");
    ui::Label* Label26 = new ui::Label(this, "Label26");
    ui::ComboBox* Activite = new ui::ComboBox(this, "Activite");
    ui::Label* Label27 = new ui::Label(this, "Label27");
    ui::ComboBox* ComboMoniteur = new ui::ComboBox(this, "ComboMoniteur");
    ui::CheckBox* CheckClientVIP = new ui::CheckBox(this, "CheckClientVIP", "Client VIP");
    ui::CheckBox* CheckMoniteur = new ui::CheckBox(this, "CheckMoniteur", "Moniteur");
    ui::CheckBox* CheckMembre = new ui::CheckBox(this, "CheckMembre", "Membre");
    ui::CheckBox* CheckBenevole = new ui::CheckBox(this, "CheckBenevole", "Bénevole");

    // The billing address.
    ui::Frame* FrameAdresseFac = new ui::Frame(this, "FrameAdresseFac");
    ui::Label* LabelTitre = new ui::Label(FrameAdresseFac, "LabelTitre");
    ui::ComboBox* FacTitre = new ui::ComboBox(FrameAdresseFac, "FacTitre");
    ui::Label* LabelNom = new ui::Label(FrameAdresseFac, "LabelNom");
    ui::TextBox* FacNom = new ui::TextBox(FrameAdresseFac, "FacNom");
    ui::Label* LabelPrenom = new ui::Label(FrameAdresseFac, "LabelPrenom");
    ui::TextBox* FacPrenom = new ui::TextBox(FrameAdresseFac, "FacPrenom");
    ui::Label* LabelAdresse = new ui::Label(FrameAdresseFac, "LabelAdresse");
    ui::TextBox* FacAdresse = new ui::TextBox(FrameAdresseFac, "FacAdresse");
    ui::TextBox* FacAdresse2 = new ui::TextBox(FrameAdresseFac, "FacAdresse2");
    ui::TextBox* FacAdresse3 = new ui::TextBox(FrameAdresseFac, "FacAdresse3");
    ui::Label* LabelNpa = new ui::Label(FrameAdresseFac, "LabelNpa");
    ui::TextBox* FacNpa = new ui::TextBox(FrameAdresseFac, "FacNpa");
    ui::Label* LabelLocalite = new ui::Label(FrameAdresseFac, "LabelLocalite");
    ui::ComboBox* FacLocalite = new ui::ComboBox(FrameAdresseFac, "FacLocalite");
    ui::Label* LabelPays = new ui::Label(FrameAdresseFac, "LabelPays");
    ui::ComboBox* FacPays = new ui::ComboBox(FrameAdresseFac, "FacPays");

    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The instructors of the instructor file, after the entries the list holds.
    void RempliMoniteur();
    // The client of GlbCleClient into the controls.
    void ChargeClient();
    // Save, add or delete by GlbModeClient, then close.
    void Ok_Click();

protected:
    void Form_Load() override;

private:
    void placeControls();
    // The localities of the postal code into the list, its first chosen.
    void RechercheLocalite(const QString& npa, ui::ComboBox& localites);
    // The items of a reference list file into the list; a missing file is created holding "-",
    // after the message of its number.
    void listeReference(ui::ComboBox& liste, const QString& fichier, int message);

    // The client's fields as loaded, which a change or a delete finds unchanged or refuses.
    std::optional<QVariantList> commeCharge_;
    ui::OnePress unOk_;
};
