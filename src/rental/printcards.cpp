// The rental window's "Fiche mont." and "Fiche Cours": the cards of the lines on screen, saved or
// not, on the card printer (rental/sheetcards.h).
#include "platform/basic/datetime.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/sheetcards.h"

namespace {

// Shows one critical message, and only when imprimeCartes returned a non-empty failure text. An
// empty text shows nothing.
void signaleEchec(const QString& cartes, const QString& echec) {
    if (!echec.isEmpty())
        ui::MsgBox(cartes + QStringLiteral(" n'ont pas toutes été imprimées.\r") + echec,
                   ui::vbCritical);
}

} // namespace

// Hands the snapshot's grid lines to imprimeCartes, with a callback that turns one line and its
// key into a printable card. The client name is Nom and Prenom joined by one space.
void Location::ImprimeFicheMontage() {
    const rental::FicheContrat fenetre = ficheContrat();
    const QString client = fenetre.Nom + u' ' + fenetre.Prenom;
    signaleEchec(QStringLiteral("Les fiches de montage"),
                 rental::imprimeCartes(
                     fenetre.lignes, rental::ColFicheMontage, QStringLiteral("Fiche de montage"),
                     [&](const QStringList& cellules, double cle) -> std::optional<rental::Carte> {
                         // The mounting record is read from the open database with today's date,
                         // once for each line the callback is given.
                         const auto fiche =
                             rental::lisFicheMontage(baseOuverte(), cle, basic::Date());
                         // A line with no mounting record gives no card rather than an error.
                         if (!fiche) return std::nullopt;
                         // The shop's lines are read at each card.
                         return [carte = rental::CarteMontage{
                                     client, cellules[rental::ColArticle], fenetre.AEncaisse,
                                     *fiche, rental::lisLignesMagasin()}](print::Printer& printer) {
                             // The card's data is captured by value, so it outlives the callback.
                             // Printing waits until the returned callable is given a printer.
                             rental::imprimeCarteMontage(printer, carte);
                         };
                     }));
}

void Location::ImprimeFicheCours() {
    const rental::FicheContrat fenetre = ficheContrat();
    const QString client = fenetre.Nom + u' ' + fenetre.Prenom;
    // The picture is converted once, before any line is handled, and the same image is copied into
    // every course card.
    const QImage image = Picture2->Picture().toImage();
    signaleEchec(QStringLiteral("Les fiches de cours"),
                 rental::imprimeCartes(
                     fenetre.lignes, rental::ColFicheCours, QStringLiteral("Fiche de cours"),
                     [&](const QStringList& cellules, double cle) -> std::optional<rental::Carte> {
                         // Unlike the mounting card, no date is passed here. The card takes its
                         // dates from the line's ColDu and ColAu cells.
                         const auto fiche = rental::lisFicheCours(baseOuverte(), cle);
                         if (!fiche) return std::nullopt;
                         return [carte = rental::CarteCours{client, cellules[rental::ColDu],
                                                            cellules[rental::ColAu], *fiche,
                                                            image}](print::Printer& printer) {
                             rental::imprimeCarteCours(printer, carte);
                         };
                     }));
}
