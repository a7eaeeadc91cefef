#include "courses/coursesheet.h"

#include "common/globals.h"
#include "courses/fichecours.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"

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
    r["Age"] = basic::CInt(valeurCours(s.age));
    r["Telephone"] = s.telephone;
    r["NombrePersonne"] = basic::CInt(valeurCours(s.nombrePersonne));
    r["DateDebut"] = QDateTime(basic::DateValue(s.dateDebut).date(), QTime(0, 0));
    r["DateFin"] = QDateTime(basic::DateValue(s.dateFin).date(), QTime(0, 0));
    r["TypeCoursPrive"] = s.prive;
    r["Attribue"] = false;
    r["Prix"] = valeurCours(s.prix);
    r["DejaEncaisse"] = valeurCours(s.dejaEncaisse);
    r["Remarques"] = s.remarques;
}

double valeurCours(const QString& texte) {
    return basic::Val(texte);
}

QString resteDu(const QString& prix, const QString& dejaEncaisse) {
    return basic::Format(valeurCours(prix) - valeurCours(dejaEncaisse), QStringLiteral("#0.00"));
}

double fraisCaisse(double encaisse, double pourcent) {
    return std::floor(encaisse * pourcent / 100 * 20 + 0.5) / 20;
}

QString texteRemarque(int remarque, int langue) {
    return GlbTextComment[std::size_t(langue * 3 + remarque)];
}

} // namespace courses
