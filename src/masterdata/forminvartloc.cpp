/*
 * Runs the stock-take of rental articles. The form lists the article types, lets the user pick a
 * file of scanned numbers and, after confirmation, calls the free MiseAJourInventaire with the
 * checked types, the file's lines and the day's result path. That function gathers the numbers
 * present, lets each article of the chosen types claim the first entry equal to its number, and
 * deletes the articles that claim none. It writes the deletions and the unclaimed entries to the
 * result file, all in one transaction. Progress comes per article and is shown in hundredths, and
 * a basic::Error is caught and reported once the progress dialog is closed.
 */
#include "masterdata/forminvartloc.h"

#include "common/dialogstyle.h"
#include "common/language.h"
#include "common/settings.h"
#include "masterdata/modelechange.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/progress.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>
#include <vector>

namespace masterdata {

// The grouping yields each type once.
QStringList typesArticles(db::Database& base) {
    QStringList types;
    for (db::Recordset r =
             base.openRecordset(QStringLiteral("Select Type from article group by type"));
         !r.eof(); r.moveNext())
        types << r.text(0);
    return types;
}

QStringList lignesInventaire(const QString& fichier) {
    QStringList lignes;
    for (basic::SeqReader lecture(fichier); !lecture.atEnd();)
        lignes << lecture.lineInput();
    return lignes;
}

QString resultatInventaire(const QDate& jour) {
    // One result file name per day, with the day written as dd.MM.yyyy.
    return QStringLiteral("c:\\userdat\\magasin\\location\\InvArt") +
           basic::Format(QDateTime(jour, QTime()), QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(".txt");
}

IssueInventaire MiseAJourInventaire(db::Database& base, const QStringList& scannes,
                                    const QStringList& types, const QString& resultat,
                                    const std::function<void(int fait, int total)>& avance) {
    IssueInventaire issue;
    db::Transaction transaction(base);
    // Present: what was scanned, then every number ever rented, whatever the line's state.
    QStringList presents = scannes;
    for (db::Recordset r =
             base.openRecordset(QStringLiteral("Select Article from DetaiLoc group by article"));
         !r.eof(); r.moveNext())
        presents << basic::Trim(r.text(0));
    // An article claims the first entry of its number, claimed already or not: a number present
    // twice leaves its later entry to be reported.
    QHash<QString, qsizetype> premiere;
    premiere.reserve(presents.size());
    // Walking backwards, a later insert overwrites an earlier one, so each number ends mapped to
    // its lowest index. With presents = {A, B, A}, the inserts are A→2, then B→1, then A→0. The
    // entry at index 2 is never claimed and is reported as an article to add.
    for (qsizetype i = presents.size() - 1; i >= 0; --i) // the first entry inserted last
        premiere.insert(presents[i], i);
    // One flag per entry of presents, set when an article claims that entry.
    std::vector<bool> reclame(size_t(presents.size()), false);

    // Opened first: a result file that cannot be written stops the run before any deletion.
    basic::SeqWriter fichier(resultat);
    // Written at once: each write of the file goes to the disk.
    QString texte;
    const QString finDeLigne = QStringLiteral("\r\n");
    QStringList condition;
    for (const QString& type : types)
        condition << db::quoteText(type);
    // With two types the condition reads type=<first> or type=<second>, each one quoted by
    // db::quoteText. The form refuses to start with no type checked, so the list is never empty
    // when called from there.
    db::Recordset articles =
        base.openRecordset(QStringLiteral("Select NumArticle, Marque, modele from Article  where "
                                          "type=") +
                           condition.join(QStringLiteral(" or type=")));
    const int total = articles.recordCount();
    // fait starts at 1, so the last article reports fait equal to total. With no article the
    // callback is never called.
    for (int fait = 1; !articles.eof(); articles.moveNext(), ++fait) {
        const QString numero = basic::Trim(articles.text(0));
        // The article number is trimmed, and so are the rented numbers, but scanned lines are
        // compared exactly as read. A scanned line with surrounding blanks therefore matches no
        // article.
        if (const auto entree = premiere.constFind(numero); entree != premiere.cend()) {
            reclame[size_t(*entree)] = true;
        } else {
            texte += QStringLiteral("Efface l'article;") + numero + u';' +
                     basic::Trim(articles.text(1)) + u';' + basic::Trim(articles.text(2)) +
                     finDeLigne;
            // The delete is part of the transaction and is only final at the commit below.
            articles.remove();
            ++issue.effaces;
        }
        if (avance) avance(fait, total);
    }
    // Unclaimed entries are reported in list order, scanned lines first, then rented numbers. This
    // includes a repeated number and any rented number that belongs to no article of the chosen
    // types.
    for (qsizetype i = 0; i < presents.size(); ++i) {
        if (reclame[size_t(i)]) continue;
        texte += QStringLiteral("Article a ajouter dans la base;") + presents[i] +
                 QStringLiteral(";;") + finDeLigne;
        ++issue.aAjouter;
    }
    // The whole text is written in one call after every comparison. The commit comes only after
    // the file is closed, so a failure in writing or closing is raised before anything is
    // committed.
    fichier.printPart(texte);
    fichier.close();
    transaction.commit();
    return issue;
}

} // namespace masterdata

FormInvArtLoc::FormInvArtLoc() : Form(QStringLiteral("FormInvArtLoc")) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    setWindowTitle(QStringLiteral("Inventaire Article de location"));
    ui::placeTwips(this, 0, 0, 4920, 5100);
    setFixedSize(size());
    ui::placeTwips({
        {Label1, 120, 120, 4680, 255},
        {ListeTypeArticle, 120, 420, 4680, 2760},
        {Command1, 120, 3300, 4680, 375},
        {LabelFichier, 120, 3780, 4680, 615},
        {Command2, 120, 4560, 4680, 375},
    });
    LabelFichier->setWordWrap(true);
    LabelFichier->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (ui::CommandButton* bouton : {Command1, Command2})
        bouton->setAutoDefault(false);
    setFocusOrder({ListeTypeArticle, Command1, Command2});
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { unePression_.run([this] { Command2_Click(); }); };
}

void FormInvArtLoc::Form_Load() {
    Label1->setText(common::resourceText(509));
    Command1->setText(common::resourceText(507));
    Command2->setText(common::resourceText(508));
    for (const QString& type : masterdata::typesArticles(*common::mainDatabase()))
        ListeTypeArticle->AddItem(type);
}

void FormInvArtLoc::Command1_Click() {
    // Cancelling the file dialog gives an empty name and keeps the file already chosen.
    const QString fichier = ui::dialogs().file({});
    if (!fichier.isEmpty()) LabelFichier->setText(fichier);
}

void FormInvArtLoc::Command2_Click() {
    if (masterdata::coches(*ListeTypeArticle).isEmpty()) {
        ui::MsgBox(common::resourceText(594), ui::vbCritical + ui::vbOKOnly);
        return;
    }
    // Anything but Yes leaves the database untouched.
    if (ui::MsgBox(common::resourceText(591) + u'\r' + common::resourceText(592) +
                       QStringLiteral("\r\r") + common::resourceText(593),
                   ui::vbYesNo + ui::vbQuestion, QString()) != ui::vbYes)
        return;
    MiseAJourInventaire();
}

void FormInvArtLoc::MiseAJourInventaire() {
    const QStringList types = masterdata::coches(*ListeTypeArticle);
    // The day is taken once, when the run starts.
    const QString resultat = masterdata::resultatInventaire(basic::Date());
    std::optional<QString> echec;
    {
        ui::Hourglass sablier(*this);
        ui::Progress progression(windowTitle(), 100);
        try {
            const QString fichier = LabelFichier->text();
            const QStringList scannes =
                fichier.isEmpty() ? QStringList() : masterdata::lignesInventaire(fichier);
            masterdata::MiseAJourInventaire(*common::mainDatabase(), scannes, types,
                                            sys::toLinuxPath(resultat),
                                            [&progression](int fait, int total) {
                                                // Drawn at each hundredth: the dialog repaints at
                                                // every change.
                                                const int centieme = fait * 100 / total;
                                                if (centieme != progression.state().value)
                                                    progression.setValue(centieme);
                                            });
        } catch (const basic::Error& erreur) {
            echec = erreur.description();
        }
    }
    if (echec)
        ui::MsgBox(QCoreApplication::translate("articles",
                                               "The inventory stopped, no article was deleted: %1")
                       .arg(*echec),
                   ui::vbExclamation);
}
