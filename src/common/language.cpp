#include "common/language.h"

#include "common/globals.h"
#include "common/inikey.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "platform/translations/translations.h"

#include <QFile>
#include <QHash>

#include <optional>

namespace {

// The resource text table, read once from the file built into the program.
const QHash<int, QString>& resourceTable() {
    static const QHash<int, QString> table = [] {
        QHash<int, QString> texts;
        QFile file(QStringLiteral(":/vellora/strings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            throw basic::Error(basic::err::FileNotFound,
                               QStringLiteral("The program's text table is missing."));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (QString line : lines) {
            if (line.endsWith(u'\r')) line.chop(1);
            const qsizetype tab = line.indexOf(u'\t');
            if (line.startsWith(u'#') || tab < 0) continue;
            bool ok = false;
            const int id = line.left(tab).toInt(&ok);
            if (ok) texts.insert(id, line.mid(tab + 1));
        }
        return texts;
    }();
    return table;
}

// The open language text file and, once a key had to be looked up in French, the French file.
std::optional<basic::SeqReader> languageFile;
bool languageFileIsFrench = false;
std::optional<basic::SeqReader> frenchFile;

constexpr common::Caption captions[] = {
    {"MnuLocation", 101},
    {"MnuLocationSaison", 140},
    {"MnuLocJounr", 141},
    {"MNUARCHIVAGE", 142},
    {"MnuConfigLoc", 143},
    {"mnuConfImp", 144},
    {"MnuCaisses", 145},
    {"MnuCaisse", 146},
    {"MnuTotalCaisse", 147},
    {"MnuResultat", 148},
    {"MnuResultarperiode", 149},
    {"MnuResPerProg", 150},
    {"mnudonneeperm", 151},
    {"Article", 152},
    {"Hotel", 153},
    {"Client", 154},
    {"Categorie", 155},
    {"Tarif", 156},
    {"MnuEmploye", 157},
    {"MnuPays", 158},
    {"MnuMarques", 159},
    {"MnuType", 160},
    {"MnuPrenom", 161},
    {"MnuTypePaiement", 162},
    {"MnuTypeRayon", 163},
    {"MnuStat", 164},
    {"MotPasse", 165},
    {"MNUCACAT", 166},
    {"MNUCACLIENT", 167},
    {"CANationalite", 168},
    {"CaPaiement", 169},
    {"MNUSKITAILLE", 170},
    {"MNUCASNOTAILLE", 171},
    {"CATOTALJOURNALIERE", 172},
    {"CATOTALLOCATIONSAISON", 173},
    {"CaisseJour", 174},
    {"MnuAssurance", 175},
    {"MNUNBRESAISON", 176},
    {"MNUNBREJOURN", 177},
    {"MnuNbreFicheSaisEnCrs", 179},
    {"MnuNbreFicheJourEnCrs", 178},
    {"MnuOutils", 180},
    {"MnuInventaireLocationSaison", 181},
    {"MnuCalc", 182},
    {"MNUVENTEOCCA", 183},
    {"MnuArtJourEnloc", 184},
    {"MnuRechercheArt", 185},
    {"MnuTaillePourcentage", 186},
    {"MNUARTICLENONRENDU", 187},
    {"MNULOCNONPAYE", 188},
    {"MailingClientVIP", 189},
    {"MailingCAJournalier", 190},
    {"MnuMailintCACaisse", 191},
    {"MnuPaques", 192},
    {"Optionmnu", 193},
    {"MenuEssai", 194},
    {"Sauvemnu", 195},
    {"MnuOptimise", 196},
    {"basemnu", 197},
    {"Languemnu", 198},
    {"Francaismnu", 199},
    {"Allemandmnu", 200},
    {"MnuAide", 201},
    {"quittermnu", 202},
    {"Command3d1", 203},
    {"Command3d2", 204},
    {"Command3d8", 205},
    {"Command3d9", 206},
    {"boutonCaisse", 207},
    {"Command3d3", 208},
    {"Command3d5", 209},
    {"Command3d6", 210},
    {"Command3d7", 211},
    {"Command3d10", 212},
    {"Command3d12", 213},
    {"Command3d11", 214},
    {"Command3d15", 215},
    {"Command3d16", 216},
    {"Command3d13", 217},
    {"Command3d14", 218},
    {"Command3d4", 219},
    {"Command1", 220},
    {"Changmodelloc", 496},
    {"MnMatLocStock", 506},
    {"Command4", 510},
    {"Command5", 511},
    {"BtnMiseEnLoc", 512},
    {"Command6", 513},
    {"Command2", 514},
    {"MnuImprimeFacture", 515},
    {"MnuOuvTiroirCaisse", 516},
    {"MnuCredit", 517},
    {"MnuListeCodeBarre", 518},
    {"FondDeCaisse", 519},
    {"NbreArtLoue", 520},
    {"MnListCartLoc", 521},
};

} // namespace

namespace common {

QString LoadResString(int id) {
    const auto& table = resourceTable();
    const auto it = table.constFind(id);
    if (it != table.cend()) return *it;
    // A gap of the German or English block shows the French text rather than an empty box.
    return id >= 1000 ? table.value(id % 1000) : QString();
}

QString resourceText(int number) {
    return LoadResString(number + GlbLangue);
}

std::span<const Caption> mainWindowCaptions() {
    return captions;
}

void closeLanguageFile() {
    languageFile.reset();
    frenchFile.reset();
    GlbNumFichierLangue = 0;
}

void selectLanguage(qint16 numLangue) {
    switch (numLangue) {
    case 1:
        GlbFichierLangue = FichierFrancais;
        GlbFichierImpression = ImpressionFrancais;
        break;
    case 2:
        GlbFichierLangue = FichierAllemand;
        break;
    case 3:
        GlbFichierLangue = FichierAnglais;
        break;
    default:
        return;
    }
    closeLanguageFile();
    GlbNumLangue = numLangue;
    GlbLangue = qint16((numLangue - 1) * 1000);
}

} // namespace common

QString TexteLangue(const QString& file, const QString& section, const QString& key) {
    if (GlbNumFichierLangue == 0 || !languageFile) {
        common::closeLanguageFile();
        const QString path = sys::toLinuxPath(file.isEmpty() ? FichierFrancais : file);
        languageFile.emplace(path); // a file that cannot be opened leaves it closed
        languageFileIsFrench = path == sys::toLinuxPath(FichierFrancais);
        GlbNumFichierLangue = 1;
    }
    if (auto text = common::findIniKey(*languageFile, section, key)) return *text;
    if (languageFileIsFrench) return {};
    if (!frenchFile) {
        try {
            frenchFile.emplace(sys::toLinuxPath(FichierFrancais));
        } catch (const basic::Error&) {
            return {}; // no French file to fall back on: the key is simply not there
        }
    }
    return common::findIniKey(*frenchFile, section, key).value_or(QString());
}

void AppliqueLangue(const SetCaption& setCaption) {
    for (const common::Caption& caption : common::mainWindowCaptions())
        setCaption(QString::fromLatin1(caption.control), common::resourceText(caption.number));
    GlbOui = common::resourceText(3);
    GlbNon = common::resourceText(4);
    // Qt's buttons and the platform's messages speak the language of the resource texts.
    translations::setLanguage(GlbLangue == 1000   ? QStringLiteral("de")
                              : GlbLangue == 2000 ? QStringLiteral("en")
                                                  : QStringLiteral("fr"));
}
