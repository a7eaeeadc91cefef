/*
 * Moves finished rentals out of the main database into archive databases. For each season from
 * PremiereSaison to DerniereSaison, ArchivageSaison makes sure a year file exists. archiveSaison
 * then adds the season's line totals to the articles, copies the finished records and their lines
 * under shifted keys, checks the copies by count, deletes the originals and commits, all in one
 * transaction per season. ArchivageSpecial and ArchivageDetail instead move flagged records, or
 * fully returned lines, into GlbBaseArchive through deplace with the same checks. Failures arrive
 * as basic::Error and are told by the calling menu function.
 */
#include "reports/archivage.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/textorder.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/recordset.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/progress.h"
#include "schema/schema.h"
#include "schema/seasons.h"

#include <QMap>

#include <algorithm>
#include <optional>

namespace reports {

namespace {

// The alias under which the archive file is attached; every archive table is named through it, as
// in Annee.Location.
const QString Annee = QStringLiteral("Annee");

// The finished records of the season: every article back, nothing left to cash, not held back,
// exchanges only when asked for.
QString fichesFinies(const Saison& s, bool zappings) {
    // The bounds are serial day numbers from saison(). A first day equal to suivante belongs to
    // the next season.
    return QStringLiteral("Location.NbreArtR = Location.NbreArtL and Location.AEncaisse = 0 and "
                          "Location.PasArchiver = 0") +
           (zappings ? QString() : QStringLiteral(" and Location.ZappingFlag = 0")) +
           QStringLiteral(" and Location.DateD >= %1 and Location.DateD < %2")
               .arg(s.debut)
               .arg(s.suivante);
}

QString lignesDesFiches(const Saison& s, bool zappings) {
    // The lines are chosen through their record's key, so they are found only while their records
    // are still in Location.
    return QStringLiteral("Select * from DetaiLoc where CleLoc in (Select Cle from Location "
                          "where ") +
           fichesFinies(s, zappings) + u')';
}

QString jointureTotaux(const Saison& s, bool zappings) {
    // Unlike the copy selection, the totals also require EtatLoc = 0 and a matching article.
    // Records in another state are archived without adding to the article totals.
    return QStringLiteral(" from Article, DetaiLoc, Location where DetaiLoc.CleLoc = "
                          "Location.Cle and Article.NumArticle = DetaiLoc.Article and "
                          "Location.EtatLoc = 0 and ") +
           fichesFinies(s, zappings);
}

int compte(db::Database& base, const QString& requete) {
    db::Recordset r = base.openRecordset(requete);
    // A query returning no row counts as 0; otherwise the value is the first column of the first
    // row.
    return r.eof() ? 0 : r.value(0).toInt();
}

// Empty text for an empty value, otherwise the text cut to `taille` characters.
QString texte(const QVariant& valeur, int taille) {
    return valeur.isNull() ? QString() : valeur.toString().left(taille);
}

QString jour(const QVariant& date) {
    return date.isNull() ? QString()
                         : basic::Format(date.toDateTime(), QStringLiteral("dd.MM.yyyy"));
}

void ajouteTotaux(db::Database& base, const Saison& s, bool zappings) {
    struct Totaux {
        double test = 0;
        double gagne = 0;
        double jours = 0;
    };
    // Totals are gathered per article key first, so each article row is then edited once.
    QMap<qint32, Totaux> parArticle;
    for (db::Recordset r = base.openRecordset(
             QStringLiteral("Select Article.Cle, DetaiLoc.Test, Sum(DetaiLoc.Montant), "
                            "Sum(DetaiLoc.NbreJours)") +
             jointureTotaux(s, zappings) + QStringLiteral(" group by Article.Cle, DetaiLoc.Test"));
         !r.eof(); r.moveNext()) {
        Totaux& t = parArticle[r.value(0).toInt()];
        (r.value(1).toBool() ? t.test : t.gagne) += r.value(2).toDouble();
        t.jours += r.value(3).toDouble();
    }
    for (auto it = parArticle.cbegin(); it != parArticle.cend(); ++it) {
        db::Recordset article = base.openRecordset(
            QStringLiteral("Select MontantTest, Montantrap, JoursLoc from Article where Cle = ") +
            QString::number(it.key()));
        article.edit();
        // An empty total counts as 0.
        article["MontantTest"] = article.value("MontantTest").toDouble() + it->test;
        article["Montantrap"] = article.value("Montantrap").toDouble() + it->gagne;
        // The day total is capped: a stored JoursLocMax − 3 plus 8 days is written as JoursLocMax.
        article["JoursLoc"] =
            int(std::min<double>(article.value("JoursLoc").toDouble() + it->jours, JoursLocMax));
        article.update();
    }
}

// The record's copy under its number plus the offset; its list entry when wanted.
void copieFiche(db::Recordset& fiche, db::Recordset& copie, QStringList* liste) {
    copie.addNew();
    // copieLigne shifts CleLoc by the same DecalageArchive, so archived lines still point at their
    // record's copy.
    copie["Cle"] = fiche.value("Cle").toInt() + DecalageArchive;
    const auto texte25 = [&](const char* champ) { copie[champ] = texte(fiche.value(champ), 25); };
    texte25("Hotel");
    copie["Employe"] = fiche.value("Employe");
    texte25("Nom");
    // The entry reads "Nom, Prenom du dd.MM.yyyy au dd.MM.yyyy", each name cut to 25 characters;
    // an empty date gives empty text.
    if (liste)
        *liste << texte(fiche.value("Nom"), 25) + QStringLiteral(", ") +
                      texte(fiche.value("Prenom"), 25) + QStringLiteral(" du ") +
                      jour(fiche.value("DateD")) + QStringLiteral(" au ") +
                      jour(fiche.value("DateF"));
    for (const char* champ : {"Prenom", "Adresse"})
        texte25(champ);
    copie["Npa"] = texte(fiche.value("Npa"), 7);
    for (const char* champ : {"Localite", "Telephon", "Identite", "Pays"})
        texte25(champ);
    for (const char* champ : {"Categorie", "DateD", "DateF", "NbreArtL", "NbreArtR", "Assurance",
                              "Rabais", "Escompte", "Encaissement"})
        copie[champ] = fiche.value(champ);
    // The comment is cut to the size reported by the copy's own Commentaire field.
    copie["Commentaire"] = texte(fiche.value("Commentaire"), copie["Commentaire"].size());
    for (const char* champ : {"TypeLoc", "AEncaisse", "TypePaiement", "Depot", "EtatLoc"})
        copie[champ] = fiche.value(champ);
    for (const char* champ : {"Prenom1", "Prenom2", "Prenom3", "Prenom4"})
        texte25(champ);
    for (const char* champ :
         {"Poids1", "Poids2", "Poids3", "Poids4", "Sem1", "Sem2", "Sem3", "Sem4"})
        copie[champ] = fiche.value(champ);
    for (const char* champ : {"Adresse2", "Adresse3"})
        copie[champ] = texte(fiche.value(champ), 50);
    copie["NumCarteCredit"] = texte(fiche.value("NumCarteCredit"), 20);
    copie["DateEcheance"] = texte(fiche.value("DateEcheance"), 10);
    copie.update();
}

void copieLigne(db::Recordset& ligne, db::Recordset& copie) {
    copie.addNew();
    for (const char* champ : {"Cle", "Rendu", "Loc", "Du", "Au", "Article", "MarquesMod", "Cat",
                              "NbreJours", "NbreJoursAvant", "Montant", "CleDetailLoc", "Loueur",
                              "Consigne", "Baton", "Vendu", "Test", "Assurance"})
        copie[champ] = ligne.value(champ);
    copie["CleLoc"] = ligne.value("CleLoc").toInt() + DecalageArchive;
    copie.update();
}

[[noreturn]] void compteFaux(const QString& fichier, const QString& quoi) {
    // Error 3001 names the file and the count that did not match. The throw comes before commit is
    // reached.
    throw basic::Error(3001, QStringLiteral("%1 : %2").arg(fichier, quoi));
}

} // namespace

Saison saison(int annee) {
    // A season runs from the first of June of its year to the first of June of the next;
    // fichesFinies excludes the end.
    return {annee, qint32(basic::toSerial(QDate(annee, 6, 1))),
            qint32(basic::toSerial(QDate(annee + 1, 6, 1)))};
}

std::optional<QString> prefixeArchives(const QString& baseArchive) {
    // The prefix ends one character after "chive", matched case-sensitively. For
    // "D:\Archive\main.mdb", "chive" starts at 5 and the prefix is "D:\Archive\".
    const qsizetype p = baseArchive.indexOf(QStringLiteral("chive"), 0, Qt::CaseSensitive);
    if (p < 0) return std::nullopt;
    return baseArchive.left(p + 6);
}

QString fichierSaison(const QString& prefixe, int annee) {
    // With that prefix and year N, the file is "D:\Archive\N.mdb".
    return prefixe + QString::number(annee) + QStringLiteral(".mdb");
}

int lignesTotaux(db::Database& base, const Saison& s, bool zappings) {
    // Counts the joined rows that ajouteTotaux sums, not the records; ArchivageSaison asks for a
    // list only from two such rows.
    return compte(base, QStringLiteral("Select Count(*)") + jointureTotaux(s, zappings));
}

SaisonArchivee archiveSaison(db::Database& base, const QString& fichierAnnee, const Saison& s,
                             const ChoixArchivage& choix, const std::function<void(int)>& etape) {
    const auto annonce = [&](int texteEtape) {
        if (etape) etape(texteEtape);
    };
    const QString fiches =
        QStringLiteral("Select * from Location where ") + fichesFinies(s, choix.zappings);
    const QString lignes = lignesDesFiches(s, choix.zappings);
    // A file joins the transaction only when attached before it begins.
    db::Attachment attachement(base, fichierAnnee, Annee);
    db::Transaction transaction(base);
    annonce(595);
    // The totals are added first, while the season's lines are still in DetaiLoc for the join.
    ajouteTotaux(base, s, choix.zappings);
    annonce(612);

    SaisonArchivee faite;
    const QString archivees = QStringLiteral("Select Count(*) from ") + Annee;
    // The archive's counts before copying let the check below ignore rows the file already held.
    const int fichesAvant = compte(base, archivees + QStringLiteral(".Location"));
    const int lignesAvant = compte(base, archivees + QStringLiteral(".DetaiLoc"));
    {
        db::Recordset copies = base.openRecordset(Annee + QStringLiteral(".Location"));
        for (db::Recordset fiche = base.openRecordset(fiches); !fiche.eof(); fiche.moveNext()) {
            copieFiche(fiche, copies, choix.liste ? &faite.liste : nullptr);
            ++faite.fiches;
        }
        copies = base.openRecordset(Annee + QStringLiteral(".DetaiLoc"));
        for (db::Recordset ligne = base.openRecordset(lignes); !ligne.eof(); ligne.moveNext()) {
            copieLigne(ligne, copies);
            ++faite.lignes;
        }
    }
    // E.g. with 40 records in the archive before and 12 copied, the count must now be 52, or the
    // season fails.
    if (compte(base, archivees + QStringLiteral(".Location")) - fichesAvant != faite.fiches ||
        compte(base, archivees + QStringLiteral(".DetaiLoc")) - lignesAvant != faite.lignes)
        compteFaux(fichierAnnee, QStringLiteral("copies incomplètes"));
    // Lines are deleted first: their selection finds them through records still in Location, and
    // once the records were gone it would match none. A wrong line count stops the season before
    // any record is deleted.
    if (base.deleteRows(lignes) != faite.lignes || base.deleteRows(fiches) != faite.fiches)
        compteFaux(fichierAnnee, QStringLiteral("suppressions incomplètes"));
    transaction.commit();
    // The list is sorted with basic::compareText after the commit, so its order does not follow
    // the copy order.
    std::sort(faite.liste.begin(), faite.liste.end(),
              [](const QString& a, const QString& b) { return basic::compareText(a, b) < 0; });
    return faite;
}

namespace {

// Copies the selection's rows, their `champs` as they are, into the archive's table, checks the
// copies against the archive's count, then deletes them; how many went.
int deplace(db::Database& base, const QString& fichier, const QString& selection,
            const QString& table, std::initializer_list<const char*> champs) {
    // As in archiveSaison, the file is attached before the transaction begins.
    db::Attachment attachement(base, fichier, Annee);
    db::Transaction transaction(base);
    const QString archivees = QStringLiteral("Select Count(*) from ") + Annee + u'.' + table;
    const int avant = compte(base, archivees);
    int copiees = 0;
    {
        db::Recordset copies = base.openRecordset(Annee + u'.' + table);
        for (db::Recordset r = base.openRecordset(selection); !r.eof(); r.moveNext()) {
            copies.addNew();
            for (const char* champ : champs)
                copies[champ] = r.value(champ);
            copies.update();
            ++copiees;
        }
    }
    // The same count checks as a season's apply, and only after both does the move commit.
    if (compte(base, archivees) - avant != copiees)
        compteFaux(fichier, QStringLiteral("copies incomplètes"));
    if (base.deleteRows(selection) != copiees)
        compteFaux(fichier, QStringLiteral("suppressions incomplètes"));
    transaction.commit();
    return copiees;
}

} // namespace

int archiveFichesSignalees(db::Database& base, const QString& fichier) {
    // Records with EtatLoc −1 keep their own Cle, unshifted. The names, first names, weights and
    // fields that copieFiche adds after EtatLoc are not copied.
    return deplace(base, fichier, QStringLiteral("Select * from Location where EtatLoc = -1"),
                   QStringLiteral("Location"),
                   {"Cle",         "Hotel",     "Employe",   "Nom",          "Prenom",
                    "Adresse",     "Npa",       "Localite",  "Telephon",     "Identite",
                    "Pays",        "Categorie", "DateD",     "DateF",        "NbreArtL",
                    "NbreArtR",    "Assurance", "Rabais",    "Escompte",     "Encaissement",
                    "Commentaire", "TypeLoc",   "AEncaisse", "TypePaiement", "Depot",
                    "EtatLoc"});
}

int archiveLignesRendues(db::Database& base, const QString& fichier) {
    // A record's lines move only when none has Rendu = 0. A record with even one such line keeps
    // all of them, and Test and Assurance are not copied.
    return deplace(base, fichier,
                   QStringLiteral("Select * from DetaiLoc where CleLoc not in (Select CleLoc from "
                                  "DetaiLoc where Rendu = 0)"),
                   QStringLiteral("DetaiLoc"),
                   {"Cle", "CleLoc", "Rendu", "Loc", "Du", "Au", "Article", "MarquesMod", "Cat",
                    "NbreJours", "NbreJoursAvant", "Montant", "CleDetailLoc", "Loueur", "Consigne",
                    "Baton", "Vendu"});
}

} // namespace reports

namespace {

void etat(int texte) {
    common::setMainText(common::MainText::Status, common::resourceText(texte));
}

// The list goes to the current printer: a blank line, a size-16 title with today's date, a blank
// line, then one size-13 line per entry before the document is ended.
void imprimeListe(const QStringList& liste) {
    print::Printer& p = print::printer();
    p.Print();
    p.setFontSize(16);
    p.Print(common::resourceText(479) + basic::Format(basic::Now(), QStringLiteral("dd.MM.yyyy")));
    p.Print();
    p.setFontSize(13);
    for (const QString& entree : liste)
        p.Print(entree);
    p.EndDoc();
}

// The year files of every season, the missing ones made empty by the schema code, each told.
void creeFichiersAnnee(const QString& prefixe) {
    for (int annee = reports::PremiereSaison; annee <= reports::DerniereSaison; ++annee) {
        const QString fichier = reports::fichierSaison(prefixe, annee);
        const QString local = schema::localPath(fichier);
        // Existing files are left as they are; only missing ones are told and created.
        if (schema::ExisteFichier(local)) continue;
        ui::MsgBox(QStringLiteral("Le fichier n existe pas") + fichier +
                   QStringLiteral(". En creation.. copie 1996.mdb en ") + QString::number(annee) +
                   QStringLiteral(".mdb"));
        // A basic::Error from here stops ArchivageSaison before any season is archived.
        schema::createDatabase(schema::Kind::SeasonArchive, local, fichier);
    }
}

} // namespace

void ArchivageSaison() {
    // Answering No keeps records with ZappingFlag set out of every season.
    const bool zappings =
        ui::MsgBox(QStringLiteral("Voulez-vous archiver les locations zappings payées et rendues"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("ZAPPING")) == ui::vbYes;
    ui::MsgBox(GlbBaseArchive);
    const std::optional<QString> prefixe = reports::prefixeArchives(GlbBaseArchive);
    if (!prefixe) {
        ui::MsgBox(QStringLiteral("Le dossier des archives ne se trouve pas dans ") +
                       GlbBaseArchive + QStringLiteral(" : rien n'est archivé."),
                   ui::vbExclamation);
        return;
    }
    ui::MsgBox(QStringLiteral("Archivage des fichiers de %1 à %2")
                   .arg(reports::PremiereSaison)
                   .arg(reports::DerniereSaison));
    try {
        creeFichiersAnnee(*prefixe);
    } catch (const basic::Error& erreur) {
        ui::MsgBox(erreur.description(), ui::vbExclamation);
        return;
    }

    const std::shared_ptr<db::Database> base = common::mainDatabase();
    // The bar has one step per season.
    ui::Progress progression(common::resourceText(611),
                             reports::DerniereSaison - reports::PremiereSaison + 1);
    for (int annee = reports::PremiereSaison; annee <= reports::DerniereSaison; ++annee) {
        const QString fichier = reports::fichierSaison(*prefixe, annee);
        progression.setLabel(fichier);
        etat(611);
        const reports::Saison s = reports::saison(annee);
        reports::ChoixArchivage choix{.zappings = zappings};
        // The list is offered only for two or more total rows. With GlbArchivageAuto at 1 it is
        // made without asking.
        if (reports::lignesTotaux(*base, s, zappings) >= 2)
            choix.liste =
                GlbArchivageAuto == 1 ||
                ui::MsgBox(common::resourceText(93), ui::vbYesNo + ui::vbQuestion) == ui::vbYes;
        reports::SaisonArchivee faite;
        try {
            common::SablierPrincipal sablier;
            // etat serves as the step callback, so each step's text appears in the main status.
            // The hourglass is released before any message below is shown.
            faite = reports::archiveSaison(*base, schema::localPath(fichier), s, choix, etat);
        } catch (const basic::Error& erreur) {
            // A duplicate key is told as a number already archived, and other errors give their
            // own description. Earlier seasons stay archived, and later ones are not attempted.
            const QString raison = erreur.number() == db::err::DuplicateKey
                                       ? QStringLiteral("un numéro y est déjà archivé")
                                       : erreur.description();
            ui::MsgBox(
                QStringLiteral("L'archivage de la saison s'arrête, rien n'est changé dans ") +
                    fichier + QStringLiteral(" : ") + raison,
                ui::vbExclamation);
            return;
        }
        // The list is printed per season, right after that season commits.
        if (choix.liste && !faite.liste.isEmpty()) imprimeListe(faite.liste);
        progression.step();
    }
    etat(613);
}

namespace {

// One mover into the archive in use under the main window's hourglass, its failure told after.
void archiveDansLaBaseEnCours(const QString& debut,
                              const std::function<int(db::Database&, const QString&)>& deplace) {
    common::setMainText(common::MainText::Status, debut);
    try {
        common::SablierPrincipal sablier;
        // The rows go into the GlbBaseArchive file itself, not into a year file.
        deplace(*common::mainDatabase(), schema::localPath(GlbBaseArchive));
    } catch (const basic::Error& erreur) {
        ui::MsgBox(QStringLiteral("Rien n'est changé dans ") + GlbBaseArchive +
                       QStringLiteral(" : ") + erreur.description(),
                   ui::vbExclamation);
        return;
    }
    etat(613);
}

} // namespace

void ArchivageSpecial() {
    // Moves the records flagged with EtatLoc −1.
    archiveDansLaBaseEnCours(common::resourceText(612), reports::archiveFichesSignalees);
}

void ArchivageDetail() {
    // Moves the lines of records whose every line is returned.
    archiveDansLaBaseEnCours(common::resourceText(614), reports::archiveLignesRendues);
}
