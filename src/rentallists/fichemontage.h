#pragma once

#include "common/editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"

#include <QVariantList>

#include <optional>

// The mounting sheet of a rental line: the renter's measurements and level, with the skier code
// and the binding release value shown as they are typed, and the collection date. The caller
// sets GlbDateFicheMontage to the line's key and GlbValeurZ to 0, and reads back the key (0 when
// the line has no sheet once the window has closed). With GlbValeurZ at 1 the window is only a
// calculator: it reads and writes nothing.
class FicheMontage : public ui::Form {
public:
    FicheMontage();

    ui::Label* LabelTypeTrait = new ui::Label(this, "LabelTypeTrait"); // "1" new, "0" existing
    ui::Label* Label5 = new ui::Label(this, "Label5");                 // the key as a date-time
    ui::Label* Label1 = new ui::Label(this, "Label1", QString::fromUtf8("Prénom"));
    ui::TextBox* TextPrenom = new ui::TextBox(this, "TextPrenom");
    ui::Label* Label2 = new ui::Label(this, "Label2", QStringLiteral("Poids"));
    ui::TextBox* TextPoids = new ui::TextBox(this, "TextPoids");
    ui::Label* Label3 = new ui::Label(this, "Label3", QStringLiteral("Chaussures"));
    ui::TextBox* TextChaussures = new ui::TextBox(this, "TextChaussures");
    ui::Label* Label6 = new ui::Label(this, "Label6", QStringLiteral("Taille"));
    ui::TextBox* TextTaille = new ui::TextBox(this, "TextTaille");
    ui::Label* Label7 = new ui::Label(this, "Label7", QStringLiteral("Age"));
    ui::TextBox* TextAge = new ui::TextBox(this, "TextAge");
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1", QStringLiteral("Niveau"));
    ui::OptionButton* Option1 = new ui::OptionButton(Frame1, "Option1", QStringLiteral("Debutant"));
    ui::OptionButton* Option2 = new ui::OptionButton(Frame1, "Option2", QStringLiteral("Moyen"));
    ui::OptionButton* Option3 = new ui::OptionButton(Frame1, "Option3", QStringLiteral("Expert"));
    ui::Label* LabelZ = new ui::Label(this, "LabelZ");
    ui::Label* LabelCodeSkieur = new ui::Label(this, "LabelCodeSkieur");
    ui::Label* Label4 = new ui::Label(this, "Label4", QStringLiteral("Date livraison"));
    ui::MaskEdit* MaskedEditDateD = new ui::MaskEdit(this, "MaskedEditDateD");
    ui::Label* Label10 = new ui::Label(this, "Label10");
    ui::CheckBox* CheckImpression = new ui::CheckBox(
        this, "CheckImpression", QStringLiteral("Imprimer le montant du de la location"));
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", QStringLiteral("&Ok"));
    ui::CommandButton* Command3 =
        new ui::CommandButton(this, "Command3", QStringLiteral("&Supprimer"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("&Quitter"));

    // The skier code letter and the release value of the boxes as they stand.
    void CalculZ();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void placeControls();
    void MaskedEditDateD_KeyPress(int& KeyAscii);
    void Command1_Click();
    void Command3_Click();
    void montreLivraison(const QDate& jour);
    qint16 niveau() const;
    // Tells the clerk of a save or delete that another workstation stopped.
    void signaleIssue(common::IssueMode issue);

    bool nouvelle_ = true; // no row was found for the key at load
    bool ecrite_ = false;  // saved or deleted: the key is what the save or delete left
    std::optional<QVariantList> commeChargee_; // the row's fields as loaded
    ui::OnePress unePression;
};
