/*
 * Edits one Hotel row through a table of bindings that ties each column to a control and a kind
 * (text or check box). Form_Load labels the controls and sizes them from the table definition. In
 * change or delete mode it also loads the row of GlbCleHotel and keeps its values in commeCharge_.
 * Ok_Click reads the controls, checks them against the table definition unless deleting, and hands
 * all of it to stockeHotel, where common::sauveParMode adds, changes or deletes the row in one
 * transaction. Any outcome other than a written row is shown in a message box, and the form
 * unloads in every case.
 */
#include "masterdata/hoteled.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/hotelkey.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <array>

namespace {

// The design, in twips: the labelled boxes in a frame, the check box and the buttons below.
constexpr int RowTop = 240, RowStep = 375, RowHeight = 300;
constexpr int LabelLeft = 120, LabelWidth = 1215, BoxLeft = 1455, BoxWidth = 2895;
constexpr int FrameLeft = 120, FrameTop = 60, FrameWidth = BoxLeft + BoxWidth + 120;
// The frame is 240 + 6 * 375 + 60 = 2550 twips high. This puts the check box at 2730 and the
// buttons at 3150, so the window is 3150 + 375 + 120 = 3645 high. It is 120 + (1455 + 2895 + 120)
// + 120 = 4710 wide.
constexpr int FrameHeight = RowTop + 6 * RowStep + 60;
constexpr int CheckTop = FrameTop + FrameHeight + 120, CheckWidth = 2400;
constexpr int ButtonTop = CheckTop + RowHeight + 120, ButtonWidth = 1215, ButtonHeight = 375;
constexpr int DesignWidth = FrameLeft + FrameWidth + 120;
constexpr int DesignHeight = ButtonTop + ButtonHeight + 120;

using common::controle;
using Liaison = common::Liaison<HotelED>;

// The same array drives loading, reading, checking, sizing and storing, so an entry added here
// takes part in all five.
const std::array<Liaison, 7> Liaisons = {{
    {"Residence", controle<&HotelED::Text1>, common::Texte},
    {"Telephone", controle<&HotelED::Text2>, common::Texte},
    {"Fax", controle<&HotelED::Text3>, common::Texte},
    {"Adresse", controle<&HotelED::Text4>, common::Texte},
    {"Npa", controle<&HotelED::Text5>, common::Texte},
    {"Localite", controle<&HotelED::Text6>, common::Texte},
    {"MontantNull", controle<&HotelED::CheckMontantNull>, common::Case},
}};

QString requeteCle(qint16 cle) {
    return QStringLiteral(" select * from Hotel where  Cle = ") + QString::number(cle);
}

// The entry stored by the editor's mode in one transaction: added under the first free key
// (chosen inside it, so that no other workstation takes it in between; `plein` receives the
// message of a table whose keys are all taken), changed or deleted as loaded.
common::IssueMode stockeHotel(db::Database& base, qint16 mode,
                              const std::optional<QVariantList>& commeCharge,
                              const common::Saisie& saisie, QString& plein) {
    common::Etapes etapes;
    // Only an add looks for a free key. CleLibreHotel signals a full table by throwing
    // basic::Error. The step then keeps the message in `plein` and returns false, and Ok_Click
    // shows that message when the outcome is Refusee.
    if (mode == common::ModeAjout)
        etapes.avant = [&] {
            try {
                common::CleLibreHotel();
            } catch (const basic::Error& erreur) {
                plein = erreur.description();
                return false;
            }
            return true;
        };
    return common::sauveParMode(
        base, mode, QStringLiteral("Hotel"), requeteCle(GlbCleHotel), commeCharge,
        [&](db::Recordset& hotel) {
            // Only an add writes the key column; a change keeps the key of the row as loaded.
            if (mode == common::ModeAjout) hotel["Cle"] = GlbCleHotel;
            common::stockeLiaisons(hotel, std::span<const Liaison>(Liaisons), saisie, true);
            return true;
        },
        etapes);
}

} // namespace

HotelED::HotelED() : Form(QStringLiteral("HotelED")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Hotel"));
    setFocusColours(false);
    // On leaving the residence or the locality box, its text is passed through MajusculeNom with 1
    // and written back.
    for (ui::TextBox* nom : {Text1, Text6})
        nom->onLostFocus = [nom] {
            QString texte = nom->Text();
            nom->setText(MajusculeNom(texte, 1));
        };
    Ok->onClick = [this] { unOk_.run([this] { Ok_Click(); }); };
    Cancel->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({Text1, Text2, Text3, Text4, Text5, Text6, CheckMontantNull, Ok, Cancel});
}

void HotelED::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Frame1, FrameLeft, FrameTop, FrameWidth, FrameHeight},
        {CheckMontantNull, FrameLeft, CheckTop, CheckWidth, RowHeight},
        {Ok, FrameLeft, ButtonTop, ButtonWidth, ButtonHeight},
        {Cancel, DesignWidth - 120 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight},
    });
    // Row k is placed at 240 + 375k. The sixth row starts at 2115 and ends at 2415, inside the
    // 2550-twip frame. Making each box the label's buddy lets the label's mnemonic move focus to
    // the box.
    const std::pair<QLabel*, QWidget*> lignes[] = {{Label1, Text1}, {Label2, Text2},
                                                   {Label3, Text3}, {Label4, Text4},
                                                   {Label5, Text5}, {Label6, Text6}};
    int top = RowTop;
    for (const auto& [label, boite] : lignes) {
        ui::placeTwips(label, LabelLeft, top, LabelWidth, RowHeight);
        ui::placeTwips(boite, BoxLeft, top, BoxWidth, RowHeight);
        label->setBuddy(boite);
        top += RowStep;
    }
}

void HotelED::Form_Load() {
    const std::pair<QLabel*, int> libelles[] = {{Label1, 370}, {Label2, 371}, {Label3, 372},
                                                {Label4, 373}, {Label5, 381}, {Label6, 375}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
    CheckMontantNull->setText(common::resourceText(261));
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    common::largeursLiaisons(*this, std::span<const Liaison>(Liaisons),
                             common::mainDatabase()->tableDef(QStringLiteral("Hotel")));
    // An add shows empty controls and leaves commeCharge_ unset.
    if (GlbModeHotel == common::ModeModification || GlbModeHotel == common::ModeSuppression)
        ChargeHotel();
}

void HotelED::ChargeHotel() {
    const db::Recordset hotel = common::mainDatabase()->openRecordset(requeteCle(GlbCleHotel));
    // If no row has that key, the controls stay empty and commeCharge_ stays unset.
    if (hotel.eof()) return;
    commeCharge_ = common::valeursLigne(hotel);
    common::chargeLiaisons(*this, std::span<const Liaison>(Liaisons), hotel, true);
}

void HotelED::Ok_Click() {
    const qint16 mode = GlbModeHotel;
    // Any other mode value closes the form without touching the table.
    if (mode != common::ModeModification && mode != common::ModeAjout &&
        mode != common::ModeSuppression) {
        Unload();
        return;
    }
    const common::Saisie saisie = common::saisieLiaisons(*this, std::span<const Liaison>(Liaisons));
    // A delete skips the check, since no field is written.
    if (mode != common::ModeSuppression) {
        const QString refus = common::refusLiaisons(
            common::mainDatabase()->tableDef(QStringLiteral("Hotel")),
            std::span<const Liaison>(Liaisons), saisie,
            common::libellesLiaisons(*this, std::span<const Liaison>(Liaisons)), true);
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    }
    QString plein;
    const common::IssueMode issue =
        stockeHotel(*common::mainDatabase(), mode, commeCharge_, saisie, plein);
    // A full table shows CleLibreHotel's message. Any other failure shows common::texteIssue's
    // text, naming the hotel by the residence typed.
    if (issue == common::IssueMode::Refusee)
        ui::MsgBox(plein, ui::vbExclamation);
    else if (issue != common::IssueMode::Ecrite)
        ui::MsgBox(
            common::texteIssue(issue, QCoreApplication::translate("masterdata", "the hotel %1")
                                          .arg(saisie.value(QStringLiteral("Residence")))),
            ui::vbExclamation);
    else if (mode != common::ModeSuppression)
        GlbRequeteHotel = requeteCle(GlbCleHotel);
    Unload();
}
