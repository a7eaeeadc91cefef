#pragma once

#include <QString>

#include <array>
#include <functional>

// What the hotel and client pick lists hand to the window that opened them. The lists belong
// to another part than their callers and never include a caller's form: each caller's library
// fills its slot below with the copy into its own controls, and a list whose caller left its
// slot empty copies nothing.

// The hotel chosen in the hotel list.
struct PickedHotel {
    QString Residence;
    bool MontantNull = false; // rentals of the hotel's guests are free
};

// The client chosen in the client list, each field as the copy writes it: texts as stored
// ("" for an empty field), whole numbers as their digits, Rabais "0" and CAClient "0.00" when
// empty, CAClient as "#0.00".
struct PickedClient {
    QString Cle; // the key as the list shows it
    QString Titre, Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, Localite, Telephon, Identite,
        Pays;
    std::array<QString, 4> Prenoms; // Prenom1 to Prenom4
    std::array<QString, 4> Poids;   // Poids1 to Poids4
    std::array<QString, 4> Sem;     // Sem1 to Sem4
    QString NumCarteCredit, DateEcheance, Rabais, CAClient;
    // The billing address.
    QString FacTitre, FacNom, FacPrenom, FacAdresse1, FacAdresse2, FacAdresse3, FacNpa, FacLocalite,
        FacPays;
};

struct PickTargets {
    // Into the rental record window: the hotel from its hotel field, the client while
    // GlbAppelClient is 2.
    std::function<void(const PickedHotel&)> LocationHotel;
    std::function<void(const PickedClient&)> LocationClient;
    // Into the till while GlbAppelClient is 1.
    std::function<void(const PickedClient&)> CaisseClient;
};

// The program's one set of pick-list targets.
PickTargets& pickTargets();
