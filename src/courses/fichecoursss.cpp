/*
 * Implements the course-sheet list window and two helpers it relies on: the default list query and
 * the deletion of one sheet by key. Loading sets GlbRequeteCours to the sheets around today and
 * refreshes. Each refresh refills Grid1 from that query, lays out the seven columns and makes the
 * header row current. Adding and editing hand a key over through GlbDateFicheCours and open the
 * sheet window modally, and the search window may replace GlbRequeteCours; these refresh the grid
 * after the other window closes. The file export and the day print read the database again rather
 * than the grid.
 */
#include "courses/fichecoursss.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/listemaitre.h"
#include "common/openers.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "courses/coursdaily.h"
#include "courses/coursstats.h"
#include "courses/listcours.h"
#include "courses/recherchecours.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>

namespace {

// The design, in twips: the grid, and two rows of buttons under it.
constexpr int DesignWidth = 8655;
// GridWidth is 8655 − 120 = 8535, leaving 60 twips on each side.
constexpr int GridLeft = 60, GridTop = 60, GridWidth = DesignWidth - 2 * GridLeft,
              GridHeight = 6360;
constexpr int ButtonLeft = 120, ButtonWidth = 2010, ButtonGap = 125, ButtonHeight = 420;
// FirstRowTop = 60 + 6360 + 120 = 6540 and SecondRowTop = 7020, so DesignHeight comes to 7020 +
// 420 + 120 = 7560.
constexpr int FirstRowTop = GridTop + GridHeight + 120, SecondRowTop = FirstRowTop + 480;
constexpr int DesignHeight = SecondRowTop + ButtonHeight + 120;

const QString Question = QStringLiteral("Etes-vous sur de vouloir effacer l'enregistrement");

QString texteJour(const QDate& jour) {
    return basic::Format(basic::dateTime(jour), QStringLiteral("dd.MM.yyyy"));
}

// The start time by its quarter-hour, 08:00 for Null.
QString texteHeure(const QVariant& quart) {
    return TexteQuartHeure(quart.isNull() ? 0 : quart.toInt());
}

// A day, today for Null.
QString texteJourChamp(const QVariant& jour) {
    return texteJour(jour.isNull() ? basic::Date() : jour.toDateTime().date());
}

const common::Conversion CleFiche{common::texteCleFiche, nullptr};
const common::Conversion Heure{texteHeure, nullptr};
const common::Conversion Jour{texteJourChamp, nullptr};

// The key (hidden) as the text that reads back to the stored number, then what the clerk reads.
const common::Colonne Colonnes[] = {
    {QStringLiteral("DateFiche"), 1, common::fixe({}), &CleFiche, -1, true},
    {QStringLiteral("Nom"), 2000, common::fixe(QStringLiteral("Nom"))},
    {QStringLiteral("Prenom"), 2000, common::fixe(QStringLiteral("Prenom"))},
    {QStringLiteral("TypeCours"), 1500, common::fixe(QStringLiteral("Cours"))},
    {QStringLiteral("HeureD"), 800, common::fixe(QStringLiteral("Heure")), &Heure},
    {QStringLiteral("DateDebut"), 1000, common::fixe(QStringLiteral("Debut")), &Jour},
    {QStringLiteral("DateFin"), 1000, common::fixe(QStringLiteral("Fin")), &Jour},
};

} // namespace

namespace courses {

// Dates are compared as serial day numbers: a sheet running from day 45000 to 45006 passes (45000
// − 5) ≤ jour and (45006 + 5) ≥ jour for jour from 44995 through 45011. The final ')' closes the
// bracket opened after where.
QString requeteCoursDefaut(const QDate& jour) {
    const QString aujourdhui = basic::Str(basic::toSerial(jour));
    return QStringLiteral("Select DateFiche, nom, prenom, typecours, heureD, "
                          "HeureF,DateDebut,DateFin from FichesCours where ((Datedebut-5) <= ") +
           aujourdhui + QStringLiteral(" and (DateFin+5) >= ") + aujourdhui + u')';
}

bool effaceFicheCours(db::Database& base, double cle) {
    // The header row's key 0 stops here, before any query is run.
    if (cle <= 0) return false;
    db::Recordset fiche =
        base.openRecordset(common::requeteFicheCours(cle, common::EcartEcritureCours));
    // No row within the window: nothing is deleted and false comes back; Supprime ignores the
    // result either way.
    if (fiche.eof()) return false;
    // Removes the set's current row, the first the query returned.
    fiche.remove();
    return true;
}

} // namespace courses

FicheCoursSS::FicheCoursSS() : Form(QStringLiteral("FicheCoursSS")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Fiche Cours"));
    setFocusColours(false);
    // One fixed row: row 0 is the header, which cleCourante reads as key 0.
    Grid1->setRows(2);
    Grid1->setCols(20);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    Add->onClick = [this] { Add_Click(); };
    Editer->onClick = [this] { Editer_Click(); };
    Grid1->onDblClick = [this] { Editer_Click(); };
    // The handler reaches touches_ through this only when a key arrives, so filling the table on
    // the next line is soon enough. Rows() > 1 is true only when a sheet lies below the header.
    Grid1->onKeyDown = [this](int& KeyCode, int) { touches_.agit(KeyCode, Grid1->Rows() > 1); };
    touches_ = {{ui::vbKeyDelete, nullptr, false, [this] { Supprime(); }}};
    Find->onClick = [this] { Find_Click(); };
    Command3d4->onClick = [this] { Command3d4_Click(); };
    // Neither the print nor the statistics look at the grid; the print takes today's courses from
    // the main database.
    Command1->onClick = [] { courses::ImprimeCoursJour(*common::mainDatabase(), basic::Date()); };
    Command2->onClick = [] { courses::StatistiquesCours(*common::mainDatabase()); };
    Annuler->onClick = [this] { Unload(); };

    placeControls();
    setFocusOrder({Grid1, Editer, Add, Find, Command3d4, Command1, Command2, Annuler});
}

void FicheCoursSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    // colonne gives 120 + rang × 2135, that is 120, 2255, 4390 and 6525. The second row skips
    // column 2, so Annuler sits under Command3d4.
    const auto colonne = [](int rang) { return ButtonLeft + rang * (ButtonWidth + ButtonGap); };
    ui::placeTwips({
        {Grid1, GridLeft, GridTop, GridWidth, GridHeight},
        {Editer, colonne(0), FirstRowTop, ButtonWidth, ButtonHeight},
        {Add, colonne(1), FirstRowTop, ButtonWidth, ButtonHeight},
        {Find, colonne(2), FirstRowTop, ButtonWidth, ButtonHeight},
        {Command3d4, colonne(3), FirstRowTop, ButtonWidth, ButtonHeight},
        {Command1, colonne(0), SecondRowTop, ButtonWidth, ButtonHeight},
        {Command2, colonne(1), SecondRowTop, ButtonWidth, ButtonHeight},
        {Annuler, colonne(3), SecondRowTop, ButtonWidth, ButtonHeight},
    });
}

void FicheCoursSS::Form_Load() {
    const std::pair<ui::CommandButton*, int> captions[] = {
        {Annuler, 329}, {Add, 323}, {Editer, 325}, {Find, 326}};
    for (const auto& [bouton, numero] : captions)
        bouton->setText(common::resourceText(numero));
    // Each load resets the query to the window around today, dropping any earlier search.
    GlbRequeteCours = courses::requeteCoursDefaut(basic::Date());
    rafraichit();
}

void FicheCoursSS::rafraichit() {
    // Filling comes first so that the column layout and the header-row choice apply to the rows
    // just loaded.
    RempliFicheCours();
    InitaliseFicheCours();
}

void FicheCoursSS::RempliFicheCours() {
    // The rows of an earlier fill go first: an empty result lists nothing to open or delete.
    try {
        common::remplitListe(*Grid1, sys::toLinuxPath(GlbBase), GlbRequeteCours, Colonnes);
    } catch (const basic::Error& error) {
        // A failed fill is reported here and goes no further, so the window stays usable.
        ui::showUncaught(error);
    }
}

void FicheCoursSS::InitaliseFicheCours() {
    common::disposeListe(*Grid1, Colonnes);
    Grid1->setRow(0);
    // Nor does the grid's focus choose a row: the clerk does.
    Grid1->setCurrentIndex(QModelIndex());
}

double FicheCoursSS::cleCourante() const {
    // Column 0 holds the hidden DateFiche text, which cleFicheDepuisTexte turns back into the
    // stored number.
    return common::cleFicheDepuisTexte(Grid1->TextMatrix(Grid1->Row(), 0));
}

void FicheCoursSS::Add_Click() {
    // With no sheet opener registered nothing happens, and no key is drawn.
    if (!openers().FicheCours) return;
    // A fresh key from the current moment, marked new. The sheet window hands back 0 when the
    // clerk leaves without saving.
    GlbDateFicheCours = common::nouvelleCleCours(*common::mainDatabase(), basic::Now());
    GlbNouvelleFicheCours = true;
    openers().FicheCours();
    rafraichit();
}

void FicheCoursSS::Editer_Click() {
    const double cle = cleCourante();
    // On the header row nothing opens and the grid is not refreshed.
    if (cle <= 0) return;
    GlbDateFicheCours = cle;
    // Without an opener the key is still set and the grid still refreshed.
    if (openers().FicheCours) openers().FicheCours();
    rafraichit();
}

void FicheCoursSS::Supprime() {
    unePression_.run([this] {
        if (ui::MsgBox(Question, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Cours")) !=
            ui::vbYes)
            return;
        // The key is read after the answer; on the header row it is 0 and nothing is deleted. The
        // refresh makes the header row current again, so each deletion needs a fresh choice.
        courses::effaceFicheCours(*common::mainDatabase(), cleCourante());
        rafraichit();
    });
}

void FicheCoursSS::Find_Click() {
    // Modal: the refresh runs after the search closes and rereads GlbRequeteCours, whether Ok
    // replaced it or Quitter left it as it was.
    ui::form<RechercheCours>().Show(ui::vbModal);
    rafraichit();
}

void FicheCoursSS::Command3d4_Click() {
    try {
        // The hourglass lasts for the scope, so it also ends when the write throws.
        ui::Hourglass sablier(*this);
        // The export runs GlbRequeteCours again rather than copying the grid, so it reflects the
        // database at this moment.
        courses::ecritListCours(*common::mainDatabase(), GlbRequeteCours,
                                sys::toLinuxPath(courses::FichierListCours));
    } catch (const basic::Error& error) {
        ui::MsgBox(QCoreApplication::translate("courses", "%1 could not be written: %2")
                       .arg(courses::FichierListCours, error.description()),
                   ui::vbExclamation);
        // Skips the success message after a failure.
        return;
    }
    ui::MsgBox(common::resourceText(563) + QStringLiteral(" : ") + courses::FichierListCours,
               ui::vbOKOnly);
}
