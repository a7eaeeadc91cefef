#pragma once

#include "common/binding.h"
#include "platform/db/recordset.h"
#include "platform/ui/controls.h"
#include "platform/ui/lists.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// The client block that the rental window, its save, the client list and the till share: names,
// address, card, family, discount and turnover, and the billing address, each as the text its
// control shows. Three tables hold it, each with the fields it has: a client's own row
// (`Client`), a rental record's header (`Location`) and the till's named checkout
// (`CaisseClient`).
namespace common {

struct BlocClient {
    QString Titre, Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, Localite, Telephone, Identite;
    QString Pays, NumCarteCredit, DateEcheance;
    std::array<QString, 4> Prenoms; // the family's first names, Prenom1 to Prenom4
    std::array<QString, 4> Poids;   // their weights
    std::array<QString, 4> Sem;     // their sole lengths
    QString Rabais;                 // the client's discount in per cent
    QString CAClient;               // the client's turnover
    QString FacTitre, FacNom, FacPrenom, FacAdresse1, FacAdresse2, FacAdresse3, FacNpa, FacLocalite,
        FacPays;
    bool operator==(const BlocClient&) const = default;
};

// The parts of the block, which each path copies or writes its own choice of.
enum PartieClient : unsigned {
    Coordonnees = 1,      // Titre to Identite: the person, the address, the telephone, the identity
    PaysCarte = 2,        // the country, the card number and its expiry
    Famille = 4,          // the family's first names, weights and sole lengths
    Conditions = 8,       // the discount
    Facturation = 16,     // the billing address
    ChiffreAffaires = 32, // the turnover, which only the till's bookings change
    ToutClient = 63,
};

// Every field of the block, in the order of the members above.
enum class ChampClient {
    Titre,
    Nom,
    Prenom,
    Adresse,
    Adresse2,
    Adresse3,
    Npa,
    Localite,
    Telephone,
    Identite,
    Pays,
    NumCarteCredit,
    DateEcheance,
    Prenom1,
    Prenom2,
    Prenom3,
    Prenom4,
    Poids1,
    Poids2,
    Poids3,
    Poids4,
    Sem1,
    Sem2,
    Sem3,
    Sem4,
    Rabais,
    CAClient,
    FacTitre,
    FacNom,
    FacPrenom,
    FacAdresse1,
    FacAdresse2,
    FacAdresse3,
    FacNpa,
    FacLocalite,
    FacPays,
};

// The text of one field of the block.
QString& texteClient(BlocClient& bloc, ChampClient champ);
const QString& texteClient(const BlocClient& bloc, ChampClient champ);
// The part a field belongs to.
PartieClient partieClient(ChampClient champ);

// --- Client -------------------------------------------------------------------------------------

// A whole-number field of a client's row (the family's weights and sole lengths, the discount):
// the number the text begins with (valeurTexte, as the rental record's own copy of the block reads
// it), the nearest whole number, a half going to the even one. Every writer of the row stores it
// so.
double entierClient(const QString& texte);
// Whether that number fits the 16-bit field.
bool entierClientTient(const QString& texte);
// The field of a client's row that holds a field of the block, and the block's field that a
// column of the row holds (none for the row's other columns).
const char* champClient(ChampClient champ);
std::optional<ChampClient> champDuBloc(const char* nom);

// A client's row as the client list hands it over: texts as stored ("" for Null), weights and
// sole lengths as their digits ("" for Null), the discount as its number ("0" for Null), the
// turnover as "#0.00" ("0.00" for Null).
BlocClient lisClient(db::Recordset& client);
// The `parties` of the block into a client's row, the current record of `client` in edit or
// add mode: texts cut to their fields, the family's numbers, discount and turnover as the
// values of their texts.
void ecritClient(db::Recordset& client, const BlocClient& bloc, unsigned parties);

// --- Location -----------------------------------------------------------------------------------

// A rental record's client block: texts as stored, weights and sole lengths as numbers ("0" for
// Null). The record has no discount, turnover nor billing address of the client.
BlocClient lisLocation(db::Recordset& location);

// Which save of the record writes the block.
enum class EcritureLocation {
    Nouvelle,  // a new record
    Existante, // a stored record: the title kept as stored
};
// The block into a rental record's header row. Both saves cut the title, the names, the postal
// code, the locality, the country, the card number and the family's first names to their
// fields, the window taking more; another text is written as it stands, so that one too long
// for its field stops the save with nothing stored (the saves refuse it first: champsLocation).
void ecritLocation(db::Recordset& location, const BlocClient& bloc, EcritureLocation ecriture);

// Every field of the block in a rental record, with its text, how the saves store it and whether
// they cut it to the field, so that a save can refuse what the record cannot hold (a number
// beyond its field, a text longer than its field that is not cut) before it writes anything.
struct ChampLocation {
    const char* champ;
    QString texte;
    const Conversion* conversion;
    bool coupe;
};
std::vector<ChampLocation> champsLocation(const BlocClient& bloc);

// --- CaisseClient -------------------------------------------------------------------------------

// A named checkout's client: its address, identity and card, texts as stored; its discount as
// the client's.
BlocClient lisCaisseClient(db::Recordset& caisseClient);
// The address, identity and card of the block into a new checkout row: texts cut to their
// fields, the title and the second and third address lines to their first 25 characters, as the
// till's own address fields hold them. The discount is never written.
void ecritCaisseClient(db::Recordset& caisseClient, const BlocClient& bloc);

// --- PretClient --------------------------------------------------------------------------------

// A credit slip's client: the checkout's fields (address, identity, card, discount) and the
// billing address, texts as stored ("" for Null), the discount as its number ("0" for Null).
BlocClient lisPretClient(db::Recordset& pretClient);
// The same fields into a slip's row: texts cut to their fields, the discount as the value of its
// text.
void ecritPretClient(db::Recordset& pretClient, const BlocClient& bloc);

// --- Windows ------------------------------------------------------------------------------------

// A window's control of the block and the field it shows.
struct ControleClient {
    ChampClient champ;
    std::variant<ui::TextBox*, ui::ComboBox*> controle;
};
// The block as a window's controls show it; the fields without a control stay empty.
BlocClient saisieClient(std::span<const ControleClient> controles);
// The `parties` of the block into a window's controls, in the order of `controles`.
void montreClient(std::span<const ControleClient> controles, const BlocClient& bloc,
                  unsigned parties);

} // namespace common
