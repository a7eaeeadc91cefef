/*
 * Writes a till sale into the invoice database. enregistreFacture opens a transaction and takes
 * the chosen debtor, or has AjouteDebiteur make one from the client block. EcritureFacturation
 * then adds the invoice through CreationFacture and ajouteFacture, plus one JournalDebiteur entry
 * per sale line, and the whole is committed at the end. Each record is opened with addNew, filled
 * field by field and stored with update, and its number is read straight after addNew.
 */
#include "invoicing/invoicestore.h"

#include "common/globals.h"
#include "common/saleline.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"

namespace invoice {

namespace {

const QString Description = QStringLiteral("Facture Tolvanier-Sports");

// A new debtor from the till's client block; its second address line is the telephone, and
// its billing address the same seven values.
qint32 AjouteDebiteur(db::Database& base, const VenteFacture& vente) {
    db::Recordset debiteur = base.openRecordset(QStringLiteral("Debiteur"));
    debiteur.addNew();
    // The number is read from the fresh record before any field is set or update is called.
    const qint32 numero = debiteur["Numero"].value().toInt();
    const common::BlocClient& c = vente.client;
    const std::pair<const char*, QString> champs[] = {
        {"Titre", c.Titre},        {"Nom", c.Nom},
        {"Prenom", c.Prenom},      {"Adresse1", c.Adresse},
        {"Adresse2", c.Telephone}, {"Npa", c.Npa},
        {"Localite", c.Localite},
    };
    // Each value goes both to the field and to its Fac-prefixed twin, for example Nom and FacNom.
    for (const auto& [champ, texte] : champs) {
        debiteur[champ] = texte;
        debiteur[QByteArray("Fac") + champ] = texte;
    }
    // The new debtor owes the whole till total and has paid nothing.
    const double total = basic::Val(vente.encaissementTotal);
    debiteur["MontantAPayer"] = total;
    debiteur["MontantDu"] = total;
    debiteur["MontantPaye"] = 0.0;
    debiteur.update();
    return numero;
}

} // namespace

qint32 ajouteFacture(db::Recordset& facture, const NouvelleFacture& f) {
    facture.addNew();
    // As with the debtor, the invoice number is read right after addNew, before update.
    const qint32 numero = facture["NumFacture"].value().toInt();
    facture["CleDebiteur"] = f.debiteur;
    facture["DateFacture"] = basic::dateTime(f.date);
    facture["Description"] = f.description;
    facture["NbreRappel"] = f.nbreRappel;
    facture["DateProchaineEcheance"] = basic::dateTime(f.echeance);
    facture["MontanDu"] = f.montantDu;
    facture["MontantPaye"] = f.montantPaye;
    facture["ResteDu"] = f.resteDu;
    facture["NumTirage"] = f.numTirage;
    facture["DescriptionText"] = f.descriptionText;
    // The five chapters come from the global settings, not from f, so every invoice written in the
    // same run shares them.
    facture["Chapitre1"] = GlbDescriptionTexte;
    facture["Chapitre2"] = GlbChapitre2;
    facture["Chapitre3"] = GlbChapitre3;
    facture["Chapitre4"] = GlbChapitre4;
    facture["Chapitre5"] = GlbChapitre5;
    facture.update();
    return numero;
}

qint32 CreationFacture(db::Recordset& facture, qint32 debiteur, const QDate& dateFacture,
                       const QString& description, qint16 nbreRappel, const QDate& echeance,
                       double montantDu, double montantPaye, double resteDu, qint16 imprime) {
    // The print run is GlbNumTirage minus imprime: with a run of 12, an invoice printed at once
    // stores 11 and any other stores 12.
    return ajouteFacture(facture, {.debiteur = debiteur,
                                   .date = dateFacture,
                                   .echeance = echeance,
                                   .description = description,
                                   .nbreRappel = nbreRappel,
                                   .montantDu = montantDu,
                                   .montantPaye = montantPaye,
                                   .resteDu = resteDu,
                                   .numTirage = GlbNumTirage - imprime,
                                   .descriptionText = QStringLiteral("Facture")});
}

void PassageEcriture(db::Recordset& journal, qint32 numFacture, const QString& dateEcriture,
                     qint16 debit, qint16 credit, const QString& libelle, qint16 comptabilise,
                     double montant, qint16 typeEcriture, qint16 rappel, double montantReel,
                     qint16 nbrePiece, double montantBrut, double tva, double pourcent) {
    journal.addNew();
    journal["LienFacture"] = numFacture;
    journal["DateEcriture"] = dateEcriture;
    journal["debit"] = debit;
    journal["credit"] = credit;
    journal["Libelle"] = libelle;
    journal["Comptabilise"] = comptabilise;
    journal["Montant"] = montant;
    journal["TypeEcriture"] = typeEcriture;
    journal["Rappel"] = rappel;
    journal["MontantReel"] = montantReel;
    journal["NbrePiece"] = nbrePiece;
    journal["MontantBrut"] = montantBrut;
    journal["TVA"] = tva;
    journal["Pourcent"] = pourcent;
    journal.update();
}

qint32 EcritureFacturation(db::Database& base, qint32 debiteur, const QString& description,
                           qint16 imprime, const VenteFacture& vente, const QDate& jour) {
    const double total = basic::Val(vente.encaissementTotal);
    db::Recordset facture = base.openRecordset(QStringLiteral("Facture"));
    // Dated jour, due 30 days later, with no reminder, nothing paid and the full total still owed.
    const qint32 numero = CreationFacture(facture, debiteur, jour, description, 0, jour.addDays(30),
                                          total, 0, total, imprime);
    db::Recordset journal = base.openRecordset(QStringLiteral("JournalDebiteur"));
    const QString date = basic::Format(basic::dateTime(jour), QStringLiteral("dd.MM.yyyy"));
    // Each sale line becomes one entry, debit GlbCptDebiteur and credit GlbCptMarchandise. Its
    // label is the department of the matching full line; value(i) yields an empty text when
    // lignesCompletes is shorter than lignes.
    for (int i = 0; i < vente.lignes.size(); ++i) {
        const common::LigneLue ligne = common::lireLigne(vente.lignes[i]);
        const QString libelle =
            common::lireLigne(vente.lignesCompletes.value(i), common::RubriqueComplete).rubrique;
        // Amount and real amount are both the line total, pieces is the quantity as an integer,
        // gross is the unit price and pourcent is the rebate. The type is -1 and the entry is not
        // yet posted (0).
        PassageEcriture(journal, numero, date, GlbCptDebiteur, GlbCptMarchandise, libelle, 0,
                        ligne.total, -1, 0, ligne.total, basic::CInt(ligne.quantite), ligne.prix,
                        GlbTauxTva, ligne.rabais);
    }
    return numero;
}

FactureEnregistree enregistreFacture(db::Database& base, const VenteFacture& vente,
                                     const ChoixFacturation& choix, const QDate& jour) {
    db::Transaction transaction(base);
    FactureEnregistree f;
    // Any debtor number not above 0, not only 0, makes a new debtor from the till's client block.
    f.debiteur = choix.debiteur > 0 ? choix.debiteur : AjouteDebiteur(base, vente);
    f.numFacture =
        EcritureFacturation(base, f.debiteur, Description, choix.imprime ? 1 : 0, vente, jour);
    // Commit comes only after every write, so an exception thrown on the way skips it.
    transaction.commit();
    return f;
}

} // namespace invoice
