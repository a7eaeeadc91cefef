/*
 * Reads the unpaid rentals of one kind from the main database and settles them in one of two ways.
 * For an invoice, debiteursDe and choixDebiteur help pick an existing debtor. factureLocation then
 * raises that debtor's totals or creates a debtor, adds an invoice and its journal entries in the
 * attached invoice database, and marks the rental with MarqueFacture, all in one transaction. For
 * the till, ecritFichesCredit writes one credit slip with one line per rental in the credit
 * database and leaves the rentals untouched. ligneListe, listeNoms and ecritLogFacturation build
 * the texts a run shows, lists and logs.
 */
#include "invoicing/rentalinvoicing.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/saleline.h"
#include "invoicing/invoicestore.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

namespace invoice {

namespace {

// Format of a slip line's unit price: 45 gives "45.00" and 0.5 gives "0.50", so the digit before
// the point is always written.
const QString Montant = QStringLiteral("#0.00");

// The rentals of both commands; the key lets a run mark the rental it invoiced.
const QString Selection =
    QStringLiteral("Select Cle, Titre, Nom, prenom, adresse, adresse2, adresse3, npa, localite, "
                   "pays, DateD, Encaissement, AEncaisse, rabais, typepaiement, DateEcheance, "
                   "NumCarteCredit from location where AEncaisse > 0 and nom <> '' and prenom <> "
                   "'' and Localite <> '' and npa <> '' and typeloc = %1  and typePaiement <> %2");

// A column's value as text; a Null field comes out as an empty string through QVariant's
// conversion.
QString texte(const db::Recordset& r, const char* champ) {
    return r.value(champ).toString();
}

// A debtor's amounts raised by what the rental owes and paid.
void ajouteMontants(db::Recordset& debiteur, const LocationAFacturer& l) {
    // Each amount is added to what the debtor already holds. A rental owing 120 with 50 paid
    // raises MontantAPayer by 120, MontantPaye by 50 and MontantDu by 70. The caller puts the
    // record in edit mode and writes it with update().
    debiteur["MontantAPayer"] = debiteur.value("MontantAPayer").toDouble() + l.AEncaisse;
    debiteur["MontantPaye"] = debiteur.value("MontantPaye").toDouble() + l.Encaissement;
    debiteur["MontantDu"] = debiteur.value("MontantDu").toDouble() + (l.AEncaisse - l.Encaissement);
}

// A new debtor made from the rental, without title, its billing address its own.
qint32 nouveauDebiteur(db::Database& base, const LocationAFacturer& l) {
    // The debtor table of the attached invoice database, opened whole so that a row can be added
    // to it.
    db::Recordset debiteur = base.openRecordset(AliasFactures + QStringLiteral(".Debiteur"));
    debiteur.addNew();
    // The debtor's number is read right after addNew and returned, so that the caller can put it
    // on the invoice.
    const qint32 numero = debiteur.value("Numero").toInt();
    // Each pair is written twice, to the address field and to its Fac-prefixed billing twin, so
    // Nom also fills FacNom. The second address line is left empty in both.
    const std::pair<const char*, QString> champs[] = {
        {"Nom", l.Nom},   {"Prenom", l.Prenom}, {"Adresse1", l.Adresse},
        {"Adresse2", {}}, {"Npa", l.Npa},       {"Localite", l.Localite},
    };
    for (const auto& [champ, valeur] : champs) {
        debiteur[champ] = valeur;
        debiteur[QByteArray("Fac") + champ] = valeur;
    }
    // The amounts start from this rental alone, which is what ajouteMontants would give on zero
    // balances.
    debiteur["MontantAPayer"] = l.AEncaisse;
    debiteur["MontantDu"] = l.AEncaisse - l.Encaissement;
    debiteur["MontantPaye"] = l.Encaissement;
    debiteur.update();
    return numero;
}

} // namespace

QList<LocationAFacturer> locationsAFacturer(db::Database& principale, bool saison) {
    QList<LocationAFacturer> locations;
    // saison selects typeloc true or false. The marker goes through db::quoteText, so the
    // typePaiement condition leaves out every rental already invoiced.
    db::Recordset r = principale.openRecordset(Selection.arg(
        saison ? QStringLiteral("true") : QStringLiteral("false"), db::quoteText(MarqueFacture)));
    // Every row becomes one entry, and its key is kept so that factureLocation can find and mark
    // the rental; an empty result gives an empty list.
    for (; !r.eof(); r.moveNext()) {
        LocationAFacturer l;
        l.cle = r.value("Cle").toInt();
        l.Titre = texte(r, "Titre");
        l.Nom = texte(r, "Nom");
        l.Prenom = texte(r, "Prenom");
        l.Adresse = texte(r, "Adresse");
        l.Adresse2 = texte(r, "Adresse2");
        l.Adresse3 = texte(r, "Adresse3");
        l.Npa = texte(r, "Npa");
        l.Localite = texte(r, "Localite");
        l.Pays = texte(r, "Pays");
        l.NumCarteCredit = texte(r, "NumCarteCredit");
        l.DateEcheance = texte(r, "DateEcheance");
        l.DateD = r.value("DateD");
        l.Rabais = r.value("Rabais").toDouble();
        l.AEncaisse = r.value("AEncaisse").toDouble();
        l.Encaissement = r.value("Encaissement").toDouble();
        locations << l;
    }
    return locations;
}

QList<DebiteurTrouve> debiteursDe(db::Database& base, const QString& prefixe,
                                  const LocationAFacturer& l) {
    QList<DebiteurTrouve> trouves;
    // prefixe is put into the table name as it stands, while the four compared values go through
    // db::quoteText. Several debtors with the same name and place all come back, and no match
    // gives an empty list.
    for (db::Recordset r = base.openRecordset(
             QStringLiteral("Select * from %1debiteur where nom = %2 and prenom = %3 and Npa = %4 "
                            "and localite = %5")
                 .arg(prefixe, db::quoteText(l.Nom), db::quoteText(l.Prenom), db::quoteText(l.Npa),
                      db::quoteText(l.Localite)));
         !r.eof(); r.moveNext())
        trouves << DebiteurTrouve{r.value("Numero").toInt(), texte(r, "Nom"), texte(r, "Prenom"),
                                  texte(r, "Adresse1"),      texte(r, "Npa"), texte(r, "Localite")};
    return trouves;
}

QString choixDebiteur(const QList<DebiteurTrouve>& debiteurs) {
    // The prompt starts with resource text 567 and puts each debtor on its own line ended by CR,
    // with number, name, first name, address, postal code and place joined by comma and blank.
    QString invite = common::resourceText(567) + u'\r';
    for (const DebiteurTrouve& d : debiteurs)
        invite +=
            QStringList{QString::number(d.Numero), d.Nom, d.Prenom, d.Adresse1, d.Npa, d.Localite}
                .join(QStringLiteral(", ")) +
            u'\r';
    return invite + QStringLiteral("Si aucun debiteur de correspond, laissez la valeur 0, le "
                                   "programme créera un nouveau debiteur. Sinon donnez le numero "
                                   "du debiteur.");
}

LocationFacturee factureLocation(db::Database& principale, const LocationAFacturer& l,
                                 const FacturationLocation& choix) {
    // Everything written below goes through this transaction; the two early returns leave before
    // anything is written.
    db::Transaction transaction(principale);
    LocationFacturee f;

    // Another workstation may have invoiced the rental since it was listed.
    db::Recordset location = principale.openRecordset(
        QStringLiteral("Select TypePaiement from Location where Cle = %1 and TypePaiement <> %2")
            .arg(l.cle)
            .arg(db::quoteText(MarqueFacture)));
    // No row means the rental's payment type is already MarqueFacture or its key is gone, so
    // DejaFacturee is returned.
    if (location.eof()) {
        f.etat = LocationFacturee::DejaFacturee;
        return f;
    }

    // A chosen number must exist among the invoice database's debtors; otherwise DebiteurInconnu
    // is returned before any write.
    if (choix.debiteur != 0) {
        db::Recordset debiteur =
            principale.openRecordset(QStringLiteral("Select * from %1.debiteur where numero = %2")
                                         .arg(AliasFactures)
                                         .arg(choix.debiteur));
        if (debiteur.eof()) {
            f.etat = LocationFacturee::DebiteurInconnu;
            return f;
        }
        // The found debtor's totals are raised by this rental through ajouteMontants.
        debiteur.edit();
        ajouteMontants(debiteur, l);
        debiteur.update();
        f.debiteur = choix.debiteur;
    } else {
        // 0 means no debtor was chosen, so one is made from the rental's name and address.
        f.debiteur = nouveauDebiteur(principale, l);
    }

    db::Recordset facture = principale.openRecordset(AliasFactures + QStringLiteral(".Facture"));
    // The invoice is due 30 days after the run's day and carries the run's department and print
    // run. It owes AEncaisse less what was already cashed, so 120 owed with 50 cashed leaves 70.
    f.numFacture = ajouteFacture(facture, {.debiteur = f.debiteur,
                                           .date = choix.jour,
                                           .echeance = choix.jour.addDays(30),
                                           .description = choix.rayon,
                                           .montantDu = l.AEncaisse,
                                           .montantPaye = l.Encaissement,
                                           .resteDu = l.AEncaisse - l.Encaissement,
                                           .numTirage = choix.numTirage,
                                           .descriptionText = QStringLiteral("Facture location")});

    db::Recordset journal =
        principale.openRecordset(AliasFactures + QStringLiteral(".JournalDebiteur"));
    const QString date = basic::Format(basic::dateTime(choix.jour), QStringLiteral("dd.MM.yyyy"));
    // The main entry passes AEncaisse and also AEncaisse raised by the discount rate: 100 with
    // Rabais 10 gives 110.
    PassageEcriture(journal, f.numFacture, date, GlbCptDebiteur, GlbCptMarchandise, choix.rayon, 0,
                    l.AEncaisse, -1, 0, l.AEncaisse, 1, l.AEncaisse * (1 + l.Rabais / 100),
                    GlbTauxTva, l.Rabais);
    // A second entry, labelled Acompte, records the cashed part, and only when something was
    // cashed.
    if (l.Encaissement > 0)
        PassageEcriture(journal, f.numFacture, date, GlbCptDebiteur, GlbCptMarchandise,
                        QStringLiteral("Acompte"), 0, l.Encaissement, 0, 0, l.Encaissement, 1,
                        l.Encaissement, GlbTauxTva, 0);

    // The rental is marked last, after the debtor, invoice and entries, so the mark is committed
    // together with them and the rental is not offered again.
    location.edit();
    location["TypePaiement"] = MarqueFacture;
    location.update();
    transaction.commit();
    return f;
}

// One semicolon-separated line. The discount is written with two digits (5 gives "05") and the
// amounts with two decimals (12.5 gives "12.50").
QString ligneListe(const LocationAFacturer& l, bool debiteurExiste) {
    return (debiteurExiste ? QStringLiteral("Le debiteur existe;")
                           : QStringLiteral("Le debiteur n'existe pas;")) +
           QStringList{l.Nom,
                       l.Prenom,
                       l.Adresse,
                       l.Npa,
                       l.Localite,
                       basic::Format(l.Rabais, QStringLiteral("00")),
                       basic::Format(l.AEncaisse, QStringLiteral("0.00")),
                       basic::Format(l.Encaissement, QStringLiteral("0.00"))}
               .join(u';') +
           u'\r';
}

QList<qint32> ecritFichesCredit(db::Database& credit, const QList<LocationAFacturer>& locations,
                                const RayonFiche& rayon) {
    // The leading number of the department type as a short: a setting "3" gives 3. It goes on
    // every line of the run.
    const qint16 typeRayon = basic::CInt(basic::Val(rayon.type));
    // All slips and lines of the run are written in this one transaction and committed together
    // after the loop.
    db::Transaction transaction(credit);
    db::Recordset fiche = credit.openRecordset(QStringLiteral("PretClient"));
    db::Recordset ligne = credit.openRecordset(QStringLiteral("DetailPretClient"));
    QList<qint32> cles;
    for (const LocationAFacturer& l : locations) {
        fiche.addNew();
        // The key of the row added itself: another workstation may add a slip meanwhile.
        const qint32 cle = fiche.value("Cle").toInt();
        const std::pair<const char*, QVariant> champs[] = {
            {"Titre", l.Titre},
            {"Nom", l.Nom},
            {"Prenom", l.Prenom},
            {"Adresse", (u'.' + l.Adresse).left(25)},
            {"Adresse2", l.Adresse2.left(25)},
            {"Adresse3", l.Adresse3.left(25)},
            {"Npa", l.Npa},
            {"Localite", l.Localite},
            {"Telephone", QString()},
            {"Identite", QString()},
            {"Pays", l.Pays},
            {"TotalNet", l.AEncaisse},
            {"TotalRabais", l.Rabais},
            {"TotalFrs", l.AEncaisse},
            {"TotalEuro", 0.0},
            {"Actif", true},
            {"TotalAcompte", 0.0},
            {"NumCarteCredit", l.NumCarteCredit},
            {"DateEcheance", l.DateEcheance},
        };
        for (const auto& [champ, valeur] : champs)
            fiche[champ] = valeur;
        fiche.update();

        // The till's own line, so that the till reads it back as it reads its own.
        common::SaisieLigne saisie;
        // One line of quantity 1 at the amount owed, without discount. Its texts are built by
        // common::textesLigne, as for a typed line.
        saisie.Quantite = QStringLiteral("1");
        saisie.Rayon = rayon.nom;
        saisie.Prixpce = basic::Format(l.AEncaisse, Montant);
        saisie.RabaisPourcent = QStringLiteral("0");
        saisie.PrixTotalPce = saisie.Prixpce;
        const common::TextesLigne textes =
            common::textesLigne(saisie, common::ColonneRabais::Valeur);
        ligne.addNew();
        // The line is tied to its slip through the key read after addNew.
        ligne["CleClient"] = cle;
        ligne["DetailRubrique"] = textes.Ligne;
        ligne["DetailMarqMod"] = QString();
        ligne["DetailPrixNet"] = saisie.Prixpce;
        ligne["DetailRabais"] = QStringLiteral("0");
        ligne["ListStock"] = QString();
        ligne["ListNet"] = saisie.Prixpce;
        // A rental without a start date leaves the line's date Null instead of writing a default
        // date.
        ligne["ListDate"] =
            l.DateD.isNull() ? QVariant() : QVariant(basic::dateTime(l.DateD.toDate()));
        ligne["DetailRubriqueLng"] = textes.LigneComplete;
        ligne["Acheteur"] = QString();
        ligne["TypeRayon"] = typeRayon;
        ligne.update();
        // The keys are gathered in the order of locations, one per rental.
        cles << cle;
    }
    transaction.commit();
    return cles;
}

QString listeNoms(const QList<LocationAFacturer>& locations) {
    QString noms;
    // Each rental adds "Nom Prenom" and CR, in the list's order; an empty list gives an empty
    // text.
    for (const LocationAFacturer& l : locations)
        noms += l.Nom + u' ' + l.Prenom + u'\r';
    return noms;
}

void ecritLogFacturation(const QString& noms) {
    // The log's drive-letter path is turned into the local path form before the file is opened.
    basic::SeqWriter log(
        sys::toLinuxPath(QStringLiteral("c:\\userdat\\magasin\\location\\logfact.txt")));
    log.print(noms);
    log.close();
}

} // namespace invoice
