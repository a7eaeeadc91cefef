/*
 * Builds the course search. Each criterion pairs the text that opens the where clause with the one
 * that continues it, and a forme function appends the value part after whichever was chosen.
 * criteres lists them in a fixed order; common::qbe::conditions joins those that are set and says
 * why no query can be built, which refusCriteres and requeteRechercheCours return. The form fills
 * its two lists on load. On Ok it checks the criteria, shows the query, stores it in
 * GlbRequeteCours and closes.
 */
#include "courses/recherchecours.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/moniteurs.h"
#include "common/qbe.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The design, in twips: a label and its field on each row, the buttons below.
constexpr int DesignWidth = 4680;
constexpr int LabelLeft = 120, LabelWidth = 1140, FieldLeft = 1380, FieldWidth = 3180;
constexpr int RowHeight = 315, RowStep = 390, DateWidth = 1500;
constexpr int ButtonWidth = 1320, ButtonHeight = 375;

// Row 0 is at 120 and each row lies 390 lower, so row 4, the amount-due box, is at 1680.
constexpr int rowTop(int row) {
    return 120 + row * RowStep;
}

namespace qbe = common::qbe;

QString formeNom(int, const QString& nom, const QString&) {
    return qbe::motifDebut(nom) + u')';
}
QString formeJour(int, const QString& date, const QString&) {
    // With written date X the joined text reads "(Datedebut <= X and DateFin >= X)", which selects
    // the sheets running on that day.
    const QString jour = qbe::valeurEcrite(qbe::Genre::Date, date);
    return jour + QStringLiteral(" and DateFin >= ") + jour + u')';
}
QString formeMoniteur(int, const QString& moniteur, const QString&) {
    return db::quoteText(moniteur) + u')';
}
QString formeType(int, const QString& type, const QString&) {
    // The type's joining texts open no bracket, so a space follows the value instead of ')'.
    return db::quoteText(type) + u' ';
}
// The amount due has no value of its own: its joining texts say it all.
QString formeSeule(int, const QString&, const QString&) {
    return {};
}

// A date sets a criterion unless it is blank or names a day up to 30.12.1899; one that names no
// day is kept, to be refused.
QString dateCritere(const QString& date) {
    // Blank text and dates at or before serial 0 set nothing. Text that IsDate rejects passes
    // through so that qbe can refuse it.
    if (basic::Trim(date).isEmpty()) return {};
    if (basic::IsDate(date) && basic::toSerial(basic::DateValue(date).date()) <= 0) return {};
    return date;
}

// The criteria in the order the query joins them.
std::vector<qbe::Critere> criteres(const courses::CriteresCours& c) {
    using qbe::Genre;
    // The amount-due value is only a marker: a non-empty text sets the criterion, and formeSeule
    // drops it.
    return {
        {QStringLiteral("Nom"),
         "where (nom like ",
         " and  (nom like ",
         Genre::Texte,
         qbe::Egal,
         c.nom,
         {},
         formeNom},
        {QStringLiteral("Date"),
         "where (Datedebut <= ",
         " and  (Datedebut <= ",
         Genre::Date,
         qbe::Egal,
         dateCritere(c.date),
         {},
         formeJour},
        {QStringLiteral("Moniteur"),
         "where (Moniteur = ",
         " and  (Moniteur = ",
         Genre::Texte,
         qbe::Egal,
         c.moniteur,
         {},
         formeMoniteur},
        {QStringLiteral("Type de cours"),
         "where typeCours =",
         " and  typeCours =",
         Genre::Texte,
         qbe::Egal,
         c.typeCours,
         {},
         formeType},
        {QStringLiteral("Montant du"),
         "where DejaEncaisse < Prix",
         " and  DejaEncaisse < Prix",
         Genre::Texte,
         qbe::Egal,
         c.montantDu ? QStringLiteral("-1") : QString(),
         {},
         formeSeule},
    };
}

} // namespace

namespace courses {

QString refusCriteres(const CriteresCours& c) {
    // Both functions build the criteria afresh from c; a non-empty refusal means the criteria give
    // no query.
    return qbe::conditions(criteres(c)).refus;
}

QString requeteRechercheCours(const CriteresCours& c) {
    return TeteRechercheCours + qbe::conditions(criteres(c)).texte;
}

} // namespace courses

RechercheCours::RechercheCours() : Form(QStringLiteral("RechercheCours")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Recherche Cours"));
    setFocusColours(false);
    Command3->onClick = [this] {
        TextDate->setText(basic::Format(basic::Now(), QStringLiteral("dd.mm.yyyy")));
    };
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({TextNom, TextDate, Command3, ComboMoniteur, ComboTypeCours, CheckPaye, Command1,
                   Command2});
}

void RechercheCours::placeControls() {
    const std::pair<ui::Label*, QWidget*> lignes[] = {
        {Label1, TextNom}, {Label2, TextDate}, {Label3, ComboMoniteur}, {Label4, ComboTypeCours}};
    int row = 0;
    for (const auto& [label, champ] : lignes) {
        // Labels sit 30 twips lower and 30 shorter than their field, lining their text up with the
        // field's.
        ui::placeTwips(label, LabelLeft, rowTop(row) + 30, LabelWidth, RowHeight - 30);
        // The date box is narrower to leave room for the Now button at 1380 + 1500 + 120 = 3000.
        ui::placeTwips(champ, FieldLeft, rowTop(row), champ == TextDate ? DateWidth : FieldWidth,
                       RowHeight);
        ++row;
    }
    // rowTop(5) + 60 = 2130, and the form is 2130 + 375 + 120 = 2625 twips tall.
    const int boutons = rowTop(5) + 60;
    ui::placeTwips({
        {Command3, FieldLeft + DateWidth + 120, rowTop(1), 900, RowHeight},
        {CheckPaye, FieldLeft, rowTop(4), FieldWidth, RowHeight},
        {Command1, FieldLeft, boutons, ButtonWidth, ButtonHeight},
        {Command2, FieldLeft + FieldWidth - ButtonWidth, boutons, ButtonWidth, ButtonHeight},
        {this, 0, 0, DesignWidth, boutons + ButtonHeight + 120},
    });
    setFixedSize(size());
}

void RechercheCours::Form_Load() {
    // A blank first item, selected below, so that an untouched list sets no criterion.
    ComboMoniteur->AddItem(QString());
    RempliMoniteur(*ComboMoniteur);
    ComboMoniteur->setListIndex(0);

    ComboTypeCours->AddItem(QString());
    // The course types come from the article database; value(1) is the second field of each row.
    for (db::Recordset types =
             db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle))
                 ->openRecordset(QStringLiteral("Select * from TypeCours order by TypeCours"));
         !types.eof(); types.moveNext())
        ComboTypeCours->AddItem(common::Texte.charge(types.value(1)));
    ComboTypeCours->setListIndex(0);
}

void RechercheCours::Command1_Click() {
    const courses::CriteresCours criteres{TextNom->Text(), TextDate->Text(), ComboMoniteur->Text(),
                                          ComboTypeCours->Text(),
                                          CheckPaye->Value() == ui::vbChecked};
    // The date is the only criterion that can be refused, so the focus goes there.
    if (const QString refus = courses::refusCriteres(criteres); !refus.isEmpty()) {
        ui::MsgBox(refus, ui::vbExclamation);
        TextDate->setFocus();
        return;
    }
    const QString requete = courses::requeteRechercheCours(criteres);
    // The query is shown before it is stored and the window closes.
    ui::MsgBox(requete, ui::vbOKOnly);
    GlbRequeteCours = requete;
    Unload();
}
