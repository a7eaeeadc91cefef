#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>

namespace db {
class Database;
}
namespace print {
class Printer;
}

// The till result: the till journal `Caisse` of one day or of a period, for one till or for all,
// summed by department and by payment type, put on the clipboard, shown and, on request, printed
// with its department lines in "Resultat caisse.txt".
namespace reports {

// Which journal rows a result sums: the days from `debut` to `fin` (serial day numbers, both
// included) and the till `numero`, unless all tills were asked for.
struct SelectionCaisse {
    bool toutesCaisses = true;
    double numero = 0;
    double debut = 0;
    double fin = 0;
};

// The till answer: exactly "0" is all tills; anything else, the empty answer of a cancelled box
// included, is the till of the number it begins with (0 when none).
SelectionCaisse caisseDemandee(const QString& reponse);

// The days of a period result from its two answers. The end is checked first.
enum class EtatPeriode { Valide, FinInvalide, DebutInvalide };
struct PeriodeResultat {
    EtatPeriode etat = EtatPeriode::Valide;
    double debut = 0, fin = 0;
};
// An end before the start counts the end day alone, an end equal to the start that day alone.
PeriodeResultat periodeDemandee(const QString& debut, const QString& fin);

// One department group: a (Rayon, TypeRayon) pair of the selected rows.
struct GroupeRayon {
    QVariant rayon;                 // Null when the rows have none
    qint64 typeRayon = 0;           // a Null type counts as 0
    std::optional<double> quantite; // pieces, negative for lines with a negative total
    double rabais = 0, montant = 0;
};

// One payment-type group.
struct GroupePaiement {
    QVariant typePaiement; // Null when the rows have none
    double frais = 0, montant = 0;
};

struct DonneesResultat {
    QList<GroupeRayon> rayons;       // by type, then name
    QList<GroupePaiement> paiements; // by payment type
    double totalRabais() const;
    double totalMontantRayons() const;
    double totalFrais() const;
    double totalMontantPaiements() const;
};

// Both sections, each from one grouped query, so that a sale recorded meanwhile on another
// workstation lands whole in one group or in none. Gift-voucher rows are left out; rows without
// a payment type count.
DonneesResultat litResultatCaisse(db::Database& base, const SelectionCaisse& selection);

// The two first lines of the result: the shop and the date (or the period as typed), the date
// line as the text and the print give it.
struct EnteteResultat {
    QString magasin;
    QString dateTexte;
    QString dateImprimee;
};
EnteteResultat enteteJournalier(const QDate& jour, const QTime& heure);
EnteteResultat entetePeriode(const QString& debutTape, const QString& finTape);

// The result as the clipboard and the message box show it: Tab between columns, CR after each
// line, ending with CR CR.
QString texteResultat(const EnteteResultat& entete, const DonneesResultat& donnees);

// The department lines of the text file: "quantity;name;discount;amount".
QString ligneFichier(const GroupeRayon& groupe);

// The printed report: its head and both sections, then, once the result has been shown, the
// grand total, which ends the document. Each department line goes to `ligneRayon` as it is
// printed.
void imprimeSections(print::Printer& imprimante, const EnteteResultat& entete,
                     const DonneesResultat& donnees,
                     const std::function<void(const GroupeRayon&)>& ligneRayon);
void imprimeTotalGeneral(print::Printer& imprimante, const DonneesResultat& donnees);

} // namespace reports

// The daily (mode 1) or period (mode 2) result, with its questions.
void ResultatCaisse(int mode);
