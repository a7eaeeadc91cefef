/*
 * Tests that each main-window command hands over to its target window as the target expects. A
 * command sets hand-over globals, the status panel and the mouse pointer, then calls one opener.
 * State captures all of these and restore writes them back, while each CommandCase gives the
 * changes expected while the opener runs and after it returns. Other tests cover the archiving
 * question and its printer, the pointer after a failing opener, the status texts per language, and
 * the archive picked by date. The last ones check which commands are enabled with and without
 * every opener set.
 */
#include "allopeners.h"
#include "mainwindow.h"

#include "platform/basic/error.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "support/tillprinters.h"

#include <QMenu>

#include <functional>
#include <ostream>

namespace VELLORA_TEST_FILE {

using mainwindowtest::AllThere;
using mainwindowtest::Installed;

// The hand-over globals and the main window's status, as a target window finds them.
struct State {
    qint16 typeLoc = 0;
    qint16 zapping = 0;
    qint16 modeAppel = 0;
    qint16 parametreAppel = 0;
    qint32 clePret = 0;
    QString requeteArticle;
    qint16 tarifAssurance = 0;
    qint16 modeListeCredit = 0;
    qint16 valeurZ = 0;
    QString requeteReservation;
    QString baseArchive;
    // The text of the main window's Panel3D2 status panel.
    QString status;
    // The window's MousePointer value, which a rental list turns to the hourglass while it opens.
    int pointer = ui::vbDefault;
    // The defaulted comparison lets one EXPECT_EQ compare a whole State, with PrintTo naming each
    // field on failure.
    bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* out) {
    *out << "TypeLoc " << s.typeLoc << ", Zapping " << s.zapping << ", ModeAppel " << s.modeAppel
         << ", ParametreAppel " << s.parametreAppel << ", ClePret " << s.clePret
         << ", RequeteArticle \"" << s.requeteArticle.toStdString() << "\", TarifAssurance "
         << s.tarifAssurance << ", ModeListeCredit " << s.modeListeCredit << ", ValeurZ "
         << s.valeurZ << ", RequeteReservation \"" << s.requeteReservation.toStdString()
         << "\", BaseArchive \"" << s.baseArchive.toStdString() << "\", Panel3D2 \""
         << s.status.toStdString() << "\", pointer " << s.pointer;
}

// Reads the live globals, status text and pointer in State's field order.
State current(const MENU1& menu) {
    return {GlbTypeLoc,         GlbZapping,
            GlbModeAppel,       GlbParametreAppel,
            GlbClePret,         GlbRequeteArticle,
            GlbTarifAssurance,  GlbModeListeCredit,
            GlbValeurZ,         GlbRequeteReservation,
            GlbBaseArchive,     menu.Panel3D2->text(),
            menu.MousePointer()};
}

// What the last command left, so that a command that sets nothing is seen to leave it.
const State Before{77,
                   77,
                   77,
                   77,
                   77777,
                   "Select * from Article where Marque = \"Rossignol\"",
                   77,
                   77,
                   77,
                   "Select * from resarticle",
                   "c:\\userdat\\magasin\\location\\Archive\\2023.mdb",
                   "Fonction de recherche",
                   ui::vbDefault};

// Puts a State back into the globals and the window, so each case starts from Before whatever the
// previous case left.
void restore(MENU1& menu, const State& s) {
    GlbTypeLoc = s.typeLoc;
    GlbZapping = s.zapping;
    GlbModeAppel = s.modeAppel;
    GlbParametreAppel = s.parametreAppel;
    GlbClePret = s.clePret;
    GlbRequeteArticle = s.requeteArticle;
    GlbTarifAssurance = s.tarifAssurance;
    GlbModeListeCredit = s.modeListeCredit;
    GlbValeurZ = s.valeurZ;
    GlbRequeteReservation = s.requeteReservation;
    GlbBaseArchive = s.baseArchive;
    menu.Panel3D2->setText(s.status);
    menu.setMousePointer(s.pointer);
}

// Clicks a command as the clerk does; a menu item that the lock keeps closed is opened first.
void click(MENU1& menu, const QString& name) {
    if (auto* item = menu.findChild<ui::MenuItem*>(name)) {
        item->setEnabled(true);
        item->trigger();
    } else {
        // Every name passed has to be either a menu item or a button of the window.
        menu.findChild<ui::CommandButton*>(name)->click();
    }
}

using Change = std::function<void(State&)>;

// One row of the command table: the control clicked by object name, the Openers member it has to
// call, and the State changes expected.
struct CommandCase {
    const char* control;
    Openers::Open Openers::*target;
    Change open;       // how the state differs from Before while the window is open
    Change after = {}; // what changes once it has closed
};

// Builds the change of a rental-list command: type and mode are set, zapping only when given, and
// the pointer becomes the hourglass. For example, rentalList(1, nullopt, 50) expects typeLoc 1,
// zapping still 77 from Before, modeAppel 50 and the hourglass.
Change rentalList(qint16 typeLoc, std::optional<qint16> zapping, qint16 mode) {
    return [=](State& s) {
        s.typeLoc = typeLoc;
        if (zapping) s.zapping = *zapping;
        s.modeAppel = mode;
        s.pointer = ui::vbHourglass;
    };
}
// Used as the after change of the rental lists: once the list returns, the pointer is back to the
// arrow.
const Change Arrow = [](State& s) { s.pointer = ui::vbDefault; };

Change mode(qint16 value) {
    return [=](State& s) { s.modeAppel = value; };
}
Change parameter(qint16 value) {
    return [=](State& s) { s.parametreAppel = value; };
}
Change status(const char* text) {
    return [=](State& s) { s.status = QString::fromUtf8(text); };
}
// For commands that change no global while their target opens.
const Change Nothing = [](State&) {};

const CommandCase CommandCases[] = {
    {"Command3d1", &Openers::locationSS, rentalList(1, 0, 40), Arrow},
    {"MnuLocationSaison", &Openers::locationSS, rentalList(1, 0, 40), Arrow},
    {"Command3d2", &Openers::locationSS, rentalList(0, 0, 40), Arrow},
    {"MnuLocJounr", &Openers::locationSS, rentalList(0, 0, 40), Arrow},
    {"Command3d9", &Openers::locationSS, rentalList(0, -1, 40), Arrow},
    {"Command3d11", &Openers::locationSS, rentalList(1, std::nullopt, 50), Arrow},
    {"Command3d12", &Openers::locationSS, rentalList(0, std::nullopt, 50), Arrow},

    // The season begun in June 2022 is the last that has ended on 5 March 2024.
    {"MNUCACAT", &Openers::statistiques,
     [](State& s) {
         s.modeAppel = 1;
         // Only the year changes, from Before's 2023; the folder and the .mdb name are kept.
         s.baseArchive = "c:\\userdat\\magasin\\location\\Archive\\2022.mdb";
     }},
    {"MNUCACLIENT", &Openers::statistiques, mode(2)},
    {"MNUCAHOTEL", &Openers::statistiques, mode(3)},
    {"CANationalite", &Openers::statistiques, mode(4)},
    {"CaPaiement", &Openers::statistiques, mode(5)},
    {"MNUSKITAILLE", &Openers::statistiques, mode(6)},
    {"MNUCASNOTAILLE", &Openers::statistiques, mode(7)},
    {"MNUNBRESAISON", &Openers::statistiques, mode(8)},
    {"MNUNBREJOURN", &Openers::statistiques, mode(9)},
    {"MnuNbreFicheSaisEnCrs", &Openers::statistiques, mode(10)},
    {"MnuNbreFicheJourEnCrs", &Openers::statistiques, mode(11)},
    {"CATOTALJOURNALIERE", &Openers::statistiques, mode(20)},
    {"CATOTALLOCATIONSAISON", &Openers::statistiques, mode(21)},
    {"CaisseJour", &Openers::statistiques, mode(22)},
    {"MnuAssurance", &Openers::statistiques, mode(23)},
    {"MnuTaillePourcentage", &Openers::statistiques, mode(25)},

    {"MnuPays", &Openers::Liste, parameter(2)},
    {"MnuMarques", &Openers::Liste, parameter(3)},
    {"MnuType", &Openers::Liste, parameter(4)},
    {"MnuPrenom", &Openers::Liste, parameter(5)},
    {"ProvClient", &Openers::Liste, parameter(6)},
    {"MnuActivite", &Openers::Liste, parameter(7)},
    {"MnuTypeRayon", &Openers::Rayons, parameter(1)},
    {"MnuTypePaiement", &Openers::Rayons, parameter(2)},

    {"MnuCredit", &Openers::LstCredit, [](State& s) { s.modeListeCredit = 1; }},
    {"MnuListSaison", &Openers::LstCredit, [](State& s) { s.modeListeCredit = 2; }},
    {"MnuListLocJour", &Openers::LstCredit, [](State& s) { s.modeListeCredit = 3; }},
    {"MailingClientVIP", &Openers::MailingCA, [](State& s) { s.typeLoc = -1; }},
    {"MailingCAJournalier", &Openers::MailingCA, [](State& s) { s.typeLoc = 0; }},
    {"MnuMailintCACaisse", &Openers::MailingCA, [](State& s) { s.typeLoc = 3; }},

    {"Article", &Openers::ArticleSS,
     [](State& s) {
         s.status = "Table : Article";
         // The plain article list starts from an empty search query.
         s.requeteArticle = "";
         s.modeAppel = 10;
     }},
    {"Command3d3", &Openers::ArticleSS,
     [](State& s) {
         s.status = "Table : Article";
         s.requeteArticle = "";
         s.modeAppel = 10;
     }},
    // The archived articles keep the query of the last search.
    {"Command3d16", &Openers::ArticleSS,
     [](State& s) {
         s.status = "Table : Article";
         s.modeAppel = 20;
     }},
    {"Client", &Openers::ClientSS, status("Table : Client")},
    {"Command3d5", &Openers::ClientSS, status("Table : Client")},
    {"Hotel", &Openers::HotelSS, status("Table : Hotel")},
    {"Command3d6", &Openers::HotelSS, status("Table : Hotel")},
    // Its table is named once the list has closed.
    {"Categorie", &Openers::CategorieSS, Nothing, status("Table : Categorie")},
    // The menu item opens the tariffs the last button chose.
    {"Tarif", &Openers::TarifSS, Nothing},
    {"Command3d7", &Openers::TarifSS,
     [](State& s) {
         s.status = "Table : Tarifs";
         // 0 picks the plain tariffs and 1, set by Command2, the insurance tariffs, as the two
         // status texts show.
         s.tarifAssurance = 0;
     }},
    {"Command2", &Openers::TarifSS,
     [](State& s) {
         s.status = "Table : Tarifs assurances";
         s.tarifAssurance = 1;
     }},
    {"MnuEmploye", &Openers::EmployeSS, status("Table : Ski men")},

    {"boutonCaisse", &Openers::Caisse,
     [](State& s) {
         // The till opens with both hand-over values cleared.
         s.parametreAppel = 0;
         s.clePret = 0;
     }},
    {"MnuCaisse", &Openers::Caisse,
     [](State& s) {
         s.parametreAppel = 0;
         s.clePret = 0;
     }},
    {"Command4", &Openers::ListePrereservation,
     [](State& s) {
         // The pre-booking list is opened with this full query, replacing Before's.
         s.requeteReservation = "Select cle, DateDu, DateAu, nom, article1,Description from "
                                "resarticle order by article1";
     }},
    {"Command6", &Openers::FicheMontage, [](State& s) { s.valeurZ = 1; },
     [](State& s) { s.valeurZ = 0; }},

    {"BtnMiseEnLoc", &Openers::MiseEnlocation, Nothing},
    {"Changmodelloc", &Openers::ModeleChange, Nothing},
    {"Command3d15", &Openers::VenteMatos, Nothing},
    {"MnMatLocStock", &Openers::FormInvArtLoc, Nothing},
    {"MnuBaseDonneeArchivage", &Openers::SelectArchive, Nothing},
    {"Command5", &Openers::ArticleDisponible, Nothing},
    {"Command3d13", &Openers::Occasion, Nothing},
    {"MNUVENTEOCCA", &Openers::Occasion, Nothing},
    {"Command7", &Openers::FicheCoursSS, Nothing},
    {"FondDeCaisse", &Openers::FondCaisseSS, Nothing},
    {"MnuConfigLoc", &Openers::ConfigLoc, Nothing},
    {"mnuConfImp", &Openers::ConfImp, Nothing},
    {"MnuImprimeFacture", &Openers::ImpressionFacture, Nothing},

    {"Command3d10", &Openers::MNUARCHIVAGE, Nothing},
    {"MNUARCHIVAGE", &Openers::MNUARCHIVAGE, status("Archivage")},
    {"MnuDernierTicket", &Openers::MnuDernierTicket, Nothing},
    {"MnuTotalCaisse", &Openers::MnuTotalCaisse, Nothing},
    {"MnuResultat", &Openers::MnuResultat, Nothing},
    {"MnuResultarperiode", &Openers::MnuResultarperiode, Nothing},
    {"MnuResPerProg", &Openers::MnuResPerProg, Nothing},
    {"MnuRecord", &Openers::MnuRecord, Nothing},
    {"MenuEssai", &Openers::MenuEssai, Nothing},
    {"MnuArtJourEnloc", &Openers::MnuArtJourEnloc, Nothing},
    {"ExportCredit", &Openers::ExportCredit, Nothing},
    {"ListeAdLocVente", &Openers::ListeAdLocVente, Nothing},
    {"ImportClient", &Openers::ImportClient, Nothing},
    {"MNUARTICLENONRENDU", &Openers::MNUARTICLENONRENDU, Nothing},
    {"MnListCartLoc", &Openers::MnListCartLoc, Nothing},
    {"MNULOCNONPAYE", &Openers::MNULOCNONPAYE, Nothing},
    {"MnuListeFacLoc", &Openers::MnuListeFacLoc, Nothing},
    {"MnuFactuFicheCredit", &Openers::MnuFactuFicheCredit, Nothing},
};

// Every opener is a no-op for the fixture's life, so each command is enabled, as
// EveryCommandIsLiveWithItsTarget checks, and one case's opener can be swapped in alone.
class MainCommands : public Installed {
protected:
    AllThere there;
};

// One main window for the whole table: each command finds the globals as the last one left
// them, and its target is watched while it runs.
TEST_F(MainCommands, HandOverThenOpenTheirTarget) {
    MENU1& menu = start();
    // Command3d10 asks before archiving, and answering Yes every time lets its opener run in the
    // table.
    dialogs.answerEvery("lancer l'archivage ?", ui::vbYes);
    for (const CommandCase& c : CommandCases) {
        SCOPED_TRACE(c.control);
        int opened = 0;
        State seen;
        // The recorder counts calls and snapshots the state at the moment the target opens, before
        // anything the command does after it returns.
        openers().*c.target = [&] {
            ++opened;
            seen = current(menu);
        };
        // Restored after the recorder is installed and before the click, so the case starts from
        // Before and not from the previous case.
        restore(menu, Before);

        click(menu, c.control);

        // Put back to a no-op at once, because the recorder captures this iteration's locals by
        // reference and must not outlive them.
        openers().*c.target = [] {};
        // A command that opened its target twice or not at all stops the whole test here.
        ASSERT_EQ(opened, 1);
        State open = Before;
        c.open(open);
        // While open, the state is Before with the case's open change applied; MnuCredit, for
        // example, leaves every field at Before except modeListeCredit 1.
        EXPECT_EQ(seen, open);
        State after = open;
        // An empty after change means nothing changes once the target returns.
        if (c.after) c.after(after);
        EXPECT_EQ(current(menu), after);
    }
}

// The archiving button asks first, and archives on the rental printer only on Yes.
TEST_F(MainCommands, TheArchivingButtonAsksThenSwitchesToTheRentalPrinter) {
    MENU1& menu = start();
    // The till's printers are recorded under the test root so the command has a rental printer to
    // switch to.
    testsupport::recordTillPrinters(root);
    QStringList devices;
    openers().MNUARCHIVAGE = [&] {
        // Reads the default device at the moment the opener runs, so the switch has to happen
        // before the call.
        devices << profile::GetPrivateProfileString("windows", "device", "-", "win.ini");
    };
    // The first click is answered No and the second Yes; both answers have to be used.
    dialogs.answer("lancer l'archivage ?", ui::vbNo).answer("lancer l'archivage ?", ui::vbYes);
    click(menu, "Command3d10");
    EXPECT_TRUE(devices.isEmpty());
    click(menu, "Command3d10");
    // Only the Yes click reached the opener, with the device set to Location.log.
    EXPECT_EQ(devices, QStringList{"Location.log"});
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // The printer setup is put back so later tests do not see the switched device.
    print::resetPrinters();
}

// An opener that fails ends in the error boundary, and the hourglass goes with it.
TEST_F(MainCommands, AFailingRentalListLeavesTheArrow) {
    MENU1& menu = start();
    // Thrown after the rental-list command has set the hourglass.
    openers().locationSS = [] { throw basic::Error(3024, "Locati.MDB introuvable"); };
    // The error boundary shows the number after a space, then a carriage return, then the message.
    dialogs.answer(" 3024\rLocati.MDB introuvable", ui::vbOK);

    click(menu, "Command3d1");

    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(menu.MousePointer(), ui::vbDefault);
    // Both the MousePointer value and the Qt cursor shape have to be back to the arrow.
    EXPECT_EQ(menu.cursor().shape(), Qt::ArrowCursor);
}

// name labels the test, control is the command clicked after the language item, and status is the
// panel text expected.
struct LanguageCase {
    const char* name;
    const char* language; // the language menu chosen first
    const char* control;
    const char* status;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class StatusTexts : public Installed, public ::testing::WithParamInterface<LanguageCase> {
protected:
    AllThere there;
};

TEST_P(StatusTexts, FollowTheLanguage) {
    const LanguageCase& c = GetParam();
    MENU1& menu = start();
    // The language item is clicked first so the status text is built in that language.
    click(menu, c.language);

    click(menu, c.control);

    // For Categorie this is the text set after its list closed, since that command sets nothing
    // while open.
    EXPECT_EQ(menu.Panel3D2->text(), QString::fromUtf8(c.status));
}

// The English texts stop before the status texts: they show in French.
const LanguageCase LanguageCases[] = {
    {"GermanTariffs", "Allemandmnu", "Command3d7", "Tabelle : Tarife"},
    {"GermanStaff", "Allemandmnu", "MnuEmploye", "Tabelle : Angestellte"},
    {"GermanCategoryAfterClosing", "Allemandmnu", "Categorie", "Tabelle : Kategorie"},
    {"EnglishTariffs", "AnglaisMnu", "Command3d7", "Table : Tarifs"},
    {"BackToFrench", "Francaismnu", "Command2", "Table : Tarifs assurances"},
};

INSTANTIATE_TEST_SUITE_P(Languages, StatusTexts, ::testing::ValuesIn(LanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// today is the clock's date, and before and after are GlbBaseArchive around the click.
struct ArchiveCase {
    const char* name;
    QDate today;
    const char* before;
    const char* after;
};

void PrintTo(const ArchiveCase& c, std::ostream* out) {
    *out << c.name;
}

class ArchiveStatistics : public Installed, public ::testing::WithParamInterface<ArchiveCase> {
protected:
    AllThere there;
};

// The turnover by article category reads the archive of the last season that has ended, in
// the folder of the archive in use.
TEST_P(ArchiveStatistics, PointAtTheLastEndedSeason) {
    const ArchiveCase& c = GetParam();
    MENU1& menu = start();
    // The clock is fixed at 10:00 on the case's date, and that date decides the season year.
    basic::setClock(QDateTime(c.today, QTime(10, 0)));
    // The year in this path plays no part: only its folder is kept.
    GlbBaseArchive = c.before;

    click(menu, "MNUCACAT");

    // On 31 May 2024 the season begun in June 2023 is still running, so the last ended one is
    // 2022. From 1 June 2024 it is 2023, and it is still 2023 on 15 January 2025.
    EXPECT_EQ(GlbBaseArchive, c.after);
    EXPECT_EQ(GlbModeAppel, 1);
}

// A folder is kept as it stands, a network share included, and a bare file name stays bare.
const ArchiveCase ArchiveCases[] = {
    {"LastDayOfASeason", QDate(2024, 5, 31), "c:\\data\\Archive\\2023.mdb",
     "c:\\data\\Archive\\2022.mdb"},
    {"FirstDayOfTheNext", QDate(2024, 6, 1), "c:\\data\\Archive\\2019.mdb",
     "c:\\data\\Archive\\2023.mdb"},
    {"Winter", QDate(2025, 1, 15), "\\\\server\\share\\1998.mdb", "\\\\server\\share\\2023.mdb"},
    {"NoFolder", QDate(2024, 3, 5), "2023.mdb", "2022.mdb"},
    // A backslash in front only is no folder.
    {"RootOnly", QDate(2024, 3, 5), "\\2023.mdb", "2022.mdb"},
};

INSTANTIATE_TEST_SUITE_P(Seasons, ArchiveStatistics, ::testing::ValuesIn(ArchiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the other parts of the program, only the main window's own commands are live.
class Greyed : public Installed {};

TEST_F(Greyed, OnlyTheMainWindowsOwnCommandsAreLiveWithoutTheOtherParts) {
    // The object names the main window enables with no openers set; every other item and button
    // has to be disabled.
    const QStringList live{"basemnu",
                           "Sauvemnu",
                           "MnuOptimise",
                           "UpClientRech",
                           "MnuInventaireLocationSaison",
                           "MnuListeCodeBarre",
                           "MnuRechercheArt",
                           "NbreArtLoue",
                           "MnuPaques",
                           "MnuCalc",
                           "MnuOuvTiroirCaisse",
                           "Francaismnu",
                           "Allemandmnu",
                           "AnglaisMnu",
                           "MnuAide",
                           "quittermnu",
                           "Command3d4",
                           "Command3d14",
                           "Command3",
                           "Command1",
                           "Addon1",
                           "Addon2",
                           "Addon3",
                           "Addon4",
                           "Addon5",
                           "Addon6"};
    MENU1& menu = start();

    // Each item is checked on its own so that a failure names the object.
    for (ui::MenuItem* item : menu.findChildren<ui::MenuItem*>())
        EXPECT_EQ(item->isEnabled(), live.contains(item->objectName()))
            << item->objectName().toStdString();
    for (ui::CommandButton* button : menu.findChildren<ui::CommandButton*>())
        EXPECT_EQ(button->isEnabled(), live.contains(button->objectName()))
            << button->objectName().toStdString();
}

// With every part there, each command is live but those the lock keeps closed and the items
// the window never offers.
TEST_F(Greyed, EveryCommandIsLiveWithItsTarget) {
    // This object is the only difference from the test above: every opener is set before the
    // window starts.
    AllThere there;
    // The locked menus, plus three invoicing items and Command3d8, stay disabled even with their
    // openers set.
    const QStringList greyed =
        mainwindowtest::lockedMenus() +
        QStringList{"MnuListeFacLoc", "MnuFactuFicheCredit", "MNULOCNONPAYE", "Command3d8"};
    MENU1& menu = start();

    for (ui::MenuItem* item : menu.findChildren<ui::MenuItem*>())
        EXPECT_EQ(item->isEnabled(), !greyed.contains(item->objectName()))
            << item->objectName().toStdString();
    for (ui::CommandButton* button : menu.findChildren<ui::CommandButton*>())
        EXPECT_EQ(button->isEnabled(), !greyed.contains(button->objectName()))
            << button->objectName().toStdString();
    // The rental invoicing commands have their handlers but stay out of sight.
    for (const char* name : {"MnuListeFacLoc", "MnuFactuFicheCredit", "MNULOCNONPAYE"})
        EXPECT_FALSE(menu.findChild<ui::MenuItem*>(name)->isVisible()) << name;
}

} // namespace VELLORA_TEST_FILE
