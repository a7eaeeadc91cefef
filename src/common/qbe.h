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

// The query-by-example search that every search form builds its conditions with. A form
// declares its criterion rows in the order the search reads them (each with its position,
// controls, joining texts and kind); the engine keeps each row's operator state in the
// program-wide counter of its position, shows the state's pictures and second box, and turns the
// filled rows into the conditions of the list query. A window with controls of its own gives its
// criteria as values (Critere) to the same engine. A typed text enters a query only quoted, a
// number only written from its value.
namespace common::qbe {

// How a row's values enter its condition: a text quoted, a number written from its value (within
// the range of its field: an Integer, a Long or a Double), a date as its day number.
enum class Genre { Texte, Entier, Long, Nombre, Date };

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
// number typed in full (common::nombreSaisi) that its field can hold, a date row a date.
QString refusValeur(Genre genre, const QString& valeur);
// Why a number read by a window's own rule cannot be compared with a field of its kind ("" when
// it can): one beyond what the field holds. `tape` is the text as typed, for the message.
QString refusNombre(Genre genre, double valeur, const QString& tape);

// A number as a condition writes it: its plain decimals ("160", "-0.5"; with `blanc`, a blank
// before a number that is not negative, " 160", " .5", as Str writes it), or its exponent form
// where the plain text would be too long for a query ("1e+308").
QString nombreEcrit(double valeur, bool blanc = false);

// The value as its kind writes it into a condition: a text between double quotes (a quote in it
// doubled), a number from its value ("160", "1.5", "-0.5"), a date as its serial day number with
// a blank before it (a minus sign when negative). The value has passed refusValeur.
QString valeurEcrite(Genre genre, const QString& valeur);

// The comparison that follows a row's field name, for a state and typed values that pass
// refusValeur: " = "x" ", " > 5 ", " BETWEEN "a"  AND "b" ", " NOT BETWEEN  45000  AND  45100 ".
QString comparaison(Genre genre, int etat, const QString& premier, const QString& second);

// Like patterns of typed texts, quoted: every typed character stands for itself ("*", "?", "#"
// and "[" included); only the "*" that the search adds is a pattern. The beginning of a field,
// and a text anywhere in it.
QString motifDebut(const QString& texte);
QString motifContenu(const QString& texte);
// The beginning of a field where a typed "*" is a wildcard (the search's "*" alone lists
// everything); the other pattern characters stand for themselves.
QString motifDebutEtoile(const QString& texte);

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

// One criterion as values: what a form's row holds at a search, or what a window with its own
// controls gives.
struct Critere {
    // Names the criterion in a refusal: the caption of its box.
    QString nom;
    const char* premiere = "";
    const char* suivante = "";
    Genre genre = Genre::Texte;
    int etat = Egal;
    // An empty first value adds nothing, nor does a range whose second value is empty. A ticked
    // box that its form writes alone counts with any first value.
    QString premier;
    QString second;
    Forme forme = nullptr;
};

// The conditions of the criteria, each joined by its first or later joining text; nothing and
// the refusal's message, which names the criterion, when a value is refused.
struct Conditions {
    QString texte;
    QString refus;
};
Conditions conditions(const std::vector<Critere>& criteres);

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
    Conditions conditions() const;

private:
    // Shows the state of the row's counter.
    void montre(const Ligne& ligne) const;

    std::vector<Ligne> lignes_;
};

} // namespace common::qbe
