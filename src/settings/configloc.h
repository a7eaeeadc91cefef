#pragma once

#include "common/configuration.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"
#include "settings/reglages.h"

#include <QHash>

#include <array>

// The general settings of the workstation (fourteen keys of Locconf.ini) and the settings record
// of the shop (currencies, course remarks in three languages, course time presets), with the
// backup command shown. Shown modally from the main window; "Sauver F9" writes everything and
// closes, "Quitter ESC" closes without writing. A remark typed goes to its program-wide copy at
// once, saved or not.
class ConfigLoc : public ui::Form {
public:
    ConfigLoc();

    // Shop.
    ui::Frame* Panel3D6 = new ui::Frame(this, "Panel3D6");
    ui::Label* Label9 = new ui::Label(Panel3D6, "Label9");
    ui::MaskEdit* NomPlace = new ui::MaskEdit(Panel3D6, "NomPlace");
    ui::Label* Label10 = new ui::Label(Panel3D6, "Label10");
    ui::MaskEdit* NumCaisse = new ui::MaskEdit(Panel3D6, "NumCaisse");
    ui::Label* Label11 = new ui::Label(Panel3D6, "Label11");
    ui::MaskEdit* MsgCaisse = new ui::MaskEdit(Panel3D6, "MsgCaisse");
    ui::Label* Label12 = new ui::Label(Panel3D6, "Label12");
    ui::MaskEdit* NumTVA = new ui::MaskEdit(Panel3D6, "NumTVA");

    // Defaults.
    ui::Frame* Panel3D1 = new ui::Frame(this, "Panel3D1");
    ui::Label* Label1 = new ui::Label(Panel3D1, "Label1");
    ui::ComboBox* Combo1 = new ui::ComboBox(Panel3D1, "Combo1");
    ui::Label* Label7 = new ui::Label(Panel3D1, "Label7");
    ui::ComboBox* ComboEmploye = new ui::ComboBox(Panel3D1, "ComboEmploye");
    ui::CheckBox* Check1 =
        new ui::CheckBox(Panel3D1, "Check1", "Enregistrement automatique des clients");

    // Change-over hours.
    ui::Frame* Panel3D2 = new ui::Frame(this, "Panel3D2");
    ui::Label* Label2 = new ui::Label(Panel3D2, "Label2");
    ui::MaskEdit* MaskedEdit1 = new ui::MaskEdit(Panel3D2, "MaskedEdit1");
    ui::Label* Label3 = new ui::Label(Panel3D2, "Label3");
    ui::MaskEdit* MaskedEdit2 = new ui::MaskEdit(Panel3D2, "MaskedEdit2");

    // Insurance and exchange.
    ui::Frame* Panel3D4 = new ui::Frame(this, "Panel3D4");
    ui::Label* Label6 = new ui::Label(Panel3D4, "Label6");
    ui::MaskEdit* MaskedEdit3 = new ui::MaskEdit(Panel3D4, "MaskedEdit3");
    ui::Label* Label14 = new ui::Label(Panel3D4, "Label14");
    ui::MaskEdit* MaskedEdit4 = new ui::MaskEdit(Panel3D4, "MaskedEdit4");
    ui::Label* Label13 = new ui::Label(Panel3D4, "Label13");
    ui::MaskEdit* ZappingText = new ui::MaskEdit(Panel3D4, "ZappingText");

    // Second-hand price advice.
    ui::Frame* Panel3D3 = new ui::Frame(this, "Panel3D3");
    ui::Label* Label4 = new ui::Label(Panel3D3, "Label4");
    ui::TextBox* Text1 = new ui::TextBox(Panel3D3, "Text1");
    ui::Label* Label5 = new ui::Label(Panel3D3, "Label5");
    ui::TextBox* Text2 = new ui::TextBox(Panel3D3, "Text2");

    // Currencies 0 to 5: name and rate.
    ui::Frame* Devise = new ui::Frame(this, "Devise", "Devise");
    std::array<ui::TextBox*, 6> TextnomDevise;
    std::array<ui::TextBox*, 6> CoursEuroText;

    // Backup command.
    ui::Frame* Picture1 = new ui::Frame(this, "Picture1");
    ui::Label* Label8 = new ui::Label(Picture1, "Label8");

    // Course remarks: the language shown, the captions, and each remark's box of language k at
    // TextComment[l - 1][k], stacked so that one language's boxes show.
    std::array<ui::OptionButton*, 3> OptionLng;
    std::array<ui::TextBox*, 3> TextCommentCap;
    std::array<std::array<ui::TextBox*, 3>, 3> TextComment;

    // Course time presets p = 1 to 6 at p - 1.
    std::array<ui::Label*, 6> LabelPreset;
    std::array<ui::ComboBox*, 6> HeureDebut;
    std::array<ui::ComboBox*, 6> HeureFin;

    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Sauver F9");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "Quitter ESC");

    // F9 saves and closes, Esc closes.
    void ToucheConfigLoc(int KeyCode);

protected:
    void Form_Load() override;

private:
    void place();
    void RempliComboCategorie();
    void RempliComboEmploye();
    void OptionLng_Click(int k);
    void TextComment_Change(int l, int k);
    void Command1_Click();

    // The texts of the fourteen keys' controls, and the controls set from them.
    settings::ReglagesPoste reglages() const;
    void montreReglages(const settings::ReglagesPoste& valeurs);
    // The key's controls, by settings::Cle.
    std::array<QWidget*, settings::NombreCles> clesControles() const;
    // The settings record as the controls hold it.
    common::Configuration configuration() const;

    // Why a rate is refused, naming its currency; "" when every rate is a number.
    QString refusTaux() const;

    // The keys as the file held them when the dialog opened, which the save expects to find.
    settings::ReglagesPoste charges_;
    // The widths of the record's text fields, read when the dialog opens.
    QHash<QString, int> largeurs_;
    ui::OnePress unePression_;
};
