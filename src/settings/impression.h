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

// The texts as the contract print reads them, with its reader (LitFichierIni): a quoted line is
// one text, blanks at its end included; empty for a missing key or file.
TextesImpression litTextes(const QString& fichier);

// The seven settings of Locconf.ini as the file holds them, in the order of the save.
enum CleImpression {
    ImpressionAuto,
    NbrePage,
    NbreLigneHaut,
    ImprimanteCaisse,
    ImprimanteLoc,
    FacteurPolice,
    ImpressionPageA4,
    NombreClesImpression
};
using ClesImpression = std::array<QString, NombreClesImpression>;
ClesImpression litClesImpression();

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
ReglagesImpression reglagesAffiches(const ClesImpression& cles);

// The font factor as the file keeps it: the number typed, plain, one blank in front when it is
// not negative (" .5", " 1", " 0").
QString facteurStocke(const QString& saisi);
// The font factor as the box shows it: the number the stored text starts with, without the
// blank.
QString facteurAffiche(const QString& stocke);

// The printer names that no printer of the system or of the settings answers, as typed.
QStringList imprimantesInconnues(const ReglagesImpression& reglages);

// What the dialog showed, which the save expects to find in both files.
struct ImpressionChargee {
    TextesImpression textes;
    ClesImpression cles;
};

// Why the dialog's values cannot be saved as typed ("" when they can), naming the box: a text the
// print would not read back as it stands, a top margin or a number of copies that is not a whole
// number from 0 to 32767, a font factor that is not a number.
QString refusImpression(const TextesImpression& textes, const ReglagesImpression& reglages);

// The save: unless a text or a setting was changed in its file since `chargee`, the texts in one
// replacement of the print-text file, then the settings in one replacement of Locconf.ini.
// Empty when both are written, else the message saying what was not; `chargee` then holds what
// was written.
QString SauveImpression(const QString& fichier, const TextesImpression& textes,
                        const ReglagesImpression& reglages, ImpressionChargee& chargee);

} // namespace settings
