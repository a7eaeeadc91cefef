/*
 * Two windows work on the cash floats of the FondCaisse table: FondCaisseSS lists one till's
 * floats in Grid1, and FondCaisse edits one float. The list asks for the till on load and refills
 * the grid through remplit after each action. Before it opens the editor modally, the list sets
 * GlbModeFondCaisse (1 add, 0 correct) and, for a correction, GlbDateFondCaisse. The editor's
 * Form_Load reads both, along with the list's NumCaisse, so they must be set before Show. The
 * editor checks the typed amounts and leaves the write to settings::sauveFond.
 */
#include "settings/fondcaisse.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/listemaitre.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "settings/fondcaissestore.h"
#include "settings/saisies.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The designs, in twips.
constexpr int RowHeight = 300;
constexpr int ButtonWidth = 1200, ButtonHeight = 375;
// Five buttons with four 120-twip gaps: 5 × 1200 + 480 = 6480, so the button row ends where the
// grid ends.
constexpr int GridWidth = 5 * ButtonWidth + 4 * 120, GridHeight = 3000;

// Kept in Windows form for the messages; sys::toLinuxPath converts it where the file is opened.
const QString FichierExport = QStringLiteral("c:\\userdat\\magasin\\location\\FondCaisse.txt");

QString message(const char* texte) {
    return QCoreApplication::translate("settings", texte);
}

double aujourdhui() {
    return basic::toSerial(basic::Date());
}

QString texteJour(double jour) {
    return basic::Format(basic::fromSerial(jour), QStringLiteral("dd.MM.yyyy"));
}

// The day a date text names, or day 0 after the message that it names none.
double jourSaisi(const QString& texte, int refus) {
    // `refus` is the resource number of the message: 531 for the start day, 529 for the end day.
    if (basic::IsDate(texte)) return basic::toSerial(basic::DateValue(texte));
    ui::MsgBox(common::resourceText(refus), ui::vbOKOnly);
    return 0;
}

// Every field in the table's order, the date as the system writes it and the amounts as plain
// numbers, under the fields' names.
const common::Colonne Colonnes[] = {{QStringLiteral("DateFond"), 2000},
                                    {QStringLiteral("Retire"), 1000},
                                    {QStringLiteral("Restant"), 1000},
                                    {QStringLiteral("NumCaisse"), -1}};

} // namespace

FondCaisseSS::FondCaisseSS() : Form(QStringLiteral("FondCaisseSS")) {
    setWindowTitle(QStringLiteral("Fond caisse"));
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    // The window is the grid, 120-twip margins and the button row: 6480 + 240 = 6720 wide and 3000
    // + 375 + 360 = 3735 high; setFixedSize then freezes that size.
    ui::placeTwips(this, 0, 0, GridWidth + 240, GridHeight + ButtonHeight + 360);
    setFixedSize(size());
    ui::placeTwips(Grid1, 120, 120, GridWidth, GridHeight);
    int left = 120;
    for (ui::CommandButton* bouton : {Command1, Command2, Command3, Command4, Quitter}) {
        ui::placeTwips(bouton, left, GridHeight + 240, ButtonWidth, ButtonHeight);
        left += ButtonWidth + 120;
    }
    setFocusOrder({Grid1, Command1, Command2, Command3, Command4, Quitter});

    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    Command4->onClick = [this] { Command4_Click(); };
    Quitter->onClick = [this] { Unload(); };
}

void FondCaisseSS::Form_Load() {
    // An answer that names no till leaves caisse_ at 0, so the list queries NumCaisse = 0 and the
    // title stays unchanged.
    const QString reponse =
        ui::InputBox(common::resourceText(589), common::resourceText(590), QStringLiteral("1"));
    const settings::ChoixCaisse choix = settings::choixCaisse(reponse);
    if (choix.tropGrand)
        ui::MsgBox(message("There is no till %1: till numbers go up to 32767. The list shows the "
                           "floats of no till.")
                       .arg(reponse.trimmed()),
                   ui::vbExclamation);
    caisse_ = choix.caisse;
    if (caisse_ > 0) setWindowTitle(reponse);
    // BETWEEN counts both ends, so today − 7 to today covers eight days.
    remplit(aujourdhui() - 7, aujourdhui());
}

void FondCaisseSS::remplit(double d1, double d2) {
    Grid1->setFixedCols(0);
    common::remplitListe(*Grid1, sys::toLinuxPath(GlbBase),
                         settings::requeteFondCaisse(d1, d2, caisse_), Colonnes);
}

void FondCaisseSS::Command1_Click() {
    GlbModeFondCaisse = 1;
    ui::form<FondCaisse>().Show(ui::vbModal);
    remplit(aujourdhui() - 7, aujourdhui() + 1);
}

void FondCaisseSS::Command2_Click() {
    const int row = Grid1->Row();
    // Rows below 1 or past the end give an empty text, which IsDate refuses, so no editor opens
    // but the list is still refilled. Column 0 holds DateFond, the first of Colonnes.
    const QString texte = row >= 1 && row < Grid1->Rows() ? Grid1->TextMatrix(row, 0) : QString();
    if (basic::IsDate(texte)) {
        // The editor reads this day and the mode in its Form_Load, so both are set before Show.
        GlbDateFondCaisse = qint32(basic::toSerial(basic::DateValue(texte)));
        GlbModeFondCaisse = 0;
        ui::form<FondCaisse>().Show(ui::vbModal);
    }
    remplit(aujourdhui() - 7, aujourdhui() + 1);
}

void FondCaisseSS::Command3_Click() {
    const QString titre = QStringLiteral("Fond Caisse");
    // Both prompts offer today as dd.MM.yyyy. An answer that is not a date gives day 0 after its
    // message, and the grid is still refilled with that range.
    const QString defaut = texteJour(aujourdhui());
    const double d1 =
        jourSaisi(ui::InputBox(QStringLiteral("De quelle date : "), titre, defaut), 531);
    const double d2 =
        jourSaisi(ui::InputBox(QStringLiteral("A quelle date : "), titre, defaut), 529);
    remplit(d1, d2);
}

void FondCaisseSS::Command4_Click() {
    try {
        basic::SeqWriter fichier(sys::toLinuxPath(FichierExport));
        // Every grid row, row 0 included, is written as its first three cells, each followed by a
        // semicolon: cells D, 50 and 200 become "D;50;200;". The NumCaisse column is left out.
        for (int row = 0; row < Grid1->Rows(); ++row) {
            QString ligne;
            for (int col = 0; col < 3; ++col)
                ligne += Grid1->TextMatrix(row, col) + u';';
            fichier.print(ligne);
        }
        fichier.close();
    } catch (const basic::Error& e) {
        ui::MsgBox(message("%1 could not be written: %2").arg(FichierExport, e.description()),
                   ui::vbExclamation);
        return;
    }
    ui::MsgBox(common::resourceText(563) + QStringLiteral(": ") + FichierExport, ui::vbInformation,
               QStringLiteral("Info"));
}

FondCaisse::FondCaisse() : Form(QStringLiteral("FondCaisse")) {
    setWindowTitle(QStringLiteral("Fond de caisse"));
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8));
    common::fixedDialog(*this);
    // BoxLeft = 120 + 1500 + 120 = 1740, so the window is 3360 twips wide and 1515 high; Quitter
    // starts at 1800, so its right edge lines up with the boxes'.
    constexpr int LabelWidth = 1500, BoxLeft = 120 + LabelWidth + 120, BoxWidth = 1500;
    ui::placeTwips({
        {Label1, 120, 150, LabelWidth, RowHeight - 30},
        {TextRetire, BoxLeft, 120, BoxWidth, RowHeight},
        {Label2, 120, 540, LabelWidth, RowHeight - 30},
        {TextRestant, BoxLeft, 510, BoxWidth, RowHeight},
        {Command2, 120, 1020, ButtonWidth + 240, ButtonHeight},
        {Command1, BoxLeft + BoxWidth - ButtonWidth - 240, 1020, ButtonWidth + 240, ButtonHeight},
        {this, 0, 0, BoxLeft + BoxWidth + 120, 1020 + ButtonHeight + 120},
    });
    setFixedSize(size());
    for (ui::TextBox* boite : {TextRetire, TextRestant}) {
        // At most 20 characters each. An add, or a day with no row, keeps "0.00" as the starting
        // amounts.
        boite->setMaxLength(20);
        boite->setText(QStringLiteral("0.00"));
    }
    setFocusOrder({TextRetire, TextRestant, Command2, Command1});

    Command2->onClick = [this] { unePression_.run([this] { Command2_Click(); }); };
    Command1->onClick = [this] { Unload(); };
}

void FondCaisse::Form_Load() {
    mode_ = GlbModeFondCaisse;
    caisse_ = ui::form<FondCaisseSS>().NumCaisse();
    jour_ = GlbDateFondCaisse;
    // An add loads nothing, so chargee_ is not filled; the same holds when that day and till has
    // no row.
    if (mode_ == 1) return;
    if (const std::optional<settings::FondLu> lu =
            settings::litFond(*common::mainDatabase(), jour_, caisse_)) {
        TextRetire->setText(basic::CStr(lu->fond.retire));
        TextRestant->setText(basic::CStr(lu->fond.restant));
        chargee_ = lu->ligne;
    }
}

void FondCaisse::Command2_Click() {
    for (const auto& [libelle, boite] :
         {std::pair{Label1, TextRetire}, std::pair{Label2, TextRestant}}) {
        // Each box is checked under its label's text. The first refusal shows and returns, which
        // leaves the editor open with nothing written.
        const QString refus = common::refusNombreSaisi(libelle->text(), boite->Text());
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
    }
    const settings::Fond fond{settings::nombreBoite(TextRetire->Text()),
                              settings::nombreBoite(TextRestant->Text())};
    // An add is always dated today; a correction keeps the day it loaded.
    const double jour = mode_ == 1 ? aujourdhui() : jour_;
    const common::IssueMode issue =
        settings::sauveFond(*common::mainDatabase(), mode_, jour, caisse_, fond, chargee_);
    // Refusee is an add for a day that already has its float; any other issue except Ecrite is put
    // into words by common::texteIssue.
    if (issue == common::IssueMode::Refusee)
        ui::MsgBox(common::resourceText(586) + texteJour(jour), ui::vbOKOnly);
    else if (issue != common::IssueMode::Ecrite)
        ui::MsgBox(
            common::texteIssue(
                issue, message("the float of till %1 on %2").arg(caisse_).arg(texteJour(jour))),
            ui::vbExclamation);
    // Closes after every save attempt, written or not; only a refused amount keeps the editor
    // open.
    Unload();
}
