/*
 * Reads either credit accounts or rental records into a grid, depending on GlbModeListeCredit, and
 * prints that grid. Form_Load lists the printers and then calls RempliListeCredit.
 * RempliListeCredit builds the query with till::requeteListeCredit or till::requeteListeLocation,
 * takes its columns from colonnesListe and loads the grid from GlbBasePret or GlbBase. The key in
 * column 0 of the current row, read by cleCourante, drives ouvreFiche (open in the till through
 * GlbClePret) and perteDebiteur (write off or take back); both act only in mode 1. Command1_Click
 * copies every data row into a list of strings for till::imprimeListeCredit.
 */
#include "till/lstcredit.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/listemaitre.h"
#include "common/openers.h"
#include "common/printing.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "till/creditlistprint.h"

#include <QCoreApplication>

namespace till {

// Each case adds one condition after the shared "actif = -1 and ". For example, liste 1 gives "...
// where actif = -1 and TotalFrs-TotalAcompte <> 0 and PerteDeb = 0 order by nom,prenom".
QString requeteListeCredit(int liste) {
    const QString debut = QStringLiteral(
        "Select cle, Titre, nom, prenom, adresse, adresse2, adresse3,npa, localite, TotalFrs, "
        "TotalAcompte, TotalFrs-TotalAcompte from pretclient where actif = -1 and ");
    const QString ordre = QStringLiteral(" order by nom,prenom");
    switch (liste) {
    case 1:
        return debut + QStringLiteral("TotalFrs-TotalAcompte <> 0 and PerteDeb = 0") + ordre;
    case 2:
        return debut + QStringLiteral("PerteDeb = 0") + ordre;
    case 3:
        return debut + QStringLiteral("PerteDeb = -1") + ordre;
    default:
        return {};
    }
}

QString requeteListeLocation(int mode, int option, bool parNumero, qint64 jour) {
    // A negative option means no option button is checked. Mode 2 then gets an empty query; any
    // other mode falls back to option 2 sorted by name, whatever parNumero was.
    if (option < 0) {
        // The daily list opens with all its records, the season list empty.
        if (mode == 2) return {};
        option = 2;
        parNumero = false;
    }
    // typeLoc is -1 for mode 2 and 0 for every other mode, so mode 3 selects typeLoc = 0.
    const QString type = mode == 2 ? QStringLiteral("-1") : QStringLiteral("0");
    // The serial day number is written as a plain number and compared directly with the date
    // columns.
    const QString aujourdhui = basic::Str(double(jour));
    // The join gives one row for each cash-in of the day. A record saved today with two cash-ins
    // today therefore appears twice, once with each UEncaissement.
    if (option == 1)
        return QStringLiteral(
                   "Select location.cle, location.Titre, location.nom, location.prenom, "
                   "location.adresse, location.adresse2, location.adresse3,location.npa, "
                   "location.localite, location.Encaissement+location.AEncaisse, "
                   "location.Encaissement, location.AEncaisse,EncaissementLocation.UEncaissement "
                   "From EncaissementLocation,Location where location.typeLoc = ") +
               type + QStringLiteral(" and location.DateModification = ") + aujourdhui +
               QStringLiteral("  and (EncaissementLocation.UDateEncaissement = ") + aujourdhui +
               QStringLiteral(" )  And EncaissementLocation.ULocation=Location.Cle order by ") +
               (parNumero ? QStringLiteral("location.cle")
                          : QStringLiteral("location.nom, location.prenom"));
    // Options 0 and 2, and any other value, share this query. Only option 0 adds the start-date
    // filter.
    QString requete = QStringLiteral("Select cle, Titre, nom, prenom, adresse, adresse2, "
                                     "adresse3,npa, localite, Encaissement+AEncaisse, "
                                     "Encaissement, AEncaisse from location where typeLoc = ") +
                      type;
    if (option == 0) requete += QStringLiteral(" and dateD = ") + aujourdhui;
    return requete +
           (parNumero ? QStringLiteral(" order by cle") : QStringLiteral(" order by nom, prenom"));
}

bool marquePerte(db::Database& credit, double cle, bool perte) {
    db::Recordset pret = credit.openRecordset(
        QStringLiteral("Select PerteDeb from PretClient where cle = ") + basic::Str(cle));
    // Returns false without editing when no slip has that key; otherwise it writes to the first
    // row returned.
    if (pret.eof()) return false;
    pret.edit();
    pret["PerteDeb"] = perte;
    pret.update();
    return true;
}

} // namespace till

namespace {

// colonnesListe yields 12 columns, or 13 with the cash-in column. Command1_Click tells the print
// routine whether the grid has more than 12.
constexpr int Colonnes = 12;

// The columns of a list: the fields as its query names them, an unnamed sum or difference as the
// dialect names it; the rental records with a cash-in of the day add its amount, under its
// field's name.
std::vector<common::Colonne> colonnesListe(bool credit, bool encaissement) {
    const auto colonne = [](const char* champ, int largeur, const char* entete) {
        return common::Colonne{QLatin1String(champ), largeur,
                               common::fixe(QString::fromUtf8(entete))};
    };
    std::vector<common::Colonne> colonnes = {colonne("cle", 500, "Cle"),
                                             colonne("Titre", 1000, "Titre"),
                                             colonne("nom", 1600, "Nom"),
                                             colonne("prenom", 1600, "Prénom"),
                                             colonne("adresse", 100, "Adresse 1"),
                                             colonne("adresse2", 100, "Adresse 2"),
                                             colonne("adresse3", 100, "Adresse 3"),
                                             colonne("npa", 800, "Npa"),
                                             colonne("localite", 1300, "Localite")};
    if (credit) {
        colonnes.push_back(colonne("TotalFrs", 1000, "A Payer"));
        colonnes.push_back(colonne("TotalAcompte", 1000, "Paye"));
        colonnes.push_back(colonne("Expr1000", 1000, "Reste du"));
    } else {
        // In the rental queries the first unnamed expression is Encaissement+AEncaisse. The same
        // field name therefore heads "A Payer" here and "Reste du" in the credit lists.
        colonnes.push_back(colonne("Expr1000", 1000, "A Payer"));
        colonnes.push_back(colonne("Encaissement", 1000, "Paye"));
        colonnes.push_back(colonne("AEncaisse", 1000, "Reste du"));
        // Only the option 1 query returns a 13th field, so this column is added only then.
        if (encaissement) colonnes.push_back({QStringLiteral("UEncaissement"), -1});
    }
    return colonnes;
}

// The design, in twips: the grid, the options under it on the left, the order, the printer and
// the buttons on the right.
constexpr int GridLeft = 120, GridTop = 120, GridWidth = 11040, GridHeight = 5280;
// Below = 120 + 5280 + 120 = 5520, which leaves a 120-twip gap under the grid. Rows below it are
// Step = 360 apart.
constexpr int Below = GridTop + GridHeight + 120, Step = 360, Right = 5760, RowHeight = 285;
// DesignWidth = 120 + 11040 + 120 = 11280. DesignHeight = 5520 + 3 × 360 + 240 = 6840, room for
// the three option rows.
constexpr int DesignWidth = GridLeft + GridWidth + 120, DesignHeight = Below + 3 * Step + 240;

// Reports a read failure and a write failure alike, naming the database file.
void signale(const QString& fichier, const basic::Error& e) {
    ui::MsgBox(QCoreApplication::translate("till", "The file %1 cannot be read: %2")
                   .arg(fichier, e.description()),
               ui::vbExclamation, QStringLiteral("Error"));
}

} // namespace

// The option buttons stay hidden until RempliListeCredit shows them for the rental modes. Clicking
// one reloads the list with that option.
LstCredit::LstCredit() : Form(QStringLiteral("LstCredit")) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    const char* const options[] = {"Seulement les fiches date de début aujourd'hui",
                                   "Seulement les fiches crée/modifiée aujourd'hui",
                                   "Toutes les fiches"};
    // Index i is the option number that requeteListeLocation receives: 0, 1 or 2.
    for (int i = 0; i < int(CheckToday.size()); ++i) {
        CheckToday[i] = new ui::OptionButton(this, QStringLiteral("CheckToday(%1)").arg(i),
                                             QString::fromUtf8(options[i]));
        CheckToday[i]->setVisible(false);
        CheckToday[i]->onClick = [this] { RempliListeCredit(); };
    }
    // Row 0 holds the headings, so data starts at row 1. That is why Rows() > 1 tests for data
    // throughout.
    ListCredit->setFixedRows(1);
    ListCredit->setFixedCols(0);
    ListCredit->onDblClick = [this] { ouvreFiche(); };
    ListCredit->onKeyDown = [this](int& KeyCode, int) {
        // The key table learns whether a data row exists. touches_ is read when a key is pressed,
        // so assigning it after this line still works.
        touches_.agit(KeyCode, ListCredit->Rows() > 1);
    };
    touches_ = {{ui::vbKeyReturn, nullptr, false, [this] { ouvreFiche(); }},
                {ui::vbKeyF8, nullptr, false, [this] { perteDebiteur(true); }},
                {ui::vbKeyF7, nullptr, false, [this] { perteDebiteur(false); }}};
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({ListCredit, CheckToday[0], CheckToday[1], CheckToday[2], CheckOrdre,
                   ListImprimante, Command1, Command2});
}

void LstCredit::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    // largeur = 120 + 11040 − 5760 = 5400 twips. bouton = (5400 − 120) / 2 = 2640, so the two
    // buttons and their gap fill the column exactly.
    const int largeur = GridLeft + GridWidth - Right;
    const int bouton = (largeur - 120) / 2;
    ui::placeTwips({
        {ListCredit, GridLeft, GridTop, GridWidth, GridHeight},
        {CheckOrdre, Right, Below, largeur, RowHeight},
        {Imprimante, Right, Below + Step + 15, 1080, RowHeight},
        {ListImprimante, Right + 1200, Below + Step, largeur - 1200, 315},
        {Command1, Right, Below + 2 * Step + 60, bouton, 420},
        {Command2, Right + bouton + 120, Below + 2 * Step + 60, bouton, 420},
    });
    // The option rows stack one Step apart from Below. Each is 5760 − 120 − 240 = 5400 wide,
    // stopping 240 before the right column.
    for (int i = 0; i < int(CheckToday.size()); ++i)
        ui::placeTwips(CheckToday[i], GridLeft, Below + i * Step, Right - GridLeft - 240,
                       RowHeight);
}

void LstCredit::Form_Load() {
    // Each printer becomes current while its name is read, so the last one stays current.
    const QString courante = print::printer().DeviceName();
    for (const print::PrinterInfo& imprimante : print::Printers()) {
        print::setPrinter(imprimante.DeviceName);
        ListImprimante->AddItem(print::printer().DeviceName());
    }
    // The combo shows the printer current on entry. Command1_Click selects whichever name the
    // combo holds before printing.
    ListImprimante->setText(courante);
    RempliListeCredit();
}

void LstCredit::RempliListeCredit() {
    QString requete, fichier;
    const bool credit = GlbModeListeCredit == 1;
    // The option stays −1 in credit mode or when no button is checked. colonnesListe then gets no
    // cash-in column.
    int option = -1;
    for (ui::OptionButton* bouton : CheckToday)
        bouton->setVisible(!credit);
    if (credit) {
        setWindowTitle(common::resourceText(603));
        ListCredit->setToolTip(common::resourceText(604));
        const QString question = common::resourceText(605) + QStringLiteral("\r\r") +
                                 common::resourceText(606) + u'\r' + common::resourceText(607) +
                                 u'\r' + common::resourceText(608) + u'\r';
        // Any answer other than exactly 1, 2 or 3, for example 4 or 2.5, leaves requete empty.
        const double liste = basic::Val(ui::InputBox(question, {}, QStringLiteral("1")));
        if (liste == 1 || liste == 2 || liste == 3) requete = till::requeteListeCredit(int(liste));
        fichier = GlbBasePret;
    } else {
        // Mode 2 is the season list. Every other non-credit mode is built as the daily list (mode
        // 3).
        const bool saison = GlbModeListeCredit == 2;
        setWindowTitle(saison ? common::resourceText(609)
                              : QString::fromUtf8("Liste des location journalières"));
        ListCredit->setToolTip({});
        for (int i = 0; i < int(CheckToday.size()); ++i)
            if (CheckToday[i]->Value()) option = i;
        requete =
            till::requeteListeLocation(saison ? 2 : 3, option, CheckOrdre->Value() == ui::vbChecked,
                                       qint64(basic::toSerial(basic::Date())));
        fichier = GlbBase;
    }

    // The cash-in column goes with option 1 only, matching its 13-field query.
    const std::vector<common::Colonne> colonnes = colonnesListe(credit, option == 1);
    try {
        common::remplitListe(*ListCredit, sys::toLinuxPath(fichier), requete, colonnes);
    } catch (const basic::Error& e) {
        // On failure the grid stays as remplitListe left it.
        signale(fichier, e);
    }
    // Selects the whole first data row, from column 0 to the last column.
    if (ListCredit->Rows() > 1) {
        ListCredit->setRow(1);
        ListCredit->setCol(0);
        ListCredit->setColSel(ListCredit->Cols() - 1);
    }
}

double LstCredit::cleCourante() const {
    // Returns 0 without a data row. perteDebiteur turns that down through its cle <= 0 test.
    if (ListCredit->Rows() < 2) return 0;
    return basic::Val(ListCredit->TextMatrix(ListCredit->Row(), 0));
}

void LstCredit::ouvreFiche() {
    if (GlbModeListeCredit != 1) return;
    // GlbClePret holds the key only while the opener runs and is reset to 0 after it. When no
    // opener is set, nothing opens.
    GlbParametreAppel = 0;
    GlbClePret = basic::CLng(cleCourante());
    if (openers().Caisse) openers().Caisse();
    GlbClePret = 0;
}

void LstCredit::perteDebiteur(bool perte) {
    if (GlbModeListeCredit != 1) return;
    // The message shows before the key is checked, so it appears even on an empty list.
    unePression_.run([&] {
        ui::MsgBox(common::resourceText(perte ? 580 : 581), ui::vbOKOnly);
        const double cle = cleCourante();
        if (cle <= 0) return;
        try {
            // The database is opened for each key press. The grid is not refilled, so the change
            // shows at the next RempliListeCredit.
            const auto base = db::Database::open(sys::toLinuxPath(GlbBasePret));
            till::marquePerte(*base, cle, perte);
        } catch (const basic::Error& e) {
            signale(GlbBasePret, e);
        }
    });
}

void LstCredit::Command1_Click() {
    SelectionneImprimante(ListImprimante->Text() + QStringLiteral(",  "));
    QList<QStringList> lignes;
    // Rows start at 1 to skip the headings. Every column is copied, including the narrow address
    // columns.
    for (int row = 1; row < ListCredit->Rows(); ++row) {
        QStringList cellules;
        for (int col = 0; col < ListCredit->Cols(); ++col)
            cellules << ListCredit->TextMatrix(row, col);
        lignes << cellules;
    }
    // The last argument tells the print routine whether the 13th cash-in column is present, and
    // the date is today's.
    till::imprimeListeCredit(print::printer(), GlbModeListeCredit, lignes,
                             ListCredit->Cols() > Colonnes, basic::Date());
    // The print-out walks the rows: the last one stays current.
    if (ListCredit->Rows() > 1) ListCredit->setRow(ListCredit->Rows() - 1);
}
