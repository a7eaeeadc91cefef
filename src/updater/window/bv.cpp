/*
 * Builds and runs the updater's window. The constructor lays the captions, boxes and buttons out
 * on a grid of 360-twip rows. Form_Load shows the help text, then startUp fills the boxes from the
 * installation list, locati.ini and locconf.ini. The Update click upgrades the four databases and
 * the season archives from the paths in the boxes, then copies the program files to the listed
 * installations, with one progress dialog counting every step. UpdateProgress carries each step's
 * text to that dialog and to one of two status labels.
 */
#include "updater/window/bv.h"

#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/progress.h"
#include "schema/schema.h"
#include "schema/seasons.h"
#include "updater/window/distribution.h"
#include "updater/window/startup.h"

#include <QCoreApplication>

#include <optional>

using namespace updater;

namespace {

// The original's error when code reaches a box that the window does not have.
constexpr int ControlArrayElementMissing = 340;

// Rows 360 twips apart, a caption on the left facing a box on the right; the captions are
// wider than the design's 2295 twips, which the system's fonts here do not fit.
constexpr int Margin = 120;
constexpr int CaptionWidth = 2895;
// Boxes start at 120 + 2895 + 60 = 3075 twips, which leaves a 60-twip gap after each caption.
constexpr int BoxLeft = Margin + CaptionWidth + 60;
constexpr int BoxWidth = 5415;
// A row is 285 high on a 360 pitch, so 75 twips separate two rows.
constexpr int RowHeight = 285;

// Row 0 is at 120 twips; row 19, where the buttons sit, is at 120 + 19 x 360 = 6960.
int rowTop(int row) {
    return 120 + row * 360;
}

void placeRow(int row, ui::Label* caption, ui::TextBox* box) {
    ui::placeTwips(caption, Margin, rowTop(row), CaptionWidth, RowHeight);
    ui::placeTwips(box, BoxLeft, rowTop(row), BoxWidth, RowHeight);
}

// The error number, a carriage return, then the description, as Form_Load reports a failed
// start-up.
QString errorText(const basic::Error& e) {
    return basic::Str(e.number()) + "\r" + e.description();
}

// Shown on every load before the start-up; the empty entries give blank lines once the entries are
// joined with carriage returns.
const QString HelpText =
    QStringList{
        "Le programme met à jour automatiquement les bases de données MAIS il n'est pas capable de "
        "mettre à jour la version executable du programme de location sur les machines réseaux "
        "automatiquement.",
        "Pour pouvoir mettre à jour le programme sur la machine locale et/ou réseau il doit "
        "connaitre "
        "le chemin d'accès à ce programme, par exemple :",
        "",
        "   c:\\userdat\\magasin\\location",
        "   \\\\CAISSE2\\C\\userdat\\magasin\\location",
        "",
        "Pour définir les chemins, vous trouverez un fichier chemin.txt sur "
        "c:\\userdat\\magasin\\location\\update, qui contient la description des chemins réseaux "
        "et "
        "du chemin locale.",
        "Ouvrez le avec le Bloc Note et rajouter les lignes d'accès manquantes",
        "",
        "NB : Pour connaitre le nom réseau de vos machines et lecteurs réseaux : ",
        "   1. Ouvrez l'explorateur Windows",
        "   2. Dans le menu Affichage, selectionnez Options",
        "   3. Activez : Affichez le chemin d'accès MS-DOS complet dans la barre de titre",
        "   4. Selectionnez Voisinage Réseau",
        "   5. Une de vos machines réseau (\?\?\?\?), le chemin d'accès apparaît sur la barre de "
        "titre",
    }
        .join(u'\r');

// The update's progress: the step at work in the progress dialog, and in one of the window's
// labels, which keeps the last one once the dialog is gone. The upgrade's messages are OK-only
// boxes.
class UpdateProgress : public schema::UpgradeObserver {
public:
    // Holds the dialog by reference, so it must not be used once that dialog is destroyed.
    UpdateProgress(ui::Progress& progress, ui::Label* label) : progress_(progress), label_(label) {}
    void caption(const QString& text) override {
        progress_.setLabel(text);
        label_->setText(text);
    }
    // Each done call advances the dialog by one step out of UpdateSteps.
    void done(const QString& text) override {
        caption(text);
        progress_.step();
    }
    void message(const QString& text) override { ui::MsgBox(text); }

private:
    ui::Progress& progress_;
    ui::Label* label_;
};

// The four databases, the season archives and the program files.
constexpr int DatabaseSteps = 4;
// Besides the four database done calls and the one for the program files, the archive passes fill
// the rest of the dialog's range.
constexpr int UpdateSteps = DatabaseSteps + schema::SeasonArchivePasses + 1;

} // namespace

// The controls declared as members already exist here; the body only sets their places, creates
// the installation rows and wires the buttons.
bv::bv() : Form("bv") {
    setWindowTitle("Quenalto Gorvex");
    resize(ui::toPixels(8610), ui::toPixels(7755));
    setFont(ui::makeFont("MS Sans Serif", 8)); // the design's font, for which its rows are made

    placeRow(0, Label1, BaseDonneeLocati);
    placeRow(1, Label4, BaseDonneePret);
    placeRow(2, Label5, BaseDonneeResArt);
    placeRow(3, Label12, TextMiseAJourArchart);
    placeRow(4, Label13, Text1997);
    placeRow(5, Label6, Text1998);
    placeRow(6, Label7, Text1999);
    placeRow(7, Label8, Text2000);
    placeRow(8, Label9, Text2001);
    placeRow(9, Label10, Text2002);
    constexpr int ButtonWidth = 1215;
    // The status rows span from the margin to the boxes' right edge, 3075 + 5415 - 120 = 8370
    // wide; Quitter ends at 8490, and Update sits 120 twips to its left, at 8490 - 2 x 1215 - 120
    // = 5940.
    ui::placeTwips({
        {label2, Margin, rowTop(10), BoxLeft + BoxWidth - Margin, RowHeight},
        {Label3, Margin, rowTop(11), BoxLeft + BoxWidth - Margin, RowHeight},
        {Command1, BoxLeft + BoxWidth - 2 * ButtonWidth - 120, rowTop(19), ButtonWidth, 375},
        {Command2, BoxLeft + BoxWidth - ButtonWidth, rowTop(19), ButtonWidth, 375},
    });
    // The seven installation rows fill rows 12 to 18, just above the buttons in row 19.
    for (int i = 0; i < int(Text1.size()); ++i) {
        const QString index = "(" + QString::number(i) + ")";
        Label11[i] =
            new ui::Label(this, "Label11" + index,
                          i == 0 ? "Chemin sur machine locale" : "Chemin sur machine réseau");
        Text1[i] = new ui::TextBox(this, "Text1" + index);
        Text1[i]->setEnabled(false); // the list is edited in its file, not here
        placeRow(12 + i, Label11[i], Text1[i]);
    }
    Label11[0]->setToolTip("Chemin local utilisé pour mettre à jour le programme de location");

    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Unload(); };
}

// The help box comes first, whatever the start-up finds; an error thrown by startUp is shown and
// unloads the window.
void bv::Form_Load() {
    ui::MsgBox(HelpText, ui::vbInformation, "Je sais, c'est la faute à NT");
    try {
        startUp();
    } catch (const basic::Error& e) {
        ui::MsgBox(errorText(e));
        Unload();
    }
}

// Fills every box from the files on disk; any error it does not handle itself reaches Form_Load.
void bv::startUp() {
    QStringList folders;
    try {
        folders = installationFolders();
    } catch (const basic::Error& e) {
        // Only a missing list is repaired: it is written with the local folder and read again, and
        // any other error goes on up.
        if (e.number() != basic::err::FileNotFound) throw;
        createInstallationList();
        folders = installationFolders();
    }
    // A list naming more folders than the seven boxes is refused whole rather than shown in part;
    // with fewer folders, the remaining boxes stay empty.
    if (folders.size() > qsizetype(Text1.size()))
        throw basic::Error(ControlArrayElementMissing,
                           QCoreApplication::translate(
                               "updater", "Control array element '%1' doesn't exist: %2 names "
                                          "more than %1 installation folders")
                               .arg(Text1.size())
                               .arg(InstallationList));
    for (qsizetype i = 0; i < folders.size(); ++i)
        Text1[i]->setText(folders[i]);

    const QString locati = LocationFolder + "\\locati.ini";
    const QString mainDatabase = iniInfo(locati, "BASEDONNEE", "Base");
    BaseDonneeLocati->setText(mainDatabase);
    BaseDonneePret->setText(iniInfo(locati, "BASEDONNEE", "BasePret"));
    BaseDonneeResArt->setText(iniInfo(locati, "BASEDONNEE", "BaseResArticle"));

    const QString windows = LitRepertoireWindows();
    // The system folder is only shown in a box; the Windows folder is where locconf.ini is read.
    ui::MsgBox(LitRepertoireSysteme());
    TextMiseAJourArchart->setText(
        iniInfo(windows + "locconf.ini", "ARCHIVEARTICLE", "BaseDonneearticle"));

    // The six season archives share one folder, derived from the main database path.
    const QString archives = archiveFolder(mainDatabase);
    Text1997->setText(archives + "1997.mdb");
    Text1998->setText(archives + "1998.mdb");
    Text1999->setText(archives + "1999.mdb");
    Text2000->setText(archives + "2000.mdb");
    Text2001->setText(archives + "2001.mdb");
    Text2002->setText(archives + "2002.mdb");

    const QString reopen = " est introuvable veuillez ouvrir le fichier "
                           "c:\\userdat\\magasin\\location\\locati.ini et rajoutez la ligne : \r";
    if (BaseDonneeLocati->Text().isEmpty())
        ui::MsgBox("Le chemin pour la base principal des locations" + reopen +
                   "Base=<CHEMIN RESEAU ou c:>\\userdat\\magasin\\Location\\Locati.MDB");
    if (BaseDonneePret->Text().isEmpty())
        ui::MsgBox("Le chemin pour la base des Pret et fiche de crédit" + reopen +
                   "BasePret=<CHEMIN RESEAU ou c:>\\userdat\\magasin\\Location\\Pret.MDB");
    // Only a missing reservation path unloads the window; the two other paths only warn.
    if (BaseDonneeResArt->Text().isEmpty()) {
        ui::MsgBox("Le chemin pour la base des réservations" + reopen +
                   "BaseResArticle=<CHEMIN RESEAU OU C:>\\userdat\\magasin\\Location\\resarti.mdb");
        Unload();
    }
}

// The dialog is held in an optional so that it can be closed before the final message boxes and
// the unload.
void bv::Command1_Click() {
    // The databases first, all of them: the new program is copied only onto databases that
    // are ready for it. A failed step ends the click (closing the progress), the window shows
    // the error, and the user may correct a path and retry.
    std::optional<ui::Progress> progress(std::in_place, windowTitle(), UpdateSteps);
    UpdateProgress databases(*progress, label2);
    // An empty box names no file: the message names the setting it was read from.
    const auto upgrade = [&](schema::Kind kind, const ui::TextBox* box, const QString& setting) {
        // A box holding only blanks counts as empty too, and no upgrade is attempted for it.
        if (basic::Trim(box->Text()).isEmpty())
            throw basic::Error(
                basic::err::FileAccess,
                QCoreApplication::translate("updater", "%1 : the setting names no database file")
                    .arg(setting));
        // The box's text is passed twice: once converted to a local path to open the file, and
        // once as typed.
        schema::upgradeDatabase(kind, schema::localPath(box->Text()), databases, box->Text());
    };
    const QString locati = LocationFolder + "\\locati.ini [BASEDONNEE] ";
    upgrade(schema::Kind::Main, BaseDonneeLocati, locati + "Base");
    databases.done("Mise à jour de la base de donnée (LOCATI.MDB) effectuée");
    upgrade(schema::Kind::Credit, BaseDonneePret, locati + "BasePret");
    databases.done("Mise à jour de la base de donnée (PRET.MDB et LOCATI.MDB) effectuée");
    upgrade(schema::Kind::ArticleArchive, TextMiseAJourArchart,
            LitRepertoireWindows() + "locconf.ini [ARCHIVEARTICLE] BaseDonneearticle");
    databases.done("Mise à jour de la base de donnée (ArchArt.MDB) effectuée");
    upgrade(schema::Kind::Reservation, BaseDonneeResArt, locati + "BaseResArticle");
    databases.done("Mise à jour de la base de donnée (" + BaseDonneeResArt->Text() + ") effectuée");
    schema::upgradeSeasonArchives({Text1997->Text(), Text1998->Text(), Text1999->Text(),
                                   Text2000->Text(), Text2001->Text(), Text2002->Text()},
                                  databases);

    // The value is set outright, so the file phase starts after the database and archive steps
    // however many steps the archives actually took; its copies report in Label3, while the
    // databases report in label2.
    progress->setValue(DatabaseSteps + schema::SeasonArchivePasses);
    UpdateProgress files(*progress, Label3);
    try {
        MiseAJourExe(files);
    } catch (const basic::Error& e) {
        // The dialog closes before the error is shown.
        progress.reset();
        // A missing file during the copies gets a critical box asking that every networked PC be
        // switched on, followed by the error text.
        if (e.number() == basic::err::FileNotFound) {
            ui::MsgBox("Ne peut Continuer : Controlez que tous les PC du réseaux soient bien "
                       "allumé\r" +
                           e.description(),
                       ui::vbCritical);
        } else {
            ui::MsgBox(e.description());
        }
        Unload();
        return;
    }
    files.done("Mise à jour du fichier executable effectuée");
    progress.reset();
    ui::MsgBox("Update terminé. Merci", ui::vbInformation);
    Unload();
}
