#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What Enter in the till's department field makes of its text: a department by its two-digit
// code or by its position (";n:"), a stock code of 4, 12 or 13 characters to look up, or a name
// that only moves on to the price.
namespace till {

struct SaisieRubrique {
    enum class Suite {
        Rien,         // nothing happens: the text stays for correction
        Rubrique,     // select the department `index` (as a click on it) and focus `focus`
        ArticleStock, // the field's text becomes `codeStock`, which is looked up
        Prix,         // focus on the price field
    };
    enum class Champ { Montant, Rabais };

    Suite suite = Suite::Rien;
    int index = -1;
    Champ focus = Champ::Montant;
    QString codeStock; // 12 characters
    qint32 article = 0;
    qint16 magasin = 0;
    bool texte544 = false;   // a 13-character code: resource text 544 is shown first
    QString refus;           // a code refused: the message, shown after text 544
    bool passeTouche = true; // the key then goes on to the till's key dispatcher
};

// `departements`: the names of the department list in its order.
SaisieRubrique decodeRubrique(const QString& texte, const QStringList& departements);

} // namespace till
