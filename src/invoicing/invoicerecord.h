#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One invoice or statement as the print engine reads it from a values line of the merge file:
// every field a text, taken by its position and never trimmed.
namespace invoice {

struct LigneFacture {
    QString Date, Description, MontantBrut, Pieces, Total, TauxTva;
    QString Rabais; // the line's rebate "0.00", empty when it is 0.10 or less
};

struct DonneesFacture {
    // The head fields by their position in the line, 1 to 25 (0 unused).
    std::array<QString, 26> tete;
    std::array<LigneFacture, 100> lignes;
    // The deposits to print: those of an amount above 0, in their order.
    QList<LigneFacture> acomptes;
    double TotalRabaisLignes = 0;
    double TotalAcomptes = 0; // every deposit read, kept or not

    const QString& NumAbonne() const { return tete[2]; }
    const QString& NumFacture() const { return tete[16]; }
};

// Positions of the head.
enum Tete {
    Titre = 3,
    Nom = 4,
    Prenom = 5,
    Adresse1 = 6,
    Adresse2 = 7,
    Adresse3 = 8,
    Npa = 9,
    Localite = 10,
    Entete = 12,
    MontantAPayer = 17,
    Francs = 21,
    Centimes = 22,
};

// The record of one values line. `releve` (an account statement) replaces positions 11 to 15
// with its five texts. A field past the line's last ";" reads empty.
DonneesFacture lisDonneesFacture(const QString& ligne,
                                 const std::optional<std::array<QString, 5>>& releve = {});

} // namespace invoice
