#pragma once

#include "common/clientblock.h"
#include "rental/recordrow.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <span>

class Location;

namespace rental {

// A stored record as it was read: its header row and its lines, field by field, so that a save
// can tell whether another workstation changed them since. The open flag and the line count are
// left out: other windows set the one, and this window's deletion of a stored line the other.
struct EtatFiche {
    QVariantList entete;               // empty: no such record
    QMap<qint32, QVariantList> lignes; // by CleDetailLoc
    bool operator==(const EtatFiche&) const = default;
};

// A rental record as the window shows it when the clerk saves it: the header's texts, named after
// the fields of Location that hold them, the values of its boxes and every cell of the line grid.
// The saves read the window once into it, so that what they store no longer depends on the
// window, and the storing runs without one (two workstations, a killed save, the benchmark).
struct FicheSaisie {
    common::BlocClient client;
    QString Email, NumClient;
    QString Hotel, Categorie, Employe, DateD, DateF, TypePaiement, Commentaire;
    // The seller chosen in the hidden list, and its entries in their order.
    QString Vendeur;
    QStringList vendeurs;
    // The till surcharge in per cent of the payment type chosen in the list; 0 when the text
    // of TypePaiement is none of its entries.
    double fraisCaissePourcent = 0;
    // Amounts as typed; EncaisseAvant is what the record had cashed when it was loaded, AEncaisse
    // the rest to cash.
    QString Assurance, Escompte, Rabais, Encaissement, Depot, EncaisseAvant, AEncaisse;
    // Box values: 0 clear, 1 ticked, -1 set by the program.
    int MontantNull = 0, TypeLoc = 0, ZappingFlag = 0, PasArchiver = 0;
    // The number of lines the record had when it was opened.
    QString NbreArtL;
    // Every row of the grid with its 25 cells, the empty end line included.
    QList<QStringList> lignes;
    // The moment the clerk saved: every row of the save is dated by it.
    QDateTime moment;
    // The stored record as this window loaded it; empty for a new record.
    EtatFiche chargee;
};

// --- The header's binding --------------------------------------------------------------------

// A control of the window and the place of its text in the snapshot (a box's value as text).
struct Controle {
    QString (*lit)(const Location& fenetre);
    void (*montre)(Location& fenetre, const QString& texte);
    QString (*saisi)(const FicheSaisie& fiche);
    void (*saisit)(FicheSaisie& fiche, const QString& texte);
};

// How the saves and the load treat a header field, beyond its conversion pair.
enum Regle : unsigned {
    Ecrit = 0,             // both saves write the text as it stands (refused first when too
                           // long for the field), or its value
    Coupe = 1,             // both saves cut it, the window taking more than the field holds
    NouvelleSeulement = 2, // the save of a stored record keeps what is stored
};

// A field of the header row (table Location), the control that shows it, their conversion pair
// and its rules.
struct LiaisonEntete {
    const char* champ;
    Controle controle;
    const common::Conversion& conversion;
    unsigned regles = Ecrit;
};

// Every header field a control shows, in the order the load fills them; the client block is
// the block's own (common/clientblock.h).
std::span<const LiaisonEntete> liaisonsEntete();

// What this opening of the record cashed: the value of Encaissement less that of EncaisseAvant. It
// may be negative (a refund); a payment was made when it is not exactly 0.
double encaisseMaintenant(const FicheSaisie& fiche);

} // namespace rental
