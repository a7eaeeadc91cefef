#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the till takes over from the rental record window open under it, when the rental window
// hands a record's cash-in to the till: the controls' texts as they stand, saved or not, under
// the rental window's control names.
struct RentalHandOver {
    // Client block.
    QString TextNumClient;
    QString ComboTitre;
    QString Text1;
    QString text2;
    QString Text3;
    QString Text22;
    QString Text23;
    QString Text4;
    QString Text5;
    QString Text6;
    QString Text7;
    QString Combo1;
    QString TextCarteCredit;
    QString TextEcheance;

    // Amounts: the discount in per cent, the amount cashed on the record and the part of it cashed
    // before the record was opened; the payment type.
    QString Text13;
    QString Text14;
    QString Text19;
    QString Combo5;
};

// The rental window's side of the hand-over, filled by the rental library when the program
// starts: the values of the loaded rental window, or nothing when none is loaded (and while the
// slot is empty).
using RentalHandOverSource = std::function<std::optional<RentalHandOver>()>;
RentalHandOverSource& rentalHandOver();
