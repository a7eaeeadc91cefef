#include "rental/recordload.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/datetime.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/headerlists.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/recordrow.h"

namespace rental {

namespace {

// Redraw off while rows are written, on again however the filling ends.
class SansRedessin {
public:
    explicit SansRedessin(ui::FlexGrid& grille) : grille_(grille), avant_(grille.Redraw()) {
        grille_.setRedraw(false);
    }
    ~SansRedessin() { grille_.setRedraw(avant_); }
    SansRedessin(const SansRedessin&) = delete;
    SansRedessin& operator=(const SansRedessin&) = delete;

private:
    ui::FlexGrid& grille_;
    bool avant_;
};

void chargeLigne(ui::FlexGrid& grille, int row, db::Recordset& ligne) {
    const auto texte = [&](const char* champ) { return ligne[champ].text(); };
    const auto valeur = [&](const char* champ) { return ligne.value(champ); };
    const std::pair<int, QString> cellules[] = {
        {ColRendu, celluleOui(valeur("Rendu"))},
        {ColPaye, celluleInversee(valeur("Loc"))},
        {ColDu, texteDateChamp(valeur("Du"))},
        {ColAu, texteDateChamp(valeur("Au"))},
        {ColArticle, texte("Article")},
        {ColLoueur, texte("Loueur")},
        {ColConsigne, texte("Consigne")},
        {ColAss, celluleInversee(valeur("Assurance"))},
        {ColBat, celluleInversee(valeur("Baton"))},
        {ColVend, celluleInversee(valeur("Vendu"))},
        {ColMarques, texte("MarquesMod")},
        {ColCat, texte("Cat")},
        {ColJours, texteNombre(valeur("NbreJours"))},
        {ColJoursAvant, texteNombre(valeur("NbreJoursAvant"))},
        {ColMontant, texteMontant(valeur("Montant"))},
        {ColCleDetail, texteNombre(valeur("CleDetailLoc"), {})},
        {ColTest, celluleOui(valeur("Test"))},
        {ColCatAss, texte("CatAss")},
        {ColMontantCatAss, texteMontant(valeur("MontantCatAss"), {})},
        {ColFicheMontage, texteCleFiche(valeur("DateFiche"))},
        {ColFicheCours, texteCleFiche(valeur("DateFicheCours"))},
        {ColPVL, texteMontant(valeur("MontantLocVente"))},
    };
    for (const auto& [col, text] : cellules)
        grille.setTextMatrix(row, col, text);
    grille.setRow(row);
    grille.setCol(ColArticle);
    // A line with both sheets shows the course colour.
    if (valeur("DateFiche").toDouble() > 0) grille.setCellBackColor(CouleurMontage);
    if (valeur("DateFicheCours").toDouble() > 0) grille.setCellBackColor(CouleurCours);
}

// The empty line that waits for the next article: from today, or tomorrow after the change-over
// hour, to the record's last day, never ending before it starts.
void lignePreparee(Location& fenetre, int row) {
    ui::FlexGrid& grille = *fenetre.Grid1;
    for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
        grille.setTextMatrix(row, col, GlbNon);
    const QDate aujourdhui = basic::Date();
    const QDate debut = heureActuelle() > GlbHeureChgS ? aujourdhui.addDays(1) : aujourdhui;
    const QDate finFiche = dateCellule(fenetre.MaskedEditDateF->Text());
    const QDate fin = finFiche.isValid() && debut <= finFiche ? finFiche : debut;
    grille.setTextMatrix(row, ColDu, texteDate(debut));
    grille.setTextMatrix(row, ColAu, texteDate(fin));
    grille.setTextMatrix(row, ColJours, QString::number(debut.daysTo(fin) + 1));
}

// The name and address of the client block, from a record or from a client row: the same
// field names in both.
void blocClient(Location& fenetre, db::Recordset& ligne) {
    const std::pair<ui::ComboBox*, const char*> listes[] = {
        {fenetre.ComboTitre, "Titre"}, {fenetre.text2, "Prenom"}, {fenetre.Text5, "Localite"}};
    for (const auto& [liste, champ] : listes)
        liste->setText(ligne[champ].text());
    const std::pair<ui::TextBox*, const char*> textes[] = {
        {fenetre.Text1, "Nom"},       {fenetre.Text3, "Adresse"}, {fenetre.Text22, "Adresse2"},
        {fenetre.Text23, "Adresse3"}, {fenetre.Text4, "Npa"},     {fenetre.Text6, "Telephon"},
        {fenetre.Text7, "Identite"}};
    for (const auto& [texte, champ] : textes)
        texte->setText(ligne[champ].text());
}

// The client row replaces the header's client block; a number without row becomes "0".
void chargeClient(Location& fenetre) {
    const double numero = valeurTexte(fenetre.TextNumClient->text());
    if (!(numero > 0)) return;
    db::Recordset client = common::mainDatabase()->openRecordset(
        QStringLiteral("Select *from Client where cle = ") + texteSigne(numero));
    if (client.eof()) {
        fenetre.TextNumClient->setText(QStringLiteral("0"));
        return;
    }
    const auto texte = [&](const char* champ) { return client[champ].text(); };
    blocClient(fenetre, client);
    fenetre.Combo1->setText(texte("Pays"));
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        fenetre.PrenomInfo[i]->setText(client[QByteArray("Prenom" + n)].text());
        fenetre.Poids[i]->setText(client[QByteArray("Poids" + n)].text());
        fenetre.Semelle[i]->setText(client[QByteArray("Sem" + n)].text());
    }
    fenetre.TextCarteCredit->setText(texte("NumCarteCredit"));
    fenetre.TextEcheance->setText(texte("DateEcheance"));
    fenetre.TextRabais->setText(texteNombre(client.value("Rabais")));
    fenetre.TextCAClient->setText(texteMontant(client.value("CAClient")));
}

void marqueCredit(Location& fenetre) {
    const QString requete = requeteCredit(fenetre.Text1->Text(), fenetre.text2->Text());
    bool ouvert = false;
    if (!requete.isEmpty()) {
        const auto pret = db::Database::open(sys::toLinuxPath(GlbBasePret));
        ouvert = !pret->openRecordset(requete).eof();
    }
    fenetre.LabelCredit->setVisible(ouvert);
}

// Set when clear; warned about when set, except in the archive consultation.
void ficheOuverte(db::Recordset& fiche) {
    const QVariant ouverte = fiche.value("FicheOuverte");
    if (!ouverte.isNull() && !ouverte.toBool()) {
        fiche.edit();
        fiche["FicheOuverte"] = true;
        fiche.update();
    } else if (GlbModeAppel != 50) {
        ui::MsgBox(common::resourceText(576), ui::vbOKOnly + ui::vbCritical);
    }
}

// Combo5 shows the stored text; the last list entry equal to it is chosen.
void typePaiement(ui::ComboBox& combo, const QString& type) {
    combo.setText(type);
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i) == type) combo.setListIndex(i);
}

} // namespace

std::shared_ptr<db::Database> baseFiche() {
    return GlbModeAppel == 50 ? db::Database::open(sys::toLinuxPath(GlbBaseArchive))
                              : common::mainDatabase();
}

QString requeteLignes() {
    static const char* const tris[] = {"order by Loueur, Du", "order by CleDetailLoc",
                                       "order by Du", "order by Au"};
    // A setting no dialog offers lists the lines in the order they were saved.
    const int choix = GlbListeDetailLoc >= 0 && GlbListeDetailLoc <= 3 ? GlbListeDetailLoc : 1;
    return QStringLiteral("Select * From Detailoc where CleLoc = ") +
           QString::number(GlbCleLocation) + QLatin1Char(' ') + QLatin1String(tris[choix]);
}

QString requeteCredit(const QString& nom, const QString& prenom) {
    if (basic::Trim(nom).isEmpty()) return {};
    const auto prefixe = [](const QString& texte) {
        return db::quoteText(db::likeLiteral(texte) + QLatin1Char('*'));
    };
    return QStringLiteral("Select cle,nom, prenom from PretClient where nom like ") + prefixe(nom) +
           QStringLiteral("  and prenom like ") + prefixe(prenom) +
           QStringLiteral(" and actif = -1 and PerteDeb = 0 and ((totalFrs-TotalAcompte) > .01  "
                          "or (totalFrs-TotalAcompte) < -.01)");
}

void ChargeLignes(Location& fenetre) {
    ui::FlexGrid& grille = *fenetre.Grid1;
    db::Recordset lignes = baseFiche()->openRecordset(requeteLignes());
    SansRedessin sansRedessin(grille);
    int row = 0;
    // The rows are made afresh, so that no text or colour of the lines shown before stays.
    for (; !lignes.eof(); lignes.moveNext(), ++row) {
        if (row == 0) grille.setRows(0);
        grille.setRows(row + 1);
        chargeLigne(grille, row, lignes);
    }
    if (row == 0) grille.setRows(0);
    grille.setRows(row + 1);
    lignePreparee(fenetre, row);
    grille.setRow(row);
    grille.setCol(ColJours);
}

void ChargeFiche(Location& fenetre) {
    db::Recordset fiche = baseFiche()->openRecordset(
        QStringLiteral("Select * From Location where Cle = ") + texteSigne(GlbCleLocation));
    if (fiche.eof()) return;
    const auto texte = [&](const char* champ) { return fiche[champ].text(); };
    const auto valeur = [&](const char* champ) { return fiche.value(champ); };

    const QString numero = texteSigne(valeur("Cle").toDouble());
    fenetre.LabelNumFiche->setText(numero);
    fenetre.setWindowTitle(numero + QStringLiteral(" F9 Enregistrer et imprimer"));

    fenetre.Text9->setText(texte("Hotel"));
    GlbCleEmploye = static_cast<qint16>(valeur("Employe").toInt());
    ficheOuverte(fiche);
    if (GlbCleEmploye != 0)
        AfficheEmploye(fenetre);
    else
        fenetre.ComboEmploye->setText(QStringLiteral("(Aucun) / 0 "));

    // A free record is marked by the program (True), as a free hotel marks it.
    fenetre.CheckLocMN->setValue(caseSiVrai(valeur("MontantNull")) ? ui::vbTrue : ui::vbUnchecked);
    fenetre.CheckTypeLoc->setValue(caseSiFaux(valeur("TypeLoc")));
    fenetre.CheckZapping->setValue(caseSiVrai(valeur("ZappingFlag")));
    blocClient(fenetre, fiche);
    fenetre.TextNumClient->setText(texteNombre(valeur("NumClient"), QStringLiteral("Rien")));

    chargeClient(fenetre);
    marqueCredit(fenetre);

    // The record's own card, country and family block, whatever the client row holds.
    fenetre.TextCarteCredit->setText(texte("NumCarteCredit"));
    fenetre.TextEcheance->setText(texte("DateEcheance"));
    fenetre.TextEmail->setText(texte("Email"));
    fenetre.Combo1->setText(texte("Pays"));
    fenetre.Combo2->setText(texte("Categorie"));
    typePaiement(*fenetre.Combo5, texte("TypePaiement"));
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        fenetre.PrenomInfo[i]->setText(fiche[QByteArray("Prenom" + n)].text());
        fenetre.Semelle[i]->setText(texteNombre(fiche.value(QByteArray("Sem" + n))));
        fenetre.Poids[i]->setText(texteNombre(fiche.value(QByteArray("Poids" + n))));
    }

    const QDate debut = valeur("DateD").toDateTime().date();
    const QDate fin = valeur("DateF").toDateTime().date();
    fenetre.MaskedEditDateD->setText(texteDateChamp(valeur("DateD")));
    fenetre.MaskedEditDateF->setText(texteDateChamp(valeur("DateF")));
    if (debut.isValid()) fenetre.Label10->setText(NomJourSemaine(debut));
    if (fin.isValid()) fenetre.Label11->setText(NomJourSemaine(fin));

    fenetre.Text16->setText(texteNombre(valeur("NbreArtL")));
    fenetre.Text11->setText(texteNombre(valeur("Assurance")));
    fenetre.Text13->setText(texteNombre(valeur("Rabais")));
    fenetre.Text12->setText(texteNombre(valeur("Escompte")));
    fenetre.Text14->setText(texteSigneCoupe(valeur("Encaissement")));
    fenetre.Text19->setText(fenetre.Text14->Text());
    fenetre.Text15->setText(texte("Commentaire"));
    fenetre.Label18->setText(texteMontant(valeur("AEncaisse")));
    fenetre.CheckPasArchiver->setValue(caseSiVrai(valeur("PasArchiver")));

    const qint64 jours = debut.isValid() && fin.isValid() ? debut.daysTo(fin) + 1 : 0;
    fenetre.Label9->setText(QString::number(jours > 0 ? jours : 0));
    fenetre.Text18->setText(texteMontant(valeur("Depot")));

    ChargeLignes(fenetre);
    fenetre.CalculeTotauxFiche();
}

} // namespace rental
