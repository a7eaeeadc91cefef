#include "settings/impression.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/printing.h"
#include "platform/basic/conversion.h"
#include "platform/profile/profile.h"

#include <QCoreApplication>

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

QString lit(const QString& section, const char* cle, const QString& fichier) {
    return profile::GetPrivateProfileString(section, QLatin1String(cle), QString(), fichier);
}

int indexTexte(const char* cle) {
    for (int i = 0; i < NombreTextes; ++i)
        if (qstrcmp(clesTextes()[i], cle) == 0) return i;
    return -1;
}

} // namespace

const std::array<const char*, NombreTextes>& clesTextes() {
    static const std::array<const char*, NombreTextes> cles = {
        "FichedeLoc",     "LoueA",          "Num",         "DateDebut",    "DateFin",
        "Article",        "Taille",         "Montant",     "AssuranceImp", "Escompte",
        "Rabais",         "MontantTotal",   "Commentaire", "ImpIdentite",  "ImpAdresse",
        "ImpLocalite",    "ImpTelephone",   "ImpHotel",    "ImpPays",      "ImpCategorie",
        "ImpLeSoussigne", "ImpDeclineToute"};
    return cles;
}

QString fichierImpression() {
    return GlbFichierImpression.isEmpty() ? ImpressionFrancais : GlbFichierImpression;
}

TextesImpression litTextes(const QString& fichier) {
    TextesImpression textes;
    for (int i = 0; i < NombreTextes; ++i)
        textes[i] = lit(Impression, clesTextes()[i], fichier);
    return textes;
}

ReglagesImpression litReglages() {
    ReglagesImpression r;
    r.nbreLigneHaut = lit(Configuration, "NbreLigneHaut", GLBLOCCONF);
    // Automatic printing is on for the French text alone, whatever language stored it.
    r.impressionAuto =
        lit(Configuration, "ImpressionAuto", GLBLOCCONF) == common::LoadResString(10);
    r.imprimanteLoc = lit(Configuration, "ImprimanteLoc", GLBLOCCONF);
    r.imprimanteCaisse = lit(Configuration, "ImprimanteCaisse", GLBLOCCONF);
    r.nbrePage = lit(Configuration, "NbrePage", GLBLOCCONF);
    r.facteurPolice = facteurAffiche(lit(Configuration, "FacteurPolice", GLBLOCCONF));
    // The contract prints a double page for 1 alone.
    const QString page = lit(Configuration, "ImpressionPageA4", GLBLOCCONF);
    r.pageDouble = basic::IsNumeric(page) && basic::Val(page) == 1;
    return r;
}

QString facteurStocke(const QString& saisi) {
    return basic::Str(basic::Val(saisi));
}

QString facteurAffiche(const QString& stocke) {
    return facteurStocke(stocke).trimmed();
}

QStringList imprimantesInconnues(const ReglagesImpression& reglages) {
    QStringList inconnues;
    for (const QString& imprimante : {reglages.imprimanteCaisse, reglages.imprimanteLoc})
        if (!imprimanteConnue(imprimante)) inconnues << imprimante;
    return inconnues;
}

QString SauveImpression(const QString& fichier, const TextesImpression& textes,
                        const ReglagesImpression& reglages) {
    QList<profile::ProfileEntry> entrees;
    for (const char* cle : OrdreSauve)
        entrees.append({Impression, QLatin1String(cle), textes[indexTexte(cle)]});
    if (!profile::WritePrivateProfileStrings(entrees, fichier))
        return tr("The print-text file %1 cannot be written: nothing was saved.").arg(fichier);

    const QList<profile::ProfileEntry> cles = {
        {Configuration, QStringLiteral("ImpressionAuto"),
         common::LoadResString(reglages.impressionAuto ? 10 : 11)},
        {Configuration, QStringLiteral("NbrePage"), reglages.nbrePage},
        {Configuration, QStringLiteral("NbreLigneHaut"), reglages.nbreLigneHaut},
        {Configuration, QStringLiteral("ImprimanteCaisse"), reglages.imprimanteCaisse},
        {Configuration, QStringLiteral("ImprimanteLoc"), reglages.imprimanteLoc},
        {Configuration, QStringLiteral("FacteurPolice"), facteurStocke(reglages.facteurPolice)},
        {Configuration, QStringLiteral("ImpressionPageA4"),
         reglages.pageDouble ? QStringLiteral("1") : QStringLiteral("0")},
    };
    if (!profile::WritePrivateProfileStrings(cles, GLBLOCCONF))
        return tr("The print texts were saved in %1, but the settings file %2 cannot be written: "
                  "the print settings were not saved.")
            .arg(fichier, GLBLOCCONF);
    return {};
}

} // namespace settings
