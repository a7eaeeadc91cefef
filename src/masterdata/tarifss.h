#pragma once

#include "common/listemaitre.h"

// The tariff list: the rows of Tarif that GlbRequeteTarif selects, rental or insurance ones by
// GlbTarifAssurance when it opens, each with its name, its letter and its 32 prices. From it the
// tariff editor changes, adds and deletes a row, the tariff search chooses what is listed, and
// the export writes the listed rows to Tarif.txt.
class TarifSS : public common::ListeMaitre {
public:
    TarifSS();

    ui::CommandButton* Printing = new ui::CommandButton(this, "Printing");

    // The listed rows to Tarif.txt, then the message that names it.
    void ExportTarif();

protected:
    void Form_Load() override;
    void Form_Paint() override;
    QString base() const override;
    // The count on the main window, the first row current with its key in GlbCleTarif; the grid
    // hidden while it is empty.
    void ListeLue(int lignes) override;
};
