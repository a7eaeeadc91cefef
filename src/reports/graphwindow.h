#pragma once

#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

// The chart of a turnover statistic chosen in the statistics window, which stays open beneath
// it: its criterion, period and chart type are read from there when the window loads. "Tous"
// draws one bar per item of the criterion list, a single item its turnover date by date; the
// ski and snowboard sizes write their turnover by size class to a file. The export puts the
// chart's title, labels and values on the clipboard.
class Graphiques : public ui::Form {
public:
    Graphiques();

    ui::Chart* Graph1 = new ui::Chart(this, "Graph1");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Exporte");
    ui::CommandButton* Quitter = new ui::CommandButton(this, "Quitter", "&Quitter ESC");

protected:
    void Form_Load() override;

private:
    void Command2_Click();
    // The five per-date series and the four per-item series share one routine each.
    void CaDate(int mode, double debut, double fin);
    void CaPar(int mode, double debut, double fin);
    void CaParTaille(double debut, double fin, int genre);
};
