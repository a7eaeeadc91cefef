/*
 * Runs the window listing article reservations. Each editing action sets GlbModeReservation, and
 * for a change or deletion GlbCleReservation from the current row, before the reservation editor
 * opens modally. Every activation refills the grid from GlbRequeteReservation, so the grid shows
 * the query and its data as they stand once a modal window closes over it; printers are listed on
 * the first activation only. The today button rewrites that query, and the list and print buttons
 * read the query or the grid as they are.
 */
#include "rentallists/listeprereservation.h"

#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/listemaitre.h"
#include "common/printing.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "platform/ui/dialogs.h"
#include "rentallists/rechercheresarticle.h"
#include "rentallists/reservationarticleed.h"
#include "rentallists/reservationlist.h"

namespace {

// The design, in twips: the grid, two rows of buttons, the printer below.
constexpr int GridLeft = 120, GridTop = 120, GridWidth = 9480, GridHeight = 4800;
constexpr int ButtonWidth = 1500, ButtonHeight = 375, ButtonStep = 1620;
// UpperTop is 120 + 4800 + 120 = 5040 and LowerTop 5040 + 375 + 120 = 5535; PrinterTop follows at
// 5535 + 375 + 180 = 6090, so the design is 9720 wide and 6525 high.
constexpr int UpperTop = GridTop + GridHeight + 120, LowerTop = UpperTop + ButtonHeight + 120;
constexpr int PrinterTop = LowerTop + ButtonHeight + 180, RowHeight = 315;
constexpr int DesignWidth = GridLeft + GridWidth + 120;
constexpr int DesignHeight = PrinterTop + RowHeight + 120;

// The columns of the list queries; a search reads no description.
const common::Colonne Colonnes[] = {
    {QStringLiteral("cle"), 1000},      {QStringLiteral("DateDu"), 1000},
    {QStringLiteral("DateAu"), 1000},   {QStringLiteral("nom"), 3000},
    {QStringLiteral("article1"), 1000}, {QStringLiteral("description"), 2000},
};

// The current printer and the installed ones share this comma-joined form, so the combo's text
// reads like one of its entries.
QString texteImprimante(const print::PrinterInfo& info) {
    return info.DeviceName + u',' + info.DriverName + u',' + info.Port;
}

} // namespace

ListePrereservation::ListePrereservation() : Form(QStringLiteral("ListePrereservation")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QString::fromUtf8("Liste préreservation"));
    setFocusColours(false);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);

    // Adding opens the editor with no key taken from the grid; changing and deleting go through
    // editeLigne first.
    Grid1->onDblClick = [this] { editeLigne(common::ModeModification); };
    Command1->onClick = [this] { ouvreEditeur(common::ModeAjout); };
    Command2->onClick = [this] { editeLigne(common::ModeSuppression); };
    Command3->onClick = [this] { editeLigne(common::ModeModification); };
    Command4->onClick = [this] { Unload(); };
    Command5->onClick = [this] { Command5_Click(); };
    Command6->onClick = [this] { Command6_Click(); };
    Command7->onClick = [this] { Command7_Click(); };
    Command8->onClick = [this] { Command8_Click(); };

    placeControls();
    setFocusOrder({Grid1, Command1, Command2, Command3, Command5, Command6, Command4, Command7,
                   Command8, ListImprimante});
}

void ListePrereservation::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    // 4 × 1620 − 120 = 6360 twips spans four button slots, ending at 6480, which leaves the usual
    // 120 gap before Command8 at 6600.
    const int todayWidth = 4 * ButtonStep - 120;
    ui::placeTwips({
        {Grid1, GridLeft, GridTop, GridWidth, GridHeight},
        {Command1, GridLeft, UpperTop, ButtonWidth, ButtonHeight},
        {Command2, GridLeft + ButtonStep, UpperTop, ButtonWidth, ButtonHeight},
        {Command3, GridLeft + 2 * ButtonStep, UpperTop, ButtonWidth, ButtonHeight},
        {Command5, GridLeft + 3 * ButtonStep, UpperTop, ButtonWidth, ButtonHeight},
        {Command6, GridLeft + 4 * ButtonStep, UpperTop, ButtonWidth, ButtonHeight},
        {Command4, GridLeft + GridWidth - ButtonWidth, UpperTop, ButtonWidth, ButtonHeight},
        {Command7, GridLeft, LowerTop, todayWidth, ButtonHeight},
        {Command8, GridLeft + 4 * ButtonStep, LowerTop, ButtonWidth, ButtonHeight},
        {Label1, GridLeft, PrinterTop, 1200, RowHeight},
        {ListImprimante, GridLeft + 1320, PrinterTop, GridWidth - 1320, RowHeight},
    });
}

void ListePrereservation::Form_Activate() {
    RempliListe();
    if (ListImprimante->ListCount() == 0) RemplitImprimantes();
}

void ListePrereservation::RempliListe() {
    // The columns the query reads, each headed as the query spells it.
    const QStringList lues = rentallists::colonnesRequete(GlbRequeteReservation);
    std::vector<common::Colonne> colonnes;
    // Column n takes the query's nth column name when the two match ignoring case, and no more
    // columns are kept than the query reads. With a query reading Cle, DateDu, DateAu, Nom and
    // article1, the first five take the query's spelling and description is dropped; when the
    // query reads no columns, all six stay as written.
    for (const common::Colonne& colonne : Colonnes) {
        const qsizetype n = qsizetype(colonnes.size());
        if (!lues.isEmpty() && n >= lues.size()) break;
        colonnes.push_back(colonne);
        if (n < lues.size() && lues[n].compare(colonne.champ, Qt::CaseInsensitive) == 0)
            colonnes.back().champ = lues[n];
    }
    // A failing query is shown to the clerk instead of escaping the activation.
    try {
        common::remplitListe(*Grid1, sys::toLinuxPath(GlbBaseDonneeRes), GlbRequeteReservation,
                             colonnes);
    } catch (const basic::Error& error) {
        ui::showUncaught(error);
    }
}

void ListePrereservation::RemplitImprimantes() {
    const print::Printer& courante = print::printer();
    ListImprimante->setText(
        texteImprimante({courante.DeviceName(), courante.DriverName(), courante.Port()}));
    for (const print::PrinterInfo& info : print::Printers())
        ListImprimante->AddItem(texteImprimante(info));
}

void ListePrereservation::ouvreEditeur(qint16 mode) {
    GlbModeReservation = mode;
    ui::form<ReservationArticleED>().Show(ui::vbModal);
}

void ListePrereservation::editeLigne(qint16 mode) {
    // A heading, or a cell that gives no number above 0, opens nothing and leaves
    // GlbCleReservation as it was.
    const qint32 cle = basic::CLng(basic::Val(Grid1->TextMatrix(Grid1->Row(), 0)));
    if (cle <= 0) return;
    GlbCleReservation = cle;
    ouvreEditeur(mode);
}

void ListePrereservation::Command5_Click() {
    ui::form<RechercheResArticle>().Show(ui::vbModal);
}

void ListePrereservation::Command6_Click() {
    // The message and the clipboard take their text from a fresh read of the query, not from the
    // grid's cells; the clipboard gets CR line ends.
    RempliListe();
    db::Recordset lignes = db::Database::open(sys::toLinuxPath(GlbBaseDonneeRes))
                               ->openRecordset(GlbRequeteReservation);
    const QString texte = rentallists::texteListe(lignes);
    ui::MsgBox(common::resourceText(564) + QStringLiteral("\r\r") + texte);
    basic::setClipboardText(texte, basic::LineEnd::CR);
}

void ListePrereservation::Command7_Click() {
    // Today's serial date is written into the stored query, so later activations keep listing
    // today's reservations until the query is changed again.
    GlbRequeteReservation = rentallists::requeteAujourdhui(qint64(basic::toSerial(basic::Date())));
    RempliListe();
}

void ListePrereservation::Command8_Click() {
    BasculeImprimante(ListImprimante->Text());
    QList<QStringList> lignes;
    // Row 0 is the heading; each data row is copied with all of its columns.
    for (int row = 1; row < Grid1->Rows(); ++row) {
        QStringList cellules;
        for (int col = 0; col < Grid1->Cols(); ++col)
            cellules << Grid1->TextMatrix(row, col);
        lignes << cellules;
    }
    rentallists::imprimeListe(print::printer(), GlbPoliceFiche, lignes, basic::Date());
    ui::MsgBox(common::resourceText(582));
}
