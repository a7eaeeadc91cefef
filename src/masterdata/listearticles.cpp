/*
 * Bulk change and deletion of articles from a list of article numbers. The masterdata functions
 * clean each pasted line down to a number and work on the Article table inside a single
 * transaction. ListeArticles is the window: Ok reads the subclass's boxes through litChamps, asks
 * one yes/no question and optionally one per line, then hands the chosen lines to the subclass's
 * traite under an hourglass and a progress display. ListeCat fills a ChangementListe from its four
 * boxes and changes prices; ListeSup deletes. The text is cleared only after a run that threw no
 * basic::Error.
 */
#include "masterdata/listearticles.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "masterdata/articless.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/basic/textorder.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/progress.h"

#include <QCoreApplication>

#include <optional>

namespace masterdata {

namespace {

// Enough numbers in one query to read the list in a few, few enough to keep each short.
constexpr qsizetype NumerosParRequete = 200;

} // namespace

QString numeroNettoye(const QString& ligne) {
    QString numero;
    numero.reserve(ligne.size());
    // Example: " AB-12\t" keeps A (65), B (66), "-" (45), 1 and 2 and drops the blank (32) and the
    // tab (9), giving "AB-12".
    for (const QChar c : ligne) {
        // ASCII is its own code; only the other characters need the code page.
        const int code = c.unicode() < 128 ? int(c.unicode()) : basic::Asc(QString(c));
        // A character outside the code page reads as "?" (63): dropped all the same.
        if (code > 40 && code < 140 && (code != 63 || c == u'?')) numero += c;
    }
    return numero;
}

QStringList lignesListe(const QString& texte) {
    // Example: "A\r\nB\r" gives "A", "\nB" and ""; the leading line feed of "\nB" is dropped later
    // by numeroNettoye (code 10), and the empty last line is skipped by every caller.
    return texte.split(u'\r');
}

void ModifieArticleListe(db::Recordset& article, const ChangementListe& changement) {
    // The record goes into edit mode before any field is set; update writes all the changes at
    // once.
    article.edit();
    if (!changement.categorie.isEmpty()) article["CatPrix"] = changement.categorie;
    if (changement.multi == QStringLiteral("NO"))
        article["MultiCategorie"] = QString();
    else if (!changement.multi.isEmpty())
        article["MultiCategorie"] = changement.multi;
    // Example: 12 sets the season price to 12, -5 sets it to 0, and 0 (also what a blank box reads
    // as) leaves it as it is.
    if (changement.francs > 0)
        article["PrixLocSaisFrs"] = basic::CLng(changement.francs);
    else if (changement.francs < 0)
        article["PrixLocSaisFrs"] = 0;
    if (changement.pourcents > 0) article["PrixLocSaisPourcents"] = changement.pourcents;
    article.update();
}

void SupprimeArticleListe(db::Database& base, const QString& ligne) {
    db::Recordset article =
        base.openRecordset(QStringLiteral("Select * from Article where NumArticle = ") +
                           db::quoteText(numeroNettoye(ligne)));
    // When no article has the number, the query is empty and nothing is deleted.
    if (!article.eof()) article.remove();
}

void modifieListe(db::Database& base, const QStringList& lignes, const ChangementListe& changement,
                  const Avance& chaque) {
    // Many numbers in one query; a number listed twice is changed once, to the same values.
    QStringList numeros;
    for (const QString& ligne : lignes) {
        const QString numero = numeroNettoye(ligne);
        if (!numero.isEmpty()) numeros << db::quoteText(numero);
    }
    db::Transaction transaction(base);
    // The numbers are sent in chunks of NumerosParRequete; 450 numbers give queries of 200, 200
    // and 50.
    for (qsizetype debut = 0; debut < numeros.size(); debut += NumerosParRequete) {
        // A null string marks the first row of a chunk, so even an empty number would count as a
        // first occurrence.
        QString precedent;
        for (db::Recordset article = base.openRecordset(
                 QStringLiteral("Select Cle, NumArticle, CatPrix, PrixLocSaisFrs, "
                                "PrixLocSaisPourcents, MultiCategorie from Article where "
                                "NumArticle In (") +
                 numeros.mid(debut, NumerosParRequete).join(u',') +
                 QStringLiteral(") order by NumArticle, Cle"));
             !article.eof(); article.moveNext()) {
            // The first article of a number only, as a look-up of the number finds it.
            const QString numero = article["NumArticle"].text();
            // Rows come sorted by NumArticle, then Cle, so for each number only the row with the
            // lowest Cle is changed and later rows with the same number are skipped.
            if (!precedent.isNull() && basic::compareText(numero, precedent) == 0) continue;
            precedent = numero;
            // Progress is reported before the change, so the display names the article being
            // written.
            chaque(numero);
            ModifieArticleListe(article, changement);
        }
    }
    // The commit comes only after every chunk; a basic::Error thrown earlier leaves this line
    // unreached.
    transaction.commit();
}

void supprimeListe(db::Database& base, const QStringList& lignes, const Avance& chaque) {
    db::Transaction transaction(base);
    for (const QString& ligne : lignes) {
        const QString numero = numeroNettoye(ligne);
        // The empty line after the last line break would reach an article without a number.
        if (numero.isEmpty()) continue;
        chaque(numero);
        // The raw line is passed on; SupprimeArticleListe cleans it again to build its query.
        SupprimeArticleListe(base, ligne);
    }
    transaction.commit();
}

} // namespace masterdata

namespace {

// The design, in twips.
constexpr int DesignWidth = 4920;
constexpr int ListHeight = 3600;
constexpr int ButtonHeight = 375;
constexpr int LabelWidth = 2880, BoxWidth = 1680, RowStep = 360;

} // namespace

// The language keys are kept as raw pointers, so the strings passed in must outlive the window;
// the subclasses pass literals.
ListeArticles::ListeArticles(const QString& name, const char* confirme, const char* question)
    : Form(name), confirme_(confirme), question_(question) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    setWindowTitle(QStringLiteral("Liste d'article"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (ui::CommandButton* bouton : {Command3d2, Ok, Command3d1})
        bouton->setAutoDefault(false);
    Command3d2->onClick = [this] { Importe(); };
    Ok->onClick = [this] { Ok_Click(); };
    Command3d1->onClick = [this] { Unload(); };
}

void ListeArticles::placeListe(int haut) {
    // Window height = haut + 3600 + 375 + 240. For ListeSup, haut is 120, which gives 4335, with
    // the buttons at 120 + 3600 + 120 = 3840.
    ui::placeTwips(this, 0, 0, DesignWidth, haut + ListHeight + ButtonHeight + 240);
    setFixedSize(size());
    const int boutons = haut + ListHeight + 120;
    ui::placeTwips({
        {Text1, 120, haut, DesignWidth - 240, ListHeight},
        {Command3d2, 120, boutons, 2280, ButtonHeight},
        {Ok, 2520, boutons, 1080, ButtonHeight},
        {Command3d1, 3720, boutons, 1080, ButtonHeight},
    });
}

void ListeArticles::Form_Load() {
    const std::pair<ui::CommandButton*, int> captions[] = {
        {Command3d2, 259}, {Ok, 328}, {Command3d1, 329}};
    for (const auto& [bouton, numero] : captions)
        bouton->setText(common::resourceText(numero));
}

void ListeArticles::Importe() {
    // Import only works while the ArticleSS list is loaded; otherwise nothing happens.
    auto* liste = dynamic_cast<ArticleSS*>(ui::loadedForm(QStringLiteral("ArticleSS")));
    if (!liste) return;
    ui::FlexGrid& grille = *liste->Grid1;
    const int ligne = grille.Row();
    Text1->setFocus();
    // Row 0 is skipped, and column 1 of every other row is inserted trimmed, one per line.
    for (int row = 1; row < grille.Rows(); ++row)
        Text1->insertPlainText(basic::Trim(grille.TextMatrix(row, 1)) + u'\n');
    // The grid's current row is put back and column 1 made current after reading.
    grille.setRow(ligne);
    grille.setCol(1);
}

void ListeArticles::Ok_Click() {
    unePression_.run([this] {
        litChamps();
        const QString texte = Text1->Text();
        // Yes here means one further question per numbered line; No takes every numbered line
        // without asking.
        const bool chacun = ui::MsgBox(common::langue(confirme_), ui::vbYesNo + ui::vbQuestion,
                                       QString()) == ui::vbYes;
        const QString question = common::langue(question_);
        // Every question comes before the run's transaction begins.
        QStringList choisies;
        for (const QString& ligne : masterdata::lignesListe(texte)) {
            // Lines with no number are left out before any question, so they are neither asked
            // about nor counted in the progress.
            if (masterdata::numeroNettoye(ligne).isEmpty()) continue;
            if (chacun &&
                ui::MsgBox(question + ligne, ui::vbYesNo + ui::vbQuestion, QString()) != ui::vbYes)
                continue;
            choisies << ligne;
        }
        std::optional<QString> echec;
        {
            // Hourglass and progress live in this block so that both are gone before any message
            // box opens.
            ui::Hourglass sablier(*this);
            ui::Progress progression(windowTitle(), int(choisies.size()));
            try {
                traite(*common::mainDatabase(), choisies,
                       [&progression](const QString& numero) { progression.step(numero); });
            } catch (const basic::Error& erreur) {
                // Only basic::Error is caught; its description is kept to be shown once the
                // hourglass and progress are gone.
                echec = erreur.description();
            }
        }
        if (echec) {
            ui::MsgBox(QCoreApplication::translate(
                           "articles", "The list could not be handled, no article was changed: %1")
                           .arg(*echec),
                       ui::vbExclamation);
            return;
        }
        // The list is cleared only on success, so a failed list stays in the box to be run again.
        Text1->setText(QString());
    });
}

ListeCat::ListeCat() : ListeArticles(QStringLiteral("ListeCat"), "MsgConfModArt", "MsgChgCarArt") {
    Text2->setMaxLength(1);
    TxtPrixFrs->setMaxLength(10);
    TxtPrixPr->setMaxLength(3);
    TxtCatMultiple->setMaxLength(150);
    TxtPrixFrs->setToolTip(
        QStringLiteral("Donnez un montant négatif si vous voulez remettre le prix saison à 0.00"));
    TxtCatMultiple->setToolTip(QStringLiteral("NO pour cat multiple vide"));
    const std::pair<ui::Label*, ui::TextBox*> lignes[] = {
        {Label1, Text2}, {Label2, TxtPrixFrs}, {Label3, TxtPrixPr}, {Label4, TxtCatMultiple}};
    int haut = 120;
    for (const auto& [label, boite] : lignes) {
        ui::placeTwips(label, 120, haut + 30, LabelWidth, 255);
        // Boxes start at 120 + 2880 + 120 = 3120 and end at 3120 + 1680 = 4800, which is
        // DesignWidth - 120.
        ui::placeTwips(boite, 120 + LabelWidth + 120, haut, BoxWidth, 285);
        haut += RowStep;
    }
    // After four rows haut is 120 + 4 × 360 = 1560; the list starts 60 twips lower, at 1620.
    placeListe(haut + 60);
    setFocusOrder(
        {Text2, TxtPrixFrs, TxtPrixPr, TxtCatMultiple, Text1, Command3d2, Ok, Command3d1});
}

void ListeCat::Form_Load() {
    ListeArticles::Form_Load();
    Label1->setText(common::resourceText(258));
}

void ListeCat::litChamps() {
    // basic::Val turns each box into a number, so a box whose text reads as 0 leaves that price as
    // it is.
    changement_ = {Text2->text(), basic::Val(TxtPrixFrs->text()), basic::Val(TxtPrixPr->text()),
                   TxtCatMultiple->text()};
}

void ListeCat::traite(db::Database& base, const QStringList& lignes,
                      const masterdata::Avance& chaque) {
    masterdata::modifieListe(base, lignes, changement_, chaque);
}

ListeSup::ListeSup()
    : ListeArticles(QStringLiteral("ListeSup"), "MsgSupprArt", "MsgQuestSupprArt") {
    placeListe(120);
    setFocusOrder({Text1, Command3d2, Ok, Command3d1});
}

void ListeSup::traite(db::Database& base, const QStringList& lignes,
                      const masterdata::Avance& chaque) {
    masterdata::supprimeListe(base, lignes, chaque);
}
