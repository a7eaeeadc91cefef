#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class FicheCours;
namespace print {
class Printer;
} // namespace print

// The course prints: the sheet as the window shows it, and the rental printer they go to.
namespace courses {

// Runs a print on the rental printer (GlbImprimanteLoc), made current first and left so. A
// setting that names no installed printer prints nothing (the print would go to whatever printer
// is current, the till's included); a print that fails ends its document. Either is told to the
// clerk, naming the printer. Returns whether the print ran to its end.
bool imprimeSurImprimanteLoc(const std::function<void(print::Printer&)>& impression);

// The sheet's texts as the window shows them, unsaved changes included.
struct FicheImprimee {
    QString nom, prenom, typeCours, langues, niveau, rendezVous, heureDebut, heureFin;
    QString dateDebut, dateFin, jourDebut, jourFin; // the date texts and their weekday captions
    QString moniteur, telephone, logement, prix, remarques;
    QString logo;      // the logo's file, empty when the window has none
    QSizeF tailleLogo; // the logo box's width and height, which the printed logo keeps
};
FicheImprimee ficheImprimee(const FicheCours& fiche, const QString& logo);

// The sheet twice on one portrait page, the upper and the lower half alike, then the end of the
// document.
void imprimeFicheCours(print::Printer& p, const FicheImprimee& f);

} // namespace courses
