/*
 * Runs the reservation editor window. The constructor sets the date masks and the key and click
 * handlers, and lays out the controls in twips. Form_Load opens the reservation database, then
 * either loads the row named by GlbCleReservation or starts a blank reservation dated today. The
 * Ok button validates the boxes and stores them according to GlbModeReservation before closing.
 * The loaded row's values are kept in commeCharge_, so a change or delete is made against the row
 * as it was loaded. The weekday labels follow the date boxes after every load and every +/- step.
 */
#include "rentallists/reservationarticleed.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/settings.h"
#include "platform/basic/datetime.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rentallists/reservation.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// The design, in twips: the article row, the date row, the name, the comment and the buttons.
constexpr int RowHeight = 300, RowStep = 420;
constexpr int LabelLeft = 120, LabelWidth = 1200, BoxLeft = 1380;
// DescriptionLeft is 1380 + 1800 + 120 = 3300, so the description label gets 7800 - 120 - 3300 =
// 4380 twips.
constexpr int ArticleWidth = 1800, DescriptionLeft = BoxLeft + ArticleWidth + 120;
constexpr int DesignWidth = 7800;
constexpr int DateBoxWidth = 1200, DayWidth = 1200, SmallLabel = 360;
// The comment box sits below three rows: 120 + 3 * 420 = 1380 twips.
constexpr int CommentTop = 120 + 3 * RowStep, CommentHeight = 1500;
constexpr int ButtonsTop = CommentTop + CommentHeight + 180, ButtonHeight = 375;
// The heights add up downward: the buttons sit at 1380 + 1500 + 180 = 3060, so the form is 3060 +
// 375 + 120 = 3555 twips high.
constexpr int DesignHeight = ButtonsTop + ButtonHeight + 120;

// Row 0 starts 120 twips down and each later row is one RowStep lower, so row 2 starts at 960.
int rowTop(int row) {
    return 120 + row * RowStep;
}

// Called from Form_Load when the row to change or delete is not found. The load then goes on with
// the boxes left as built, and commeCharge_ stays empty.
void disparue() {
    ui::MsgBox(QCoreApplication::translate("rentallists",
                                           "This reservation no longer exists: another "
                                           "workstation has deleted it. Nothing was saved."),
               ui::vbExclamation);
}

} // namespace

ReservationArticleED::ReservationArticleED() : Form(QStringLiteral("ReservationArticleED")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Formulaire de reservation"));
    setFocusColours(false);
    // The mask takes day.month.year digits and shows '_' in unfilled places. The tooltip points to
    // the +/- keys that toucheDate handles.
    for (ui::MaskEdit* date : {TextDateDu, TextDateAu}) {
        date->setMask(QStringLiteral("##.##.####"));
        date->setPromptChar(u'_');
        date->setToolTip(QStringLiteral("Appuyez sur les touches + et - pour modifier la date"));
    }
    Command3->setToolTip(QString::fromUtf8("Permet d'imprimer un ticket de réservation"));

    TextArticle1->onLostFocus = [this] { TextArticle1_LostFocus(); };
    TextDateDu->onKeyPress = [this](int& KeyAscii) { toucheDate(true, KeyAscii); };
    TextDateAu->onKeyPress = [this](int& KeyAscii) { toucheDate(false, KeyAscii); };
    Command1->onClick = [this] { unePression.run([this] { Command1_Click(); }); };
    Command2->onClick = [this] { Unload(); };
    Command3->onClick = [this] { unePression.run([this] { Command3_Click(); }); };

    placeControls();
    setFocusOrder({TextArticle1, TextDateDu, TextDateAu, TextNom, TextCommentaire, Command1,
                   Command2, Command3});
}

void ReservationArticleED::placeControls() {
    // The print button starts at 120 + 2640 = 2760 twips. That is 120 past the end of Annuler,
    // which runs from 1440 to 2640, and it stretches to the right margin.
    const int ticketLeft = LabelLeft + 2640;
    ui::placeTwips({
        {this, 0, 0, DesignWidth, DesignHeight},
        {Label1, LabelLeft, rowTop(0), LabelWidth, RowHeight},
        {TextArticle1, BoxLeft, rowTop(0), ArticleWidth, RowHeight},
        {Description, DescriptionLeft, rowTop(0), DesignWidth - 120 - DescriptionLeft, RowHeight},
        {Label5, LabelLeft, rowTop(2), LabelWidth, RowHeight},
        {TextNom, BoxLeft, rowTop(2), DesignWidth - 120 - BoxLeft, RowHeight},
        {Label6, LabelLeft, CommentTop, LabelWidth, RowHeight},
        {TextCommentaire, BoxLeft, CommentTop, DesignWidth - 120 - BoxLeft, CommentHeight},
        {Command1, LabelLeft, ButtonsTop, 1200, ButtonHeight},
        {Command2, LabelLeft + 1320, ButtonsTop, 1200, ButtonHeight},
        {Command3, ticketLeft, ButtonsTop, DesignWidth - 120 - ticketLeft, ButtonHeight},
    });

    // "reservé", "Du", the first weekday, the first day, "Au", the last weekday, the last day.
    const std::pair<QWidget*, int> dates[] = {{Label2, LabelWidth},      {Label3, SmallLabel},
                                              {JoursDu, DayWidth},       {TextDateDu, DateBoxWidth},
                                              {Label4, SmallLabel},      {JoursAu, DayWidth},
                                              {TextDateAu, DateBoxWidth}};
    // The date row is laid out left to right, each control starting 60 twips after the previous
    // one ends. So Label3 lands at 120 + 1200 + 60 = 1380, in line with the boxes above it.
    int left = LabelLeft;
    for (const auto& [controle, largeur] : dates) {
        ui::placeTwips(controle, left, rowTop(1), largeur, RowHeight);
        left += largeur + 60;
    }
    ui::setBuddies({{Label1, TextArticle1},
                    {Label3, TextDateDu},
                    {Label4, TextDateAu},
                    {Label5, TextNom},
                    {Label6, TextCommentaire}});
}

void ReservationArticleED::Form_Load() {
    // base_ stays open for Command1_Click, which writes through it and reads the ResArticle table
    // definition from it.
    base_ = db::Database::open(sys::toLinuxPath(GlbBaseDonneeRes));
    // Only change and delete load a row. Any other mode, add included, starts with both dates set
    // to today.
    if (GlbModeReservation == common::ModeModification ||
        GlbModeReservation == common::ModeSuppression) {
        const db::Recordset r =
            base_->openRecordset(rentallists::requeteCleReservation(GlbCleReservation));
        if (r.eof()) {
            disparue();
        } else {
            commeCharge_ = common::valeursLigne(r);
            common::chargeLiaisons(*this, rentallists::liaisonsReservation(), r, true);
        }
    } else {
        const QString aujourdhui = common::texteDate(basic::Date());
        TextDateDu->setText(aujourdhui);
        TextDateAu->setText(aujourdhui);
    }
    // Runs in every branch, so the weekday labels match the boxes and stay blank when a box holds
    // no date.
    montreJours();
}

void ReservationArticleED::montreJours() {
    const std::pair<ui::MaskEdit*, ui::Label*> jours[] = {{TextDateDu, JoursDu},
                                                          {TextDateAu, JoursAu}};
    for (const auto& [date, jour] : jours)
        jour->setText(basic::IsDate(date->Text())
                          ? rentallists::JourDate(basic::DateValue(date->Text()).date())
                          : QString());
}

void ReservationArticleED::TextArticle1_LostFocus() {
    // The article is looked up in the main database, not the reservation one. An unknown number
    // leaves the description as it was, without clearing it.
    if (const std::optional<QString> description =
            rentallists::descriptionArticle(*common::mainDatabase(), TextArticle1->Text()))
        Description->setText(*description);
}

void ReservationArticleED::toucheDate(bool premier, int& KeyAscii) {
    // Any other key passes through unchanged. "+" and "-" are swallowed by setting KeyAscii to 0,
    // so they never reach the masked text, even when the box holds no date and nothing moves.
    if (KeyAscii != '+' && KeyAscii != '-') return;
    const int sens = KeyAscii == '+' ? 1 : -1;
    KeyAscii = 0;
    const std::optional<rentallists::Periode> periode =
        rentallists::toucheDate({TextDateDu->Text(), TextDateAu->Text()}, premier, sens);
    if (!periode) return;
    // Both boxes are rewritten, since a step can drag the other day along with it.
    TextDateDu->setText(periode->du);
    TextDateAu->setText(periode->au);
    montreJours();
}

void ReservationArticleED::Command1_Click() {
    const qint16 mode = GlbModeReservation;
    // A mode outside these three makes Ok do nothing and leaves the window open.
    if (mode != common::ModeModification && mode != common::ModeAjout &&
        mode != common::ModeSuppression)
        return;
    // Add and change refuse an empty article number without a message. Delete does not check it.
    if (mode != common::ModeSuppression && TextArticle1->Text().isEmpty()) return;
    // The snapshot is taken in every mode, delete included, because stockeReservation receives it
    // and the error message names its Article1.
    const common::Saisie saisie = common::saisieLiaisons(*this, rentallists::liaisonsReservation());
    if (mode != common::ModeSuppression) {
        // The values are checked against the ResArticle table definition, and the messages use the
        // window's labels. Delete skips this check.
        const QString refus = common::refusLiaisons(
            base_->tableDef(QStringLiteral("ResArticle")), rentallists::liaisonsReservation(),
            saisie, common::libellesLiaisons(*this, rentallists::liaisonsReservation()), true);
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    }
    const common::IssueMode issue =
        rentallists::stockeReservation(*base_, mode, GlbCleReservation, commeCharge_, saisie);
    // Any result other than Ecrite shows its text, naming the article, and keeps the window open
    // with what was typed. Only a written row unloads the window.
    if (issue != common::IssueMode::Ecrite) {
        ui::MsgBox(common::texteIssue(
                       issue, QCoreApplication::translate("rentallists", "the reservation of %1")
                                  .arg(saisie.value(QStringLiteral("Article1")))),
                   ui::vbExclamation);
        return;
    }
    Unload();
}

void ReservationArticleED::Command3_Click() {
    // The ticket goes to GlbImprimanteFicheMontage, switched to before print::printer() is taken.
    BasculeImprimante(GlbImprimanteFicheMontage);
    // The ticket prints what the boxes and the description label hold now, whether saved or not.
    rentallists::imprimeTicket(print::printer(),
                               {TextArticle1->Text(), Description->text(), TextNom->Text(),
                                TextDateDu->Text(), TextDateAu->Text(), TextCommentaire->Text()});
    ui::MsgBox(common::resourceText(583), ui::vbInformation, QString());
}
