#pragma once

#include "common/tilljournal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDateTime>
#include <QString>

#include <optional>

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

// Why the sheet cannot be stored as the window holds it, naming the field; empty when it can:
// dates that name a day, amounts empty or typed in full as numbers, texts within their fields,
// age and persons within the Integer field.
QString refusFiche(const db::TableDef& table, const SaisieCours& saisie);

// What a sheet's save does with its row: add it (a sheet new to the window), rewrite the one found
// under its key, or nothing.
enum class GenreFiche { Nouvelle, Existante, Aucune };
GenreFiche genreFiche(const QString& typeTrait);

// The newly cashed amount of a save: each amount rounded to a whole number, halves to even, the
// old one a caption that reads 0 for a new sheet ("Encaissé").
double differenceEncaisse(const QString& encaisse, const QString& ancien);

// The till journal row of a course payment: one piece of "Cours de ski" of the whole amount, no
// discount, department type 6 after a season rental list, else 5.
common::LigneCaisse ligneCours(double montant, double fraisCaisse, const QString& typePaiement);

enum class IssueCours {
    Ecrite,
    Disparue, // the stored sheet was deleted at another workstation meanwhile: nothing written
};

// The save of the sheet of key `cle`, with its payment booked into the till journal when
// `encaissement` holds one, in one transaction: both rows or neither. A stored sheet is the one
// found about `stockee`, the key it was loaded or copied with, and takes `cle` exactly. A new
// sheet takes `cle` when no stored sheet lies near it, else the next free second: the key is
// chosen inside the transaction, so that two workstations saving new sheets of one second store
// both, and `cle` then holds the key taken. `moment`: when the save began, the journal row's
// date and time.
IssueCours enregistreFicheCours(db::Database& base, double& cle, double stockee, GenreFiche genre,
                                const SaisieCours& saisie,
                                const std::optional<common::LigneCaisse>& encaissement,
                                const QDateTime& moment);

// A copy of the sheet under a new key made from `maintenant`, clear of every stored sheet;
// returns that key.
double copieFicheCours(db::Database& base, const QDateTime& maintenant, const SaisieCours& saisie);

// The amount still due, "#0.00".
QString resteDu(const QString& prix, const QString& dejaEncaisse);

// The payment type's surcharge on the cashed amount, to the 0.05 upward from the half:
// floor(20 × cashed × per cent / 100 + 0.5) / 20.
double fraisCaisse(double encaisse, double pourcent);

// The entry of GlbTextComment that remark button `remarque` (0 to 2) appends in language
// `langue` (0 French, 1 German, 2 English).
QString texteRemarque(int remarque, int langue);

} // namespace courses
