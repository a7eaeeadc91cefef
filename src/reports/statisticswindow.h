#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

// The statistics window: one dialog for every statistic of the rental business, set up by the
// mode in GlbModeAppel (1 to 7 charts, 8 to 11 record counts, 20 to 22 cashed amounts, 23
// insurance, 25 use of the sizes). The criterion list, the period and the chart type stay as
// the user left them from one analysis to the next; the chart window reads them from here.
class statistiques : public ui::Form {
public:
    statistiques();

    ui::Label* Label1 = new ui::Label(this, "Label1", QStringLiteral("Catégorie client"));
    ui::ComboBox* Combo1 = new ui::ComboBox(this, "Combo1");
    ui::Label* Label3 = new ui::Label(this, "Label3", QStringLiteral("Date de début"));
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label4 = new ui::Label(this, "Label4", QStringLiteral("Date de fin"));
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    // The chart-type caption, and the article read last by the use of the sizes.
    ui::Label* Label2 = new ui::Label(this, "Label2", QStringLiteral("Type de graphique"));
    ui::ComboBox* Combo2 = new ui::ComboBox(this, "Combo2");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Analyse F7");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "Quitter ESC");

    // Shows the text, then whether it holds digits only (an empty text does).
    bool SeulementNumerique(const QString& texte);

protected:
    void Form_Load() override;

private:
    void RechercheHotels();
    void ToucheStatistiques(int KeyCode);
    void AnalyseStatistique();
    void AnalyseGraphique(int mode);
    void AnalyseTailles();
};
