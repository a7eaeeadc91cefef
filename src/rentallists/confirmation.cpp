/*
 * Applies the insured, poles and paid flags of one rental line and carries a change of the paid
 * flag into the record's cashed amount. prends keeps the record and the callback and sets the
 * three boxes from the current row. The button's key handler toggles the boxes. A click passes the
 * row's cells to appliqueDrapeaux, writes the five changed cells and the new cashed amount back
 * into the kept record, hands it to the callback and unloads.
 */
#include "rentallists/confirmation.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/rentalline.h"
#include "platform/basic/format.h"
#include "platform/ui/keys.h"

using namespace common::ligne;

namespace rentallists {

Drapeaux appliqueDrapeaux(DrapeauxLigne ligne, bool assure, bool batons, bool paye,
                          const QString& taux, const QString& encaisse) {
    const double montant = common::valeurTexte(ligne.montant);
    if (assure) {
        // As the window's totals figure it, so that the amount cashed agrees with them.
        const double fixe = common::valeurTexte(ligne.montantCatAss);
        // Example: no fixed category insurance, taux "5", amount "100.00": insurance 5, total
        // "105.00".
        const double assurance = fixe > 0 ? fixe : common::valeurTexte(taux) * montant / 100;
        ligne.ass = GlbOui;
        ligne.montantAss = FormatMontant(assurance);
        ligne.total = FormatMontant(montant + assurance);
    } else {
        // A line that was not insured keeps its insurance and total cells as they were; only a
        // line losing its insurance has them reset.
        if (ligne.ass == GlbOui) {
            ligne.montantAss = QStringLiteral("0.00");
            ligne.total = FormatMontant(montant);
        }
        ligne.ass = GlbNon;
    }
    ligne.bat = batons ? GlbOui : GlbNon;

    Drapeaux resultat{ligne, encaisse};
    // Read after the insurance step, so a line insured and paid in the same call adds 105 in the
    // example above, not 100.
    const double du = common::valeurTexte(ligne.montant) + common::valeurTexte(ligne.montantAss);
    const auto encaisser = [&](double montantLigne) {
        resultat.encaisse = basic::Format(common::valeurTexte(encaisse) + montantLigne,
                                          QStringLiteral("#####0.00"));
    };
    // When the paid flag does not change, the cashed text is returned exactly as given,
    // unformatted.
    if (paye && ligne.paye == GlbNon) {
        resultat.ligne.paye = GlbOui;
        encaisser(du);
    } else if (!paye && ligne.paye == GlbOui) {
        resultat.ligne.paye = GlbNon;
        encaisser(-du);
    }
    return resultat;
}

} // namespace rentallists

namespace {

constexpr int Margin = 120;
constexpr int CheckWidth = 1800;
constexpr int RowHeight = 285;
constexpr int RowStep = 330;
constexpr int ButtonHeight = 375;

} // namespace

Confirmation::Confirmation() : Form(QStringLiteral("Confirmation")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QString());
    int top = Margin;
    // Rows are RowStep apart from Margin, at tops 120, 450 and 780, leaving top at 1110; the
    // button then sits at 1230 and the form is 2040 by 1725 twips.
    for (ui::CheckBox* box : {Check1, CheckBatons, CheckPaye}) {
        ui::placeTwips(box, Margin, top, CheckWidth, RowHeight);
        top += RowStep;
    }
    top += Margin;
    ui::placeTwips(Command1, Margin, top, CheckWidth, ButtonHeight);
    ui::placeTwips(this, 0, 0, CheckWidth + 2 * Margin, top + ButtonHeight + Margin);
    // Fixed only after placeTwips has sized the form.
    setFixedSize(size());
    // The clerk toggles with letters on the button, which has the focus.
    setFocusOrder({Command1, Check1, CheckBatons, CheckPaye});
    Command1->onKeyDown = [this](int& KeyCode, int) { ToucheConfirmation(KeyCode); };
    Command1->onClick = [this] { applique(); };
}

void Confirmation::Form_Load() {
    // The three captions are resource texts 263, 264 and 265, in the order of the boxes.
    int numero = 263;
    for (ui::CheckBox* box : {Check1, CheckBatons, CheckPaye})
        box->setText(common::resourceText(numero++));
}

void Confirmation::prends(const common::ligne::LignesFiche& fiche,
                          rentallists::ConfirmeLignes confirme) {
    fiche_ = fiche;
    confirme_ = std::move(confirme);
    // Assumes fiche.ligne indexes an existing row that holds the flag columns.
    const QStringList& ligne = fiche_->lignes[fiche_->ligne];
    const auto oui = [&ligne](int col) {
        return ligne[col] == GlbOui ? ui::vbChecked : ui::vbUnchecked;
    };
    Check1->setValue(oui(ColAss));
    CheckBatons->setValue(oui(ColBat));
    CheckPaye->setValue(oui(ColPaye));
}

void Confirmation::ToucheConfirmation(int KeyCode) {
    const auto bascule = [](ui::CheckBox* box) {
        box->setValue(box->Value() == ui::vbUnchecked ? ui::vbChecked : ui::vbUnchecked);
    };
    // vbKeyA + 1 is the B key and vbKeyA + ('P' - 'A') the P key; any other key does nothing.
    if (KeyCode == ui::vbKeyA)
        bascule(Check1);
    else if (KeyCode == ui::vbKeyA + 1)
        bascule(CheckBatons);
    else if (KeyCode == ui::vbKeyA + ('P' - 'A'))
        bascule(CheckPaye);
}

void Confirmation::applique() {
    // Without a record from prends, a click only closes the dialog.
    if (fiche_) {
        QStringList& ligne = fiche_->lignes[fiche_->ligne];
        const rentallists::Drapeaux resultat = rentallists::appliqueDrapeaux(
            {ligne[ColPaye], ligne[ColAss], ligne[ColBat], ligne[ColMontant], ligne[ColMontantAss],
             ligne[ColTotal], ligne[ColMontantCatAss]},
            Check1->Value() != ui::vbUnchecked, CheckBatons->Value() != ui::vbUnchecked,
            CheckPaye->Value() != ui::vbUnchecked, fiche_->Assurance, fiche_->Encaissement);
        const rentallists::DrapeauxLigne& l = resultat.ligne;
        // The amount and category insurance cells are not written back, since appliqueDrapeaux
        // leaves them unchanged.
        for (const auto& [col, texte] : {std::pair{ColAss, l.ass},
                                         {ColMontantAss, l.montantAss},
                                         {ColTotal, l.total},
                                         {ColBat, l.bat},
                                         {ColPaye, l.paye}})
            ligne[col] = texte;
        fiche_->Encaissement = resultat.encaisse;
        // Called after Encaissement is set, so the callback sees both the line and the cashed
        // amount updated.
        if (confirme_) confirme_(*fiche_);
    }
    Unload();
}
