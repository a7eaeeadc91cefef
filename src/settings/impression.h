#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The wording of the rental contract (section IMPRESSION of a print-text file, one file a
// language) and the seven print settings of Locconf.ini that the print settings dialog edits:
// their keys, how they are shown and stored, and their save, without a window.
namespace settings {

// The print texts in the order the dialog reads them.
constexpr int NombreTextes = 22;
const std::array<const char*, NombreTextes>& clesTextes();
using TextesImpression = std::array<QString, NombreTextes>;

// The file that the dialog edits: GlbFichierImpression, or the French file while it names none.
QString fichierImpression();

// The texts as the file holds them (empty for a missing key or file).
TextesImpression litTextes(const QString& fichier);

// The seven settings as the dialog shows them.
struct ReglagesImpression {
    bool impressionAuto = false; // ImpressionAuto holds the French "activated" text
    bool pageDouble = false;     // ImpressionPageA4 is 1
    QString nbreLigneHaut;
    QString nbrePage;
    QString facteurPolice; // the number the text starts with, plain and without blanks
    QString imprimanteCaisse;
    QString imprimanteLoc;
};
ReglagesImpression litReglages();

// The font factor as the file keeps it: the number the text starts with, plain, one blank in
// front when it is not negative (" .5", " 1", " 0").
QString facteurStocke(const QString& saisi);
// The font factor as the box shows it: the same number without the blank.
QString facteurAffiche(const QString& stocke);

// The printer names that no printer of the system or of the settings answers, as typed.
QStringList imprimantesInconnues(const ReglagesImpression& reglages);

// The save: the texts in one replacement of the print-text file, then the settings in one
// replacement of Locconf.ini. Empty when both are written, else the message saying what was not.
QString SauveImpression(const QString& fichier, const TextesImpression& textes,
                        const ReglagesImpression& reglages);

} // namespace settings
