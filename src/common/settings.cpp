/*
 * Reads the start-up settings into the program's globals through tables of rows. Each row names a
 * section, a key, a target and, optionally, a file other than GLBLOCCONF. readProfileRows fetches
 * each value and hands it to assign, whose visitor converts the text by the target's type. Every
 * public reader builds its table on the stack, so rows that point into locals (the
 * StartupSwitches, the menu caption) are used only within that call. readDatabasePaths and
 * readStartLanguage read FICHIERINI, which selectDatabaseFile sets, so they must come after it;
 * mainDatabase opens GlbBase, which readDatabasePaths fills.
 */
#include "common/settings.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"

#include <QFileInfo>

#include <algorithm>
#include <span>
#include <variant>

using namespace basic;

namespace common {

namespace {

// How a row's value text becomes its global: the target's type says it. A whole number
// (qint16) is the rounded number the text starts with, a double that number, a flag whether it
// is not 0, a fixed-length text the text cut or filled to its width.
struct HourMinutes {
    // For "07:30" the first two characters and the two from position 4 join to "0730", stored as
    // 730.
    qint16* target; // "hh:mm" read as hhmm
};
// Carries no pointer: its targets are always GlbCodeEnreg and GlbNbreCodeEnreg.
struct CodeList {}; // CodeEnreg: GlbCodeEnreg and GlbNbreCodeEnreg
using Target = std::variant<qint16*, double*, bool*, QString*, FixedText<1>*, FixedText<20>*,
                            FixedText<25>*, HourMinutes, CodeList>;

// One setting: where it is read and the global or local it fills; the target pointer must outlive
// the read.
struct Row {
    const char* section;
    const char* key;
    Target target;
    const char* file = nullptr; // Locconf.ini (GLBLOCCONF) unless named
};

// Files of rows outside Locconf.ini, passed by name to the profile reader.
const char* const Stock = "Stock.ini";
const char* const Facture = "Facture.ini";

// Beyond 16 bits a setting is held at the nearest end of the range rather than overflowing.
qint16 wholeNumber(const QString& text) {
    // "40000" is held at 32767 and "-99999" at -32768 before CInt rounds; "2.5" rounds to 2,
    // halves going to even.
    return CInt(std::clamp(Val(text), -32768.0, 32767.0));
}

// The codes of a text "code;code;...": none without a ";", a last empty one after a final ";".
void readCodes(const QString& text) {
    // Reset first, so an empty text or one without ";" leaves zero codes and eleven empty slots
    // rather than the previous codes.
    GlbNbreCodeEnreg = 0;
    GlbCodeEnreg = QStringList(11);
    if (text.isEmpty() || !text.contains(u';')) return;
    const QStringList codes = text.split(u';');
    // "A;B;" splits into "A", "B" and "", so the count is 3. The codes sit at indexes 1 to 3 and
    // index 0 stays empty. The count is capped to fit qint16.
    GlbNbreCodeEnreg = qint16(std::min<qsizetype>(codes.size(), 32767));
    // The list grows past its eleven slots only when the count needs index count, which is count +
    // 1 slots.
    if (GlbCodeEnreg.size() <= GlbNbreCodeEnreg) GlbCodeEnreg.resize(GlbNbreCodeEnreg + 1);
    for (int i = 0; i < GlbNbreCodeEnreg; ++i)
        GlbCodeEnreg[i + 1] = codes[i];
}

void assign(const Target& target, const QString& raw) {
    const QString text = CoupeAuNul(raw);
    struct Visitor {
        const QString& text;
        void operator()(qint16* t) const { *t = wholeNumber(text); }
        void operator()(double* t) const { *t = Val(text); }
        // Any non-zero number is true, so a missing key ("", read as 0) gives false.
        void operator()(bool* t) const { *t = Val(text) != 0; }
        void operator()(QString* t) const { *t = text; }
        void operator()(FixedText<1>* t) const { *t = text; }
        void operator()(FixedText<20>* t) const { *t = text; }
        void operator()(FixedText<25>* t) const { *t = text; }
        void operator()(HourMinutes t) const {
            *t.target = wholeNumber(Left(text, 2) + Mid(text, 4, 2));
        }
        void operator()(CodeList) const { readCodes(text); }
    };
    // std::visit calls the operator for the alternative the variant holds; a type added to Target
    // needs its own operator here or the code does not compile.
    std::visit(Visitor{text}, target);
}

void readProfileRows(std::span<const Row> rows) {
    for (const Row& row : rows) {
        // The default value passed is an empty QString, so a missing file, section or key assigns
        // "" through the target's conversion.
        const QString file = row.file ? QString::fromLatin1(row.file) : GLBLOCCONF;
        assign(row.target,
               profile::GetPrivateProfileString(QString::fromLatin1(row.section),
                                                QString::fromLatin1(row.key), QString(), file));
    }
}

} // namespace

StartupSwitches readFirstSettings() {
    StartupSwitches s;
    // These rows point into s; they are used only by readProfileRows below, before s is returned.
    // GlbEmplacementProgramme is read here because selectDatabaseFile builds FICHIERINI from it.
    const Row rows[] = {
        {"TEST", "Test", &s.test},
        {"CONFIRMATION", "FixeImprimanteResCaisse", &GlbFixeImprimanteResCaisse},
        {"ADDON", "BTN1CAPTION", &s.addonCaption[0]},
        {"ADDON", "BTN2CAPTION", &s.addonCaption[1]},
        {"ADDON", "BTN3CAPTION", &s.addonCaption[2]},
        {"ADDON", "BTN4CAPTION", &s.addonCaption[3]},
        {"ADDON", "BTN5CAPTION", &s.addonCaption[4]},
        {"ADDON", "BTN6CAPTION", &s.addonCaption[5]},
        {"ADDON", "BTN1", &s.addonShown[0]},
        {"ADDON", "BTN2", &s.addonShown[1]},
        {"ADDON", "BTN3", &s.addonShown[2]},
        {"ADDON", "BTN4", &s.addonShown[3]},
        {"ADDON", "BTN5", &s.addonShown[4]},
        {"ADDON", "BTN6", &s.addonShown[5]},
        {"CAPTION", "CaisseEnregistrer", &GlbCaisseEnregistrer},
        {"CAPTION", "CaisseCredit", &GlbCaisseCredit},
        {"CONFIRMATION", "OptionLocation", &s.optionLocation},
        {"CONFIGURATION", "AucunMntSaison", &GlbAucunMntSaison},
        {"CONFIGURATION", "EnrClientIdentite", &GlbEnrClientIdentite},
        {"CONFIGURATION", "FlagCategorieZapping", &GlbFlagCategorieZapping},
        {"CONFIGURATION", "SuiviLog", &GlbSuiviLog},
        {"CONFIGURATION", "HistoriqueEnc", &GlbHistoriqueEnc},
        {"CONFIGURATION", "GlbHistoriqueTotal", &GlbHistoriqueTotal},
        {"CAISSE", "FontCaisseSize", &GlbFontCaisseSize},
        {"CONFIGURATION", "GlbCtrPassArt", &GlbCtrPassArt},
        {"CONFIGURATION", "GlbCtrNumVendeur", &GlbCtrNumVendeur},
        {"IMPRESSIONFICHE", "ImpCarteCredit", &GlbImpCarteCredit},
        {"CONFIGURATION", "NomPosition", &GlbNomPosition},
        {"IMPRESSIONFICHE", "ChangementPage", &GlbChangementPage},
        {"CONFIGURATION", "EnregistreClientCarte", &GlbEnregistreClientCarte},
        {"CONFIGURATION", "EmplacementProgramme", &GlbEmplacementProgramme},
        {"ARCHIVEARTICLE", "BaseMoniteur", &GlbBaseMoniteur},
        {"ARCHIVEARTICLE", "FichierMoniteur", &GlbFichierMoniteur},
        {"CONFIGURATION", "CodeEnreg", CodeList{}},
        {"CAISSE", "GlobalTypeRayonGroupe", &GlobalTypeRayonGroupe},
    };
    readProfileRows(rows);
    // An unset or too small page-break point would break the contract after every line.
    if (GlbChangementPage < 0.1) GlbChangementPage = 0.75;
    return s;
}

void selectDatabaseFile(bool testMode) {
    // The test mark is set or cleared on each call, so a later call with false removes it.
    GlbMarqueTest = testMode ? QStringLiteral(" TEST ") : QString();
    FICHIERINI = GlbEmplacementProgramme +
                 (testMode ? QStringLiteral("\\TEST.INI") : QStringLiteral("\\Locati.INI"));
    // Same key and file in both modes; only the section follows the mode.
    const Row row{testMode ? "TEST" : "CONFIGURATION", "BaseDonneeStock", &GlbBaseDonneeStock,
                  Stock};
    // The single row is passed as a span of length one.
    readProfileRows({&row, 1});
}

QString readMainSettings() {
    QString menuCaption;
    // menuCaption is a local target, returned after the read; the rest are globals.
    const Row rows[] = {
        {"ARCHIVEARTICLE", "BaseDonneearticle", &GlbBaseDonneearticle},
        {"TEST", "ChiffreCours", &GlbChiffreCours},
        {"ARCHIVEARTICLE", "BaseClientRecherche", &GlbBaseClientRecherche},
        {"ARCHIVEARTICLE", "BaseDonneeRes", &GlbBaseDonneeRes},
        {"CONFIGURATION", "BarMan", &GlbBarMan},
        {"IMPRESSIONFICHE", "CombienPage", &GlbCombienPage},
        {"IMPRESSIONFICHE", "NomMaj", &GlbNomMaj},
        {"CONFIGURATION", "ControleCle", &GlbControleCle},
        {"SERVICEPASS", "controle", &GlbControle},
        {"IMPRESSIONFICHE", "EchelleLogo", &GlbEchelleLogo},
        {"IMPRESSIONFICHE", "EchelleLogoFacture", &GlbEchelleLogoFacture},
        {"IMPRESSIONFICHE", "Orientation", &GlbOrientation},
        {"CONFIGURATION", "TypeMatCtrl", &GlbTypeMatCtrl},
        {"CONFIGURATION", "PrefixeArticle", &GlbPrefixeArticle},
        {"IMPRESSIONFICHE", "PoliceFiche", &GlbPoliceFiche},
        {"CAISSE", "EncUnivers", &GlbEncUnivers},
        {"CONFIRMATION", "MultiCategorie", &GlbMultiCategorie},
        {"DETAILLOC", "ListeDetailLoc", &GlbListeDetailLoc},
        {"IMPRESSIONFICHE", "ImpCategorie", &GlbImpCategorie},
        {"CONFIGURATION", "FormatDefaut", &GlbFormatDefaut, Facture},
        {"TYPEIMPRESSION", "NbreType", &GlbNbreType, Facture},
        {"CONFIGURATION", "TypeMatAss", &GlbTypeMatAss},
        {"CONFIGURATION", "TypeMatBat", &GlbTypeMatBat},
        {"CONFIGURATION", "ArticleVenduAuto", &GlbArticleVenduAuto},
        {"CONFIGURATION", "CatPasAss", &GlbCatPasAss},
        {"CONFIGURATION", "NbreLigneHaut", &GlbNbreLigneHaut},
        {"IMPRESSIONFICHE", "Matricielle", &GlbMatricielleFiche},
        {"CONFIGURATION", "SaisonListe", &GlbSaisonListe},
        {"IMPRESSIONFICHE", "LangueFiche", &GlbLangueFiche},
        {"CONFIGURATION", "CatZapping", &GlbCatZapping},
        {"CAISSE", "NumTypePaiement", &GlbNumTypePaiement},
        {"CONFIRMATION", "QuestEnreClient", &GlbQuestEnreClient},
        {"CONFIRMATION", "ArchivageAuto", &GlbArchivageAuto},
        {"CONFIRMATION", "Confirm", &GlbConfirm},
        {"CAISSE", "Email", &GlbEmail},
        {"CAISSE", "Telephone", &GlbTelephone},
        {"CAISSE", "TicketAuto", &GlbTicketAuto},
        {"CAISSE", "EncaisLocAuto", &GlbEncaisLocAuto},
        {"CAISSE", "TotalDeduction", &GlbTotalDeduction},
        {"CAISSE", "Lieu", &GlbLieu},
        {"CAISSE", "PoliceTicket", &GlbPoliceTicket},
        {"CAISSE", "PoliceTicketBig", &GlbPoliceTicketBig},
        {"CAISSE", "OuvertureCaisse", &GlbOuvertureCaisse},
        {"IMPRESSIONFICHE", "ImprimeReglage", &GlbImprimeReglage},
        {"FACTURE", "CptDebiteur", &GlbCptDebiteur},
        {"FACTURE", "CptMarchandise", &GlbCptMarchandise},
        {"FACTURE", "DescriptionTexte", &GlbDescriptionTexte},
        {"FACTURE", "Chapitre2", &GlbChapitre2},
        {"FACTURE", "Chapitre3", &GlbChapitre3},
        {"FACTURE", "Chapitre4", &GlbChapitre4},
        {"FACTURE", "Chapitre5", &GlbChapitre5},
        {"FACTURE", "TxtAcompte", &GlbTxtAcompte},
        {"FACTURE", "TxtAcompte2", &GlbTxtAcompte2},
        {"FACTURE", "TauxTva", &GlbTauxTva},
        {"CONFIGURATION", "BaseDonneeFacture", &GlbBaseDonneeFacture, Facture},
        {"CONFIGURATION", "PlaceTicketCaisse", &GlbPlaceTicketCaisse},
        {"CONFIGURATION", "Matricielle", &GlbMatricielle},
        {"CONFIGURATION", "ImprimanteLoc", &GlbImprimanteLoc},
        {"CONFIGURATION", "ImprimanteCaisse", &GlbImprimanteCaisse},
        {"CONFIGURATION", "ImprimanteFicheMontage", &GlbImprimanteFicheMontage},
        {"CONFIGURATION", "NbrePage", &GlbNbrePage},
        {"CONFIGURATION", "OptionCaisse", &GlbOptionCaisse},
        {"CONFIGURATION", "MenuCaption", &menuCaption},
        {"CONFIGURATION", "GrandeurSignature", &GlbGrandeurSignature},
        {"CONFIGURATION", "BoolImpressionLogo", &GlbBoolImpressionLogo},
        {"CONFIGURATION", "PosXImpressionLogo", &GlbPosXImpressionLogo},
        {"CONFIGURATION", "PosYImpressionLogo", &GlbPosYImpressionLogo},
        {"CONFIGURATION", "GrandeurTitre", &GlbGrandeurTitre},
    };
    readProfileRows(rows);
    // A scale of 0, including a missing key, becomes 1.
    if (GlbEchelleLogoFacture == 0) GlbEchelleLogoFacture = 1;
    // A value shorter than two characters, including a missing key, falls back to "8 cpi".
    if (Len(GlbPoliceTicketBig) < 2) GlbPoliceTicketBig = QStringLiteral("8 cpi");
    return menuCaption;
}

bool readRentalDepartments() {
    const Row rows[] = {
        {"CAISSE", "locationJournaliere", &GlbLocationJournaliere},
        {"CAISSE", "locationSaison", &GlbLocationSaison},
        {"CAISSE", "NumlocationJournaliere", &GlbNumLocationJournaliere},
        {"CAISSE", "NumlocationSaison", &GlbNumLocationSaison},
    };
    readProfileRows(rows);
    // Any one of the four left empty makes the result false, though the other three are still
    // stored.
    return !GlbLocationJournaliere.isEmpty() && !GlbLocationSaison.isEmpty() &&
           !GlbNumLocationJournaliere.isEmpty() && !GlbNumLocationSaison.isEmpty();
}

void readShopSettings() {
    const Row rows[] = {
        {"CONFIGURATION", "NomPlace", &GlbNomPlace},
        {"CAISSE", "NumCaisse", &GlbNumCaisse},
        {"CAISSE", "NumStock", &GlbNumStock},
        {"CONFIGURATION", "MsgCaisse", &GlbMsgCaisse},
        {"CONFIGURATION", "NumTVA", &GlbNumTVA},
        {"CONFIGURATION", "ClientRec", &GlbClientRec},
        {"CONFIGURATION", "Son", &GlbSon},
        {"CONFIGURATION", "HeureChgS", HourMinutes{&GlbHeureChgS}},
        {"CONFIGURATION", "HeureChgP", HourMinutes{&GlbHeureChgP}},
    };
    readProfileRows(rows);
}

void readDatabasePaths() {
    const Row rows[] = {
        {"BASEDONNEE", "Base", &GlbBase},
        {"BASEDONNEE", "BaseArchive", &GlbBaseArchive},
        {"BASEDONNEE", "BasePret", &GlbBasePret},
        {"BASEDONNEE", "BaseArticleZ", &GlbBaseArticleZ},
    };
    // These rows bypass readProfileRows: they read FICHIERINI through LitFichierIni, so the row's
    // file field is not used, and FICHIERINI must be set by selectDatabaseFile first.
    for (const Row& row : rows)
        assign(row.target, LitFichierIni(FICHIERINI, QString::fromLatin1(row.section),
                                         QString::fromLatin1(row.key)));
}

std::shared_ptr<db::Database> mainDatabase() {
    // Finding the file's letter case walks its folders: done once for a name and installation,
    // again only when the file found is gone.
    static QString nom, racine, chemin;
    // On the first call the cached path is empty and cannot exist, so the path is always worked
    // out once. After that it is worked out again only when GlbBase or the root changes, or the
    // file found has gone.
    if (nom != GlbBase || racine != sys::root() || !QFileInfo::exists(chemin)) {
        chemin = sys::toLinuxPath(GlbBase);
        nom = GlbBase;
        racine = sys::root();
    }
    return db::Database::open(chemin);
}

void readStartLanguage() {
    const double langue =
        Val(LitFichierIni(FICHIERINI, QStringLiteral("PREFERENCES"), QStringLiteral("Langue")));
    // Exact comparison: only 1 and 2 match; a missing key (0) or any other value leaves the
    // language globals as they were.
    if (langue == 1) {
        GlbFichierLangue = FichierFrancais;
        GlbFichierImpression = ImpressionFrancais;
        GlbNumLangue = 1;
    } else if (langue == 2) {
        GlbFichierLangue = FichierAllemand;
        GlbFichierImpression = ImpressionAllemand;
        GlbNumLangue = 2;
    }
}

} // namespace common
