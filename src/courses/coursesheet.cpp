/*
 * Turns the course window into a stored sheet and books its payment: saisieFiche copies the
 * controls into a SaisieCours, refusFiche checks it against the table's field definitions, and
 * enregistreFicheCours writes the till row and the sheet in one transaction through
 * stockeFicheCours. The remaining functions compute the amounts and texts the window shows. The
 * check must run before the save, since stockeFicheCours converts the values without checking
 * them.
 */
#include "courses/coursesheet.h"

#include "common/binding.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/sheetkey.h"
#include "courses/fichecours.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"

#include <QCoreApplication>

#include <cmath>

namespace courses {

SaisieCours saisieFiche(const FicheCours& f) {
    SaisieCours s;
    s.nom = f.TextNom->Text();
    s.prenom = f.TextPrenom->Text();
    s.niveau = f.ComboNiveau->Text();
    s.moniteur = f.ComboMoniteur->Text();
    s.langues = f.ComboLangues->Text();
    s.rendezVous = f.ComboRendezVous->Text();
    s.typeCours = f.ComboTypeCours->Text();
    // The time lists are stored by position, not by their text.
    s.heureD = f.HeureDebut->ListIndex();
    s.heureF = f.HeureFin->ListIndex();
    s.telephone = f.TextTelephone->Text();
    s.age = f.TextAge->Text();
    s.nombrePersonne = f.TextNombrePers->Text();
    s.dateDebut = f.ComboDateDebut->Text();
    s.dateFin = f.ComboDateFin->Text();
    s.prive = f.TypeCoursPrive->Value() == ui::vbChecked;
    s.prix = f.TextPrix->Text();
    s.dejaEncaisse = f.TextDejaEncaisse->Text();
    s.remarques = f.TextRemarques->Text();
    return s;
}

void stockeFicheCours(db::Recordset& r, double cle, const SaisieCours& s) {
    r["DateFiche"] = cle;
    r["Nom"] = s.nom;
    r["Prenom"] = s.prenom;
    r["Niveau"] = s.niveau;
    r["Moniteur"] = s.moniteur;
    r["Langues"] = s.langues;
    r["RendezVous"] = s.rendezVous;
    r["TypeCours"] = s.typeCours;
    r["HeureD"] = s.heureD;
    r["HeureF"] = s.heureF;
    r["Age"] = basic::CInt(basic::Val(s.age));
    r["Telephone"] = s.telephone;
    r["NombrePersonne"] = basic::CInt(basic::Val(s.nombrePersonne));
    // Dates are stored at midnight so that they are whole day numbers, which the day list's
    // comparisons with jour - 1 and jour + 1 rely on.
    r["DateDebut"] = QDateTime(basic::DateValue(s.dateDebut).date(), QTime(0, 0));
    r["DateFin"] = QDateTime(basic::DateValue(s.dateFin).date(), QTime(0, 0));
    r["TypeCoursPrive"] = s.prive;
    // Attribue is reset on every write, edits included.
    r["Attribue"] = false;
    r["Prix"] = basic::Val(s.prix);
    r["DejaEncaisse"] = basic::Val(s.dejaEncaisse);
    r["Remarques"] = s.remarques;
}

namespace {

// A typed number as the sheet stores it.
QVariant nombreStocke(const QString& texte) {
    return basic::Val(texte);
}
// Non-text fields are checked with this conversion: shown as text, stored as the number Val reads.
const common::Conversion NombreCours{common::Texte.charge, nombreStocke};

} // namespace

QString refusFiche(const db::TableDef& table, const SaisieCours& s) {
    for (const auto& [champ, texte] :
         {std::pair{"DateDebut", &s.dateDebut}, std::pair{"DateFin", &s.dateFin}})
        if (!basic::IsDate(*texte))
            return QCoreApplication::translate("common",
                                               "\"%1\" is not a date for %2: nothing was saved.")
                .arg(*texte, QLatin1String(champ));
    // The amounts are stored without being shown back: a number typed in full, or nothing.
    for (const auto& [champ, texte] :
         {std::pair{"Prix", &s.prix}, std::pair{"DejaEncaisse", &s.dejaEncaisse}})
        if (QString refus = common::refusNombreSaisi(QLatin1String(champ), *texte);
            !refus.isEmpty())
            return refus;
    const std::pair<const char*, const QString*> textes[] = {{"Nom", &s.nom},
                                                             {"Prenom", &s.prenom},
                                                             {"Niveau", &s.niveau},
                                                             {"Moniteur", &s.moniteur},
                                                             {"Langues", &s.langues},
                                                             {"RendezVous", &s.rendezVous},
                                                             {"TypeCours", &s.typeCours},
                                                             {"Telephone", &s.telephone},
                                                             {"Age", &s.age},
                                                             {"NombrePersonne", &s.nombrePersonne}};
    for (const auto& [champ, texte] : textes) {
        // A field that the table does not define is skipped rather than refused.
        const int i = table.indexOf(QLatin1String(champ));
        if (i < 0) continue;
        const QString refus = common::refusChamp(
            table.fields[i], table.fields[i].name,
            table.fields[i].type == db::dbText ? common::Texte : NombreCours, common::Tel, *texte);
        if (!refus.isEmpty()) return refus;
    }
    return {};
}

GenreFiche genreFiche(const QString& typeTrait) {
    if (typeTrait == QStringLiteral("1")) return GenreFiche::Nouvelle;
    if (typeTrait == QStringLiteral("0")) return GenreFiche::Existante;
    // Any other value, the empty text included, means the save writes no sheet.
    return GenreFiche::Aucune;
}

double differenceEncaisse(const QString& encaisse, const QString& ancien) {
    return basic::Round(basic::Val(encaisse)) - basic::Round(basic::Val(ancien));
}

common::LigneCaisse ligneCours(double montant, double fraisCaisse, const QString& typePaiement) {
    common::LigneCaisse ligne;
    ligne.typePaiement = typePaiement;
    ligne.encaissementTotal = montant;
    ligne.rayon = QStringLiteral("Cours de ski");
    ligne.prixTotalPce = montant;
    ligne.fraisCaisse = fraisCaisse;
    ligne.typeRayon = GlbTypeLoc == 1 ? 6 : 5;
    return ligne;
}

IssueCours enregistreFicheCours(db::Database& base, double& cle, double stockee, GenreFiche genre,
                                const SaisieCours& saisie,
                                const std::optional<common::LigneCaisse>& encaissement,
                                const QDateTime& moment) {
    db::Transaction transaction(base);
    if (encaissement) {
        db::Recordset caisse = base.openRecordset(QStringLiteral("Caisse"));
        // The journal row is written before the sheet, so both stand or fall with the single
        // commit below.
        common::EcritLigneCaisse(caisse, *encaissement, moment);
    }
    double ecrite = cle;
    if (genre == GenreFiche::Nouvelle) {
        // The key is checked against the load window inside the transaction, so a sheet stored
        // after the key was proposed pushes this one on to a later second.
        ecrite = common::cleLibre(cle, [&](double k) { return common::cleCoursPrise(base, k); });
        db::Recordset fiche = base.openRecordset(QStringLiteral("FichesCours"));
        fiche.addNew();
        stockeFicheCours(fiche, ecrite, saisie);
        fiche.update();
    } else if (genre == GenreFiche::Existante) {
        db::Recordset fiche =
            base.openRecordset(common::requeteFicheCours(stockee, common::EcartEcritureCours));
        // Returns before the commit, leaving cle unchanged.
        if (fiche.eof()) return IssueCours::Disparue;
        fiche.edit();
        // The edited row takes cle, not stockee, so a sheet found about its loaded key is
        // rewritten under the window's key.
        stockeFicheCours(fiche, cle, saisie);
        fiche.update();
    }
    transaction.commit();
    // cle changes only after the commit, so a save that throws leaves the window's key as it was.
    cle = ecrite;
    return IssueCours::Ecrite;
}

double copieFicheCours(db::Database& base, const QDateTime& maintenant, const SaisieCours& saisie) {
    db::Transaction transaction(base);
    // The key is chosen inside the transaction, as in enregistreFicheCours, so it is clear of
    // every sheet stored up to this point.
    const double cle = common::nouvelleCleCours(base, maintenant);
    db::Recordset fiche = base.openRecordset(QStringLiteral("FichesCours"));
    fiche.addNew();
    stockeFicheCours(fiche, cle, saisie);
    fiche.update();
    transaction.commit();
    return cle;
}

QString resteDu(const QString& prix, const QString& dejaEncaisse) {
    // Example: price "250" and already cashed "100" give "150.00".
    return basic::Format(basic::Val(prix) - basic::Val(dejaEncaisse), QStringLiteral("#0.00"));
}

double fraisCaisse(double encaisse, double pourcent) {
    // Example: 123 cashed at 2.5 per cent gives 3.075; times 20 that is 61.5, plus 0.5 floors to
    // 62, and 62 / 20 is 3.10.
    return std::floor(encaisse * pourcent / 100 * 20 + 0.5) / 20;
}

QString texteRemarque(int remarque, int langue) {
    // There are three remarks per language, so language 1, remark 2 is entry 5.
    return GlbTextComment[std::size_t(langue * 3 + remarque)];
}

} // namespace courses
