#pragma once

#include "platform/db/recordset.h"

#include <QString>

class FicheCours;

// The course sheet's record: what the window holds, how it becomes a row, and the small rules of
// its amounts.
namespace courses {

// The window's values as the clerk leaves them: texts as typed or chosen, the time lists by the
// position of their chosen entry (-1 when typed).
struct SaisieCours {
    QString nom, prenom, niveau, moniteur, langues, rendezVous, typeCours;
    int heureD = -1;
    int heureF = -1;
    QString telephone, age, nombrePersonne;
    QString dateDebut, dateFin; // day.month.year
    bool prive = false;
    QString prix, dejaEncaisse;
    QString remarques;
};

SaisieCours saisieFiche(const FicheCours& fiche);

// Writes the sheet of key `cle` into the row being added or edited: the numbers of the texts,
// whole days for the dates, Attribue false. The caller has checked the values (refusFiche).
void stockeFicheCours(db::Recordset& r, double cle, const SaisieCours& saisie);

// The value of a typed number: its leading digits, blanks aside ("12.50 Fr" is 12.5, "" is 0).
double valeurCours(const QString& texte);

// The amount still due, "#0.00".
QString resteDu(const QString& prix, const QString& dejaEncaisse);

// The payment type's surcharge on the cashed amount, to the 0.05 upward from the half:
// floor(20 × cashed × per cent / 100 + 0.5) / 20.
double fraisCaisse(double encaisse, double pourcent);

// The entry of GlbTextComment that remark button `remarque` (0 to 2) appends in language
// `langue` (0 French, 1 German, 2 English).
QString texteRemarque(int remarque, int langue);

} // namespace courses
