#pragma once

#include "common/listemaitre.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"

#include <QDate>
#include <QString>

namespace db {
class Database;
} // namespace db

namespace courses {

// The list query on opening: the sheets whose days lie within five days of `jour`
// (start − 5 ≤ jour ≤ end + 5), in no order.
QString requeteCoursDefaut(const QDate& jour);

// Deletes the sheet found about `cle` within the narrow key window, the nearest when several
// lie there; whether one was. A key of 0 or less (the header row) finds none.
bool effaceFicheCours(db::Database& base, double cle);

} // namespace courses

// The course sheets listed by GlbRequeteCours, which the window sets to the sheets running within
// five days of today when it opens and the search replaces: new sheets are made here, sheets
// opened or deleted, the list searched and written to a file. The current row is the header row
// after each refill, so that a sheet is opened or deleted only once the clerk has chosen it.
class FicheCoursSS : public ui::Form {
public:
    FicheCoursSS();

    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    ui::CommandButton* Editer = new ui::CommandButton(this, "Editer");
    ui::CommandButton* Add = new ui::CommandButton(this, "Add");
    ui::CommandButton* Find = new ui::CommandButton(this, "Find");
    ui::CommandButton* Command3d4 =
        new ui::CommandButton(this, "Command3d4", QStringLiteral("Fichier Img"));
    ui::CommandButton* Command1 =
        new ui::CommandButton(this, "Command1", QStringLiteral("Impression Cours"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("Statistiques"));
    ui::CommandButton* Annuler = new ui::CommandButton(this, "Annuler");

    // The sheets of GlbRequeteCours into the grid, one a row below the header row; the header row
    // alone when it selects none. A query the database refuses is told and lists none.
    void RempliFicheCours();
    // The seven columns, their widths and headers, and the header row current.
    void InitaliseFicheCours();

protected:
    void Form_Load() override;

private:
    void placeControls();
    void rafraichit();
    // The key of the current row's column 0: 0 for the header row.
    double cleCourante() const;
    void Add_Click();
    void Editer_Click();
    // Delete: the sheet of the current row, after the question.
    void Supprime();
    void Find_Click();
    void Command3d4_Click();

    ui::OnePress unePression_;
    common::TableTouches touches_;
};
