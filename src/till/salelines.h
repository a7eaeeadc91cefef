#pragma once

#include <QString>

// The ten texts of a till sale line, made from the entry row. They are the stored format of a
// line: the checkout, the credit slips and the invoice file read them back with
// common::lireLigne.
namespace till {

// `Valeur` preceded by blanks so that it is `Largeur` + 1 characters long; a longer value
// comes back unchanged.
QString AligneDroite(const QString& Valeur, int Largeur);

// The numeric value of an amount field. An amount the till itself wrote with thousands groups
// ("1,234.50") reads as the whole number; any other text as Val reads it ("12,50" is 12).
double valeurChamp(const QString& texte);

// The entry row's texts as the add steps read them.
struct SaisieLigne {
    QString Element;       // quantity
    QString ListeRubrique; // department
    QString Montant;       // unit price
    QString Rabais;        // discount %
    QString Encaisse;      // line total
    QString TextAcheteur;
    QString TypeRayon;
    QString CodeBar;
    QString Description;
    QString date; // the text of the deposit date combo
};

// The discount column of the shown line: the numeric value of the discount field, or its text
// as typed unless that text is a number as a whole (an empty field shows blanks).
enum class ColonneRabais { Valeur, Texte };

// One line's entry in each of the ten lists, in the order the till appends them.
struct TextesLigne {
    QString DetailArticle;
    QString DetailTypeRayon;
    QString ListAcheteur;
    QString DetailArticle2;
    QString LstDate;
    QString Listrabais;
    QString Totaux;
    QString ListNet;
    QString StockList;
    QString ListDesc;
};
TextesLigne textesLigne(const SaisieLigne& saisie, ColonneRabais colonne);

// Why the line would not keep its columns (a quantity that is not a whole number from -99 to
// 99, a price or total over 8 characters, a discount over 3), as a message; empty when it fits.
// A line that outgrew its columns could not be read back as it was entered.
QString refusColonnes(const SaisieLigne& saisie, ColonneRabais colonne);

} // namespace till
