/*
 * Reads, checks and writes the print settings: the contract texts in the IMPRESSION section of a
 * per-language file, and seven keys in the CONFIGURATION section of GLBLOCCONF. A dialog loads
 * them with litTextes and litClesImpression, shows reglagesAffiches of the keys, then calls
 * refusImpression and SauveImpression. ImpressionChargee holds what the last load or save saw. The
 * save refuses when either file no longer holds that, and otherwise writes the texts first, then
 * the keys.
 */
#include "settings/impression.h"

#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/iniwrite.h"
#include "common/language.h"
#include "common/printing.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/profile/profile.h"
#include "settings/saisies.h"

#include <QCoreApplication>

#include <cmath>

namespace settings {

namespace {

QString tr(const char* texte) {
    return QCoreApplication::translate("settingsfiles", texte);
}

const QString Impression = QStringLiteral("IMPRESSION");
const QString Configuration = QStringLiteral("CONFIGURATION");

// The texts in the order of the save: the dialog's reading order differs.
constexpr const char* OrdreSauve[NombreTextes] = {
    "FichedeLoc",     "LoueA",          "Num",         "DateDebut",    "DateFin",
    "Article",        "Taille",         "Montant",     "AssuranceImp", "Escompte",
    "Rabais",         "MontantTotal",   "Commentaire", "ImpAdresse",   "ImpLocalite",
    "ImpTelephone",   "ImpIdentite",    "ImpHotel",    "ImpPays",      "ImpCategorie",
    "ImpLeSoussigne", "ImpDeclineToute"};

// Position i names key i of ClesImpression, so this order must match the index constants, from
// ImpressionAuto to ImpressionPageA4, used below.
constexpr const char* NomsCles[NombreClesImpression] = {
    "ImpressionAuto", "NbrePage",      "NbreLigneHaut",   "ImprimanteCaisse",
    "ImprimanteLoc",  "FacteurPolice", "ImpressionPageA4"};

int indexTexte(const char* cle) {
    // OrdreSauve and clesTextes hold the same 22 keys, so the save never gets -1. ImpIdentite, for
    // one, is at index 16 of OrdreSauve but at 13 here.
    for (int i = 0; i < NombreTextes; ++i)
        if (qstrcmp(clesTextes()[i], cle) == 0) return i;
    return -1;
}

// The seven keys as the save writes them.
ClesImpression clesAEcrire(const ReglagesImpression& r) {
    ClesImpression cles;
    // Stored as resource text 10 or 11 of the running language, which reglagesAffiches compares
    // with text 10.
    cles[ImpressionAuto] = common::LoadResString(r.impressionAuto ? 10 : 11);
    cles[NbrePage] = r.nbrePage;
    cles[NbreLigneHaut] = r.nbreLigneHaut;
    cles[ImprimanteCaisse] = r.imprimanteCaisse;
    cles[ImprimanteLoc] = r.imprimanteLoc;
    cles[FacteurPolice] = facteurStocke(r.facteurPolice);
    cles[ImpressionPageA4] = r.pageDouble ? QStringLiteral("1") : QStringLiteral("0");
    return cles;
}

// A count the start-up reads as a whole number of 16 bits: empty, or typed as one.
QString refusEntier(int libelle, const QString& texte) {
    // Empty is accepted and "12" passes, while "12.5", "-1", "40000" and text that is no number
    // are refused under the label's resource text.
    if (texte.trimmed().isEmpty()) return {};
    const std::optional<double> n = common::nombreSaisi(texte);
    if (n && *n == std::floor(*n) && *n >= 0 && *n <= 32767) return {};
    return tr("%1: \"%2\" is not a whole number from 0 to 32767: nothing was saved.")
        .arg(common::resourceText(libelle), texte);
}

} // namespace

const std::array<const char*, NombreTextes>& clesTextes() {
    // Built once. This is the dialog's reading order; OrdreSauve gives the write order.
    static const std::array<const char*, NombreTextes> cles = {
        "FichedeLoc",     "LoueA",          "Num",         "DateDebut",    "DateFin",
        "Article",        "Taille",         "Montant",     "AssuranceImp", "Escompte",
        "Rabais",         "MontantTotal",   "Commentaire", "ImpIdentite",  "ImpAdresse",
        "ImpLocalite",    "ImpTelephone",   "ImpHotel",    "ImpPays",      "ImpCategorie",
        "ImpLeSoussigne", "ImpDeclineToute"};
    return cles;
}

QString fichierImpression() {
    // An unset language file falls back to the French one.
    return GlbFichierImpression.isEmpty() ? ImpressionFrancais : GlbFichierImpression;
}

TextesImpression litTextes(const QString& fichier) {
    TextesImpression textes;
    try {
        // One failed key empties all 22, so a partly read file shows nothing; the save's change
        // check reads the file this same way.
        for (int i = 0; i < NombreTextes; ++i)
            textes[i] = LitFichierIni(fichier, Impression, QLatin1String(clesTextes()[i]));
    } catch (const basic::Error&) {
        // A file that cannot be read shows empty boxes; a save makes it.
        textes = {};
    }
    return textes;
}

ClesImpression litClesImpression() {
    ClesImpression cles;
    // A missing key reads as empty.
    for (int i = 0; i < NombreClesImpression; ++i)
        cles[i] = profile::GetPrivateProfileString(Configuration, QLatin1String(NomsCles[i]),
                                                   QString(), GLBLOCCONF);
    return cles;
}

ReglagesImpression reglagesAffiches(const ClesImpression& cles) {
    ReglagesImpression r;
    r.nbreLigneHaut = cles[NbreLigneHaut];
    // Automatic printing is on for the French text alone, whatever language stored it.
    r.impressionAuto = cles[ImpressionAuto] == common::LoadResString(10);
    r.imprimanteLoc = cles[ImprimanteLoc];
    r.imprimanteCaisse = cles[ImprimanteCaisse];
    r.nbrePage = cles[NbrePage];
    r.facteurPolice = facteurAffiche(cles[FacteurPolice]);
    // The contract prints a double page for 1 alone.
    r.pageDouble =
        basic::IsNumeric(cles[ImpressionPageA4]) && basic::Val(cles[ImpressionPageA4]) == 1;
    return r;
}

QString facteurStocke(const QString& saisi) {
    // The typed factor is read by nombreBoite and written back by Str, so different spellings of
    // one number store the same text.
    return basic::Str(nombreBoite(saisi));
}

QString facteurAffiche(const QString& stocke) {
    // Val then Str normalises the stored text, and trimmed drops any blank that Str puts at its
    // ends.
    return basic::Str(basic::Val(stocke)).trimmed();
}

QStringList imprimantesInconnues(const ReglagesImpression& reglages) {
    QStringList inconnues;
    // Lists each name that imprimanteConnue rejects; the same unknown name in both fields is
    // listed twice.
    for (const QString& imprimante : {reglages.imprimanteCaisse, reglages.imprimanteLoc})
        if (!imprimanteConnue(imprimante)) inconnues << imprimante;
    return inconnues;
}

QString refusImpression(const TextesImpression& textes, const ReglagesImpression& reglages) {
    // Checks the texts first, then the seven keys in their stored form, then the two counts
    // (labels 16 and 17), then the font factor (label 18). The first refusal is returned; an empty
    // result accepts everything.
    for (int i = 0; i < NombreTextes; ++i)
        if (!common::valeurIniRelue(textes[i]))
            return tr("The print text %1 \"%2\" cannot be kept as typed: a character the file "
                      "cannot hold, or a double quote in a text that holds a comma or ends in a "
                      "blank. Nothing was saved.")
                .arg(QLatin1String(clesTextes()[i]), textes[i]);
    const ClesImpression cles = clesAEcrire(reglages);
    for (int i = 0; i < NombreClesImpression; ++i) {
        const QString refus = refusValeurIni(QLatin1String(NomsCles[i]), cles[i]);
        if (!refus.isEmpty()) return refus;
    }
    for (const auto& [libelle, texte] :
         {std::pair{16, reglages.nbreLigneHaut}, std::pair{17, reglages.nbrePage}}) {
        const QString refus = refusEntier(libelle, texte);
        if (!refus.isEmpty()) return refus;
    }
    return common::refusNombreSaisi(common::resourceText(18), reglages.facteurPolice);
}

QString SauveImpression(const QString& fichier, const TextesImpression& textes,
                        const ReglagesImpression& reglages, ImpressionChargee& chargee) {
    // Another program or workstation may have written either file since the dialog showed it.
    QString change = refusCleChangee(
        litTextes(fichier), chargee.textes,
        [](size_t i) { return QString::fromLatin1(clesTextes()[i]); }, fichier);
    // The keys are compared only when the texts file is unchanged, so at most one message comes
    // back.
    if (change.isEmpty())
        change = refusCleChangee(
            litClesImpression(), chargee.cles,
            [](size_t i) { return QString::fromLatin1(NomsCles[i]); }, GLBLOCCONF);
    if (!change.isEmpty()) return change;

    QList<common::CleIni> entrees;
    // Written in OrdreSauve order, with each value fetched by its place in clesTextes.
    for (const char* cle : OrdreSauve)
        entrees.append({QLatin1String(cle), textes[indexTexte(cle)]});
    if (!common::EcritFichierIni(fichier, Impression, entrees))
        return tr("The print-text file %1 cannot be written: nothing was saved.").arg(fichier);
    // Recorded before the keys are written: if that write fails, a retry finds the texts file as
    // it now is and is not refused as changed.
    chargee.textes = textes;

    const ClesImpression cles = clesAEcrire(reglages);
    QList<profile::ProfileEntry> ecrites;
    for (int i = 0; i < NombreClesImpression; ++i)
        ecrites.append({Configuration, QLatin1String(NomsCles[i]), cles[i]});
    if (!profile::WritePrivateProfileStrings(ecrites, GLBLOCCONF))
        return tr("The print texts were saved in %1, but the settings file %2 cannot be written: "
                  "the print settings were not saved.")
            .arg(fichier, GLBLOCCONF);
    // Read back rather than copied from cles, so the next save compares against what the file now
    // holds.
    chargee.cles = litClesImpression();
    return {};
}

} // namespace settings
