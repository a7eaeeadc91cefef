/*
 * Lays out and runs the reservation search. The constructor places three labelled boxes and the
 * two buttons from the design constants, fixes the size, and wires Ok to Command1_Click and
 * Annuler to closing; Form_Load puts today in the date box. Command1_Click checks the date, turns
 * it into a serial day number and stores requeteRecherche's query in GlbRequeteReservation only
 * when one comes back, then closes.
 */
#include "rentallists/rechercheresarticle.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "platform/basic/datetime.h"
#include "platform/basic/serialdate.h"
#include "platform/ui/dialogs.h"
#include "rentallists/reservationlist.h"

#include <QCoreApplication>

namespace {

// The design, in twips: three labelled boxes and the two buttons below.
constexpr int RowTop = 120, RowStep = 420, RowHeight = 300;
constexpr int LabelLeft = 120, LabelWidth = 1320, BoxLeft = 1560, BoxWidth = 2400;
// 4080 twips: 1560 + 2400 + 120.
constexpr int DesignWidth = BoxLeft + BoxWidth + 120;
// 1440 twips: the three rows (120 + 3 × 420) and 60 more.
constexpr int ButtonTop = RowTop + 3 * RowStep + 60, ButtonWidth = 1215, ButtonHeight = 375;
// 1935 twips: the buttons' 375 and a 120 margin below 1440.
constexpr int DesignHeight = ButtonTop + ButtonHeight + 120;

} // namespace

RechercheResArticle::RechercheResArticle() : Form(QStringLiteral("RechercheResArticle")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Form2"));
    setFocusColours(false);
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({TextArticle, TextNom, TextDate, Command1, Command2});
}

void RechercheResArticle::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    // Annuler sits right-aligned at 4080 − 120 − 1215 = 2745, mirroring Ok's 120 margin on the
    // left.
    ui::placeTwips({
        {Label1, LabelLeft, RowTop, LabelWidth, RowHeight},
        {TextArticle, BoxLeft, RowTop, BoxWidth, RowHeight},
        {Label2, LabelLeft, RowTop + RowStep, LabelWidth, RowHeight},
        {TextNom, BoxLeft, RowTop + RowStep, BoxWidth, RowHeight},
        {Label3, LabelLeft, RowTop + 2 * RowStep, LabelWidth, RowHeight},
        {TextDate, BoxLeft, RowTop + 2 * RowStep, BoxWidth, RowHeight},
        {Command1, LabelLeft, ButtonTop, ButtonWidth, ButtonHeight},
        {Command2, DesignWidth - 120 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight},
    });
}

void RechercheResArticle::Form_Load() {
    TextDate->setText(common::texteDate(basic::Date()));
}

void RechercheResArticle::Command1_Click() {
    const QString date = TextDate->Text();
    std::optional<qint64> jour;
    // An empty date is no criterion, so jour stays empty.
    if (!date.isEmpty()) {
        if (!basic::IsDate(date)) {
            ui::MsgBox(
                QCoreApplication::translate("rentallists", "\"%1\" is not a date.").arg(date),
                ui::vbExclamation);
            // A wrong date keeps the dialog open with the focus on the date and the query
            // untouched.
            TextDate->setFocus();
            return;
        }
        // Only the date part becomes the day number; any time typed is dropped.
        jour = qint64(basic::toSerial(basic::DateValue(date).date()));
    }
    if (const std::optional<QString> requete =
            rentallists::requeteRecherche(TextArticle->Text(), jour, TextNom->Text()))
        GlbRequeteReservation = *requete;
    Unload();
}
