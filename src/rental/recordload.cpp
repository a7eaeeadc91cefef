/*
 * Fills the rental window from a stored record. ChargeFiche reads the Location row from the
 * database baseFiche picks, marks it open and keeps its snapshot for the saves. It then shows each
 * header field through the binding, followed by the client block, the employee, the payment type,
 * the client row and the credit mark. ChargeLignes then rebuilds the grid from the DetaiLoc rows
 * and appends the prepared empty line. Both read GlbCleLocation, so it must name the record before
 * either is called, while requeteLignes and requeteCredit only build queries.
 */
#include "rental/recordload.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "platform/basic/datetime.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/recordinput.h"
#include "rental/recordrow.h"

namespace rental {

namespace {

// Redraw off while rows are written, on again however the filling ends.
class SansRedessin {
public:
    // Remembers the grid's redraw state so that the destructor restores it rather than forcing
    // redraw on; a nested guard thus leaves an outer guard's choice intact.
    explicit SansRedessin(ui::FlexGrid& grille) : grille_(grille), avant_(grille.Redraw()) {
        grille_.setRedraw(false);
    }
    ~SansRedessin() { grille_.setRedraw(avant_); }
    // Not copyable: a copy would restore the state a second time.
    SansRedessin(const SansRedessin&) = delete;
    SansRedessin& operator=(const SansRedessin&) = delete;

private:
    ui::FlexGrid& grille_;
    bool avant_;
};

// Writes each bound DetaiLoc field of the row into its column through the field's load conversion.
// It then leaves the cursor on the article cell, so the background colours below go to that cell.
void chargeLigne(ui::FlexGrid& grille, int row, db::Recordset& ligne) {
    for (const LiaisonLigne& liaison : liaisonsLigne())
        grille.setTextMatrix(row, liaison.colonne,
                             liaison.conversion.charge(ligne.value(liaison.champ)));
    grille.setRow(row);
    grille.setCol(ColArticle);
    // A line with both sheets shows the course colour.
    if (ligne.value("DateFiche").toDouble() > 0) grille.setCellBackColor(CouleurMontage);
    if (ligne.value("DateFicheCours").toDouble() > 0) grille.setCellBackColor(CouleurCours);
}

// The empty line that waits for the next article: from today, or tomorrow after the change-over
// hour, to the record's last day, never ending before it starts.
void lignePreparee(Location& fenetre, int row) {
    ui::FlexGrid& grille = *fenetre.Grid1;
    // The flag columns of a fresh line start at the no text.
    for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
        grille.setTextMatrix(row, col, GlbNon);
    const QDate aujourdhui = basic::Date();
    // Example: with the change-over hour passed and the record ending today, debut is tomorrow and
    // fin falls back to debut, so the days cell reads 1. A record that started before today and
    // ends three days from now, before the change-over hour, gives 4.
    const QDate debut = heureActuelle() > GlbHeureChgS ? aujourdhui.addDays(1) : aujourdhui;
    const QDate finFiche = dateCellule(fenetre.MaskedEditDateF->Text());
    const QDate fin = finFiche.isValid() && debut <= finFiche ? finFiche : debut;
    grille.setTextMatrix(row, ColDu, common::texteDate(debut));
    grille.setTextMatrix(row, ColAu, common::texteDate(fin));
    grille.setTextMatrix(row, ColJours, QString::number(debut.daysTo(fin) + 1));
}

// The client row replaces the header's name and address, and gives the client's discount and
// turnover; a number without row becomes "0". The record keeps its own card, country and family
// block.
void chargeClient(Location& fenetre) {
    const double numero = common::valeurTexte(fenetre.TextNumClient->text());
    // Any value not above 0, NaN included, leaves the header's client fields as the record showed
    // them.
    if (!(numero > 0)) return;
    db::Recordset client = common::mainDatabase()->openRecordset(
        QStringLiteral("Select *from Client where cle = ") + common::texteSigne(numero));
    if (client.eof()) {
        fenetre.TextNumClient->setText(QStringLiteral("0"));
        return;
    }
    common::montreClient(fenetre.controlesClient(), common::lisClient(client),
                         common::Coordonnees | common::Conditions | common::ChiffreAffaires);
}

void marqueCredit(Location& fenetre) {
    const QString requete = requeteCredit(fenetre.Text1->Text(), fenetre.text2->Text());
    bool ouvert = false;
    // An empty query (blank surname) hides the label without opening the loan database.
    if (!requete.isEmpty()) {
        // The loan database at GlbBasePret is opened afresh on each call.
        const auto pret = db::Database::open(sys::toLinuxPath(GlbBasePret));
        ouvert = !pret->openRecordset(requete).eof();
    }
    fenetre.LabelCredit->setVisible(ouvert);
}

// Set when clear; warned about when set, except in the archive consultation.
void ficheOuverte(db::Recordset& fiche) {
    const QVariant ouverte = fiche.value("FicheOuverte");
    // A Null flag counts as set: it is warned about and left as it is. The write goes to the
    // database baseFiche chose, so in the archive consultation a clear flag is set in the archive.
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
    // When no entry matches, the list index is left as it was and only the stored text shows.
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i) == type) combo.setListIndex(i);
}

} // namespace

// Opens the archive anew on every call in mode 50. ChargeFiche keeps the pointer so that its reads
// all go to one database.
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
    // The first-name pattern is escaped for LIKE and ends in *, so an empty first name matches
    // any. Only slips with actif -1 and PerteDeb 0 whose totalFrs less TotalAcompte is off zero by
    // more than .01 count.
    return QStringLiteral("Select cle,nom, prenom from PretClient where ") +
           db::beginsWith(QStringLiteral("nom"), nom) + QStringLiteral("  and prenom like ") +
           db::quoteText(db::likeLiteral(prenom) + QLatin1Char('*')) +
           QStringLiteral(" and actif = -1 and PerteDeb = 0 and ((totalFrs-TotalAcompte) > .01  "
                          "or (totalFrs-TotalAcompte) < -.01)");
}

EtatFiche etatFiche(db::Database& base, qint32 cle) {
    EtatFiche etat;
    // Keeps every field but FicheOuverte and NbreArtL, compared without case, in the recordset's
    // field order. Two states are thus equal only when the same fields hold the same values in the
    // same order.
    const auto champs = [](db::Recordset& ligne) {
        QVariantList valeurs;
        for (int i = 0; i < ligne.fieldCount(); ++i) {
            const QString nom = ligne.field(i).name();
            if (nom.compare(QLatin1String("FicheOuverte"), Qt::CaseInsensitive) != 0 &&
                nom.compare(QLatin1String("NbreArtL"), Qt::CaseInsensitive) != 0)
                valeurs << ligne.value(i);
        }
        return valeurs;
    };
    db::Recordset fiche = base.openRecordset(QStringLiteral("Select * From Location where Cle = ") +
                                             QString::number(cle));
    // With no row, entete stays empty, which marks a record that does not exist.
    if (!fiche.eof()) etat.entete = champs(fiche);
    // No sort clause is needed: the map orders the lines by CleDetailLoc, and a repeated key keeps
    // the last row read.
    for (db::Recordset lignes = base.openRecordset(
             QStringLiteral("Select * From Detailoc where CleLoc = ") + QString::number(cle));
         !lignes.eof(); lignes.moveNext())
        etat.lignes.insert(lignes.value("CleDetailLoc").toInt(), champs(lignes));
    return etat;
}

} // namespace rental

void Location::ChargeLignes() {
    using namespace rental;
    ui::FlexGrid& grille = *Grid1;
    db::Recordset lignes = baseFiche()->openRecordset(requeteLignes());
    SansRedessin sansRedessin(grille);
    int row = 0;
    // The rows are made afresh, so that no text or colour of the lines shown before stays.
    for (; !lignes.eof(); lignes.moveNext(), ++row) {
        // The grid is cleared only once a first line has been read, then grows by one row per
        // line.
        if (row == 0) grille.setRows(0);
        grille.setRows(row + 1);
        chargeLigne(grille, row, lignes);
    }
    // Without lines the grid is cleared here instead; either way one extra row follows for the
    // prepared line. Example: three lines fill rows 0 to 2, and row 3 becomes the empty line,
    // where the cursor lands on the days column.
    if (row == 0) grille.setRows(0);
    grille.setRows(row + 1);
    lignePreparee(*this, row);
    grille.setRow(row);
    grille.setCol(ColJours);
}

void Location::ChargeFiche() {
    using namespace rental;
    const auto base = baseFiche();
    db::Recordset fiche = base->openRecordset(
        QStringLiteral("Select * From Location where Cle = ") + common::texteSigne(GlbCleLocation));
    // An unknown key leaves the window as it is, lines included.
    if (fiche.eof()) return;
    const QString numero = common::texteSigne(fiche.value("Cle").toDouble());
    LabelNumFiche->setText(numero);
    setWindowTitle(numero + QStringLiteral(" F9 Enregistrer et imprimer"));
    GlbCleEmploye = static_cast<qint16>(fiche.value("Employe").toInt());
    // The record is marked open before the snapshot is taken, but etatFiche leaves FicheOuverte
    // out, so the snapshot does not depend on this write.
    ficheOuverte(fiche);
    chargee = etatFiche(*base, GlbCleLocation);

    // Fields without a load half, such as Employe, are skipped here; the employee is shown below
    // through GlbCleEmploye.
    for (const LiaisonEntete& liaison : liaisonsEntete())
        if (liaison.conversion.charge)
            liaison.controle.montre(*this, liaison.conversion.charge(fiche.value(liaison.champ)));
    common::montreClient(controlesClient(), common::lisLocation(fiche),
                         common::Coordonnees | common::PaysCarte | common::Famille);
    if (GlbCleEmploye != 0)
        AfficheEmploye();
    else
        ComboEmploye->setText(QStringLiteral("(Aucun) / 0 "));
    typePaiement(*Combo5, fiche["TypePaiement"].text());
    // Runs after the record's client block, so that the client row, when found, replaces the name
    // and address just shown. marqueCredit then looks up slips by the names now in Text1 and
    // text2.
    chargeClient(*this);
    marqueCredit(*this);

    Text19->setText(Text14->Text());
    const QDate debut = fiche.value("DateD").toDateTime().date();
    const QDate fin = fiche.value("DateF").toDateTime().date();
    if (debut.isValid()) Label10->setText(NomJourSemaine(debut));
    if (fin.isValid()) Label11->setText(NomJourSemaine(fin));
    // Both ends count: a start on day 3 and an end on day 5 give 3 days. A missing date, or an end
    // before the start, shows 0.
    const qint64 jours = debut.isValid() && fin.isValid() ? debut.daysTo(fin) + 1 : 0;
    Label9->setText(QString::number(jours > 0 ? jours : 0));

    // The lines are loaded before the totals, so CalculeTotauxFiche runs on a filled grid.
    ChargeLignes();
    CalculeTotauxFiche();
}
