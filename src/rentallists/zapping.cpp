/*
 * Runs the exchange dialog for a rental line. ouvre checks the record's current row, then a
 * Zapping receives the lines through prends, and propose fills the fields from the old line and
 * the clock. Editing the category or a day count reprices the new line through reprice and
 * CalculPrixZapping. '+' or '-' in a date field steps the period through pasDate, and leaving the
 * article field looks the article up. ValideZapping rewrites the old row, fills the new one, hands
 * the lines to the stored confirmation and unloads; fiche_ must be set before propose, reprice or
 * ValideZapping do anything.
 */
#include "rentallists/zapping.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/openers.h"
#include "common/rentalline.h"
#include "common/settings.h"
#include "common/tariff.h"
#include "platform/basic/datetime.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "rentallists/echange.h"

#include <QScopeGuard>

using namespace common::ligne;

namespace {

// The design, in twips: a label and its field on each row, the buttons below.
constexpr int Margin = 120;
constexpr int LabelWidth = 1900;
// The field column starts one margin after the labels, at 120 + 1900 + 120 = 2140 twips, which
// makes WindowWidth 2140 + 2400 + 120 = 4660.
constexpr int FieldLeft = Margin + LabelWidth + Margin;
constexpr int FieldWidth = 2400;
constexpr int ShortWidth = 500;
constexpr int DateWidth = 1200;
constexpr int RowHeight = 285;
// RowStep leaves a 75-twip gap under each 285-twip row, so the eleven rows of placeControls end at
// 120 + 11 × 360 = 4080.
constexpr int RowStep = 360;
constexpr int WindowWidth = FieldLeft + FieldWidth + Margin;
constexpr int ButtonWidth = 1500;
constexpr int ButtonHeight = 375;

using common::langue;

// The article row of a number, as typed (blanks around it stripped).
db::Recordset articleNumero(const QString& numero) {
    // The trimmed number is passed through db::quoteText before it is appended to the query.
    return common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from article where NumArticle = ") +
        db::quoteText(basic::Trim(numero)));
}

// True when GlbTypeLoc is 1. In that case propose carries the old line's amount and reprice leaves
// the amount alone.
bool saison() {
    return GlbTypeLoc == 1;
}

} // namespace

Zapping::Zapping() : Form(QStringLiteral("Zapping")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Zapping"));
    placeControls();
    // The category is one character and each day count at most two, so a count of digits stays
    // below 100.
    CategorieText->setMaxLength(1);
    NbreJourText->setMaxLength(2);
    JourTottext->setMaxLength(2);
    // Both date fields take two digits, two digits and four digits separated by dots.
    MaskedEditDateD->setMask(QStringLiteral("##.##.####"));
    MaskedEditDateF->setMask(QStringLiteral("##.##.####"));
    MontantText->setText(QStringLiteral("0.00"));
    const QString loueur = QStringLiteral("Recupère le loueur précédent le changement");
    LoueurText->setToolTip(loueur);
    Consigne->setToolTip(loueur);
    Article->setToolTip(
        QStringLiteral("Si vous passé au champ suivant la catégorie de l'article sera modifiée"));

    // Escape and F9 act from these eight fields only; Consigne and the buttons are not in the
    // list.
    for (ui::Control* champ :
         std::initializer_list<ui::Control*>{Article, CategorieText, NbreJourText, MaskedEditDateD,
                                             MaskedEditDateF, JourTottext, LoueurText, MontantText})
        champ->onKeyDown = [this](int& KeyCode, int) { ToucheZapping(KeyCode); };
    // The dates are not hooked here: pasDate rewrites both day counts, and their change reprices.
    for (ui::TextBox* champ : {CategorieText, JourTottext, NbreJourText})
        champ->onChange = [this] { reprice(); };
    MaskedEditDateD->onKeyPress = [this](int& KeyAscii) {
        pasDate(KeyAscii, common::BoutPeriode::Debut);
    };
    MaskedEditDateF->onKeyPress = [this](int& KeyAscii) {
        pasDate(KeyAscii, common::BoutPeriode::Fin);
    };
    // Leaving the article field looks the article up with flag 1, so its category is taken as
    // well.
    Article->onLostFocus = [this] { VerifieArticleZapping(); };
    Command1->onClick = [this] { ValideZapping(); };
    Command2->onClick = [this] { Unload(); };
}

void Zapping::placeControls() {
    const std::pair<ui::Label*, QWidget*> rows[] = {
        {Label1, Article},         {Label2, CategorieText},   {Label3, NbreJourText},
        {Label4, MaskedEditDateD}, {Label5, MaskedEditDateF}, {Label6, JourTottext},
        {Label7, Marque},          {Label8, Taille},          {Label9, LoueurText},
        {Label11, Consigne},       {Label10, MontantText}};
    int top = Margin;
    for (const auto& [label, field] : rows) {
        // The three day and category fields are narrow, the dates and amount middle-sized, all
        // others full width.
        int width = FieldWidth;
        if (field == CategorieText || field == NbreJourText || field == JourTottext)
            width = ShortWidth;
        else if (field == MaskedEditDateD || field == MaskedEditDateF || field == MontantText)
            width = DateWidth;
        ui::placeTwips(label, Margin, top, LabelWidth, RowHeight);
        ui::placeTwips(field, FieldLeft, top, width, RowHeight);
        top += RowStep;
    }
    // One extra margin sits above the buttons. With eleven rows they stand at 4200, and the window
    // is 4200 + 375 + 120 = 4695 twips high; Cancel starts at 4660 − 120 − 1500 = 3040.
    top += Margin;
    ui::placeTwips({
        {Command1, Margin, top, ButtonWidth, ButtonHeight},
        {Command2, WindowWidth - Margin - ButtonWidth, top, ButtonWidth, ButtonHeight},
        {this, 0, 0, WindowWidth, top + ButtonHeight + Margin},
    });
    // The size just set is fixed, so the window cannot be resized.
    setFixedSize(size());
    setFocusOrder({Article, CategorieText, NbreJourText, MaskedEditDateD, MaskedEditDateF,
                   JourTottext, LoueurText, Consigne, MontantText, Command1, Command2});
}

std::optional<common::ligne::LignesFiche> Zapping::ouvre(const common::ligne::LignesFiche& fiche) {
    // An out-of-range current row is refused without a message, before any cell is read.
    if (fiche.ligne < 0 || fiche.ligne >= fiche.lignes.size()) return std::nullopt;
    const QStringList& ancienne = fiche.lignes[fiche.ligne];
    if (ancienne[ColArticle].isEmpty()) {
        ui::MsgBox(common::resourceText(58), ui::vbExclamation);
        return std::nullopt;
    }
    // The new line is counted from the old one's dates: without them nothing can be proposed.
    for (const auto& [col, message] :
         {std::pair{ColDu, "MsgDateDebLocErr"}, std::pair{ColAu, "MsgDateFinLocErr"}}) {
        if (!rentallists::dateChamp(ancienne[col]).isValid()) {
            ui::MsgBox(langue(message), ui::vbExclamation);
            return std::nullopt;
        }
    }
    return rentallists::ouvreSurLignes<Zapping>(fiche);
}

void Zapping::Form_Load() {
    // Label1 to Label10 take resource texts 23 to 32 in turn; Label11 keeps the text it was built
    // with.
    int numero = 23;
    for (ui::Label* label :
         {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10})
        label->setText(common::resourceText(numero++));
}

void Zapping::prends(const common::ligne::LignesFiche& fiche,
                     rentallists::ConfirmeLignes confirme) {
    // The lines are kept as a copy, so the caller's lines change only through what the
    // confirmation receives.
    fiche_ = fiche;
    confirme_ = std::move(confirme);
    propose();
}

void Zapping::propose() {
    using namespace rentallists;
    // This relies on ouvre having checked that the current row exists.
    const QStringList& ancienne = fiche_->lignes[fiche_->ligne];

    // Each field set here reprices as the clerk's typing would.
    if (const QChar lettre = static_cast<const QString&>(GlbCatZapping).at(0);
        lettre.unicode() >= 48 && lettre.unicode() <= 123)
        CategorieText->setText(lettre);
    // The proposal comes from the current time, the two change hours and the old line's dates and
    // elapsed days; dates.jours() is the new line's day count.
    const DatesEchange dates =
        propositionEchange(basic::Now(), GlbHeureChgP, GlbHeureChgS, dateChamp(ancienne[ColDu]),
                           dateChamp(ancienne[ColAu]), joursChamp(ancienne[ColJoursAvant]));
    NbreJourText->setText(QString::number(std::max(dates.ecoules, 0)));
    if (saison()) MontantText->setText(ancienne[ColMontant]);
    JourTottext->setText(QString::number(dates.jours()));
    MaskedEditDateD->setText(common::texteDate(dates.debut));
    MaskedEditDateF->setText(common::texteDate(dates.fin));
    LoueurText->setText(ancienne[ColLoueur]);
    // With GlbHistoriqueTotal at 1 the deposit field shows GlbVendeurFiche instead of the old
    // line's value.
    Consigne->setText(GlbHistoriqueTotal == 1 ? GlbVendeurFiche : ancienne[ColConsigne]);
}

void Zapping::ToucheZapping(int KeyCode) {
    if (KeyCode == ui::vbKeyEscape)
        Unload();
    else if (KeyCode == ui::vbKeyF9)
        ValideZapping();
}

void Zapping::reprice() {
    using namespace rentallists;
    // If categoriePrix does not recognise the text, nothing is repriced and the amount keeps its
    // text.
    const auto categorie = categoriePrix(CategorieText->Text());
    if (!categorie) return;
    const int jours = joursChamp(JourTottext->Text());
    const int ecoules = joursChamp(NbreJourText->Text());
    // When saison() holds, when no lines are loaded, or for a free record, the amount stays as it
    // is.
    if (saison() || !fiche_ || fiche_->gratuite) return;
    MontantText->setText(CalculPrixZapping(QString(*categorie), jours, ecoules));
}

QString Zapping::CalculPrixZapping(const QString& categorie, int jours, int ecoules) {
    // Both day counts are narrowed to qint16 for PrixTarif.
    const common::PrixLigne prix = common::PrixTarif(categorie, static_cast<qint16>(jours),
                                                     static_cast<qint16>(ecoules), false);
    // The message is shown, but the tariff's montant is still returned.
    if (prix.sansTarif) ui::MsgBox(langue("ErreurCat"), ui::vbExclamation);
    return prix.montant;
}

void Zapping::pasDate(int& KeyAscii, common::BoutPeriode bout) {
    using namespace rentallists;
    // Any other key is typed normally.
    if (KeyAscii != '+' && KeyAscii != '-') return;
    const int pas = KeyAscii == '+' ? 1 : -1;
    // Clearing the key keeps the '+' or '-' out of the date text.
    KeyAscii = 0;
    const ui::MaskEdit* champ =
        bout == common::BoutPeriode::Debut ? MaskedEditDateD : MaskedEditDateF;
    // Only the field being stepped must hold a valid date. pasEchange may still decline the step,
    // and then no field changes.
    if (!dateChamp(champ->Text()).isValid()) return;
    const auto dates =
        pasEchange({dateChamp(MaskedEditDateD->Text()), dateChamp(MaskedEditDateF->Text()),
                    joursChamp(NbreJourText->Text())},
                   bout, pas);
    if (!dates) return;
    MaskedEditDateD->setText(common::texteDate(dates->debut));
    MaskedEditDateF->setText(common::texteDate(dates->fin));
    NbreJourText->setText(QString::number(dates->ecoules));
    // The days are counted once both dates hold their new values.
    JourTottext->setText(QString::number(dates->jours()));
}

void Zapping::VerifieArticleZapping() {
    if (!Article->Text().isEmpty()) RechercheArticleZapping(Article->Text(), 1);
}

void Zapping::montreCategorie(const QString& categorie) {
    // Setting an equal text raises no change, so in that case reprice is called directly.
    if (CategorieText->Text() == categorie)
        reprice();
    else
        CategorieText->setText(categorie);
}

void Zapping::RechercheArticleZapping(const QString& numero, int flagCategorie) {
    db::Recordset article = articleNumero(numero);
    bool creee = false;
    if (article.eof()) {
        const bool creer =
            ui::MsgBox(QStringLiteral("L'article no : ") + numero +
                           QStringLiteral(" n'existe pas.\n\n    Voulez-vous le créer ?\n"),
                       ui::vbYesNo) == ui::vbYes;
        // Without an article editor in the program nothing can be created: Yes is a No.
        if (!creer || !openers().ArticleED) {
            // GlbArticleTrouve is set to 0 only here. If the editor leaves no article, the method
            // returns without touching it.
            GlbArticleTrouve = 0;
            return;
        }
        // These globals are set before the article editor opens with the field's text as the new
        // number; the article is read again afterwards.
        GlbModeArticle = 1;
        GlbOperateur1 = 0;
        GlbNumArticleNouveau = Article->Text();
        openers().ArticleED();
        article = articleNumero(numero);
        if (article.eof()) return;
        creee = true;
    }
    Marque->setText(article[QStringLiteral("Marque")].text() + u' ' +
                    article[QStringLiteral("Modele")].text());
    Taille->setText(article[QStringLiteral("Grandeur")].text());
    // With flag 0 only the brand, model and size are shown, and a typed category stays.
    if (flagCategorie == 1) {
        const QString categorie = article[QStringLiteral("CatPrix")].text();
        // An article just created keeps its category as the editor stored it.
        montreCategorie(creee ? categorie : basic::UCase(categorie));
    }
    GlbArticleTrouve = -1;
}

void Zapping::ValideZapping() {
    using namespace rentallists;
    // A dialog loaded without lines confirms nothing.
    if (!fiche_) return;
    // With GlbFlagCategorieZapping at 1 the article is looked up again, and its category replaces
    // a typed one.
    if (GlbFlagCategorieZapping == 1) VerifieArticleZapping();
    if (Article->Text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Aucun numéro d'article n'a été donné"));
        return;
    }
    // An empty category is filled from the article once. If it is still empty, the method returns
    // without a message of its own.
    if (CategorieText->Text().isEmpty()) {
        VerifieArticleZapping();
        if (CategorieText->Text().isEmpty()) return;
    }
    const QDate debut = dateChamp(MaskedEditDateD->Text());
    const QDate fin = dateChamp(MaskedEditDateF->Text());
    for (const auto& [date, message] :
         {std::pair{debut, "MsgDateDebLocErr"}, std::pair{fin, "MsgDateFinLocErr"}}) {
        if (!date.isValid()) {
            ui::MsgBox(langue(message), ui::vbExclamation);
            return;
        }
    }
    // If the brand is still empty, the article is looked up without touching the category.
    if (Marque->text().isEmpty()) RechercheArticleZapping(Article->Text(), 0);

    // The old line ends the day before and is charged for the days it ran, from the tariff
    // whatever the kind of rental.
    QList<QStringList>& lignes = fiche_->lignes;
    QStringList& ancienne = lignes[fiche_->ligne];
    // finAncienneLigne takes the old start and the new start. Its day count is written as text and
    // read back for pricing.
    const FinLigne fermee = finAncienneLigne(dateChamp(ancienne[ColDu]), debut);
    ancienne[ColAu] = common::texteDate(fermee.fin);
    ancienne[ColJours] = QString::number(fermee.jours);
    const int jours = joursChamp(ancienne[ColJours]);
    // A free record or a zero-day old line is charged 0.00. Otherwise the old category prices its
    // days after the old line's elapsed ones.
    ancienne[ColMontant] =
        fiche_->gratuite || jours == 0
            ? QStringLiteral("0.00")
            : CalculPrixZapping(ancienne[ColCat], jours, joursChamp(ancienne[ColJoursAvant]));
    ancienne[ColRendu] = GlbOui;

    // The new line goes into the empty row kept for typing, or below the last line.
    if (!lignes.last()[ColArticle].isEmpty()) lignes.append(QStringList(NombreColonnes));
    QStringList& nouvelle = lignes.last();
    // ColRendu, ColPaye and ColVend start as GlbNon, and ColAss and ColBat as GlbOui; the other
    // cells copy the fields as typed.
    const std::pair<int, QString> cellules[] = {{ColDu, MaskedEditDateD->Text()},
                                                {ColAu, MaskedEditDateF->Text()},
                                                {ColRendu, GlbNon},
                                                {ColPaye, GlbNon},
                                                {ColAss, GlbOui},
                                                {ColBat, GlbOui},
                                                {ColVend, GlbNon},
                                                {ColArticle, Article->Text()},
                                                {ColCat, CategorieText->Text()},
                                                {ColMarques, Marque->text()},
                                                {ColLoueur, LoueurText->Text()},
                                                {ColConsigne, Consigne->Text()},
                                                {ColJours, JourTottext->Text()},
                                                {ColJoursAvant, NbreJourText->Text()},
                                                {ColMontant, MontantText->Text()}};
    for (const auto& [col, texte] : cellules)
        nouvelle[col] = texte;
    // The lines handed back have the new row current, on its article cell.
    fiche_->ligne = int(lignes.size()) - 1;
    fiche_->colonne = ColArticle;
    // The lines are handed over before the dialog unloads; without a confirmation they are
    // dropped.
    if (confirme_) confirme_(*fiche_);
    Unload();
}
