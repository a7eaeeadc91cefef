#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class Caisse;

// The work of the till window that is built apart from it: the checkout and the credit-slip
// side. Each slot is filled once by the code that does that work; while a slot is empty the
// window's step or key that needs it does nothing (the window's own part of it aside).
struct CaisseServices {
    // The checkout: records the sale (Portee 1 every line) with the amount text and the flag
    // (0 no receipt and no question), then closes the window when FermeCaisse is 1.
    std::function<void(Caisse&, qint16 Portee, const QString& MontantTexte, qint16 Drapeau,
                       qint16 FermeCaisse)>
        EncaisseVente;

    // Credit slips: the sale put on the client's slip (action 0 from Ctrl+E); the slip
    // GlbClePret loaded into the window; the loaded slip settled; the invoice texts of a
    // reminder level.
    std::function<void(Caisse&, qint16 action)> FichedeCredit;
    std::function<void(Caisse&)> ChargeFiche;
    std::function<void(Caisse&)> SoldeFichedeCredit;
    std::function<void(Caisse&, qint16 niveau)> ChargeTexteImpression;
};

// The one set of the till's services.
CaisseServices& caisseServices();
