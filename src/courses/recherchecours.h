#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

#include <QString>

namespace courses {

// The search's criteria as the clerk leaves them, texts as typed or chosen.
struct CriteresCours {
    QString nom;  // the beginning of the pupil's name
    QString date; // a day the course runs on, "dd.mm.yyyy"
    QString moniteur;
    QString typeCours;
    bool montantDu = false; // only the sheets not fully paid
};

// The head of every query of the search, which alone lists every sheet.
inline const QString TeteRechercheCours =
    QStringLiteral("Select DateFiche, nom, prenom, typecours, heureD, HeureF,DateDebut, DateFin "
                   "from FichesCours ");

// Why the criteria give no query, empty when they do: a date that names no day.
QString refusCriteres(const CriteresCours& criteres);

// The course list's query: the head, then each criterion set, in the order name, date,
// instructor, course type and amount due, the first after "where" and the others after " and ".
// Typed texts enter it quoted; the name finds every name that begins with it, whatever the case.
// A date up to 30.12.1899 sets no criterion.
QString requeteRechercheCours(const CriteresCours& criteres);

} // namespace courses

// The course search: the criteria chosen here become the course list's query, shown to the clerk
// and left in GlbRequeteCours on Ok; Quitter leaves the query as it was.
class RechercheCours : public ui::Form {
public:
    RechercheCours();

    ui::Label* Label1 = new ui::Label(this, "Label1", QStringLiteral("Nom"));
    ui::TextBox* TextNom = new ui::TextBox(this, "TextNom");
    ui::Label* Label2 = new ui::Label(this, "Label2", QStringLiteral("Date"));
    ui::TextBox* TextDate = new ui::TextBox(this, "TextDate");
    ui::CommandButton* Command3 = new ui::CommandButton(this, "Command3", QStringLiteral("Now"));
    ui::Label* Label3 = new ui::Label(this, "Label3", QStringLiteral("Moniteur"));
    ui::ComboBox* ComboMoniteur = new ui::ComboBox(this, "ComboMoniteur");
    ui::Label* Label4 = new ui::Label(this, "Label4", QStringLiteral("Type de cours"));
    ui::ComboBox* ComboTypeCours = new ui::ComboBox(this, "ComboTypeCours");
    ui::CheckBox* CheckPaye = new ui::CheckBox(this, "CheckPaye", QStringLiteral("Montant du"));
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", QStringLiteral("&Ok"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("&Quitter"));

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Command1_Click();
};
