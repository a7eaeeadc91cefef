#pragma once

#include "common/listemaitre.h"

#include <QString>
#include <QVariant>

// The client discount categories of GlbRequeteCategorie, with their discount and cash discount as
// amounts. From the list the category editor changes, adds and deletes a category and the
// category search chooses what is listed. The count goes to the main window's second label.
class CategorieSS : public common::ListeMaitre {
public:
    CategorieSS();

    ui::CommandButton* Printing = new ui::CommandButton(this, "Printing");

    // An amount as the list shows it: at least two decimals, more kept as they are ("10.00",
    // "12.50", "12.125"); Null as 0.
    static QString texteMontantListe(const QVariant& champ);

protected:
    void Form_Load() override;
    QString base() const override;
    // The count shown and the first row current with its key in GlbCleCategorie; an empty query
    // only cuts the grid.
    void ListeLue(int lignes) override;

private:
    void placeControls();
};
