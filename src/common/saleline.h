#pragma once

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

} // namespace common
