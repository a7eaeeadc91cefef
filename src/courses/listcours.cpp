/*
 * Turns the rows of the course list query into a semicolon-separated text file. requeteListCours
 * widens the list query to every field, ligneListCours formats one row, and ecritListCours writes
 * the header line and then one line per row in the query's order.
 */
#include "courses/listcours.h"

#include "common/helpers.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace courses {

namespace {

const QString Entete = QStringLiteral("Nom;Prenom;Prive;Niveau;Moniteur;Langues;RendezVous;"
                                      "TypeCours;HeureDebut;HeureFin;DateDebut;DateFin;Age;"
                                      "Telephone;Prix;Encaisse;");

} // namespace

QString requeteListCours(const QString& requeteListe) {
    // indexOf is case-sensitive, so the list query must write its first "from" in lower case, as
    // requeteCoursDefaut and TeteRechercheCours do. "Select DateFiche, nom … from FichesCours
    // where …" becomes "Select * from FichesCours where …".
    return QStringLiteral("Select * ") +
           requeteListe.mid(requeteListe.indexOf(QStringLiteral("from")));
}

QString ligneListCours(const db::Recordset& fiche) {
    QString ligne;
    const auto champ = [&](const QString& texte) { ligne += ChampFichier(texte) + u';'; };
    const auto texte = [&](const char* nom) { champ(fiche.value(nom).toString()); };
    const auto quart = [&](const char* nom) { champ(TexteQuartHeure(fiche.value(nom).toInt())); };
    const auto date = [&](const char* nom) {
        const QVariant jour = fiche.value(nom);
        champ(jour.isNull() ? QStringLiteral("30.12.1899")
                            : basic::Format(jour.toDateTime(), QStringLiteral("dd.mm.yyyy")));
    };
    const auto montant = [&](const char* nom) {
        champ(basic::Format(fiche.value(nom).toDouble(), QStringLiteral("#0.00")));
    };
    texte("Nom");
    texte("Prenom");
    // The private flag is written as 1 or 0.
    champ(fiche.value("TypeCoursPrive").toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    texte("Niveau");
    texte("Moniteur");
    texte("Langues");
    texte("RendezVous");
    texte("TypeCours");
    quart("HeureD");
    quart("HeureF");
    date("DateDebut");
    date("DateFin");
    // The age is written as a whole number; a Null age gives 0.
    champ(QString::number(fiche.value("Age").toInt()));
    texte("Telephone");
    montant("Prix");
    montant("DejaEncaisse");
    return ligne;
}

void ecritListCours(db::Database& base, const QString& requeteListe, const QString& fichier) {
    db::Recordset fiches = base.openRecordset(requeteListCours(requeteListe));
    basic::SeqWriter sortie(fichier);
    sortie.print(Entete);
    for (; !fiches.eof(); fiches.moveNext())
        sortie.print(ligneListCours(fiches));
    sortie.close();
}

} // namespace courses
