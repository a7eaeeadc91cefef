#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

// The rental search: the criteria typed here become the rental list's query, left in
// GlbRequeteLocation and remembered as the query of the list's kind (GlbRequeteLocSaison or
// GlbRequeteLocJour). The first criterion filled builds the query, with the dates typed; only
// the article criterion reads the database, for the records that hold the article. The window
// keeps nothing between two openings and closes once it has stored a query.
class RECHLOC : public ui::Form {
public:
    RECHLOC();

    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2"); // article
    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1"); // name
    ui::Label* Label3 = new ui::Label(this, "Label3", "Prénom");
    ui::TextBox* TextPrenom = new ui::TextBox(this, "TextPrenom");
    ui::Label* Label4 = new ui::Label(this, "Label4", "Hotel/Chalet");
    ui::TextBox* Hotel = new ui::TextBox(this, "Hotel");
    ui::Label* Label5 = new ui::Label(this, "Label5", "Categorie");
    ui::TextBox* TextCategorie = new ui::TextBox(this, "TextCategorie");
    ui::Label* Label6 = new ui::Label(this, "Label6", "Contrat");
    ui::TextBox* TextContrat = new ui::TextBox(this, "TextContrat"); // record number
    ui::Label* Label7 = new ui::Label(this, "Label7", "De");
    ui::TextBox* DateDe = new ui::TextBox(this, "DateDe"); // first day of the records
    ui::Label* Label8 = new ui::Label(this, "Label8", "à");
    ui::TextBox* DateA = new ui::TextBox(this, "DateA"); // last day of the records
    ui::CheckBox* CheckArticle = new ui::CheckBox(this, "CheckArticle", "Articles restants");
    ui::CheckBox* CheckPasPaye = new ui::CheckBox(this, "CheckPasPaye", "Pas Payée");
    // Which lines of the article count: every line, or those whose article is back or out.
    ui::CheckBox* CheckRendu = new ui::CheckBox(this, "CheckRendu", "Articles rendus");
    ui::CheckBox* CheckTous = new ui::CheckBox(this, "CheckTous", "Tous les articles");
    ui::Label* Label9 = new ui::Label(this, "Label9", "Consigne");
    ui::TextBox* TextConsigne = new ui::TextBox(this, "TextConsigne");
    ui::Label* Label10 = new ui::Label(this, "Label10", "Loueur");
    ui::TextBox* TextLoueur = new ui::TextBox(this, "TextLoueur");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2");

protected:
    void Form_Load() override;

private:
    // Builds the query of the first criterion filled and stores it; see the class comment.
    void ConstruitRequeteRecherche();
    // " and (Cle = n or Cle = m ...)" naming the records whose lines hold the article, only the
    // lines returned (rendu) or still out unless every line counts (tous); "-1" when none does.
    QString RechercheArticleDetail(const QString& article, bool rendu, bool tous);
    void ToucheRechercheLocation(int KeyCode);
};
