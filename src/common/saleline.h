#pragma once

#include "common/nombres.h"

#include <QString>

// The text of a till sale line as the till writes it and as every reader takes it apart (totals,
// taking a line back, the checkout, credit slips, invoicing): quantity, one blank, the department
// padded to its width, one blank, the unit price in 8 characters, the discount % in 4, one blank,
// the line total in 8. Amounts and discount are right-aligned, so a value that outgrows its
// column only loses the blank before it.
namespace common {

// The department's width in the shown line text and in its hidden twin.
constexpr int RubriqueVisible = 20;
constexpr int RubriqueComplete = 50;

struct LigneLue {
    double quantite = 0;
    QString rubrique; // at most its first 48 characters, trimmed
    double prix = 0;
    double rabais = 0;
    double total = 0;
};

// Reads a line by its structure rather than by fixed positions: the quantity is what stands
// before the first blank, the department the `largeurRubrique` characters after it, and total,
// discount and price are counted from the right end. So a return ("-01") and a 100 % discount
// read back exactly, and a line whose fields fit their columns reads as by its positions. An
// empty discount column (four blanks) reads 0.
LigneLue lireLigne(const QString& texte, int largeurRubrique = RubriqueVisible);

// Making a line: the ten texts of a line from the till's entry row, the stored format that
// lireLigne reads back (the checkout, the credit slips, the invoice file, rentals put on slips).

// `Valeur` preceded by blanks so that it is `Largeur` + 1 characters long; a longer value
// comes back unchanged.
QString AligneDroite(const QString& Valeur, int Largeur);

// The entry row's texts as the add steps read them.
struct SaisieLigne {
    QString Quantite;
    QString Rayon; // the department's name
    QString Prixpce;
    QString RabaisPourcent;
    QString PrixTotalPce; // the line total after discount
    QString Acheteur;
    QString TypeRayon;
    QString CodeStock; // a stock article's code, "0" on a department line
    QString Description;
    QString Date; // the deposit date as chosen
};

// The discount column of the shown line: the numeric value of the discount field, or its text
// as typed unless that text is a number as a whole (an empty field shows blanks).
enum class ColonneRabais { Valeur, Texte };

// One line's ten texts, in the order the till appends them to its lists.
struct TextesLigne {
    QString Ligne; // the line text with the department at RubriqueVisible
    QString TypeRayon;
    QString Acheteur;
    QString LigneComplete; // the same with the department at RubriqueComplete
    QString Date;
    QString RabaisFr; // the line's discount amount
    QString PrixTotalPce;
    QString Prixpce;
    QString CodeStock;
    QString Description;
};
TextesLigne textesLigne(const SaisieLigne& saisie, ColonneRabais colonne);

// Why the line would not keep its columns (a quantity that is not a whole number from -99 to
// 99, a price or total over 8 characters, a discount over 3), as a message; empty when it fits.
// A line that outgrew its columns could not be read back as it was entered.
QString refusColonnes(const SaisieLigne& saisie, ColonneRabais colonne);

} // namespace common
