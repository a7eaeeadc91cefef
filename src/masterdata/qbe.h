#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class QLabel;
class QWidget;

namespace ui {
class Form;
class PictureBox;
} // namespace ui

// The query-by-example search that every master-data search form is built on. A form declares
// its criterion rows in the order the search reads them (each with its position, controls,
// joining texts and kind); the engine keeps each row's operator state in the program-wide counter
// of its position, shows the state's pictures and second box, and turns the filled rows into the
// conditions of the list query.
namespace masterdata::qbe {

// How a row's values enter its condition: a text quoted, a number bare, a date as its day number.
enum class Genre { Texte, Nombre, Date };

// The five states of an operator row, its counter modulo 5.
constexpr int Egal = 0;
constexpr int Plus = 1;   // greater than the value
constexpr int Moins = 2;  // less than the value
constexpr int Entre = 3;  // BETWEEN the two values
constexpr int HorsDe = 4; // NOT BETWEEN them
int etat(qint16 compteur);
// Whether the state compares with two values.
inline bool plage(int etat) {
    return etat == Entre || etat == HorsDe;
}

// The operator counter of a row position, 1 to 10: GlbOperateur1 to GlbOperateur10.
qint16& compteur(int position);

// The picture files of the states in the program folder, and the file of the operator button and
// of the second picture in a state ("" where the state shows none).
QString imageOperateur(int etat);
QString imageSeconde(int etat);

// Why a typed value cannot enter a condition of its kind ("" when it can): a number row takes a
// number only, a date row a date.
QString refusValeur(Genre genre, const QString& valeur);

// The value as its kind writes it into a condition: a text between double quotes (a quote in it
// doubled), a number as typed, a date as its serial day number with a blank before it (a minus
// sign when negative).
QString valeurEcrite(Genre genre, const QString& valeur);

// The comparison that follows a row's field name, for a state and typed values that pass
// refusValeur: " = "x" ", " > 5 ", " BETWEEN "a"  AND "b" ", " NOT BETWEEN  45000  AND  45100 ".
QString comparaison(Genre genre, int etat, const QString& premier, const QString& second);

// A row's own comparison, in place of its kind's (a prefix match, a value's own form).
using Forme = QString (*)(int etat, const QString& premier, const QString& second);
// What the row reads from its first box in place of the text as typed (a text cut).
using Lecture = QString (*)(const QString& texte);

// One criterion row of a form.
struct Ligne {
    // 1 to 10, the counter's position; 0 for a row without operator, always equal.
    int position = 0;
    // The caption label, which names the row in a refusal.
    QLabel* libelle = nullptr;
    ui::PictureBox* operateur = nullptr; // the operator button (none without operator)
    ui::PictureBox* image2 = nullptr;    // the second picture (none without operator)
    QWidget* premier = nullptr;          // the first value box
    QWidget* second = nullptr;           // the second value box (none without operator)
    // The joining texts with the field name and the blanks the form writes: of the query's first
    // condition (" where  Type") and of every later one (" AND Type").
    const char* premiere = "";
    const char* suivante = "";
    Genre genre = Genre::Texte;
    Forme forme = nullptr;
    Lecture lecture = nullptr;
};

// The text a value box holds: a masked box's without its placeholders, so that an untouched box
// is empty.
QString texteBoite(const QWidget* boite);

// How a search ended.
enum class Issue {
    Refusee,       // a value was refused, with its message: nothing changed
    SansCondition, // no row added a condition: the query is the base query
    Condition,     // the query holds the conditions, without ordering
};

// The rows of one search form.
class Criteres {
public:
    Criteres() = default;
    Criteres(const Criteres&) = delete;
    Criteres& operator=(const Criteres&) = delete;

    // Declares the rows, in the order the search reads them, and makes each operator button
    // advance its row at a click.
    void declare(std::vector<Ligne> lignes);
    const std::vector<Ligne>& lignes() const { return lignes_; }

    // At the form's load: each operator row at state 0, its counter 0.
    void initialise();
    // A click on the row's operator button: the next state.
    void clic(const Ligne& ligne);

    // The search: `requete` becomes `base` followed by the condition of each filled row. A row
    // whose first box is empty adds nothing, nor does a range row whose second box is empty. A
    // value its kind refuses is told, and `requete` is left as it was.
    Issue recherche(QString& requete, const QString& base) const;
    // The Ok of a search form that refuses an empty search: the search above; without a
    // condition, text 458 and the form stays open; with one, `ordre` appended and the form
    // closes.
    void rechercheEtFerme(QString& requete, const QString& base, const QString& ordre,
                          ui::Form& forme) const;
    // The conditions alone, for `base`; nothing and the refusal's message when a value is
    // refused.
    struct Conditions {
        QString texte;
        QString refus;
    };
    Conditions conditions() const;

private:
    // Shows the state of the row's counter.
    void montre(const Ligne& ligne) const;

    std::vector<Ligne> lignes_;
};

} // namespace masterdata::qbe
