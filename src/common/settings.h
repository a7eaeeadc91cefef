#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

namespace db {
class Database;
}

// The settings read once at start-up into the globals of globals.h, in the order the main
// window's start-up reads them. Locconf.ini (GLBLOCCONF), Stock.ini and Facture.ini are read
// through the system's profile reader: a missing file, section or key gives "", and the
// value's kind makes the global (whole numbers rounded halves to even and held within 16 bits,
// fixed-length texts cut or filled with blanks). FICHIERINI is read with LitFichierIni.
//
// The start-up calls them in this order: readFirstSettings, the test question, then
// selectDatabaseFile, readMainSettings, readRentalDepartments (only when GlbOptionCaisse is 1),
// readShopSettings, readDatabasePaths and readStartLanguage.

namespace common {

// What the first settings tell the start-up without being kept in a global.
struct StartupSwitches {
    qint16 test = 0;                     // TEST/Test: 1 offers the test database
    std::array<QString, 6> addonCaption; // ADDON/BTN1CAPTION .. BTN6CAPTION
    std::array<bool, 6> addonShown{};    // ADDON/BTN1 .. BTN6 not 0
    double optionLocation = 0;           // CONFIRMATION/OptionLocation: 1 = till-only layout
};

// The first part of Locconf.ini, TEST/Test to CAISSE/GlobalTypeRayonGroupe: the switches above,
// the program folder (needed by the test-mode choice) and options of the rental window.
StartupSwitches readFirstSettings();

// The test-mode choice: GlbMarqueTest, FICHIERINI in the program folder (TEST.INI or
// Locati.INI) and the stock database from Stock.ini section TEST or CONFIGURATION.
void selectDatabaseFile(bool testMode);

// ARCHIVEARTICLE/BaseDonneearticle to CONFIGURATION/GrandeurTitre (Locconf.ini and Facture.ini):
// databases, printing, till and invoice settings. Returns CONFIGURATION/MenuCaption, the text
// the main window's caption shows after "Vellora : ".
QString readMainSettings();

// Read only with the till option 1: the departments of rental cash-ins (CAISSE). False
// when any of the four is empty (the start-up then warns with resource text 601).
bool readRentalDepartments();

// NomPlace to HeureChgP: the shop's name and numbers, automatic client saving, sounds, the change
// hours.
void readShopSettings();

// The database paths of FICHIERINI, section BASEDONNEE. A missing file is
// basic::Error 53 (76 when the program folder is missing too).
void readDatabasePaths();

// The main database GlbBase, opened (or the connection already open to it).
std::shared_ptr<db::Database> mainDatabase();

// The start language of FICHIERINI, section PREFERENCES, key Langue: 1 French and 2
// German set the language file, the print-text file and GlbNumLangue; any other value sets
// nothing. GlbLangue is never set here: captions start in French.
void readStartLanguage();

} // namespace common
