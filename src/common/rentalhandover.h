#pragma once

#include "common/clientblock.h"

#include <QString>

#include <functional>
#include <optional>

// What the till takes over from the rental record window open under it, when the rental window
// hands a record's cash-in to the till: the record as the window shows it, saved or not.
struct RentalHandOver {
    common::BlocClient client;
    QString NumClient; // the key of the client's row, as the window shows it

    // The record's discount in per cent, the amount cashed on the record and the part of it
    // cashed before the record was opened; the payment type.
    QString Rabais;
    QString Encaissement;
    QString EncaisseAvant;
    QString TypePaiement;
};

// The rental window's side of the hand-over, filled by the rental library when the program
// starts: the values of the loaded rental window, or nothing when none is loaded (and while the
// slot is empty).
using RentalHandOverSource = std::function<std::optional<RentalHandOver>()>;
RentalHandOverSource& rentalHandOver();
