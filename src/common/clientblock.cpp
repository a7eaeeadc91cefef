/*
 * Declares every client field once in Champs: its slot in BlocClient, its names in the client,
 * rental and checkout tables, how its text is read and stored, its part, and its rental-save rule.
 * Each lis function walks Champs to fill a block from the fields its table names. Each ecrit
 * function walks Champs again to write those fields back, so all the tables share one field list.
 * Windows move text between their controls and a block with saisieClient and montreClient.
 */
#include "common/clientblock.h"

#include "common/binding.h"
#include "common/fieldtext.h"

#include <QVariant>

#include <cmath>
#include <limits>

namespace common {

namespace {

// How a field's text is read and stored.
enum class Genre {
    Texte,   // as it stands
    Entier,  // a whole number of the family (weight, sole length)
    Rabais,  // the client's discount, "0" when empty
    Montant, // the client's turnover, "#0.00"
};

// How the rental saves write a field of the record's header.
enum RegleLocation : unsigned {
    Ecrit = 0,             // written as it stands: a text too long for it is refused first
    Coupe = 1,             // cut to the field by both saves, the window taking more
    NouvelleSeulement = 2, // the stored record's save keeps what is stored
};

// The till's address fields take 25 characters, less than the checkout's table holds for
// some; the checkout keeps what they hold.
constexpr qsizetype LongueurCaisse = 25;

// A field of the block and its name in each table that has it (nullptr where it has not).
struct Declaration {
    ChampClient champ;
    // The block's own member for the field; nullptr for a family field, which lives at element
    // indice of the array member rang.
    QString BlocClient::*membre;
    std::array<QString, 4> BlocClient::*rang;
    int indice;
    // Names in the client, rental and checkout tables; a nullptr makes the functions reading or
    // writing that table skip the field.
    const char* client;
    const char* location;
    const char* caisse;
    Genre genre;
    PartieClient partie;
    unsigned regleLocation;
    bool premiersCaisse; // the checkout keeps its first LongueurCaisse characters
};

constexpr Declaration texte(ChampClient champ, QString BlocClient::*membre, const char* client,
                            const char* location, const char* caisse, PartieClient partie,
                            unsigned regleLocation = Ecrit, bool premiersCaisse = false) {
    return {champ,  membre,        nullptr,       0, client, location, caisse, Genre::Texte,
            partie, regleLocation, premiersCaisse};
}

// One of four family fields, element indice of the array rang, under one name in the client and
// rental tables and absent from the checkout's; its part is always Famille.
constexpr Declaration famille(ChampClient champ, std::array<QString, 4> BlocClient::*rang,
                              int indice, const char* nom, Genre genre, unsigned regleLocation) {
    return {champ, nullptr, rang, indice, nom, nom, nullptr, genre, Famille, regleLocation, false};
}

// A billing field: only the client table names it, so the rental and checkout functions skip it,
// while credit slips reach it through nomPret.
constexpr Declaration facturation(ChampClient champ, QString BlocClient::*membre,
                                  const char* client) {
    return texte(champ, membre, client, nullptr, nullptr, Facturation);
}

using B = BlocClient;
using C = ChampClient;

// Entry i must declare the field whose ChampClient value is i. Titre's rental rule keeps a stored
// record's title, and Titre, Adresse2 and Adresse3 are cut for the checkout.
constexpr Declaration Champs[] = {
    texte(C::Titre, &B::Titre, "Titre", "Titre", "Titre", Coordonnees, Coupe | NouvelleSeulement,
          true),
    texte(C::Nom, &B::Nom, "Nom", "Nom", "Nom", Coordonnees, Coupe),
    texte(C::Prenom, &B::Prenom, "Prenom", "Prenom", "Prenom", Coordonnees, Coupe),
    texte(C::Adresse, &B::Adresse, "Adresse", "Adresse", "Adresse", Coordonnees),
    texte(C::Adresse2, &B::Adresse2, "Adresse2", "Adresse2", "Adresse2", Coordonnees, Ecrit, true),
    texte(C::Adresse3, &B::Adresse3, "Adresse3", "Adresse3", "Adresse3", Coordonnees, Ecrit, true),
    texte(C::Npa, &B::Npa, "Npa", "Npa", "Npa", Coordonnees, Coupe),
    texte(C::Localite, &B::Localite, "Localite", "Localite", "Localite", Coordonnees, Coupe),
    texte(C::Telephone, &B::Telephone, "Telephon", "Telephon", "Telephone", Coordonnees),
    texte(C::Identite, &B::Identite, "Identite", "Identite", "Identite", Coordonnees),
    texte(C::Pays, &B::Pays, "Pays", "Pays", "Pays", PaysCarte, Coupe),
    texte(C::NumCarteCredit, &B::NumCarteCredit, "NumCarteCredit", "NumCarteCredit",
          "NumCarteCredit", PaysCarte, Coupe),
    texte(C::DateEcheance, &B::DateEcheance, "DateEcheance", "DateEcheance", "DateEcheance",
          PaysCarte),
    famille(C::Prenom1, &B::Prenoms, 0, "Prenom1", Genre::Texte, Coupe),
    famille(C::Prenom2, &B::Prenoms, 1, "Prenom2", Genre::Texte, Coupe),
    famille(C::Prenom3, &B::Prenoms, 2, "Prenom3", Genre::Texte, Coupe),
    famille(C::Prenom4, &B::Prenoms, 3, "Prenom4", Genre::Texte, Coupe),
    famille(C::Poids1, &B::Poids, 0, "Poids1", Genre::Entier, Ecrit),
    famille(C::Poids2, &B::Poids, 1, "Poids2", Genre::Entier, Ecrit),
    famille(C::Poids3, &B::Poids, 2, "Poids3", Genre::Entier, Ecrit),
    famille(C::Poids4, &B::Poids, 3, "Poids4", Genre::Entier, Ecrit),
    famille(C::Sem1, &B::Sem, 0, "Sem1", Genre::Entier, Ecrit),
    famille(C::Sem2, &B::Sem, 1, "Sem2", Genre::Entier, Ecrit),
    famille(C::Sem3, &B::Sem, 2, "Sem3", Genre::Entier, Ecrit),
    famille(C::Sem4, &B::Sem, 3, "Sem4", Genre::Entier, Ecrit),
    {C::Rabais, &B::Rabais, nullptr, 0, "Rabais", nullptr, "Rabais", Genre::Rabais, Conditions,
     Ecrit, false},
    {C::CAClient, &B::CAClient, nullptr, 0, "CAClient", nullptr, nullptr, Genre::Montant,
     ChiffreAffaires, Ecrit, false},
    facturation(C::FacTitre, &B::FacTitre, "FacTitre"),
    facturation(C::FacNom, &B::FacNom, "FacNom"),
    facturation(C::FacPrenom, &B::FacPrenom, "FacPrenom"),
    facturation(C::FacAdresse1, &B::FacAdresse1, "FacAdresse1"),
    facturation(C::FacAdresse2, &B::FacAdresse2, "FacAdresse2"),
    facturation(C::FacAdresse3, &B::FacAdresse3, "FacAdresse3"),
    facturation(C::FacNpa, &B::FacNpa, "FacNpa"),
    facturation(C::FacLocalite, &B::FacLocalite, "FacLocalite"),
    facturation(C::FacPays, &B::FacPays, "FacPays"),
};

// Checks at compile time that indexing Champs by a ChampClient value reaches that field's own
// declaration, and that the table ends with FacPays.
constexpr bool dansLOrdre() {
    for (std::size_t i = 0; i < std::size(Champs); ++i)
        if (static_cast<std::size_t>(Champs[i].champ) != i) return false;
    return std::size(Champs) == static_cast<std::size_t>(C::FacPays) + 1;
}
static_assert(dansLOrdre(), "one declaration per field, in the order of ChampClient");

// Every declaration sets exactly one of membre and rang, so this returns either the named member
// or the family array's element.
QString& texteDe(BlocClient& bloc, const Declaration& d) {
    return d.membre ? bloc.*d.membre : (bloc.*d.rang)[d.indice];
}
const QString& texteDe(const BlocClient& bloc, const Declaration& d) {
    return d.membre ? bloc.*d.membre : (bloc.*d.rang)[d.indice];
}

// The text a window shows of a field of a client's or a checkout's row.
QString texteLu(const db::Field& champ, Genre genre) {
    // The discount is shown as a plain number ("0" for Null) and the turnover as an amount ("0.00"
    // for Null); texts and whole numbers come as the field's own text.
    switch (genre) {
    case Genre::Rabais:
        return texteNombre(champ.value());
    case Genre::Montant:
        return texteMontant(champ.value());
    case Genre::Texte:
    case Genre::Entier:
        break;
    }
    return champ.text();
}

// A number of the block as the value its field stores: the turnover as money, the others as
// whole numbers.
double valeurStockee(const QString& texte, Genre genre) {
    // The turnover keeps its decimals; every other number, the discount included, is rounded:
    // "12.6" stores 13 as a discount or weight, and 12.6 as turnover.
    return genre == Genre::Montant ? valeurTexte(texte) : entierClient(texte);
}

// A credit slip holds the checkout's fields and the billing address, under the same names.
const char* nomPret(const Declaration& d) {
    // Billing fields go by their client names and all others by their checkout names, so the
    // turnover and the family fields, which have none, are skipped.
    return d.partie == Facturation ? d.client : d.caisse;
}

} // namespace

// Unlike entierTexte, this does not clamp the rounded value; entierClientTient tells whether it
// fits an Integer field.
double entierClient(const QString& texte) {
    return std::nearbyint(valeurTexte(texte));
}

// Tests the rounded value, so "32767.4" fits, while "32767.5" rounds to 32768 and does not.
bool entierClientTient(const QString& texte) {
    const double entier = entierClient(texte);
    return entier >= std::numeric_limits<qint16>::min() &&
           entier <= std::numeric_limits<qint16>::max();
}

const char* champClient(ChampClient champ) {
    return Champs[static_cast<std::size_t>(champ)].client;
}

// Compares only client-table names, ignoring letter case: "telephon" finds Telephone, while the
// checkout's name "Telephone" finds nothing.
std::optional<ChampClient> champDuBloc(const char* nom) {
    for (const Declaration& d : Champs)
        if (QLatin1String(nom).compare(QLatin1String(d.client), Qt::CaseInsensitive) == 0)
            return d.champ;
    return std::nullopt;
}

QString& texteClient(BlocClient& bloc, ChampClient champ) {
    return texteDe(bloc, Champs[static_cast<std::size_t>(champ)]);
}

const QString& texteClient(const BlocClient& bloc, ChampClient champ) {
    return texteDe(bloc, Champs[static_cast<std::size_t>(champ)]);
}

PartieClient partieClient(ChampClient champ) {
    return Champs[static_cast<std::size_t>(champ)].partie;
}

BlocClient lisClient(db::Recordset& client) {
    BlocClient bloc;
    for (const Declaration& d : Champs)
        texteDe(bloc, d) = texteLu(client.field(d.client), d.genre);
    return bloc;
}

void ecritClient(db::Recordset& client, const BlocClient& bloc, unsigned parties) {
    for (const Declaration& d : Champs) {
        // Only the parts in the bit mask `parties` are written; a field of any other part keeps
        // what the row stores.
        if (!(d.partie & parties)) continue;
        const db::Field champ = client.field(d.client);
        // Texts go through texteCoupe; the discount, weights, sole lengths and turnover are stored
        // as numbers from valeurStockee.
        if (d.genre == Genre::Texte)
            texteCoupe(champ, texteDe(bloc, d));
        else
            client[d.client] = valeurStockee(texteDe(bloc, d), d.genre);
    }
}

// Reads only the fields the rental table names; the discount, the turnover and the billing address
// stay empty in the block.
BlocClient lisLocation(db::Recordset& location) {
    BlocClient bloc;
    for (const Declaration& d : Champs) {
        if (!d.location) continue;
        const QVariant valeur = location.value(d.location);
        texteDe(bloc, d) = d.genre == Genre::Entier ? Nombre.charge(valeur) : Texte.charge(valeur);
    }
    return bloc;
}

void ecritLocation(db::Recordset& location, const BlocClient& bloc, EcritureLocation ecriture) {
    const bool nouvelle = ecriture == EcritureLocation::Nouvelle;
    for (const Declaration& d : Champs) {
        // Skips fields the rental table lacks. Unless the record is new, it also skips those
        // marked NouvelleSeulement, so a stored record's Titre is left as it was.
        if (!d.location || (!nouvelle && (d.regleLocation & NouvelleSeulement))) continue;
        const QString& texte = texteDe(bloc, d);
        if (d.regleLocation & Coupe)
            texteCoupe(location[d.location], texte);
        else if (d.genre == Genre::Entier)
            location[d.location] = Nombre.stocke(texte);
        else
            location[d.location] = Texte.stocke(texte);
    }
}

// Lists the rental fields in Champs order, each with its text, its conversion and whether it is
// cut; unlike ecritLocation, it keeps the NouvelleSeulement fields.
std::vector<ChampLocation> champsLocation(const BlocClient& bloc) {
    std::vector<ChampLocation> champs;
    for (const Declaration& d : Champs)
        if (d.location)
            champs.push_back({d.location, texteDe(bloc, d),
                              d.genre == Genre::Entier ? &Nombre : &Texte,
                              (d.regleLocation & Coupe) != 0});
    return champs;
}

BlocClient lisCaisseClient(db::Recordset& caisseClient) {
    BlocClient bloc;
    for (const Declaration& d : Champs)
        if (d.caisse) texteDe(bloc, d) = texteLu(caisseClient.field(d.caisse), d.genre);
    return bloc;
}

void ecritCaisseClient(db::Recordset& caisseClient, const BlocClient& bloc) {
    for (const Declaration& d : Champs) {
        // Only texts are written, so the discount that lisCaisseClient reads is never stored back
        // here.
        if (!d.caisse || d.genre != Genre::Texte) continue;
        const QString& texte = texteDe(bloc, d);
        // Titre, Adresse2 and Adresse3 first keep only their first 25 characters through
        // debutTexte: a 30-character second address keeps 25.
        texteCoupe(caisseClient[d.caisse],
                   d.premiersCaisse ? debutTexte(texte, LongueurCaisse) : texte);
    }
}

BlocClient lisPretClient(db::Recordset& pretClient) {
    BlocClient bloc;
    for (const Declaration& d : Champs)
        if (const char* nom = nomPret(d))
            texteDe(bloc, d) = texteLu(pretClient.field(nom), d.genre);
    return bloc;
}

void ecritPretClient(db::Recordset& pretClient, const BlocClient& bloc) {
    for (const Declaration& d : Champs) {
        const char* nom = nomPret(d);
        if (!nom) continue;
        // The discount is the only number a credit slip holds, and valeurStockee stores it
        // rounded.
        if (d.genre == Genre::Texte)
            texteCoupe(pretClient[nom], texteDe(bloc, d));
        else
            pretClient[nom] = valeurStockee(texteDe(bloc, d), d.genre);
    }
}

BlocClient saisieClient(std::span<const ControleClient> controles) {
    BlocClient bloc;
    // Each control's text, whichever control type the variant holds, goes into its field's slot.
    // Fields without a control stay empty, and a later control for the same field wins.
    for (const ControleClient& c : controles)
        texteClient(bloc, c.champ) =
            std::visit([](const auto* controle) { return controle->Text(); }, c.controle);
    return bloc;
}

void montreClient(std::span<const ControleClient> controles, const BlocClient& bloc,
                  unsigned parties) {
    // Only controls whose field's part is in the bit mask `parties` are filled; the others keep
    // what they show.
    for (const ControleClient& c : controles)
        if (partieClient(c.champ) & parties)
            std::visit([&](auto* controle) { controle->setText(texteClient(bloc, c.champ)); },
                       c.controle);
}

} // namespace common
