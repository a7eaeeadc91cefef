#pragma once

#include "common/rentalline.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "rentallists/linedialog.h"

#include <QString>

#include <optional>

namespace rentallists {

// The cells of a rental line that its flags change or are figured from, as the grid shows them.
struct DrapeauxLigne {
    QString paye;          // yes/no
    QString ass;           // yes/no
    QString bat;           // yes/no
    QString montant;       // the line's amount
    QString montantAss;    // its insurance
    QString total;         // amount plus insurance
    QString montantCatAss; // the fixed insurance of its category, if any
    bool operator==(const DrapeauxLigne&) const = default;
};

// The line with the flags chosen, and the amount cashed on the record (`encaisse`, as its field
// holds it) after it: an insured line takes its category's fixed insurance when it has one,
// else `taux` per cent of its amount; a line that becomes paid adds its amount and insurance to
// what is cashed, one that stops being paid takes them off, whatever is left. Fields that hold
// no number count 0.
struct Drapeaux {
    DrapeauxLigne ligne;
    QString encaisse;
};
Drapeaux appliqueDrapeaux(DrapeauxLigne ligne, bool assure, bool batons, bool paye,
                          const QString& taux, const QString& encaisse);

} // namespace rentallists

// The flags of the rental line just entered (the current row of the record's lines): insured,
// poles and paid, toggled with A, B and P on the button and applied with Return, which also
// moves the line's amount into or out of what the record has cashed.
class Confirmation : public ui::Form {
public:
    Confirmation();

    // Shows the flags of the current row of `fiche`.
    void prends(const common::ligne::LignesFiche& fiche, rentallists::ConfirmeLignes confirme);

    ui::CheckBox* Check1 = new ui::CheckBox(this, "Check1");           // insured
    ui::CheckBox* CheckBatons = new ui::CheckBox(this, "CheckBatons"); // poles
    ui::CheckBox* CheckPaye = new ui::CheckBox(this, "CheckPaye");     // paid
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Ok (Return)");

protected:
    void Form_Load() override;

private:
    void ToucheConfirmation(int KeyCode);
    void applique();

    // The record's lines; none when the dialog was loaded without them.
    std::optional<common::ligne::LignesFiche> fiche_;
    rentallists::ConfirmeLignes confirme_;
};
