#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

// The second-hand window: what one rental article has earned since it was put into service and
// the lowest price at which to sell it, from the shop's two second-hand settings; its menu
// recomputes the earnings of every article.
class Occasion : public ui::Form {
public:
    Occasion();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label11 = new ui::Label(this, "Label11");
    ui::Label* Label10 = new ui::Label(this, "Label10");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::Label* Label4 = new ui::Label(this, "Label4", QStringLiteral("0"));
    ui::Label* Label7 = new ui::Label(this, "Label7");
    ui::Label* Label9 = new ui::Label(this, "Label9", QStringLiteral("0.00"));
    ui::Label* Label12 = new ui::Label(this, "Label12", QStringLiteral("Montant en test"));
    ui::Label* MontantEnTest = new ui::Label(this, "MontantEnTest", QStringLiteral("0.00"));
    ui::Label* Label13 = new ui::Label(this, "Label13");
    ui::Label* PVski = new ui::Label(this, "PVski", QStringLiteral("0.00"));
    ui::Label* Label15 = new ui::Label(this, "Label15");
    ui::Label* PVFix = new ui::Label(this, "PVFix", QStringLiteral("0.00"));
    ui::Label* Label6 = new ui::Label(this, "Label6");
    ui::Label* Label8 = new ui::Label(this, "Label8", QStringLiteral("0.00"));
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::Label* Label5 = new ui::Label(this, "Label5", QStringLiteral("0.00"));
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1", QStringLiteral("Analyse"));
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2");
    // The two settings as read at loading, never shown.
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::TextBox* Text3 = new ui::TextBox(this, "Text3");
    ui::Menu* MnuOutils = new ui::Menu(this, "MnuOutils", QStringLiteral("Outils"));
    ui::MenuItem* MnuMiseAjour =
        new ui::MenuItem(MnuOutils, "MnuMiseAjour", QStringLiteral("Mise à jour montant rapporté"));

    // Trims the number (written back), then shows its article's analysis; an unknown number is
    // told and leaves the figures shown.
    void AnalyseOccasion(QString& numero);

protected:
    void Form_Load() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void placeControls();
    void MnuMiseAjour_Click();
};
