#pragma once

#include "invoicing/printengine.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

#include <array>

// The invoice print window: the clerk picks the invoice layout of Facture.ini and the printer,
// may change the two page-break percentages, sees on demand the layout's logo, place, shop
// address and payment-slip lines, and prints what the merge file holds, as an invoice or as an
// account statement. It stays open until closed; both print buttons may be pressed again.
class ImpressionFacture : public ui::Form {
public:
    ImpressionFacture();

    ui::Label* Label1 = new ui::Label(this, "Label1", "Imprimante");
    ui::ComboBox* ListImprimante = new ui::ComboBox(this, "ListImprimante");
    ui::Label* Label2 = new ui::Label(this, "Label2", "Type ");
    ui::ComboBox* TypeImpression = new ui::ComboBox(this, "TypeImpression");
    ui::Label* Label3 = new ui::Label(this, "Label3", "Saut de page à ");
    ui::TextBox* SautPage = new ui::TextBox(this, "SautPage");
    ui::Label* Label4 = new ui::Label(this, "Label4", "Debut de nouvelle page");
    ui::TextBox* DebutPage = new ui::TextBox(this, "DebutPage");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Imprimer la facture");
    ui::CommandButton* Command3 =
        new ui::CommandButton(this, "Command3", "&Imprimer releve de compte");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Quitter");
    ui::CommandButton* Detail = new ui::CommandButton(this, "Detail", "&Détail >>");
    ui::PictureBox* Picture1 = new ui::PictureBox(this, "Picture1");
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1", "BVR");
    std::array<ui::Label*, 8> BVR;
    ui::Frame* Frame2 = new ui::Frame(this, "Frame2", "Adresse");
    ui::Label* Label5 = new ui::Label(Frame2, "Label5", "Lieu");
    ui::Label* Label6 = new ui::Label(Frame2, "Label6", "Adresse");
    ui::Label* Lieu = new ui::Label(Frame2, "Lieu");
    std::array<ui::Label*, 5> Adresse;

    // The layout's place, payment-slip lines and shop address into the frames.
    void UpdateDonnee();
    // What the engine prints with: this window's printer, logo and page breaks.
    invoice::FenetreImpression valeurs() const;

protected:
    void Form_Load() override;

private:
    void ChoixImprimante(const QString& texte);
    // The layout of the type box's number: GlbSectionImpression and the logo.
    void choisitMiseEnPage();
    void TypeImpression_Click();
    void Detail_Click();
    void Command1_Click();
    void Command3_Click();

    QString logo_; // the logo file shown, empty when it could not be loaded
};
