#pragma once

#include "common/configuration.h"

#include <QHash>
#include <QString>

#include <array>

namespace db {
class Database;
}

// The general settings of the workstation (fourteen keys of Locconf.ini) and the settings record
// that the general settings dialog edits: the rules of its values and its save, without a window.
namespace settings {

// The keys in the order the save writes them.
enum Cle {
    NomPlace,
    NumCaisse,
    MsgCaisse,
    NumTVA,
    CatZapping,
    Categorie,
    HeureChgS,
    HeureChgP,
    Assurance,
    AssuranceSais,
    Vendeur,
    Marge,
    PourcentMin,
    ClientRec,
    NombreCles
};

// A key's section and name. The till number is the one of section CAISSE, which the start-up and
// the till journal read.
struct CleReglage {
    const char* section;
    const char* nom;
};
const std::array<CleReglage, NombreCles>& clesReglages();

// The keys' texts, by Cle.
using ReglagesPoste = std::array<QString, NombreCles>;

// The keys as the settings file holds them (an empty text for a missing key or file).
ReglagesPoste litReglagesPoste();

// The texts as the save writes them (the till number without blanks at its ends, a change-over
// hour typed h:mm as hh:mm), or the reason they are refused, for the clerk: an hour that is not
// 00:00 to 23:59, a till number that is not a whole number the till journal holds, an insurance
// percentage or a second-hand figure that is not a number (its readers would take another).
struct Decision {
    ReglagesPoste valeurs;
    QString refus;
};
Decision reglagesAEcrire(const ReglagesPoste& saisis);

// Why the record's values cannot be written (a text longer than its field), or empty.
QString refusConfiguration(const common::Configuration& valeurs,
                           const QHash<QString, int>& largeurs);

// How a save ended: everything written, or the message saying what was not; `ferme` when the
// dialog closes all the same, because the settings record changed at another workstation and
// must be shown again.
struct Sauvegarde {
    bool faite = false;
    QString message;
    bool ferme = false;
};

// The save: unless a key was changed in Locconf.ini since the dialog showed `charges`, the
// fourteen keys in one replacement of Locconf.ini, the exchange dialog's default category
// GlbCatZapping, and the settings record and its copies (EnregistreConfiguration), the file
// written inside the record's transaction: a file that cannot be written, or a record changed at
// another workstation, leaves both as they were.
Sauvegarde SauveReglages(db::Database& archive, const ReglagesPoste& charges,
                         const ReglagesPoste& valeurs, const common::Configuration& configuration);

} // namespace settings
