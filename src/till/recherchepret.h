#pragma once

#include "common/invoicing.h"
#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The search of credit accounts (credit slips with their lines): by name, address, last print,
// reminder count, paid-up or all, or by an article's stock code; an account is handed back to
// the till, deleted with its lines, or every listed account printed as a counted reminder.
namespace till {

// The search fields as the clerk left them.
struct CriteresPret {
    QString nom, adresse, dateImpression, nbreImpression;
    bool paye = false;       // "Fiche soldée": the paid-up accounts (wins over historique)
    bool historique = false; // "Historique fiche crédit": every account, open or closed
};

// Why the fields give no search, empty when they do: a reminder count beyond what the field
// holds, named by its box.
QString refusRecherchePret(const CriteresPret& criteres);
// The search's query: the base of the boxes, then the name and address as prefixes (in the name
// a typed "*" is a wildcard; every other typed character stands for itself), the last print
// before a valid date as its day number, the reminder count, ordered by name, first name and
// key. Written-off accounts are never listed.
QString requeteRecherchePret(const CriteresPret& criteres);
// The accounts in force holding a line of that stock code, once per line.
QString requeteArticlePret(const QString& code);

// A list entry: of the search (key, count, names, deposits, goods, balance) and of the article
// search (key, count or "-", names).
QString entreeRecherche(qint32 cle, const QVariant& impressions, const QString& nom,
                        const QString& prenom, double totalFrs, double totalAcompte);
QString entreeArticle(qint32 cle, const QVariant& impressions, const QString& nom,
                      const QString& prenom);
// The key an entry begins with.
qint32 cleEntree(const QString& entree);

// What a deletion found.
struct PretEfface {
    bool entete = false; // the header was there
    int lignes = 0;
};
// The account `cle` and its lines deleted, as one transaction.
PretEfface effacePret(db::Database& credit, qint32 cle);

// A counted print-out of the slip `cle`: its count becomes `nombre`, or without one its count
// plus one (an empty count 0), and today its last print date. False when the slip is gone.
bool compteImpression(db::Database& credit, qint32 cle, std::optional<qint16> nombre);
// The slip `cle` cancelled (no longer in force); false when it is gone.
bool annulePret(db::Database& credit, qint32 cle);

} // namespace till

class RecherchePret : public ui::Form {
public:
    RecherchePret();

    ui::Label* Label1 = new ui::Label(this, "Label1", "Nom");
    ui::TextBox* Nom = new ui::TextBox(this, "Nom");
    ui::Label* Label2 = new ui::Label(this, "Label2", "Adresse");
    ui::TextBox* TextAdresse = new ui::TextBox(this, "TextAdresse");
    ui::Label* Label3 = new ui::Label(this, "Label3", "N° Article");
    ui::TextBox* NoArticle = new ui::TextBox(this, "NoArticle");
    ui::Label* Label4 = new ui::Label(this, "Label4", "Date derniere impression");
    ui::TextBox* TextDateImpression = new ui::TextBox(this, "TextDateImpression");
    ui::Label* Label5 = new ui::Label(this, "Label5", "Rappel");
    ui::TextBox* TextJourRappel = new ui::TextBox(this, "TextJourRappel");
    ui::Label* Label6 = new ui::Label(this, "Label6", "Nbre Impression");
    ui::TextBox* TextNreImpression = new ui::TextBox(this, "TextNreImpression");
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1", "Liste (Return sur le nom)");
    ui::ListBox* ListNom = new ui::ListBox(Frame1, "ListNom");
    ui::CheckBox* CheckPaye = new ui::CheckBox(this, "CheckPaye", "Fiche soldée");
    ui::CheckBox* Historique = new ui::CheckBox(this, "Historique", "Historique fiche crédit");
    ui::CheckBox* CheckBVR = new ui::CheckBox(this, "CheckBVR", "Avec BVR");
    ui::ComboBox* ListImprimante = new ui::ComboBox(this, "ListImprimante");
    ui::PictureBox* Picture1 = new ui::PictureBox(this, "Picture1");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Ok");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Quitter");
    ui::CommandButton* Command3 =
        new ui::CommandButton(this, "Command3", "&Imprime la liste des crédit");

    // The account of the current entry (the first one when the current index is not above 0)
    // into GlbClePret; an empty list leaves it.
    void AppelFiche();
    // The search of the fields, listed; a credit file that cannot be read is said.
    void RechercheFicheCredit();
    // What the print run prints with: the payment slip box, the printer, the logo file when it
    // could be read.
    ImpressionReleve optionsImpression() const;

protected:
    void Form_Load() override;

private:
    void placeControls();
    void rechercheArticle();
    void jourRappel();
    void efface();
    void prend();
    void Command2_Click();
    void Command3_Click();
    // The entries of a query, each made by `entree`; a failure is said.
    template <class Entree> void liste(const QString& requete, Entree entree);
};
