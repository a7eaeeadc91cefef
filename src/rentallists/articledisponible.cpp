/*
 * Shows the availability criteria and the articles each one selects. Form_Activate refills the
 * grid from ArticleDisponible whenever the window is activated, so a criterion the editor saved or
 * deleted shows on return. Add opens the editor at once. Delete and edit first put the current
 * row's key into GlbCleArticleDispo. Each sets GlbModeArticleDispo before the editor opens
 * modally. A double click runs the row's query through rentallists::litDisponibilite and fills the
 * three lists and their counts.
 */
#include "rentallists/articledisponible.h"

#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/listemaitre.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "platform/ui/dialogs.h"
#include "rentallists/artdised.h"
#include "rentallists/availability.h"

#include <QCoreApplication>

namespace {

// The design, in twips: the criteria and the buttons on the left, the three lists on the right.
constexpr int GridLeft = 120, GridTop = 120, GridWidth = 5400, GridHeight = 5100;
// The buttons sit 120 twips under the grid, at 5340, one every 1380 twips. Command3 is aligned
// with the grid's right edge instead.
constexpr int ButtonTop = GridTop + GridHeight + 120, ButtonWidth = 1260, ButtonHeight = 375;
constexpr int ButtonStep = 1380;
// The lists start 240 twips right of the grid, at 5760. Each block is a caption row, a 60-twip
// gap, the list and 120 twips before the next: 1845 twips. The three blocks therefore end at 5535,
// above the buttons' row; the dialog is 10680 by 5835.
constexpr int ListLeft = GridLeft + GridWidth + 240, ListWidth = 4800;
constexpr int CaptionHeight = 285, CountWidth = 900, ListHeight = 1380;
constexpr int BlockStep = CaptionHeight + 60 + ListHeight + 120;
constexpr int DesignWidth = ListLeft + ListWidth + 120;
constexpr int DesignHeight = ButtonTop + ButtonHeight + 120;

// The criterion's query is read from its hidden column.
const common::Colonne Colonnes[] = {
    {QStringLiteral("Cle"), 0},
    {QStringLiteral("Critere"), 1000, common::fixe(QString::fromUtf8("Critère"))},
    {QStringLiteral("Description"), 3700, common::fixe(QStringLiteral("Description"))},
    {QStringLiteral("Requete"), 3},
};

} // namespace

ArticleDisponible::ArticleDisponible() : Form(QStringLiteral("ArticleDisponible")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Article en stock"));
    setFocusColours(false);
    // Row 0 is the fixed header row, which the double click refuses and whose key text reads as 0
    // for delete and edit.
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    // Only the available list sorts its items; the other two keep the order they are added in.
    ListDisponible->setSorted(true);

    Grid1->onDblClick = [this] { Grid1_DblClick(); };
    Command1->onClick = [this] { ouvreEditeur(common::ModeAjout); };
    Command2->onClick = [this] { editeLigne(common::ModeSuppression); };
    Command4->onClick = [this] { editeLigne(common::ModeModification); };
    Command3->onClick = [this] { Unload(); };

    placeControls();
    setFocusOrder({Grid1, Command1, Command2, Command4, Command3, ListNoArticleLoue,
                   ListArticleEnStock, ListDisponible});
}

void ArticleDisponible::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Grid1, GridLeft, GridTop, GridWidth, GridHeight},
        {Command1, GridLeft, ButtonTop, ButtonWidth, ButtonHeight},
        {Command2, GridLeft + ButtonStep, ButtonTop, ButtonWidth, ButtonHeight},
        {Command4, GridLeft + 2 * ButtonStep, ButtonTop, ButtonWidth, ButtonHeight},
        {Command3, GridLeft + GridWidth - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight},
    });
    // Each block is a caption, its count label at the right end of the caption row, and its list
    // below. The order is rented, in stock, available.
    const std::tuple<QWidget*, QWidget*, QWidget*> blocs[] = {
        {Label2, LabelLoue, ListNoArticleLoue},
        {Label3, LabelEnStock, ListArticleEnStock},
        {Label1, LabelSolde, ListDisponible}};
    int top = GridTop;
    for (const auto& [legende, compte, liste] : blocs) {
        ui::placeTwips(legende, ListLeft, top, ListWidth - CountWidth - 120, CaptionHeight);
        ui::placeTwips(compte, ListLeft + ListWidth - CountWidth, top, CountWidth, CaptionHeight);
        ui::placeTwips(liste, ListLeft, top + CaptionHeight + 60, ListWidth, ListHeight);
        top += BlockStep;
    }
}

void ArticleDisponible::Form_Activate() {
    RempliListe();
}

void ArticleDisponible::RempliListe() {
    try {
        // A read error is shown to the clerk instead of leaving the handler; the header row is
        // made current either way.
        common::remplitListe(*Grid1, sys::toLinuxPath(GlbBase),
                             QStringLiteral("Select * from ArticleDisponible"), Colonnes);
    } catch (const basic::Error& error) {
        ui::showUncaught(error);
    }
    Grid1->setRow(0);
}

void ArticleDisponible::ouvreEditeur(qint16 mode) {
    // The mode is set just before the editor opens, because ArtDisEd reads GlbModeArticleDispo in
    // Form_Load and in Command1.
    GlbModeArticleDispo = mode;
    // The modal show returns only once the editor closes; the window's activation then reads the
    // criteria again.
    ui::form<ArtDisEd>().Show(ui::vbModal);
}

void ArticleDisponible::editeLigne(qint16 mode) {
    Grid1->setCol(0);
    // Column 0 holds the key. The header's text "Cle" or an empty cell reads as 0, so nothing
    // opens and GlbCleArticleDispo keeps its earlier value.
    const qint32 cle = basic::CLng(basic::Val(Grid1->TextMatrix(Grid1->Row(), 0)));
    if (cle <= 0) return;
    GlbCleArticleDispo = cle;
    ouvreEditeur(mode);
}

void ArticleDisponible::Grid1_DblClick() {
    if (Grid1->Row() < 1) return;
    // The lists and counts are emptied before the query runs, so a query that fails leaves them
    // empty rather than showing the previous criterion's articles.
    for (ui::ListBox* liste : {ListNoArticleLoue, ListArticleEnStock, ListDisponible})
        liste->Clear();
    for (ui::Label* compte : {LabelLoue, LabelEnStock, LabelSolde})
        compte->clear();
    // Column 3 is the Requete column of Colonnes, the criterion's query.
    Grid1->setCol(3);
    rentallists::Disponibilite d;
    try {
        d = rentallists::litDisponibilite(*common::mainDatabase(),
                                          Grid1->TextMatrix(Grid1->Row(), 3));
    } catch (const basic::Error& error) {
        ui::MsgBox(QCoreApplication::translate("rentallists",
                                               "The query of this criterion cannot be read (%1): "
                                               "no article is listed.")
                       .arg(error.description()),
                   ui::vbExclamation);
        return;
    }
    // Each list receives its items and each count label the number of items.
    for (const QString& item : d.enStock)
        ListArticleEnStock->AddItem(item);
    LabelEnStock->setText(QString::number(d.enStock.size()));
    for (const QString& item : d.loues)
        ListNoArticleLoue->AddItem(item);
    LabelLoue->setText(QString::number(d.loues.size()));
    for (const QString& item : d.disponibles)
        ListDisponible->AddItem(item);
    LabelSolde->setText(QString::number(d.disponibles.size()));
}
