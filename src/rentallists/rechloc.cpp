/*
 * Lays out the rental search and turns its fields into the query of the season or daily rental
 * list. The constructor places the rows, the date pair, four check boxes and the buttons on a twip
 * grid and routes Ok, F5 and Esc to the search or to closing; Form_Load captions the name and
 * article labels and the buttons from the resources and ticks CheckTous. ConstruitRequeteRecherche
 * takes the first filled criterion in a fixed order, adds the date clause and stores the query in
 * GlbRequeteLocation and the list's own copy, asking RechercheArticleDetail for the keys of an
 * article's records.
 */
#include "rentallists/rechloc.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/qbe.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/strings.h"
#include "platform/db/datacontrol.h"
#include "platform/db/query/translator.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <optional>

namespace {

// The design, in twips: a label and its field on each row.
constexpr int Margin = 120;
constexpr int FieldLeft = 1500;
constexpr int FieldWidth = 2900;
// LabelWidth comes to 1260 (1500 − 2 × 120) and WindowWidth to 4520 (1500 + 2900 + 120).
constexpr int LabelWidth = FieldLeft - 2 * Margin;
constexpr int RowHeight = 285;
constexpr int RowStep = 375;
constexpr int WindowWidth = FieldLeft + FieldWidth + Margin;
constexpr int ButtonWidth = 1400;
constexpr int ButtonHeight = 375;

// Row 0 starts at 120 twips, and row 6, the dates, at 120 + 6 × 375 = 2370.
constexpr int rowTop(int row) {
    return Margin + row * RowStep;
}

// The serial day number of a typed date, written as a plain number with its blank.
QString dayNumber(const QString& date) {
    return common::qbe::valeurEcrite(common::qbe::Genre::Date, date);
}

} // namespace

RECHLOC::RECHLOC() : Form(QStringLiteral("RECHLOC")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Recherche"));
    // Only the name and article fields take the focus colours.
    setFocusColours(false);
    Text1->setFocusColour(true);
    Text2->setFocusColour(true);

    // Rows 0 to 5 from the top: article, name, first name, hotel, category, record number.
    const std::pair<ui::Label*, ui::TextBox*> rows[] = {
        {Label2, Text2}, {Label1, Text1},         {Label3, TextPrenom},
        {Label4, Hotel}, {Label5, TextCategorie}, {Label6, TextContrat}};
    int row = 0;
    for (const auto& [label, field] : rows) {
        ui::placeTwips(label, Margin, rowTop(row), LabelWidth, RowHeight);
        ui::placeTwips(field, FieldLeft, rowTop(row), FieldWidth, RowHeight);
        ++row;
    }
    constexpr int DateWidth = 1200;
    // Two check boxes a row: (4520 − 360) / 2 = 2080 twips each, with margins left, between and
    // right.
    constexpr int CheckWidth = (WindowWidth - 3 * Margin) / 2;
    // Row 11 lies below the last field row (10): 120 + 11 × 375 + 120 = 4365, so the window is
    // 4860 high.
    const int buttonsTop = rowTop(11) + Margin;
    ui::placeTwips({
        {Label7, Margin, rowTop(6), LabelWidth, RowHeight},
        {DateDe, FieldLeft, rowTop(6), DateWidth, RowHeight},
        {Label8, FieldLeft + DateWidth + Margin, rowTop(6), 300, RowHeight},
        {DateA, FieldLeft + FieldWidth - DateWidth, rowTop(6), DateWidth, RowHeight},
        {CheckArticle, Margin, rowTop(7), CheckWidth, RowHeight},
        {CheckPasPaye, 2 * Margin + CheckWidth, rowTop(7), CheckWidth, RowHeight},
        {CheckRendu, Margin, rowTop(8), CheckWidth, RowHeight},
        {CheckTous, 2 * Margin + CheckWidth, rowTop(8), CheckWidth, RowHeight},
        {Label9, Margin, rowTop(9), LabelWidth, RowHeight},
        {TextConsigne, FieldLeft, rowTop(9), FieldWidth, RowHeight},
        {Label10, Margin, rowTop(10), LabelWidth, RowHeight},
        {TextLoueur, FieldLeft, rowTop(10), FieldWidth, RowHeight},
        {Command1, FieldLeft, buttonsTop, ButtonWidth, ButtonHeight},
        {Command2, FieldLeft + FieldWidth - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight},
        {this, 0, 0, WindowWidth, buttonsTop + ButtonHeight + Margin},
    });
    setFixedSize(size());
    setFocusOrder({Text2, Text1, TextPrenom, Hotel, TextCategorie, TextContrat, DateDe, DateA,
                   CheckArticle, CheckPasPaye, CheckRendu, CheckTous, TextConsigne, TextLoueur,
                   Command1, Command2});

    // Ok and F5 both run the search; Annuler and Esc close without one.
    Command1->onClick = [this] { ConstruitRequeteRecherche(); };
    Command2->onClick = [this] { Unload(); };
    // Only these take F5 and Esc; the other fields know no key of the window.
    for (ui::Control* control : std::initializer_list<ui::Control*>{Text1, Text2, Hotel})
        control->onKeyDown = [this](int& KeyCode, int) { ToucheRechercheLocation(KeyCode); };
    for (ui::CommandButton* button : {Command1, Command2}) {
        button->onKeyDown = [this](int& KeyCode, int) {
            if (KeyCode != ui::vbKeyReturn) ToucheRechercheLocation(KeyCode);
        };
    }
}

void RECHLOC::Form_Load() {
    Label1->setText(common::resourceText(233));
    Label2->setText(common::resourceText(234));
    Command1->setText(common::resourceText(235));
    Command2->setText(common::resourceText(236));
    // CheckTous starts ticked, so an article search takes the article's lines whether returned or
    // not until the clerk unticks it.
    CheckTous->setValue(ui::vbChecked);
}

void RECHLOC::ToucheRechercheLocation(int KeyCode) {
    if (KeyCode == ui::vbKeyF5)
        ConstruitRequeteRecherche();
    else if (KeyCode == ui::vbKeyEscape)
        Unload();
}

void RECHLOC::ConstruitRequeteRecherche() {
    // A non-zero GlbTypeLoc is the season list; its queries ask TypeLoc True, the daily ones
    // False.
    const bool season = GlbTypeLoc != 0;
    const QString kind = season ? QStringLiteral("True") : QStringLiteral("False");
    const QString S = QStringLiteral("Select * from Location where TypeLoc = ") + kind;
    const QString O = QStringLiteral(" order by nom, prenom");
    const QString O1 = season ? QStringLiteral("  order by nom, prenom") : O;
    // Most criteria keep to records whose etatloc is False; the name query and the end-date-only
    // query carry no such clause.
    const QString etat = QStringLiteral("False");
    // The category and record-number criteria of the season list carry one blank more.
    const QString andEtat =
        season ? QStringLiteral("  and etatloc = ") : QStringLiteral(" and etatloc = ");

    // The start date is checked before anything is stored, so that a wrong one leaves both the
    // list's query and the window as they were, whatever the end date says.
    const QString debut = basic::Trim(DateDe->Text());
    const QString fin = basic::Trim(DateA->Text());
    // An end date that is not a date is ignored, except for the warning below when a start date is
    // typed too.
    const bool finDate = !fin.isEmpty() && basic::IsDate(fin);
    if (!debut.isEmpty() && !basic::IsDate(debut)) {
        ui::MsgBox(common::resourceText(529));
        return;
    }
    QString D;
    // An end date alone lists the records ending that day; a criterion below takes its place.
    std::optional<QString> query;
    if (finDate) {
        D = QStringLiteral(" and DateF = ") + dayNumber(fin);
        query = S + QStringLiteral("  ") + D + O1;
    }
    if (!debut.isEmpty()) {
        // With both dates D becomes a between on dateD; a start date with an unreadable end date
        // warns and goes on with no date clause; a start date alone asks for dateD after it.
        if (finDate)
            D = QStringLiteral(" and dateD between ") + dayNumber(debut) + QStringLiteral(" and ") +
                dayNumber(fin);
        else if (!fin.isEmpty())
            ui::MsgBox(common::resourceText(529));
        else
            D = QStringLiteral(" and dateD > ") + dayNumber(debut);
    }

    const QString nom = Text1->Text();
    const QString article = Text2->Text();
    const QString prenom = TextPrenom->Text();
    const QString hotel = Hotel->Text();
    const QString consigne = TextConsigne->Text();
    const QString loueur = TextLoueur->Text();
    const QString categorie = TextCategorie->Text();
    const QString contrat = TextContrat->Text();
    // The deposit and renter searches match a line field of DetaiLoc and take no date clause, with
    // the plain order.
    const auto ligneContient = [&](const char* champ, const QString& texte) {
        return QStringLiteral("Select location.* from Location, DetaiLoc where DetaiLoc.CleLoc = "
                              "Location.cle and DetaiLoc.") +
               QLatin1String(champ) + QStringLiteral(" like ") + common::qbe::motifDebut(texte) +
               QStringLiteral(" and location.TypeLoc = ") + kind +
               QStringLiteral(" and location.etatloc = ") + etat + O;
    };
    // Only the first filled field counts, in this order: name, first name, hotel, deposit, renter,
    // category, record number, article, then the two check boxes.
    if (!nom.isEmpty()) {
        query = S + QStringLiteral(" and nom like ") + common::qbe::motifDebut(nom) + u' ' + D + O1;
    } else if (!prenom.isEmpty()) {
        query = S + QStringLiteral(" and prenom like ") + common::qbe::motifDebut(prenom) +
                QStringLiteral("   and etatloc = ") + etat + D + O;
    } else if (!hotel.isEmpty()) {
        query = S + QStringLiteral(" and Hotel like ") + common::qbe::motifDebut(hotel) +
                QStringLiteral("   and etatloc = ") + etat + D + O;
    } else if (!consigne.isEmpty()) {
        query = ligneContient("Consigne", consigne);
    } else if (!loueur.isEmpty()) {
        query = ligneContient("Loueur", loueur);
    } else if (!categorie.isEmpty()) {
        query = S + QStringLiteral(" and Categorie like  ") + common::qbe::motifDebut(categorie) +
                andEtat + etat + D + O;
    } else if (!contrat.isEmpty()) {
        // The record number is the text's leading number: "abc" searches record 0, which does not
        // exist; one beyond any record number is refused.
        const double cle = basic::Val(contrat);
        if (const QString refus = common::qbe::refusNombre(common::qbe::Genre::Long, cle, contrat);
            !refus.isEmpty()) {
            ui::MsgBox(Label6->text() + QStringLiteral(": ") + refus, ui::vbExclamation);
            TextContrat->setFocus();
            return;
        }
        query = S + QStringLiteral(" and Cle = ") + common::qbe::nombreEcrit(cle, true) + andEtat +
                etat + D + O;
    } else if (!article.isEmpty()) {
        const QString R = RechercheArticleDetail(article, CheckRendu->Value() == ui::vbChecked,
                                                 CheckTous->Value() == ui::vbChecked);
        // With no matching line the message shows and the article adds nothing; the window stays
        // open unless an end date alone built a query.
        if (R == QLatin1String("-1")) {
            ui::MsgBox(TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"),
                                   QStringLiteral("MsgNoLocFind")),
                       ui::vbInformation, QString());
        } else if (season) {
            query = QStringLiteral("Select * from Location where TypeLoc = -1 ") + R +
                    QStringLiteral(" and etatloc = ") + etat + D;
        } else {
            // The daily article search keeps neither the date clause nor an order.
            query = QStringLiteral("Select * from Location where etatloc = 0  ") + R;
        }
    } else if (CheckArticle->Value() == ui::vbChecked || CheckPasPaye->Value() == ui::vbChecked) {
        // Either box asks for records with articles still out (more rented than returned);
        // CheckPasPaye also asks for an amount still to collect.
        D += QStringLiteral(" and NbreArtL > NbreArtR ");
        query = S + QStringLiteral(" and etatloc = ") + etat + D +
                (CheckPasPaye->Value() == ui::vbChecked
                     ? QStringLiteral(" and AEncaisse > 0 order by nom, prenom")
                     : O);
    }

    if (query) GlbRequeteLocation = *query;
    (season ? GlbRequeteLocSaison : GlbRequeteLocJour) = GlbRequeteLocation;
    // The list's own copy took GlbRequeteLocation even when nothing was built, so it then repeats
    // the query already in force; the window closes only when a query was built.
    if (query) Unload();
}

QString RECHLOC::RechercheArticleDetail(const QString& article, bool rendu, bool tous) {
    db::DataControl Data1;
    // The lines come from the archive database when GlbModeAppel is 50, else from the main one.
    Data1.databaseName = sys::toLinuxPath(GlbModeAppel == 50 ? GlbBaseArchive : GlbBase);
    Data1.recordSource = QStringLiteral("Select CleLoc from DetaiLoc where article = ") +
                         db::quoteText(article) +
                         (tous    ? QString()
                          : rendu ? QStringLiteral(" and rendu = -1")
                                  : QStringLiteral(" and rendu = 0"));
    Data1.refresh();
    db::Recordset& lines = Data1.recordset();
    // "-1" stands for no line; the caller compares against that text.
    if (lines.eof()) return QStringLiteral("-1");
    // One term a line: a long history makes a long chain, which the query translator runs as
    // one IN list.
    QString keys = QStringLiteral(" and (Cle = ") + basic::Str(lines.value(0).toDouble());
    // Lines of records 12 and 40 give " and (Cle = 12 or Cle = 40)", spaced as Str writes numbers;
    // a record with several lines of the article appears once for each, which still matches it
    // once.
    for (lines.moveNext(); !lines.eof(); lines.moveNext())
        keys += QStringLiteral(" or Cle = ") + basic::Str(lines.value(0).toDouble());
    return keys + u')';
}
