/*
 * Lays out a first installation on a shop machine: the folders, the default settings and text
 * files taken from the built-in resources, two generated tones, four generated bitmaps, and then
 * every database the settings name. Layout::run does these steps in that order because it reads
 * the program folder and the database paths from settings files it has just written or found.
 * writeFile keeps existing files and makeDatabase keeps existing databases, so a later run fills
 * in only what is missing and returns the Windows paths it made. The season put into the defaults
 * is the lay-out year from June on, otherwise the year before. bitmap and toneWave build 24-bit
 * BMP and 8-bit mono WAV bytes by hand.
 */
#include "mkinstall/install.h"

#include "platform/basic/conversion.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/error.h"
#include "platform/db/maintenance.h"
#include "platform/db/recordset.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace install {

namespace {

// The shop's fixed folder of language, print-text and data files, and the updater's folder.
const QString LocationFolder = QStringLiteral("c:\\userdat\\magasin\\location");
// The folder that receives the generated invoice logo.
const QString InvoiceFolder = QStringLiteral("c:\\userdat\\magasin\\facture Magasin");

// Where the default files are: built into the library from resources/install/ and, for the
// language files, resources/.
const QString Resources = QStringLiteral(":/vellora_install/");

// The folder a default file goes to. Program is known only after run has read LOCCONF.ini, so
// folder(Folder::Program) must not be used before then.
enum class Folder { Windows, Program, Location, Update };

// resource is relative to Resources; name is the file's name inside folder.
struct DefaultFile {
    const char* resource;
    Folder folder;
    const char* name;
};

// The updater reads its own locati.ini in the location folder: both copies start the same.
constexpr DefaultFile DefaultFiles[] = {
    {"install/LOCCONF.ini", Folder::Windows, "LOCCONF.ini"},
    {"install/Stock.ini", Folder::Windows, "Stock.ini"},
    {"install/Facture.ini", Folder::Windows, "Facture.ini"},
    {"install/locati.ini", Folder::Program, "locati.ini"},
    {"install/TEST.INI", Folder::Program, "TEST.INI"},
    {"install/locati.ini", Folder::Location, "locati.ini"},
    {"francais.txt", Folder::Location, "francais.txt"},
    {"Allemand.txt", Folder::Location, "Allemand.txt"},
    {"Anglais.txt", Folder::Location, "Anglais.txt"},
    {"install/impfrn.txt", Folder::Location, "impfrn.txt"},
    {"install/impAll.txt", Folder::Location, "impAll.txt"},
    {"install/impAng.txt", Folder::Location, "impAng.txt"},
    {"install/impIta.txt", Folder::Location, "impIta.txt"},
    {"install/type.dat", Folder::Program, "type.dat"},
    {"install/pays.dat", Folder::Program, "pays.dat"},
    {"install/marques.dat", Folder::Program, "marques.dat"},
    {"install/prenom.dat", Folder::Program, "prenom.dat"},
    {"install/Provenances.dat", Folder::Program, "Provenances.dat"},
    {"install/Activites.dat", Folder::Program, "Activites.dat"},
    {"install/Moniteur.txt", Folder::Program, "Moniteur.txt"},
    {"install/tarsais.txt", Folder::Program, "tarsais.txt"},
    {"install/chemin.txt", Folder::Update, "chemin.txt"},
};

// A database path of the settings: file (a bare name is in the Windows folder), section, key.
struct DatabaseSetting {
    const char* file;
    const char* section;
    const char* key;
    // The schema the database is created with when its key holds a path.
    schema::Kind kind;
};

// Stock.ini names a stock database in two sections. When both give the same path, databases_
// ensures it is made only once.
constexpr DatabaseSetting SettingsDatabases[] = {
    {"LOCCONF.ini", "ARCHIVEARTICLE", "BaseDonneearticle", schema::Kind::ArticleArchive},
    {"LOCCONF.ini", "ARCHIVEARTICLE", "BaseDonneeRes", schema::Kind::Reservation},
    {"LOCCONF.ini", "ARCHIVEARTICLE", "BaseClientRecherche", schema::Kind::ClientSearch},
    {"LOCCONF.ini", "ARCHIVEARTICLE", "BaseMoniteur", schema::Kind::Instructor},
    {"Stock.ini", "CONFIGURATION", "BaseDonneeStock", schema::Kind::Stock},
    {"Stock.ini", "TEST", "BaseDonneeStock", schema::Kind::Stock},
    {"Facture.ini", "CONFIGURATION", "BaseDonneeFacture", schema::Kind::Invoice},
};

// The keys of section BASEDONNEE of locati.ini and TEST.INI.
constexpr std::pair<const char*, schema::Kind> LocationDatabases[] = {
    {"Base", schema::Kind::Main},
    {"BasePret", schema::Kind::Credit},
    {"BaseArchive", schema::Kind::SeasonArchive},
    {"BaseArticleZ", schema::Kind::RentalCards},
    {"BaseResArticle", schema::Kind::Reservation},
};

// The operator pictures of the search windows, 17 by 17 pixels, "#" black on white: equal; the
// value that matching records exceed (greater than it); the value they stay below.
struct OperatorPicture {
    const char* name;
    // Seventeen rows of seventeen characters. bitmap takes the width from the first row.
    std::array<const char*, 17> drawing;
};

// clang-format off
constexpr OperatorPicture OperatorPictures[] = {
    {"EGAL.BMP", {
        "                 ",
        "                 ",
        "                 ",
        "                 ",
        "                 ",
        "   ###########   ",
        "   ###########   ",
        "                 ",
        "                 ",
        "                 ",
        "   ###########   ",
        "   ###########   ",
        "                 ",
        "                 ",
        "                 ",
        "                 ",
        "                 ",
    }},
    {"PETIT.BMP", {
        "                 ",
        "                 ",
        "    ##           ",
        "    ####         ",
        "      ####       ",
        "        ####     ",
        "          ####   ",
        "           ####  ",
        "            ###  ",
        "           ####  ",
        "          ####   ",
        "        ####     ",
        "      ####       ",
        "    ####         ",
        "    ##           ",
        "                 ",
        "                 ",
    }},
    {"GRAND.BMP", {
        "                 ",
        "                 ",
        "           ##    ",
        "         ####    ",
        "       ####      ",
        "     ####        ",
        "   ####          ",
        "  ####           ",
        "  ###            ",
        "  ####           ",
        "   ####          ",
        "     ####        ",
        "       ####      ",
        "         ####    ",
        "           ##    ",
        "                 ",
        "                 ",
    }},
};

// The logo of the first invoice layout: a mountain under the sun.
constexpr std::array<const char*, 12> InvoiceLogo = {
    "                        ",
    "                  ##    ",
    "                 ####   ",
    "                  ##    ",
    "         #              ",
    "        ###             ",
    "       #####    #       ",
    "      #######  ###      ",
    "     ######### #####    ",
    "    ####################",
    "   #####################",
    "                        ",
};
// clang-format on

class Layout {
public:
    // The season is this year from June on, otherwise last year. For example, month 3 of 2025
    // gives "2024", and month 11 of 2024 also gives "2024".
    explicit Layout(const QDate& today)
        : season_(QString::number(today.month() >= 6 ? today.year() : today.year() - 1)) {}

    // Performs the whole lay-out and returns the Windows paths of the folders, files and databases
    // it created, in creation order.
    QStringList run();

private:
    QString folder(Folder which) const;
    void makeFolder(const QString& windowsPath);
    void writeFile(const QString& windowsPath, const QByteArray& bytes);
    QByteArray defaultText(const QString& resource) const;
    static QByteArray defaultFile(const QString& resource);
    void makeDatabase(schema::Kind kind, const QString& windowsPath);
    void addConfiguration(const QString& file);
    static void addInvoiceConfiguration(const QString& file);

    // Replaces %SEASON% in the default texts.
    QString season_;
    // Empty until run reads it. %PROGRAM% and folder(Folder::Program) depend on it, so nothing may
    // use them earlier in run.
    QString programFolder_;
    // Only what this run created. Folders, files and databases that already existed are not
    // listed.
    QStringList made_;
    // The Linux paths already handled, so a database named by several settings is recovered and
    // created once per run.
    QSet<QString> databases_;
};

QString Layout::folder(Folder which) const {
    switch (which) {
    case Folder::Windows:
        return sys::GetWindowsDirectory();
    case Folder::Program:
        return programFolder_;
    case Folder::Location:
        return LocationFolder;
    case Folder::Update:
        return LocationFolder + QStringLiteral("\\Update");
    }
    // Reached only for a value outside the enumeration; it gives an empty path.
    return {};
}

void Layout::makeFolder(const QString& windowsPath) {
    const QString path = sys::toLinuxPath(windowsPath);
    // An existing folder is neither made again nor listed in made_.
    if (QFileInfo(path).isDir()) return;
    // mkpath also makes any missing parent folders; failure is reported with the Windows path.
    if (!QDir().mkpath(path)) throw basic::fileError(basic::err::FileAccess, windowsPath);
    made_ << windowsPath;
}

void Layout::writeFile(const QString& windowsPath, const QByteArray& bytes) {
    const QString path = sys::toLinuxPath(windowsPath);
    // An existing file is kept whatever it holds, so settings the shop has edited survive a new
    // run.
    if (QFileInfo::exists(path)) return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no partial file behind.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        basic::throwFileError(path, out.errorString());
    made_ << windowsPath;
}

QByteArray Layout::defaultFile(const QString& resource) {
    QFile in(Resources + resource);
    // A resource missing from the build is reported as FileNotFound with its name.
    if (!in.open(QIODevice::ReadOnly))
        throw basic::Error(
            basic::err::FileNotFound,
            QCoreApplication::translate("install", "Default file missing from the program: %1")
                .arg(resource));
    return in.readAll();
}

// The shop's text files are Windows-1252 with CR LF; the defaults are kept as UTF-8 (or
// Windows-1252) with either line end.
QByteArray Layout::defaultText(const QString& resource) const {
    const QByteArray bytes = defaultFile(resource);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoded as UTF-8 first; any invalid sequence means the default is taken as Windows-1252.
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = basic::fromCp1252(bytes);
    // CR LF is first reduced to LF so that the next replace does not double it. For example,
    // "a\r\nb\n" becomes "a\nb\n" and then "a\r\nb\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\n', QStringLiteral("\r\n"))
        .replace(QStringLiteral("%SEASON%"), season_)
        .replace(QStringLiteral("%PROGRAM%"), programFolder_);
    return basic::toCp1252(text);
}

void Layout::makeDatabase(schema::Kind kind, const QString& windowsPath) {
    // An absent key gives an empty path, and then no database is made.
    if (windowsPath.isEmpty()) return;
    const QString path = sys::toLinuxPath(windowsPath);
    // Checked before recoverCompaction, so a path named by several settings is handled only once.
    if (databases_.contains(path)) return;
    databases_.insert(path);
    // Runs before the existence test, so its outcome decides whether the database counts as
    // already there.
    db::recoverCompaction(path);
    if (QFileInfo::exists(path)) return;
    // The database's folder is made first, converted back to a Windows path for makeFolder.
    makeFolder(sys::toWindowsPath(QFileInfo(path).path()));
    // Only the article archive and the invoice database need a first record, so only they go
    // through a .part file.
    if (kind != schema::Kind::ArticleArchive && kind != schema::Kind::Invoice) {
        schema::createDatabase(kind, path, windowsPath);
        made_ << windowsPath;
        return;
    }
    // The settings record goes in before the file takes its name, so that the article archive
    // and the invoice database never exist without it.
    const QString part = path + QStringLiteral(".part");
    // A .part file left by an earlier failed run is removed before creating a new one.
    QFile::remove(part);
    schema::createDatabase(kind, part, windowsPath);
    if (kind == schema::Kind::Invoice)
        addInvoiceConfiguration(part);
    else
        addConfiguration(part);
    // A failed rename leaves the .part file and reports the database's Windows path.
    if (!QFile::rename(part, path)) throw basic::fileError(basic::err::FileAccess, windowsPath);
    made_ << windowsPath;
}

// Swiss francs are the till's own money: the first currency, at rate 1, which the till opens
// on. A rate is what one franc is worth in that currency (the till multiplies by it). Course
// slots are quarter-hour numbers from 08:00.
void Layout::addConfiguration(const QString& file) {
    const auto database = db::Database::open(file);
    db::Recordset configuration = database->openRecordset(QStringLiteral("Configuration"));
    configuration.addNew();
    configuration["Euro"] = 1.0;
    configuration["Devise0"] = QStringLiteral("CHF");
    // The till multiplies by the rate, so 100 francs show as 106 EUR with Crs1 = 1.06.
    configuration["Crs1"] = 1.06;
    configuration["Devise1"] = QStringLiteral("EUR");
    configuration["Crs2"] = 1.13;
    configuration["Devise2"] = QStringLiteral("USD");
    configuration["Crs3"] = 0.89;
    configuration["Devise3"] = QStringLiteral("GBP");
    configuration["TextCommentCap1"] = QStringLiteral("Rendez-vous");
    configuration["TextComment1"] = QStringLiteral("Rendez-vous au départ du télésiège");
    configuration["TextComment4"] = QStringLiteral("Treffpunkt bei der Sesselbahn");
    configuration["TextComment7"] = QStringLiteral("Meeting point at the chairlift");
    // Slot n is n quarter hours after 08:00: 4 is 09:00, 15 is 11:45, 24 is 14:00 and 35 is 16:45.
    // The mini-kid courses run from 09:30 to 11:15 and from 14:30 to 16:15.
    const std::pair<const char*, int> courseSlots[] = {
        {"CollAdAMdeb", 4},       {"CollAdAMfin", 15},      {"CollAdPMdeb", 24},
        {"CollAdPMfin", 35},      {"CollKidAMdeb", 4},      {"CollKidAMfin", 15},
        {"CollKidPMdeb", 24},     {"CollKidPMfin", 35},     {"CollMiniKidAMdeb", 6},
        {"CollMiniKidAMfin", 13}, {"CollMiniKidPMdeb", 26}, {"CollMiniKidPMfin", 33},
    };
    for (const auto& [field, slot] : courseSlots)
        configuration[field] = slot;
    // update writes the new record before the recordset is closed.
    configuration.update();
    configuration.close();
}

// The invoices start with the first print run.
void Layout::addInvoiceConfiguration(const QString& file) {
    const auto database = db::Database::open(file);
    db::Recordset configuration = database->openRecordset(QStringLiteral("configuration"));
    configuration.addNew();
    // The first print run number, which the invoice record starts from.
    configuration["GlbNumTirage"] = 1;
    configuration.update();
    configuration.close();
}

QStringList Layout::run() {
    // The Windows folder and its LOCCONF.ini come first, because the program folder is read from
    // LOCCONF.ini just below.
    makeFolder(sys::GetWindowsDirectory());
    makeFolder(sys::GetSystemDirectory());
    writeFile(sys::GetWindowsDirectory() + QStringLiteral("\\LOCCONF.ini"),
              defaultText(QStringLiteral("install/LOCCONF.ini")));

    // An installation that names another program folder keeps it.
    programFolder_ = profile::GetPrivateProfileString(QStringLiteral("CONFIGURATION"),
                                                      QStringLiteral("EmplacementProgramme"), {},
                                                      QStringLiteral("LOCCONF.ini"));
    // When the key is absent or empty, the folder comes from sys::programDirectory().
    if (programFolder_.isEmpty()) programFolder_ = sys::programDirectory();

    // The empty QString makes the program folder itself first, then its subfolders son,
    // Historique, Rappel and Importe.
    for (const QString& sub : {QString(), QStringLiteral("\\son"), QStringLiteral("\\Historique"),
                               QStringLiteral("\\Rappel"), QStringLiteral("\\Importe")})
        makeFolder(programFolder_ + sub);
    makeFolder(LocationFolder);
    makeFolder(folder(Folder::Update));
    makeFolder(LocationFolder + QStringLiteral("\\Archive"));
    makeFolder(InvoiceFolder);

    // The default files come after the folders, so each target folder exists and
    // folder(Folder::Program) now gives programFolder_.
    for (const DefaultFile& file : DefaultFiles)
        writeFile(folder(file.folder) + u'\\' + QLatin1String(file.name),
                  defaultText(QLatin1String(file.resource)));
    // Two quarter-second tones: 880 Hz here and 440 Hz for quit.wav.
    writeFile(programFolder_ + QStringLiteral("\\son\\intro.wav"), toneWave(880, 250));
    // The backup program that the settings name: a shell script, started as any program.
    const QString backup = programFolder_ + QStringLiteral("\\sauvegarde");
    writeFile(backup, defaultFile(QStringLiteral("install/sauvegarde")));
    // The execute bits are added for owner, group and others even when the file already existed
    // and writeFile skipped it.
    QFile::setPermissions(sys::toLinuxPath(backup), QFile::permissions(sys::toLinuxPath(backup)) |
                                                        QFile::ExeOwner | QFile::ExeGroup |
                                                        QFile::ExeOther);
    writeFile(programFolder_ + QStringLiteral("\\son\\quit.wav"), toneWave(440, 250));
    for (const OperatorPicture& picture : OperatorPictures)
        writeFile(programFolder_ + u'\\' + QLatin1String(picture.name), bitmap(picture.drawing));
    writeFile(InvoiceFolder + QStringLiteral("\\logoimp1.bmp"), bitmap(InvoiceLogo));

    // Databases come last, because their paths are read from the settings just written or kept.
    for (const DatabaseSetting& setting : SettingsDatabases)
        makeDatabase(setting.kind, profile::GetPrivateProfileString(QLatin1String(setting.section),
                                                                    QLatin1String(setting.key), {},
                                                                    QLatin1String(setting.file)));
    // The same keys are read from three files; a path repeated among them is made once through
    // databases_.
    for (const QString& file : {programFolder_ + QStringLiteral("\\locati.ini"),
                                programFolder_ + QStringLiteral("\\TEST.INI"),
                                LocationFolder + QStringLiteral("\\locati.ini")})
        for (const auto& [key, kind] : LocationDatabases)
            makeDatabase(kind, profile::GetPrivateProfileString(QStringLiteral("BASEDONNEE"),
                                                                QLatin1String(key), {}, file));
    return made_;
}

// Writes the lowest byte first, size bytes in all. For example, 54 with size 4 gives the bytes 36
// 00 00 00 in hex.
void appendLittleEndian(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray bitmap(std::span<const char* const> drawing) {
    const int height = int(drawing.size());
    // An empty drawing gives a 0 by 0 bitmap. Each row must be at least as long as the first.
    const int width = height ? int(std::strlen(drawing[0])) : 0;
    // For example, width 17 gives 51 bytes padded to 52, while width 24 gives 72, which is already
    // a multiple of four.
    const int rowBytes = (3 * width + 3) / 4 * 4; // rows are padded to four bytes
    QByteArray pixels;
    // Bottom row first, blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            pixels.append(3, drawing[y][x] == '#' ? '\0' : '\xFF');
        pixels.append(rowBytes - 3 * width, '\0');
    }
    QByteArray bmp("BM");
    // The file size is 54 header bytes plus the pixels. For 17 by 17 that is 54 + 17 × 52 = 938.
    appendLittleEndian(bmp, 54 + pixels.size(), 4);
    appendLittleEndian(bmp, 0, 4);  // reserved
    appendLittleEndian(bmp, 54, 4); // where the pixels start
    appendLittleEndian(bmp, 40, 4); // size of the information block
    appendLittleEndian(bmp, width, 4);
    // A positive height means rows are stored bottom first, matching the loop above.
    appendLittleEndian(bmp, height, 4);
    appendLittleEndian(bmp, 1, 2);  // planes
    appendLittleEndian(bmp, 24, 2); // bits per pixel
    appendLittleEndian(bmp, 0, 4);  // no compression
    appendLittleEndian(bmp, pixels.size(), 4);
    // 72 dots per inch divided by 0.0254 metres per inch is about 2834.6, rounded to 2835.
    appendLittleEndian(bmp, 2835, 4); // 72 dots per inch, as pixels per metre
    appendLittleEndian(bmp, 2835, 4);
    appendLittleEndian(bmp, 0, 4); // colours: all of them
    appendLittleEndian(bmp, 0, 4);
    return bmp + pixels;
}

int languageNumber() {
    // Reads Langue from the location folder's locati.ini; a value of 2.7 gives 2 by truncation,
    // and 7 gives 0.
    const double langue = basic::Val(
        profile::GetPrivateProfileString(QStringLiteral("PREFERENCES"), QStringLiteral("Langue"),
                                         {}, LocationFolder + QStringLiteral("\\locati.ini")));
    // Only the three languages; anything else would not even fit an int.
    return langue >= 1 && langue <= 3 ? int(langue) : 0;
}

QStringList layOut(const QDate& today) {
    // A fresh Layout is used for each call, so made_ and databases_ start empty every time.
    return Layout(today).run();
}

QByteArray toneWave(int hertz, int milliseconds) {
    constexpr int rate = 8000;
    // For example, 250 ms at 8000 samples per second gives 2000 samples.
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    data.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        // Faded in and out so that the tone does not click.
        const double fade = std::min({1.0, i / 200.0, (samples - i) / 200.0});
        const double wave = std::sin(2 * std::numbers::pi * hertz * i / rate);
        // Unsigned 8-bit samples centred on 128 with amplitude at most 100, so every value stays
        // between 28 and 228.
        data.append(static_cast<char>(128 + std::lround(100 * fade * wave)));
    }
    QByteArray wav("RIFF");
    // The RIFF size is the file length minus 8: 36 header bytes plus the samples, so 2036 for 2000
    // samples.
    appendLittleEndian(wav, 36 + samples, 4);
    wav.append("WAVEfmt ");
    appendLittleEndian(wav, 16, 4);   // size of the format block
    appendLittleEndian(wav, 1, 2);    // PCM
    appendLittleEndian(wav, 1, 2);    // mono
    appendLittleEndian(wav, rate, 4); // samples per second
    // One byte per mono 8-bit sample, so the bytes per second equal the sample rate.
    appendLittleEndian(wav, rate, 4); // bytes per second
    appendLittleEndian(wav, 1, 2);    // bytes per sample
    appendLittleEndian(wav, 8, 2);    // bits per sample
    wav.append("data");
    appendLittleEndian(wav, samples, 4);
    return wav + data;
}

} // namespace install
