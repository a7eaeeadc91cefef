#pragma once

#include "common/listemaitre.h"
#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/onepress.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The lists of credit accounts (mode 1) and of season (2) or daily (3) rental records, by
// GlbModeListeCredit: what each owes, an account opened in the till or written off as a bad
// debt, and the list printed.
namespace till {

// The credit accounts of list 1 (all but the settled ones), 2 (all) or 3 (the written-off
// ones); empty for any other answer.
QString requeteListeCredit(int liste);
// The rental records of mode 2 (season) or 3 (daily) of the option chosen: 0 those starting on
// `jour`, 1 those saved on `jour` with a cash-in of that day (its amount a 13th column), 2 all;
// by record number or by name. No option is an empty query in mode 2 and all records by name
// in mode 3.
QString requeteListeLocation(int mode, int option, bool parNumero, qint64 jour);

// The slip `cle` written off as a bad debt (`perte`) or taken back; false when no slip has that
// key.
bool marquePerte(db::Database& credit, double cle, bool perte);

} // namespace till

class LstCredit : public ui::Form {
public:
    LstCredit();

    ui::FlexGrid* ListCredit = new ui::FlexGrid(this, "ListCredit");
    std::array<ui::OptionButton*, 3> CheckToday;
    ui::CheckBox* CheckOrdre = new ui::CheckBox(
        this, "CheckOrdre", QString::fromUtf8("Ordre croissant des numéro de contrat"));
    ui::Label* Imprimante = new ui::Label(this, "Imprimante", QStringLiteral("Imprimante"));
    ui::ComboBox* ListImprimante = new ui::ComboBox(this, "ListImprimante");
    ui::CommandButton* Command1 =
        new ui::CommandButton(this, "Command1", QStringLiteral("&Impression de la liste"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("&Quitter"));

    // The list of the mode, the chosen option and CheckOrdre read into the grid, its headings
    // written and its first row current.
    void RempliListeCredit();

protected:
    void Form_Load() override;

private:
    void placeControls();
    // The key of the current row as a number; 0 without a data row.
    double cleCourante() const;
    void ouvreFiche();
    void perteDebiteur(bool perte);
    void Command1_Click();

    ui::OnePress unePression_;
    common::TableTouches touches_;
};
