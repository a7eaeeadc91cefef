/*
 * Builds and runs the availability criterion editor. The constructor limits the boxes, wires the
 * buttons and lays out the controls from the twip constants. Form_Load clears the query and, to
 * change or delete, loads the criterion under GlbCleArticleDispo, keeping its fields as loaded in
 * commeCharge_. Command1 checks the input against the ArticleDisponible table and hands mode, key,
 * loaded fields and input to rentallists::stockeCritere. It closes the window only when the row
 * was written.
 */
#include "rentallists/artdised.h"

#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/openers.h"
#include "common/settings.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rentallists/availability.h"

#include <QCoreApplication>

namespace {

// The design, in twips: the labelled boxes, the query over several lines, the check boxes and
// the buttons.
constexpr int RowHeight = 300, RowStep = 420;
// Each box starts 120 twips past the labels' end (120 + 1800 + 120 = 2040), and the dialog ends
// 120 past the boxes: 6360 twips wide.
constexpr int LabelLeft = 120, LabelWidth = 1800, BoxLeft = 2040, BoxWidth = 4200;
constexpr int DesignWidth = BoxLeft + BoxWidth + 120;
// The query box starts two rows down, at 960, and is 1200 tall. The price category follows at
// 2280, the check boxes at 2700 and the buttons at 3240, for a height of 3735.
constexpr int QueryTop = 120 + 2 * RowStep, QueryHeight = 1200;
constexpr int CatTop = QueryTop + QueryHeight + 120, CheckTop = CatTop + RowStep;
constexpr int ButtonsTop = CheckTop + RowStep + 120, ButtonWidth = 1215, ButtonHeight = 375;
constexpr int DesignHeight = ButtonsTop + ButtonHeight + 120;

// Shown when the criterion's row is no longer found on loading it.
void disparu() {
    ui::MsgBox(QCoreApplication::translate("rentallists",
                                           "This criterion no longer exists: another workstation "
                                           "has deleted it. Nothing was saved."),
               ui::vbExclamation);
}

} // namespace

ArtDisEd::ArtDisEd() : Form(QStringLiteral("ArtDisEd")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Article en stock"));
    setFocusColours(false);
    TextCritere->setMaxLength(10);
    TextDescription->setMaxLength(50);
    TextRequete->setMaxLength(250);
    TextRequete->setToolTip(
        QString::fromUtf8("Veuillez double cliquez pour défini les critères de rechers SQL"));
    TextCatPrix->setMaxLength(2); // as its field holds
    TextRequete->onDblClick = [this] { TextRequete_DblClick(); };
    Command1->onClick = [this] { unePression.run([this] { Command1_Click(); }); };
    Command2->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({TextCritere, TextDescription, TextRequete, TextCatPrix, CheckAssurance,
                   CheckControle, Command1, Command2});
}

void ArtDisEd::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Label1, LabelLeft, 120, LabelWidth, RowHeight},
        {TextCritere, BoxLeft, 120, BoxWidth, RowHeight},
        {Label2, LabelLeft, 120 + RowStep, LabelWidth, RowHeight},
        {TextDescription, BoxLeft, 120 + RowStep, BoxWidth, RowHeight},
        {Label3, LabelLeft, QueryTop, LabelWidth, RowHeight},
        {TextRequete, BoxLeft, QueryTop, BoxWidth, QueryHeight},
        {Label4, LabelLeft, CatTop, LabelWidth, RowHeight},
        {TextCatPrix, BoxLeft, CatTop, 600, RowHeight},
        {CheckAssurance, LabelLeft, CheckTop, LabelWidth, RowHeight},
        {CheckControle, BoxLeft, CheckTop, LabelWidth + 600, RowHeight},
        {Command1, LabelLeft, ButtonsTop, ButtonWidth, ButtonHeight},
        {Command2, DesignWidth - 120 - ButtonWidth, ButtonsTop, ButtonWidth, ButtonHeight},
    });
    ui::setBuddies({{Label1, TextCritere},
                    {Label2, TextDescription},
                    {Label3, TextRequete},
                    {Label4, TextCatPrix}});
}

void ArtDisEd::Form_Load() {
    // The query is emptied first; in add mode nothing is loaded after it.
    TextRequete->setText({});
    if (GlbModeArticleDispo == common::ModeModification ||
        GlbModeArticleDispo == common::ModeSuppression)
        RecupereInfoArticleDispo();
}

void ArtDisEd::RecupereInfoArticleDispo() {
    const db::Recordset r =
        common::mainDatabase()->openRecordset(rentallists::requeteCleCritere(GlbCleArticleDispo));
    // With no row under the key, the clerk is told, the boxes stay unfilled and commeCharge_ keeps
    // whatever it held before.
    if (r.eof()) {
        disparu();
        return;
    }
    commeCharge_ = common::valeursLigne(r);
    common::chargeLiaisons(*this, rentallists::liaisonsCritere(), r, true);
}

void ArtDisEd::TextRequete_DblClick() {
    // Without a registered article search the double click does nothing. After the search, the box
    // takes whatever GlbRequeteArticle then holds.
    if (!openers().ArticleRE) return;
    openers().ArticleRE();
    TextRequete->setText(GlbRequeteArticle);
}

void ArtDisEd::Command1_Click() {
    // Any mode other than change, add or delete closes the window without saving.
    const qint16 mode = GlbModeArticleDispo;
    if (mode != common::ModeModification && mode != common::ModeAjout &&
        mode != common::ModeSuppression) {
        Unload();
        return;
    }
    // A criterion without a name is not saved.
    if (mode != common::ModeSuppression && TextCritere->Text().isEmpty()) {
        Unload();
        return;
    }
    // The input is read once and serves both the check and the write.
    const common::Saisie saisie = common::saisieLiaisons(*this, rentallists::liaisonsCritere());
    const auto base = common::mainDatabase();
    // A delete skips the check of the boxes against the table's fields.
    if (mode != common::ModeSuppression) {
        const QString refus = common::refusLiaisons(
            base->tableDef(QStringLiteral("ArticleDisponible")), rentallists::liaisonsCritere(),
            saisie, common::libellesLiaisons(*this, rentallists::liaisonsCritere()), true);
        // A refusal keeps the window open with the input, so the clerk can correct it.
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    }
    const common::IssueMode issue =
        rentallists::stockeCritere(*base, mode, GlbCleArticleDispo, commeCharge_, saisie);
    // Any outcome other than Ecrite keeps the window open, and the message names the criterion by
    // the name typed in the box.
    if (issue != common::IssueMode::Ecrite) {
        ui::MsgBox(
            common::texteIssue(issue, QCoreApplication::translate("rentallists", "the criterion %1")
                                          .arg(saisie.value(QStringLiteral("Critere")))),
            ui::vbExclamation);
        return;
    }
    Unload();
}
