/*
 * Menu actions of the main window that report in message boxes, a file, the clipboard or the till
 * printer. They list the articles of rentals with TypeLoc -1, write the department barcode list,
 * search rented articles by text, count ski and snowboard lines, give the date of Easter for a
 * year and open the cash drawer. The handlers that need data read it from common::mainDatabase at
 * the time of the click and keep nothing between calls.
 */
#include "mainwindow/lookups.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/settings.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

namespace {

const QString ListeCodesBarres =
    QStringLiteral("c:\\userdat\\magasin\\location\\Liste des codes barres.txt");

// The typed text matched literally inside the pattern: the pattern characters of the query
// dialect stand for themselves in a one-character set.
QString containsPattern(const QString& typed) {
    // Stars around the pattern let the typed text stand anywhere in the field: "ab*c" becomes
    // "*ab[*]c*".
    QString pattern = QStringLiteral("*");
    for (const QChar c : typed) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += u'[' + c + u']';
        else
            pattern += c;
    }
    return pattern + u'*';
}

// A stored date as "dd.MM.yyyy"; a single blank for Null.
QString dateText(db::Recordset& lignes, const char* field) {
    const QVariant date = lignes[field].value();
    // A Null date gives a single blank, so the line keeps its " du  au " layout.
    if (date.isNull()) return QStringLiteral(" ");
    return basic::Format(date.toDateTime(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void MnuInventaireLocationSaison_Click() {
    const auto database = common::mainDatabase();
    // Yes limits the list to lines with rendu = 0; No lists every article of those rentals.
    const bool nonRendus =
        ui::MsgBox(QStringLiteral("Voulez-vous la liste des article non rendu (OUI) ou de "
                                  "tous les articles (NON)"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Article")) == ui::vbYes;
    const QString requete =
        QStringLiteral("Select Article.NumArticle, Article.Type,Article.marque,Article.Modele,"
                       "Article.Grandeur,Article.JoursLoc From Article,DetaiLoc,Location "
                       "Where Location.TypeLoc = -1 and DetaiLoc.CleLoc=Location.Cle And ") +
        (nonRendus ? QStringLiteral("DetaiLoc.rendu = 0 and ") : QString()) +
        QStringLiteral("Article.NumArticle=DetaiLoc.Article order by article.type, "
                       "article.grandeur");
    db::Recordset lignes = database->openRecordset(requete);
    // An empty result is reported, but the empty text is still shown and copied afterwards.
    if (lignes.eof()) ui::MsgBox(common::resourceText(118));
    QString texte;
    for (; !lignes.eof(); lignes.moveNext())
        texte += lignes["NumArticle"].text() + u'\t' + lignes["Type"].text() + u'\t' +
                 lignes["Marque"].text() + u'\t' + lignes["Modele"].text() + u'\t' +
                 basic::Str(lignes["Grandeur"].value().toDouble()) + u'\r';
    ui::MsgBox(texte);
    // The clipboard receives the same text with CR line ends.
    basic::setClipboardText(texte, basic::LineEnd::CR);
}

void MnuListeCodeBarre_Click() {
    basic::SeqWriter fichier(sys::toLinuxPath(ListeCodesBarres));
    db::Recordset rayons =
        common::mainDatabase()->openRecordset(QStringLiteral("Select * from rayon"));
    const bool tous = ui::MsgBox(QStringLiteral("Voulez-vous une liste de tout les rayons."),
                                 ui::vbYesNo + ui::vbQuestion) == ui::vbYes;
    // n counts every department, listed or not: the numbers keep the rows' positions.
    for (int n = 0; !rayons.eof(); rayons.moveNext(), ++n) {
        const db::Field montant = rayons["MontantDefaut"];
        const QString texteMontant =
            montant.isNull() ? QString()
                             : basic::Format(montant.value().toDouble(), QStringLiteral("0.00"));
        // A department without a default amount gives an empty text, whose Val is 0, so it is
        // skipped unless all were asked for. With amounts Null, 12 and 0 in rows 0 to 2, only row
        // 1 is written, ending ";12.00;<1>".
        if (tous || basic::Val(texteMontant) > 0)
            fichier.print(rayons["Rayons"].text() + u';' + texteMontant + QStringLiteral(";<") +
                          QString::number(n) + u'>');
    }
    fichier.close();
    // The closing message is resource text 563 followed by the file's path as written in the
    // constant.
    ui::MsgBox(common::resourceText(563) + u' ' + ListeCodesBarres);
}

void MnuRechercheArt_Click() {
    const QString article = ui::InputBox(QStringLiteral("Quel article recherchez-vous : "),
                                         QStringLiteral("Recherche"));
    // An empty answer shows resource text 118 and runs no query.
    if (article.isEmpty()) {
        ui::MsgBox(common::resourceText(118));
        return;
    }
    // The typed text goes in through the one quoting helper: the query runs it as a
    // bound value, matched literally inside the pattern.
    db::Recordset lignes = common::mainDatabase()->openRecordset(
        QStringLiteral("Select DetaiLoc.Du, DetaiLoc.Au, DetaiLoc.MarquesMod, Location.Nom, "
                       "Location.Prenom from DetaiLoc, Location where DetaiLoc.MarquesMod "
                       "like ") +
        db::quoteText(containsPattern(article)) +
        QStringLiteral(" and DetaiLoc.CleLoc = Location.Cle"));
    QString texte;
    // Each matching rental line gives "Nom, Prenom: article du dd.MM.yyyy au dd.MM.yyyy"; no match
    // shows an empty message.
    for (; !lignes.eof(); lignes.moveNext())
        texte += lignes["Nom"].text() + QStringLiteral(", ") + lignes["Prenom"].text() +
                 QStringLiteral(": ") + lignes["MarquesMod"].text() + QStringLiteral(" du ") +
                 dateText(lignes, "Du") + QStringLiteral(" au ") + dateText(lignes, "Au") + u'\r';
    ui::MsgBox(texte);
}

void NbreArtLoue_Click() {
    db::Recordset compte = common::mainDatabase()->openRecordset(
        QStringLiteral("Select count(DetaiLoc.Article) from DetaiLoc, Article where "
                       "(article.type = 'Ski' or article.type = 'Snowboard') and "
                       "DetaiLoc.Article = Article.NumArticle"));
    const QString texte =
        QStringLiteral("Nbre Article en cours\t") + basic::Str(compte.field(0).value().toDouble());
    ui::MsgBox(QStringLiteral("Seulement ski et snowboard") + texte);
}

QString DatePaques(qint16 annee) {
    // A year of zero or below gives an empty text.
    if (annee <= 0) return {};
    // Gauss's rule with the constants of the year's century (24 and 5 from 1900 to 2099).
    const int siecle = annee / 100;
    const int p = (13 + 8 * siecle) / 25;
    const int q = siecle / 4;
    const int m = (15 - p + siecle - q) % 30;
    const int n = (4 + siecle - q) % 7;
    const int a = annee % 19;
    const int d = (19 * a + m) % 30;
    const int e = (2 * (annee % 4) + 4 * (annee % 7) + 6 * d + n) % 7;
    // Worked for 2024: century 20 gives p 6, q 5, m 24 and n 5; a is 10, d is 4 and e is 5, so the
    // day is 22 + 4 + 5 = 31, giving 31.03.2024. For 2025, d 23 and e 6 give 51, past 31, so the
    // date becomes 20 April.
    int jour = 22 + d + e;
    int mois = 3;
    if (jour > 31) {
        jour -= 31;
        mois = 4;
    }
    // The rule's two exceptions: 26 April becomes 19 April, and 25 April becomes 18 April when d
    // is 28, e is 6 and (11m + 11) mod 30 is below 19.
    if (mois == 4 && jour == 26) jour = 19;
    if (mois == 4 && jour == 25 && d == 28 && e == 6 && (11 * m + 11) % 30 < 19) jour = 18;
    return QString::asprintf("%02d.%02d.%04d", jour, mois, int(annee));
}

void MnuPaques_Click() {
    const QString reponse =
        ui::InputBox(QStringLiteral("Pour quelle année voulez-vous connaître la date de pâques"),
                     QStringLiteral("Pâques"), basic::Format(basic::Now(), QStringLiteral("yyyy")));
    if (reponse.isEmpty()) return; // Cancel
    qint16 annee;
    try {
        // Text that is not a number makes the conversion throw basic::Error, which is reported as
        // an incorrect year.
        annee = basic::CInt(basic::CDbl(reponse));
    } catch (const basic::Error&) {
        ui::MsgBox(QStringLiteral("Année incorrecte : ") + reponse, ui::vbExclamation,
                   QStringLiteral("Date de pâques"));
        return;
    }
    ui::MsgBox(DatePaques(annee), ui::vbInformation, QStringLiteral("Date de pâques"));
}

void Command3_Click() {
    // The till printer is selected and the drawer opened before the drawer text is printed and the
    // document ended on print::printer().
    BasculeImprimante(GlbImprimanteCaisse);
    OuvreTiroirCaisse();
    print::Printer& printer = print::printer();
    printer.Print(QStringLiteral("Open Drawer 1"));
    printer.EndDoc();
}
