/*
 * Declares the window for one course sheet as a ui::Form whose controls are public members, each
 * built in its own initialiser and parented to the form or, for the six schedule buttons, to the
 * Horaire frame. The handlers, the loading and display of a stored sheet, the check before storing
 * and the print are private members. The window is therefore driven only through its controls and
 * the GlbDateFicheCours exchange described on the class. Besides the controls, the window holds
 * the OnePress member and the stored key.
 */
#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/onepress.h"

#include <QDate>

namespace db {
// Forward declarations are enough here because Database and SaisieCours appear only as references
// in stockable, so includers of this header need not pull in their headers.
class Database;
} // namespace db
namespace courses {
struct SaisieCours;
} // namespace courses

// A ski-school course booking: the pupil, the course, its days and daily times, the price and
// what is cashed of it. The opener sets GlbDateFicheCours to the sheet's key and reads it back
// once the window has closed: 0 when a new sheet was left unsaved.
class FicheCours : public ui::Form {
public:
    // Built through ui::form<FicheCours>() by the opener that registerCoursesOpeners installs,
    // which shows it modally; the list window's Add and Editer handlers refresh only after it
    // closes.
    FicheCours();

    ui::Label* LabelTypeTrait = new ui::Label(this, "LabelTypeTrait", QStringLiteral("1"));
    ui::Label* Label5 = new ui::Label(this, "Label5", QStringLiteral("1"));
    // fromUtf8 decodes the literal's bytes as UTF-8, so the accented captions here and below
    // depend on the source staying saved as UTF-8.
    ui::CheckBox* TypeCoursPrive =
        new ui::CheckBox(this, "TypeCoursPrive", QString::fromUtf8("Cours Privé"));

    ui::Label* LabelNom = new ui::Label(this, "LabelNom", QStringLiteral("Nom"));
    ui::TextBox* TextNom = new ui::TextBox(this, "TextNom");
    ui::Label* LabelPrenom = new ui::Label(this, "LabelPrenom", QStringLiteral("Prenom"));
    ui::TextBox* TextPrenom = new ui::TextBox(this, "TextPrenom");
    ui::Label* LabelTelephone = new ui::Label(this, "LabelTelephone", QStringLiteral("Telephone"));
    ui::TextBox* TextTelephone = new ui::TextBox(this, "TextTelephone");
    ui::Label* LabelLogement = new ui::Label(this, "LabelLogement", QStringLiteral("Logement"));
    ui::TextBox* TextLogement = new ui::TextBox(this, "TextLogement");
    ui::Label* LabelAge = new ui::Label(this, "LabelAge", QStringLiteral("Age"));
    ui::TextBox* TextAge = new ui::TextBox(this, "TextAge");
    ui::Label* LabelNombrePers =
        new ui::Label(this, "LabelNombrePers", QStringLiteral("Nombre pers."));
    ui::TextBox* TextNombrePers = new ui::TextBox(this, "TextNombrePers");

    ui::Label* LabelTypeCours = new ui::Label(this, "LabelTypeCours", QStringLiteral("Type Cours"));
    ui::ComboBox* ComboTypeCours = new ui::ComboBox(this, "ComboTypeCours");
    ui::Label* LabelLangues = new ui::Label(this, "LabelLangues", QStringLiteral("Langues"));
    ui::ComboBox* ComboLangues = new ui::ComboBox(this, "ComboLangues");
    ui::Label* LabelNiveau = new ui::Label(this, "LabelNiveau", QStringLiteral("Niveau"));
    ui::ComboBox* ComboNiveau = new ui::ComboBox(this, "ComboNiveau");
    ui::Label* LabelRendezVous =
        new ui::Label(this, "LabelRendezVous", QStringLiteral("Rendez-vous"));
    ui::ComboBox* ComboRendezVous = new ui::ComboBox(this, "ComboRendezVous");
    ui::Label* LabelMoniteur = new ui::Label(this, "LabelMoniteur", QStringLiteral("Moniteur"));
    ui::ComboBox* ComboMoniteur = new ui::ComboBox(this, "ComboMoniteur");
    ui::Label* LabelHeureDebut =
        new ui::Label(this, "LabelHeureDebut", QString::fromUtf8("Heure début"));
    ui::ComboBox* HeureDebut = new ui::ComboBox(this, "HeureDebut");
    ui::Label* LabelHeureFin = new ui::Label(this, "LabelHeureFin", QStringLiteral("Heure fin"));
    ui::ComboBox* HeureFin = new ui::ComboBox(this, "HeureFin");

    // Declared ahead of Command4 through Command13, which take it as parent. Members are
    // initialised in declaration order, so moving it below them would pass them a pointer not yet
    // set.
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1", QStringLiteral("Horaire"));
    ui::CommandButton* Command4 =
        new ui::CommandButton(Frame1, "Command4", QStringLiteral("Coll. Matin"));
    ui::CommandButton* Command5 =
        new ui::CommandButton(Frame1, "Command5", QString::fromUtf8("Coll Après-midi"));
    ui::CommandButton* Command7 =
        new ui::CommandButton(Frame1, "Command7", QStringLiteral("Kids Club AM"));
    ui::CommandButton* Command6 =
        new ui::CommandButton(Frame1, "Command6", QStringLiteral("Kids Club PM"));
    ui::CommandButton* Command12 =
        new ui::CommandButton(Frame1, "Command12", QStringLiteral("Mini Kids Club AM"));
    ui::CommandButton* Command13 =
        new ui::CommandButton(Frame1, "Command13", QStringLiteral("Mini Kids Club PM"));

    ui::Label* LabelDateDebut =
        new ui::Label(this, "LabelDateDebut", QString::fromUtf8("Date début"));
    ui::ComboBox* ComboDateDebut = new ui::ComboBox(this, "ComboDateDebut");
    ui::Label* JourDateDebut = new ui::Label(this, "JourDateDebut", QStringLiteral("Date Fin"));
    ui::Label* LabelDateFin = new ui::Label(this, "LabelDateFin", QStringLiteral("Date Fin"));
    ui::ComboBox* ComboDateFin = new ui::ComboBox(this, "ComboDateFin");
    ui::Label* JourDateFin = new ui::Label(this, "JourDateFin", QStringLiteral("Date Fin"));

    ui::Label* LabelPrix = new ui::Label(this, "LabelPrix", QStringLiteral("Prix Cours"));
    ui::TextBox* TextPrix = new ui::TextBox(this, "TextPrix");
    ui::Label* LabelEncaisse = new ui::Label(this, "LabelEncaisse", QString::fromUtf8("Encaissé"));
    ui::TextBox* TextDejaEncaisse = new ui::TextBox(this, "TextDejaEncaisse");
    ui::Label* LabelReste = new ui::Label(this, "LabelReste", QStringLiteral("Reste du"));
    ui::Label* LabelTypePaiement =
        new ui::Label(this, "LabelTypePaiement", QStringLiteral("Type Paiement"));
    ui::ComboBox* TypePaiement = new ui::ComboBox(this, "TypePaiement");
    ui::Label* LabelFraisCaisse = new ui::Label(this, "LabelFraisCaisse", QStringLiteral("0.00"));

    ui::OptionButton* OptionLng0 =
        new ui::OptionButton(this, "OptionLng0", QString::fromUtf8("Français"));
    ui::OptionButton* OptionLng1 =
        new ui::OptionButton(this, "OptionLng1", QStringLiteral("Allemand"));
    ui::OptionButton* OptionLng2 =
        new ui::OptionButton(this, "OptionLng2", QStringLiteral("Anglais"));
    ui::CommandButton* Command11 =
        new ui::CommandButton(this, "Command11", QStringLiteral("Aucun"));
    ui::CommandButton* Command8 =
        new ui::CommandButton(this, "Command8", QStringLiteral("Vendredi Excursion"));
    ui::CommandButton* Command9 = new ui::CommandButton(this, "Command9", QStringLiteral("-"));
    ui::CommandButton* Command10 = new ui::CommandButton(this, "Command10", QStringLiteral("-"));
    ui::MultiLineTextBox* TextRemarques = new ui::MultiLineTextBox(this, "TextRemarques");

    ui::CommandButton* Command3 =
        new ui::CommandButton(this, "Command3", QStringLiteral("&Imprime fiche"));
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", QStringLiteral("&Ok"));
    ui::CommandButton* Command1 =
        new ui::CommandButton(this, "Command1", QStringLiteral("&Quitter"));
    ui::CommandButton* Command14 =
        new ui::CommandButton(this, "Command14", QStringLiteral("&Copie de fiche"));

    // Kept out of sight: the cashed amount as loaded, the surcharges by payment type, the chosen
    // one's surcharge and the logo for the print.
    ui::Label* OldEncaisse = new ui::Label(this, "OldEncaisse", QString::fromUtf8("Encaissé"));
    ui::ListBox* FraisCaisse = new ui::ListBox(this, "FraisCaisse");
    ui::Label* LabelPourcent = new ui::Label(this, "LabelPourcent");
    ui::PictureBox* Picture1 = new ui::PictureBox(this, "Picture1");

protected:
    void Form_Load() override;

private:
    void placeControls();
    void chargeListes();
    void montreFiche(const db::Recordset& fiche);
    void ComboDateDebut_Click();
    void ComboDateFin_Click();
    void preset(qint16 debut, qint16 fin);
    void remarque(int numero);
    void TextPrix_Change();
    void TextDejaEncaisse_Change();
    void TypePaiement_Click();
    void Command1_Click();
    // Prints the sheet as it stands on the screen; stores nothing.
    void Command3_Click();
    void Command2_Click();
    void Command14_Click();
    // Whether the sheet may be stored as the window holds it; tells the clerk why not.
    bool stockable(db::Database& base, const courses::SaisieCours& saisie);
    int langueRemarques() const;

    ui::OnePress unePression;
    // The key of the row on screen as stored, which may lie a little off the key handed over.
    double cleStockee_ = 0;
};
