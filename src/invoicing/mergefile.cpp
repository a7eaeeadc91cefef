/*
 * Builds and writes the merge file that the print engine reads: a names line and a values line,
 * each field ending in ";". The values follow the order that noms() gives. First come 25 head
 * fields, then GroupesLignes seven-field groups for sale lines padded with empty fields, then the
 * total and the VAT rate, then GroupesAcomptes seven-field groups for deposits.
 * EcritFichierFacture takes the till's sale, refuses one that has too many lines or deposits, and
 * writes both lines to FichierFacture, showing any failure in a message box.
 */
#include "invoicing/mergefile.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/saleline.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <cmath>

namespace invoice {

namespace {

const QString Acompte = QStringLiteral("Acompte");

class Ligne {
public:
    // Every field, empty ones included, ends in ";", which lisDonneesFacture relies on when it
    // drops what follows the last one.
    Ligne& operator<<(const QString& valeur) {
        // The print engine splits a line at ";" and reads the file line by line.
        texte_ += ChampFichier(valeur) + u';';
        return *this;
    }
    void vides(int nombre) {
        for (int i = 0; i < nombre; ++i)
            texte_ += u';';
    }
    const QString& texte() const { return texte_; }

private:
    QString texte_;
};

QString montant(double valeur) {
    // The pattern #0.00 keeps a digit before the point, so 0.5 gives 0.50.
    return basic::Format(valeur, QStringLiteral("#0.00"));
}

QString date(const QString& texte) {
    // Text that IsDate rejects passes through unchanged.
    if (!basic::IsDate(texte)) return texte;
    return basic::Format(basic::DateValue(texte), QStringLiteral("dd.mm.yyyy"));
}

QString sansBlancs(const QString& texte) {
    return basic::Trim(texte);
}

// The department or article of the hidden line text, read by its structure so that a return's
// "-01" does not lend it a digit.
QString article(const VenteFacture& v, int i) {
    return common::lireLigne(v.lignesCompletes.value(i), common::RubriqueComplete).rubrique;
}

// The seven fields of a line or deposit group.
void groupe(Ligne& ligne, const VenteFacture& v, int i, const QString& description) {
    const common::LigneLue lue = common::lireLigne(v.lignes.value(i));
    // The gross amount is price times quantity, the quantity and the rebate have no decimals, and
    // each group carries the global VAT rate. The reader skips the seventh field, the rebate.
    ligne << date(v.dates.value(i)) << description << montant(lue.prix * lue.quantite)
          << basic::Format(lue.quantite, QStringLiteral("0")) << montant(lue.total)
          << montant(GlbTauxTva) << basic::Format(lue.rabais, QStringLiteral("#0"));
}

bool estAcompte(const VenteFacture& v, int i) {
    // Only a description that is exactly "Acompte" counts as a deposit; a padded one is taken as a
    // sale line.
    return v.descriptions.value(i) == Acompte;
}

Ligne noms() {
    Ligne ligne;
    for (const char* nom : {"DateFacture", "NumAbonne",     "Titre",       "Nom",       "Prenom",
                            "Adresse1",    "Adresse2",      "Adresse3",    "Npa",       "Localite",
                            "Chapitre1",   "Chapitre2",     "Chapitre3",   "Chapitre4", "Chapitre5",
                            "NumFacture",  "MontantAPayer", "MontantPaye", "MontantDu", "TFRS",
                            "TotalRabais", "TCT",           "NbreRappel",  "LigneBVR",  "LigneRef"})
        ligne << QLatin1String(nom);
    // This gives names such as Da1 to Po1, then Da2, and so on; the deposit groups below give
    // AFac1 and the like.
    for (int k = 1; k <= GroupesLignes; ++k)
        for (const char* nom : {"Da", "Fac", "FMnt", "Np", "Mb", "Tt", "Po"})
            ligne << QLatin1String(nom) + QString::number(k);
    ligne << QStringLiteral("Total") << QStringLiteral("TVA");
    for (int k = 1; k <= GroupesAcomptes; ++k)
        for (const char* nom : {"Da", "AFac", "AFMnt", "ANp", "AMb", "ATt", "APo"})
            ligne << QLatin1String(nom) + QString::number(k);
    return ligne;
}

} // namespace

MontantBvr montantBvr(double resteDu) {
    // For 123.47: 0.47 times 20 plus 0.5 floors to 9 steps, giving 123 francs 45. For 123.98 the
    // steps reach 20, giving 124 francs 00.
    const double francs = std::floor(resteDu);
    // In steps of 5 centimes, so that no fraction of a centime is left to round.
    const int pas = int(std::floor((resteDu - francs) * 20 + 0.5));
    if (pas >= 20) return {qint32(francs) + 1, 0};
    return {qint32(francs), pas * 5};
}

std::optional<LignesFichier> lignesFichierFacture(const VenteFacture& v, qint32 NumAbonne,
                                                  qint32 NumFacture, const QDate& jour) {
    const int nombre = int(v.lignes.size());
    int acomptes = 0;
    for (int i = 0; i < nombre; ++i)
        acomptes += estAcompte(v, i);
    // Deposits are counted first. Too many sale lines or deposits give no lines at all rather than
    // a cut-down file.
    if (nombre - acomptes > GroupesLignes || acomptes > GroupesAcomptes) return std::nullopt;

    // Its francs and centimes become head positions 21 and 22.
    const MontantBvr bvr = montantBvr(basic::Val(v.resteDu));
    Ligne valeurs;
    // Position 11 joins GlbDescriptionTexte with the ticket-place text; positions 20 and 23 are
    // "0", and 24 and 25 are empty.
    valeurs << basic::Format(QDateTime(jour, QTime()), QStringLiteral("dd.mm.yyyy"))
            << basic::Format(NumAbonne, QStringLiteral("000000")) << sansBlancs(v.client.Titre)
            << v.client.Nom << v.client.Prenom << v.client.Adresse << v.client.Adresse2
            << v.client.Adresse3 << v.client.Npa << v.client.Localite
            << GlbDescriptionTexte + GlbPlaceTicketCaisse.text() << v.titre << v.paragraphe1
            << v.paragraphe2 << GlbChapitre5 << basic::Format(NumFacture, QStringLiteral("000000"))
            << montant(basic::Val(v.encaissementTotal)) << montant(basic::Val(v.acompte))
            << montant(basic::Val(v.resteDu)) << QStringLiteral("0") << QString::number(bvr.francs)
            << basic::Format(bvr.centimes, QStringLiteral("00")) << QStringLiteral("0") << QString()
            << QString();

    for (int i = 0; i < nombre; ++i) {
        if (estAcompte(v, i)) continue;
        // The department, a space and the trimmed description; a buyer that is not blank is added
        // in parentheses, as in "Ski (buyer)".
        QString description = article(v, i) + u' ' + sansBlancs(v.descriptions.value(i));
        const QString acheteur = v.acheteurs.value(i);
        if (!sansBlancs(acheteur).isEmpty()) description += QStringLiteral(" (") + acheteur + u')';
        groupe(valeurs, v, i, description);
    }
    // With 3 sale lines, the other GroupesLignes minus 3 groups are written as 7 empty fields
    // each, so the total always lands at the same position.
    valeurs.vides(7 * (GroupesLignes - (nombre - acomptes)));
    valeurs << montant(basic::Val(v.encaissementTotal)) << montant(GlbTauxTva);
    for (int i = 0; i < nombre; ++i)
        if (estAcompte(v, i)) groupe(valeurs, v, i, article(v, i));
    valeurs.vides(7 * (GroupesAcomptes - acomptes));
    return LignesFichier{noms().texte(), valeurs.texte()};
}

bool EcritFichierFacture(qint32 NumAbonne, qint32 NumFacture) {
    // Without a sale callback an empty sale is written: head fields only, and every group empty.
    const VenteFacture vente = tillInvoice().vente ? tillInvoice().vente() : VenteFacture();
    const std::optional<LignesFichier> lignes =
        lignesFichierFacture(vente, NumAbonne, NumFacture, basic::Date());
    if (!lignes) {
        ui::MsgBox(QCoreApplication::translate(
                       "invoicing", "An invoice holds at most %1 sale lines and %2 deposits: "
                                    "nothing was written to %3.")
                       .arg(GroupesLignes)
                       .arg(GroupesAcomptes)
                       .arg(FichierFacture),
                   ui::vbExclamation);
        return false;
    }
    try {
        // Any basic::Error from opening, printing or closing is caught and shown, and the call
        // returns false.
        basic::SeqWriter fichier(sys::toLinuxPath(FichierFacture));
        fichier.print(lignes->noms);
        fichier.print(lignes->valeurs);
        fichier.close();
    } catch (const basic::Error& e) {
        ui::MsgBox(QCoreApplication::translate("invoicing", "%1 could not be written: %2")
                       .arg(FichierFacture, e.description()),
                   ui::vbCritical);
        return false;
    }
    return true;
}

} // namespace invoice
