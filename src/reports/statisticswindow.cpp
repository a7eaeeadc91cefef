/*
 * Runs the statistic chosen by GlbModeAppel. Form_Load sets the title, the criterion list and
 * which fields stay usable for that mode. AnalyseStatistique checks the dates and then branches by
 * mode: charts for 1 to 7 through choixGraphique, record counts for 8 to 11, cashed amounts for 20
 * to 22, insurance for 23 and size use for 25. The queries come from reports, and the results are
 * shown in message boxes, with the size table also put on the clipboard. F7 or Command1 analyses,
 * Escape or Command2 closes, and F6 in the criterion list searches hotels.
 */
#include "reports/statisticswindow.h"

#include "common/clientsearch.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/listfile.h"
#include "common/settings.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/progress.h"
#include "reports/graphwindow.h"
#include "reports/statistics.h"

#include <algorithm>

namespace {

// The design, in twips: a caption and its field on each row, the two buttons below.
constexpr int Margin = 120;
constexpr int LabelWidth = 1800;
constexpr int FieldLeft = Margin + LabelWidth + Margin;
constexpr int FieldWidth = 3600;
constexpr int DateWidth = 1300;
constexpr int RowHeight = 315;
constexpr int RowStep = 435;
constexpr int ButtonWidth = 1500;
constexpr int ButtonHeight = 375;
constexpr int WindowWidth = FieldLeft + FieldWidth + Margin;

constexpr int rowTop(int row) {
    return Margin + row * RowStep;
}

using common::langue;

// Today's date, used as the default for both date boxes.
QString aujourdhui() {
    return basic::Format(basic::dateTime(basic::Date()), QStringLiteral("dd.mm.yyyy"));
}

} // namespace

statistiques::statistiques() : Form(QStringLiteral("statistiques")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Statistiques"));
    // The list is kept sorted, so "Tous" and the loaded items show in alphabetical order rather
    // than in the order added.
    Combo1->setSorted(true);

    // Four rows give buttons at 120 + 4 × 435 + 120 = 1980 twips and a window of 1980 + 375 + 120
    // = 2475 twips high by 5760 wide.
    constexpr int buttonsTop = rowTop(4) + Margin;
    ui::placeTwips({
        {Label1, Margin, rowTop(0), LabelWidth, RowHeight},
        {Combo1, FieldLeft, rowTop(0), FieldWidth, RowHeight},
        {Label3, Margin, rowTop(1), LabelWidth, RowHeight},
        {Text1, FieldLeft, rowTop(1), DateWidth, RowHeight},
        {Label4, Margin, rowTop(2), LabelWidth, RowHeight},
        {Text2, FieldLeft, rowTop(2), DateWidth, RowHeight},
        {Label2, Margin, rowTop(3), LabelWidth, RowHeight},
        {Combo2, FieldLeft, rowTop(3), FieldWidth, RowHeight},
        {Command1, FieldLeft, buttonsTop, ButtonWidth, ButtonHeight},
        {Command2, FieldLeft + FieldWidth - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight},
    });
    ui::placeTwips(this, 0, 0, WindowWidth, buttonsTop + ButtonHeight + Margin);
    setFixedSize(size());
    setFocusOrder({Combo1, Text1, Text2, Combo2, Command1, Command2});

    // F6 only works in the criterion list, where it searches hotels; any other key goes to the
    // shared Escape and F7 handling.
    Combo1->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyF6)
            RechercheHotels();
        else
            ToucheStatistiques(KeyCode);
    };
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{Combo2, Text1, Text2, Command1, Command2})
        control->onKeyDown = [this](int& KeyCode, int) { ToucheStatistiques(KeyCode); };
    Command1->onClick = [this] { AnalyseStatistique(); };
    Command2->onClick = [this] { Unload(); };
}

void statistiques::Form_Load() {
    for (const char* type : {"1. Barres", "2. Barres 3D", "3 - 2D Bar", "4 - 3D Bar"})
        Combo2->AddItem(QString::fromUtf8(type));
    Combo2->setText(QStringLiteral("1. Barres"));
    Text1->setText(aujourdhui());
    Text2->setText(aujourdhui());
    Combo1->setText(QStringLiteral("Tous"));
    Combo1->AddItem(QStringLiteral("Tous"));

    // The mode chosen by the caller selects both the window's setup here and the analysis run
    // later.
    const int mode = GlbModeAppel;
    if (mode == 25) {
        Text1->setEnabled(false);
        Text2->setEnabled(false);
    }
    // The counts of modes 8 to 11 take no period and no chart type, so those fields are disabled.
    if (mode >= 8 && mode <= 11) {
        Combo2->setEnabled(false);
        Text1->setEnabled(false);
        Text2->setEnabled(false);
    }

    const auto titre = [this](const char* cle) { setWindowTitle(langue(cle)); };
    const auto sansCritere = [this] {
        Label1->setVisible(false);
        Combo1->setVisible(false);
    };
    switch (mode) {
    case 1: {
        Label1->setText(langue("Article"));
        titre("StaCACatArt");
        // The main database path is shown before the price categories are listed.
        ui::MsgBox(GlbBase);
        db::Recordset rs = common::mainDatabase()->openRecordset(
            QStringLiteral("Select CategoriePrix, nomcat From Tarif"));
        for (; !rs.eof(); rs.moveNext())
            Combo1->AddItem(rs.text(0) + QStringLiteral("   ") + rs.text(1));
        break;
    }
    case 2: {
        titre("StaCACatClient");
        Label1->setText(langue("StaCatClient"));
        db::Recordset rs =
            common::mainDatabase()->openRecordset(QStringLiteral("Select Nom from Categorie"));
        for (; !rs.eof(); rs.moveNext())
            Combo1->AddItem(rs.text(0));
        break;
    }
    // For hotels the list starts empty, without "Tous". A name of at least 4 characters must be
    // typed and searched with F6.
    case 3:
        titre("StaCAHotel");
        Label1->setText(langue("StaHotelF6"));
        Combo1->Clear();
        Combo1->setText({});
        break;
    case 4:
        titre("StaCAPays");
        Label1->setText(langue("StaPays"));
        // The countries come from the pays.dat list file.
        chargeFichier(*Combo1, QStringLiteral("pays.dat"));
        break;
    case 5:
        titre("StaCATypePai");
        Label1->setText(langue("StaTypePai"));
        for (const char* paiement : {"Paiement comptant", "Facturation", "Sans paiement",
                                     "Carte de crédit", "Bon Voucher", "Autres"})
            Combo1->AddItem(QString::fromUtf8(paiement));
        break;
    case 6:
        titre("StaCATailleSki");
        sansCritere();
        break;
    case 7:
        titre("StaCATailleSno");
        sansCritere();
        break;
    case 8:
        titre("StaCANreLocSaiArch");
        sansCritere();
        break;
    case 9:
        titre("StaCANreLocJouArch");
        sansCritere();
        break;
    case 10:
        titre("StaNreLocSaiCrs");
        sansCritere();
        break;
    case 11:
        titre("StaNreLocJouCrs");
        sansCritere();
        break;
    // The daily amount only needs its day, so the end date and chart type are hidden.
    case 22:
        titre("StaCAJournalier");
        sansCritere();
        for (QWidget* control : std::initializer_list<QWidget*>{Label2, Combo2, Label4, Text2})
            control->setVisible(false);
        Text1->setText(aujourdhui());
        break;
    // The size use takes no chart type. Its article kinds are listed in the criterion box, and its
    // dates are disabled above.
    case 25:
        Label1->setText(langue("StaTypeArticle"));
        Combo2->setVisible(false);
        Label2->setVisible(false);
        setWindowTitle(QStringLiteral("Type article"));
        for (const char* genre :
             {"Ski", "Snowboard", "Chaussures", "Luges", "Bâtons", "Ski de f.", "Big foot",
              "Soft boots", "Hard boots", "Patins", "Raquette", "Skwal", "Télémark", "Bob"})
            Combo1->AddItem(QString::fromUtf8(genre));
        break;
    default:
        break;
    }
}

// The hotels whose names begin with the typed text take the place of the list.
void statistiques::RechercheHotels() {
    const QString prefixe = basic::Trim(Combo1->Text());
    if (prefixe.size() < 4) {
        ui::MsgBox(langue("MsgMin4Car"));
        return;
    }
    db::Recordset rs =
        common::mainDatabase()->openRecordset(QStringLiteral("Select residence from hotel where ") +
                                              PlageNoms(QStringLiteral("residence"), prefixe));
    // Clearing before loading the results replaces the list entirely, even when the search finds
    // nothing.
    Combo1->Clear();
    Combo1->setText({});
    for (; !rs.eof(); rs.moveNext())
        Combo1->AddItem(rs.text(0));
}

void statistiques::ToucheStatistiques(int KeyCode) {
    if (KeyCode == ui::vbKeyEscape)
        Unload();
    else if (KeyCode == ui::vbKeyF7)
        AnalyseStatistique();
}

bool statistiques::SeulementNumerique(const QString& texteLu) {
    // Shows the text read and then returns whether every character is a digit from 0 to 9; an
    // empty text gives true.
    ui::MsgBox(texteLu);
    return std::all_of(texteLu.begin(), texteLu.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void statistiques::AnalyseStatistique() {
    using namespace reports;
    const int mode = GlbModeAppel;
    const PeriodeStatistique periode = periodeStatistique(Text1->Text(), Text2->Text());
    // Mode 22 checks its start date itself, because its end box is hidden and still holds today,
    // so the period alone may not catch an unreadable start.
    if (!periode.valide || (mode == 22 && !basic::IsDate(Text1->Text()))) {
        ui::MsgBox(common::resourceText(121), ui::vbExclamation);
        return;
    }
    const QString info = QStringLiteral("Info");
    const QString infos = QStringLiteral("Infos");
    const auto montant = [](double valeur) {
        return basic::Format(valeur, QStringLiteral("####0.00"));
    };

    if (mode >= 1 && mode <= 7) {
        AnalyseGraphique(mode);
    } else if (mode >= 8 && mode <= 11) {
        // The keys follow the modes in order, so mode − 8 selects the message.
        static const char* const cles[] = {"MsgNbreLocSai", "MsgNbreLocJour", "MsgNbreLocSaiCrs",
                                           "MsgNbreLocJourCrs"};
        const bool saison = mode == 8 || mode == 10;
        // Modes 8 and 9 count the season archive in use, while 10 and 11 count the main database;
        // the even modes count season records.
        const auto base = mode <= 9 ? archiveEnCours() : common::mainDatabase();
        ui::MsgBox(langue(cles[mode - 8]) + basic::Str(double(nombreFiches(*base, saison))),
                   ui::vbInformation, info);
    } else if (mode == 20 || mode == 21) {
        const bool saison = mode == 21;
        // The cashed amount adds the archive and the main database for the same period.
        double total = encaissement(*archiveEnCours(), saison, periode);
        total += encaissement(*common::mainDatabase(), saison, periode);
        // Only the daily total (mode 20) is rounded to five centimes.
        if (mode == 20) total = arrondiCinqCentimes(total);
        ui::MsgBox(langue(saison ? "MsgCaLocSais" : "MsgCalocJrs") + montant(total),
                   ui::vbInformation, infos);
    } else if (mode == 22) {
        // The day's amounts come from the archive alone, one for each record kind.
        const double jour = basic::toSerial(basic::DateValue(Text1->Text()).date());
        const auto archive = archiveEnCours();
        const double journalier = encaissementDuJour(*archive, false, jour);
        const double saison = encaissementDuJour(*archive, true, jour);
        ui::MsgBox(langue("MsgCalocJrs") + montant(journalier) + QStringLiteral("\r\r") +
                       langue("MsgCaLocSais") + montant(saison),
                   ui::vbInformation, info);
    } else if (mode == 23) {
        const auto principale = common::mainDatabase();
        const auto archive = archiveEnCours();
        // Each row pairs a message key with its database and kind, giving the current and archived
        // insurance for daily and season records.
        const struct {
            const char* cle;
            db::Database& base;
            bool saison;
        } lignes[] = {{"MsgCaAssjourCrs", *principale, false},
                      {"MsgCaAssSaisCrs", *principale, true},
                      {"MsgCaAssJourArch", *archive, false},
                      {"MsgCaAssSaisArch", *archive, true}};
        QString message;
        for (const auto& l : lignes)
            message += langue(l.cle) + u'\t' +
                       basic::Format(assurance(l.base, l.saison, periode), QStringLiteral("0.00")) +
                       u'\r';
        ui::MsgBox(message);
    } else if (mode == 25) {
        AnalyseTailles();
    }
}

// The checks of a chart statistic; the chart window reads its choices from this window.
void statistiques::AnalyseGraphique(int mode) {
    switch (reports::choixGraphique(mode, Combo1->Text(), Text1->Text(), Text2->Text())) {
    case reports::ChoixGraphique::Ouvre:
        // The chart only opens after its checks pass; any other outcome just shows why.
        ui::form<Graphiques>().Show(ui::vbModal);
        break;
    case reports::ChoixGraphique::DatesEgales:
        ui::MsgBox(langue("MsgDateDF"), ui::vbInformation);
        break;
    case reports::ChoixGraphique::TropCourt:
        ui::MsgBox(langue("MsgMin4Car"), ui::vbInformation);
        break;
    }
}

// The use of the sizes, on the clipboard and shown; the number of the last article read stays
// in Label2.
void statistiques::AnalyseTailles() {
    Label2->setVisible(true);
    reports::UsageTailles usage;
    {
        const auto principale = common::mainDatabase();
        const auto archive = reports::archiveEnCours();
        ui::Progress progression(common::resourceText(186).remove(u'&'));
        progression.setLabel(GlbBaseArchive);
        usage = reports::usageTailles(*principale, *archive);
    }
    Label2->setText(usage.dernierArticle);
    const QString table = reports::texteUsageTailles(usage);
    // The table's lines already end with CR, and the clipboard receives it with CR line ends.
    basic::setClipboardText(table, basic::LineEnd::CR);
    ui::MsgBox(table);
}
