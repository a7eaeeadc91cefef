#include "common/language.h"

#include "common/globals.h"
#include "common/inikey.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/sys/paths.h"
#include "platform/translations/translations.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The resource text table, read once from the file built into the program.
const QHash<int, QString>& resourceTable() {
    static const QHash<int, QString> table = [] {
        QHash<int, QString> texts;
        QFile file(QStringLiteral(":/vellora/strings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            throw basic::Error(
                basic::err::FileNotFound,
                QCoreApplication::translate("common", "The program's text table is missing."));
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

// The open language text file and, once a key had to be looked up in French, the French file
// (Linux paths; their texts are kept by findIniKeyInFile).
std::optional<QString> languageFile;
bool languageFileIsFrench = false;
std::optional<QString> frenchFile;

// A file's items as Input # reads them, indexed for the look-up's rule.
struct IniItems {
    // The file as it was read: another file put in its place, or the same one written again,
    // differs in one of these.
    struct stat status {};
    // Written so shortly before it was read that a write in the same tick of the file
    // system's clock would leave the same time: not trusted, read again until it is older.
    bool recent = false;
    std::vector<QString> values;                  // by item: the text after its first "="
    QHash<QString, qsizetype> sections;           // first item of each text, "[section]" or not
    QHash<QString, std::vector<qsizetype>> byKey; // items by the text before their first "="
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

IniItems readItems(const QString& path, const struct stat& status) {
    constexpr qint64 TickNs = 50'000'000; // well above any file system's clock tick
    IniItems items;
    items.status = status;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    items.recent = ns(now) - std::max(ns(status.st_mtim), ns(status.st_ctim)) < TickNs;
    basic::SeqReader reader(path);
    for (qsizetype i = 0; !reader.atEnd(); ++i) {
        const QString item = reader.input();
        if (!items.sections.contains(item)) items.sections.insert(item, i);
        const qsizetype equals = item.indexOf(u'=');
        items.byKey[equals < 0 ? QString() : item.left(equals)].push_back(i);
        items.values.push_back(item.mid(equals + 1));
    }
    return items;
}

QHash<QString, IniItems> iniFiles;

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

std::optional<QString> findIniKeyInFile(const QString& path, const QString& section,
                                        const QString& key, bool keepWhenGone) {
    struct stat status {};
    auto known = iniFiles.find(path);
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (!keepWhenGone || known == iniFiles.end()) {
            iniFiles.remove(path);
            basic::SeqReader failing(path); // the error of a file that cannot be read
        }
    } else if (known == iniFiles.end() || known->recent || !sameFile(known->status, status)) {
        known = iniFiles.insert(path, readItems(path, status));
    }
    const IniItems& items = *known;
    // From the section's line on, the first item of the key.
    const auto start = items.sections.constFind(u'[' + section + u']');
    const auto keyed = items.byKey.constFind(key);
    if (start == items.sections.cend() || keyed == items.byKey.cend()) return std::nullopt;
    const auto found = std::lower_bound(keyed->cbegin(), keyed->cend(), *start);
    if (found == keyed->cend()) return std::nullopt;
    return items.values[size_t(*found)];
}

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

QString langue(const char* key) {
    return TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"), QLatin1String(key));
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
    // The windows kept ready are made again in the new language.
    ui::remakeReadyForms();
}

} // namespace common

QString TexteLangue(const QString& file, const QString& section, const QString& key) {
    std::optional<QString> text;
    if (GlbNumFichierLangue == 0 || !languageFile) {
        common::closeLanguageFile();
        const QString path = sys::toLinuxPath(file.isEmpty() ? FichierFrancais : file);
        // A file that cannot be opened leaves it closed.
        text = common::findIniKeyInFile(path, section, key);
        languageFile = path;
        languageFileIsFrench = path == sys::toLinuxPath(FichierFrancais);
        GlbNumFichierLangue = 1;
    } else {
        text = common::findIniKeyInFile(*languageFile, section, key, true);
    }
    if (text) return *text;
    if (languageFileIsFrench) return {};
    try {
        if (!frenchFile) frenchFile = sys::toLinuxPath(FichierFrancais);
        return common::findIniKeyInFile(*frenchFile, section, key, true).value_or(QString());
    } catch (const basic::Error&) {
        frenchFile.reset();
        return {}; // no French file to fall back on: the key is simply not there
    }
}

void AppliqueLangue(const SetCaption& setCaption) {
    for (const common::Caption& caption : common::mainWindowCaptions())
        setCaption(QString::fromLatin1(caption.control), common::resourceText(caption.number));
    GlbOui = common::resourceText(3);
    GlbNon = common::resourceText(4);
    // Qt's buttons and the platform's messages speak the language of the resource texts.
    translations::setLanguageNumber(GlbLangue / 1000 + 1);
}
