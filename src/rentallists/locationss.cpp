#include "rentallists/locationss.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/openers.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/db/database.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundgrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "rentallists/deletion.h"
#include "rentallists/export.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>

using rentallists::currentListKind;
using rentallists::ListKind;
using rentallists::Occasion;

namespace {

// The design, in twips. Its heights count the window's caption bar and borders, which Qt
// leaves out of the window's own size.
constexpr int WindowWidth = 9030;
constexpr int WindowFrameHeight = 405;
constexpr int GridWidth = 9015;
constexpr int FrameFromBottom = 1295;
constexpr int GridFromBottom = 1395;
constexpr int FrameHeight = 780;
constexpr int ButtonLeft = 105;
constexpr int ButtonTop = 240;
constexpr int ButtonWidth = 1230;
constexpr int ButtonHeight = 375;
constexpr int ButtonStep = 1260;
// The shortest list that still shows its buttons below a few rows.
constexpr int MinimumHeight = 3600;

// The grid keeps the fixed column and the first 40 fields of Location (Cle to ZappingFlag).
constexpr int GridColumns = 41;
constexpr int KeyColumn = 1;
constexpr int NameColumn = 4;
constexpr int EndDateColumn = 14;
constexpr int RentedColumn = 15;
constexpr int ReturnedColumn = 16;
constexpr int DueColumn = 23;
// A record paid up late after its return shows so after this many days.
constexpr int OverdueDays = 14;

struct ShownColumn {
    int column;
    int width;
    const char* caption; // key of the language file
};
// Every other column is 1 twip wide: hidden.
constexpr std::array<ShownColumn, 11> ShownColumns{{{4, 2100, "Nom"},
                                                    {5, 2100, "Prenom"},
                                                    {13, 900, "DateD"},
                                                    {14, 900, "DateF"},
                                                    {15, 700, "NbreArtL"},
                                                    {16, 700, "NbreArtR"},
                                                    {23, 900, "AEncGrille"},
                                                    {27, 1000, "Prenom1"},
                                                    {28, 1000, "Prenom2"},
                                                    {29, 1000, "Prenom3"},
                                                    {30, 1000, "Prenom4"}}};

// The name cell's colour: articles still out, money still due, and how long ago a returned
// record that is not paid up ended. An end date that is no date counts as recent.
QColor nameColour(double due, double rented, double returned, const QString& endDate,
                  const QDate& today) {
    if (returned != rented) return due > 0 ? QColor(255, 0, 0) : QColor(0, 255, 255);
    if (due <= 0) return QColor(255, 255, 255);
    const bool overdue =
        basic::IsDate(endDate) && basic::DateValue(endDate).date().daysTo(today) > OverdueDays;
    return overdue ? QColor(128, 0, 255) : QColor(255, 255, 0);
}

// The list stands 90 % as high as the main window.
int listHeight() {
    const QWidget* main = ui::mainForm();
    const int pixels = main ? main->frameGeometry().height()
                            : QGuiApplication::primaryScreen()->availableGeometry().height();
    return std::max(MinimumHeight, ui::toTwips(pixels) * 9 / 10);
}

} // namespace

locationSS::locationSS() : Form(QStringLiteral("locationSS")) {
    common::fixedGreyDialog(*this);
    // Only the rental search's fields take the focus colours in these lists.
    setFocusColours(false);

    Grid1->setFixedRows(1);
    Grid1->setFixedCols(1);
    // The fixed column never shows in these lists (the grid's layout hides it at each
    // activation): hidden from the start, the first showing does not measure the texts of the
    // first and last hundred rows for it, which reads the end of a long list.
    Grid1->setColWidth(0, 1);
    TextRow->setText(QStringLiteral("Text1"));
    TextRowSel->setText(QStringLiteral("Text2"));
    TextRow->setVisible(false);
    TextRowSel->setVisible(false);
    const std::array<ui::CommandButton*, 7> buttons{Editer,   Add,      Restituer, Find,
                                                    Command2, Command1, Annuler};
    for (size_t i = 0; i < buttons.size(); ++i) {
        ui::placeTwips(buttons[i], ButtonLeft + int(i) * ButtonStep, ButtonTop, ButtonWidth,
                       ButtonHeight);
    }

    Editer->onClick = [this] { Editer_Click(); };
    Add->onClick = [this] { Add_Click(); };
    Restituer->onClick = [this] { Restituer_Click(); };
    Find->onClick = [this] { Find_Click(); };
    Command1->onClick = [] { openers().SelectArchive(); };
    Command2->onClick = [this] {
        takeKeyFromCurrentCell();
        if (GlbCleLocation > 0) ExportLocation();
    };
    Annuler->onClick = [this] { Unload(); };
    // Enter on a button presses it; the other keys are the list's.
    for (ui::CommandButton* button : {Editer, Add, Restituer, Find, Annuler}) {
        button->onKeyDown = [this](int& KeyCode, int) {
            if (KeyCode != ui::vbKeyReturn) ToucheListeLocation(KeyCode);
        };
    }
    Grid1->onKeyDown = [this](int& KeyCode, int) { Grid1_KeyDown(KeyCode); };
    Grid1->onDblClick = [this] { Grid1_DblClick(); };
    Grid1->onSelChange = [this] { Grid1_SelChange(); };
    // The instance made ready is drawn unseen at the size it opens with: its opening then draws
    // into memory already in use, which a new size would have to take anew.
    placeWindow();
}

void locationSS::placeWindow() {
    const int height = listHeight();
    ui::placeTwips(this, 0, 0, WindowWidth, height - WindowFrameHeight);
    setFixedSize(size());
    ui::placeTwips(Grid1, 0, 0, GridWidth, height - GridFromBottom);
    ui::placeTwips(Frame1, 0, height - FrameFromBottom, GridWidth, FrameHeight);
}

void locationSS::Form_Load() {
    // A command whose window is not part of the program yet stays greyed.
    const bool rentalWindow = static_cast<bool>(openers().Location);
    for (ui::CommandButton* command : {Editer, Add, Restituer})
        command->setEnabled(rentalWindow);
    Find->setEnabled(static_cast<bool>(openers().RECHLOC));
    Command1->setEnabled(static_cast<bool>(openers().SelectArchive));
    placeWindow();

    Annuler->setText(common::resourceText(322));
    Add->setText(common::resourceText(323));
    Editer->setText(common::resourceText(325));
    Find->setText(common::resourceText(326));
    Restituer->setText(common::resourceText(459));
    Command1->setText(common::resourceText(522));
    setWindowTitle(TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"),
                               currentListKind().season() ? QStringLiteral("LocSais")
                                                          : QStringLiteral("LocJour")) +
                   QStringLiteral(" F6 Reinitialise la liste"));

    setQuery(Occasion::Opening);
    RafraichitListeLocation();
    setMousePointer(ui::vbDefault);
}

void locationSS::Form_Activate() {
    GlbVendeurLigne = QStringLiteral("Aucun");
    InitialiseGrilleLocation();
    Grid1->setFocus();
    if (hasRecords()) {
        Grid1->setRow(1);
        Grid1->setCol(KeyColumn);
    }
}

void locationSS::Form_KeyDown(int& KeyCode, int) {
    ToucheListeLocation(KeyCode);
}

void locationSS::setQuery(Occasion occasion, const ListKind& kind) {
    if (const std::optional<QString> query = rentallists::listQuery(kind, occasion, basic::Date()))
        GlbRequeteLocation = *query;
}

void locationSS::setQuery(Occasion occasion) {
    setQuery(occasion, currentListKind());
}

void locationSS::RafraichitListeLocation() {
    const ListKind kind = currentListKind();
    if (GlbSaisonListe == 1)
        GlbRequeteLocation = kind.season() ? GlbRequeteLocSaison : GlbRequeteLocJour;
    if (GlbRequeteLocation.isEmpty()) {
        Grid1->setRows(1);
        return;
    }
    Data1.databaseName = sys::toLinuxPath(kind.archive ? GlbBaseArchive : GlbBase);
    // The grid keeps the first fields alone: the rest are not read.
    QStringList fields;
    for (const db::FieldDef& field :
         db::Database::open(Data1.databaseName)->tableDef(QStringLiteral("Location")).fields)
        if (fields.size() < GridColumns - 1) fields << field.name;
    const QString location = QStringLiteral("Location");
    Data1.recordSource = rentallists::readingOnly(GlbRequeteLocation, location, fields);
    const bool byKey = Data1.recordSource != GlbRequeteLocation;
    keysQuery_ =
        byKey ? rentallists::readingOnly(GlbRequeteLocation, location, {QStringLiteral("rowid")})
              : QString();
    fieldsQuery_ =
        byKey ? rentallists::readingOnly(QStringLiteral("Select * from Location"), location, fields)
              : QString();
    reread();
}

void locationSS::reread() {
    if (keysQuery_.isEmpty()) {
        Data1.refresh();
        ui::fillGrid(*Grid1, Data1.recordset());
        return;
    }
    ui::fillGrid(*Grid1,
                 db::BlockRows(*db::Database::open(Data1.databaseName), keysQuery_, fieldsQuery_));
}

int locationSS::InitialiseGrilleLocation() {
    Grid1->setRedraw(false);
    Grid1->setCols(GridColumns);
    for (const ShownColumn& shown : ShownColumns) {
        Grid1->setTextMatrix(0, shown.column,
                             TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"),
                                         QLatin1String(shown.caption)));
    }
    Grid1->setColWidth(-1, 1);
    for (const ShownColumn& shown : ShownColumns)
        Grid1->setColWidth(shown.column, shown.width);

    // Each row is coloured when it is first shown or read: a long list costs nothing for the
    // rows the clerk never scrolls to.
    const QDate today = basic::Date();
    Grid1->setRowBackColor(NameColumn, [grid = Grid1, today](int row) {
        return nameColour(basic::Val(grid->TextMatrix(row, DueColumn)),
                          basic::Val(grid->TextMatrix(row, RentedColumn)),
                          basic::Val(grid->TextMatrix(row, ReturnedColumn)),
                          grid->TextMatrix(row, EndDateColumn), today);
    });
    // Where walking the rows would have left the current cell.
    if (hasRecords()) {
        Grid1->setRow(Grid1->Rows() - 1);
        Grid1->setCol(NameColumn);
    }
    Grid1->setRedraw(true);
    return 0;
}

bool locationSS::takeKeyFromCurrentCell() {
    if (!hasRecords() || Grid1->Row() < 1 || basic::Val(Grid1->Text()) <= 0) return false;
    Grid1->setCol(KeyColumn);
    GlbCleLocation = basic::CLng(basic::Val(Grid1->Text()));
    return true;
}

bool locationSS::takeKeyFromKeyColumn() {
    if (!hasRecords()) return false;
    Grid1->setCol(KeyColumn);
    const double cle = basic::Val(Grid1->Text());
    if (Grid1->Row() < 1 || cle <= 0) return false;
    GlbCleLocation = basic::CLng(cle);
    return true;
}

void locationSS::showLocation(qint16 mode, std::optional<Occasion> occasion, const ListKind& kind) {
    GlbModeLocation = mode;
    // The rental window asks its own questions: the hourglass is for the list's re-reading.
    openers().Location();
    ui::Hourglass wait(*this);
    if (occasion) setQuery(*occasion, kind);
    RafraichitListeLocation();
    // Active again: laid out and coloured after the re-read.
    Form_Activate();
}

void locationSS::Editer_Click() {
    if (!openers().Location) return;
    takeKeyFromCurrentCell();
    if (hasRecords() && GlbCleLocation > 0) showLocation(0, Occasion::Edited);
    Grid1->setFocus();
}

void locationSS::Add_Click() {
    if (!openers().Location) return;
    showLocation(1, Occasion::Added);
}

void locationSS::Restituer_Click() {
    if (!openers().Location) return;
    if (hasRecords()) showLocation(3, Occasion::Added);
}

// The hourglass stands over the re-reading only, never over the search window, a question or
// the archive chooser.
void locationSS::rereadWaiting() {
    ui::Hourglass wait(*this);
    RafraichitListeLocation();
}

void locationSS::Find_Click() {
    if (!openers().RECHLOC) return;
    const QString before = GlbRequeteLocation;
    openers().RECHLOC();
    if (GlbRequeteLocation != before) {
        rereadWaiting();
        // An empty archive list offers the search in another season archive, as long as the
        // clerk says Yes.
        while (GlbModeAppel == 50 && !hasRecords() && openers().SelectArchive &&
               ui::MsgBox(common::resourceText(524), ui::vbYesNo + ui::vbQuestion, QString()) ==
                   ui::vbYes) {
            openers().SelectArchive();
            rereadWaiting();
        }
    }
    Form_Activate();
    Grid1->setFocus();
}

void locationSS::Grid1_DblClick() {
    if (!openers().Location) return;
    takeKeyFromKeyColumn();
    if (!hasRecords()) return;
    common::setMainText(common::MainText::Status, QStringLiteral("Fonction d'édition"));
    GlbModeLocation = 0;
    if (GlbCleLocation > 0) showLocation(0, Occasion::Edited);
}

void locationSS::Grid1_KeyDown(int& KeyCode) {
    const bool keyed = takeKeyFromKeyColumn();
    if (KeyCode == ui::vbKeyDelete && keyed) deleteCurrentRecord();
    ToucheListeLocation(KeyCode);
}

void locationSS::Grid1_SelChange() {
    TextRowSel->setText(basic::Str(Grid1->RowSel()));
    TextRow->setText(basic::Str(Grid1->Row()));
}

void locationSS::ToucheListeLocation(int KeyCode) {
    takeKeyFromCurrentCell();
    const bool rentalWindow = static_cast<bool>(openers().Location);
    switch (KeyCode) {
    case ui::vbKeyF2:
    case ui::vbKeyReturn:
        if (rentalWindow) {
            takeKeyFromKeyColumn();
            // The current lists' query, read from the archive in the archive list.
            ListKind kind = currentListKind();
            kind.archive = false;
            if (hasRecords()) showLocation(0, Occasion::Edited, kind);
        }
        break;
    case ui::vbKeyF3:
    case ui::vbKeyInsert:
        if (rentalWindow) {
            common::setMainText(
                common::MainText::Status,
                QStringLiteral(" F6 Liste   F7 Sauver info.  F9 Encaissement  F10 Sauver loc."));
            showLocation(1, std::nullopt);
        }
        break;
    case ui::vbKeyF4:
        if (rentalWindow && hasRecords()) showLocation(3, std::nullopt);
        break;
    case ui::vbKeyF5:
        if (openers().RECHLOC) {
            openers().RECHLOC();
            rereadWaiting();
            Form_Activate();
        }
        break;
    case ui::vbKeyF6: {
        ui::Hourglass wait(*this);
        const ListKind kind = currentListKind();
        setQuery(Occasion::Reset, kind);
        if (!kind.archive)
            (kind.season() ? GlbRequeteLocSaison : GlbRequeteLocJour) = GlbRequeteLocation;
        RafraichitListeLocation();
        InitialiseGrilleLocation();
        break;
    }
    case ui::vbKeyEscape:
        Unload();
        break;
    default:
        break;
    }
}

void locationSS::deleteCurrentRecord() {
    if (ui::MsgBox(common::resourceText(523), ui::vbYesNo + ui::vbQuestion, QString()) != ui::vbYes)
        return;
    EffaceLocation(GlbCleLocation);
    reread();
    InitialiseGrilleLocation();
}

void locationSS::EffaceLocation(qint32 cle) {
    Data2.databaseName = sys::toLinuxPath(GlbModeAppel == 40 ? GlbBase : GlbBaseArchive);
    Data2.refresh();
    rentallists::effaceLocation(Data2.database(), cle);
}

void locationSS::ExportLocation() {
    Data2.databaseName = sys::toLinuxPath(GlbModeAppel == 50 ? GlbBaseArchive : GlbBase);
    Data2.refresh();
    // The rows from the current one to the far end of the selection, made downwards or upwards.
    const auto [first, last] = std::minmax(
        {basic::CLng(basic::Val(TextRow->Text())), basic::CLng(basic::Val(TextRowSel->Text()))});
    QList<qint32> keys;
    for (int row = std::max(first, 0); row <= last && row < Grid1->Rows(); ++row) {
        Grid1->setRow(row);
        Grid1->setCol(KeyColumn);
        GlbCleLocation = basic::CLng(basic::Val(Grid1->Text()));
        keys.append(GlbCleLocation);
    }
    const rentallists::ExportTotals totals =
        rentallists::exportRecords(Data2.database(), keys, rentallists::FichierExport);
    // The file is whole and closed before the message says it was made.
    ui::MsgBox(rentallists::exportMessage(totals));
}
