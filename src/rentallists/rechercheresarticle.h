#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

// The reservation search: the article, the day after which a reservation ends and the name,
// each narrowing the reservation list query GlbRequeteReservation when given. With no criterion,
// or with Annuler, the query stays as it was.
class RechercheResArticle : public ui::Form {
public:
    RechercheResArticle();

    ui::Label* Label1 = new ui::Label(this, "Label1", QStringLiteral("Article"));
    ui::TextBox* TextArticle = new ui::TextBox(this, "TextArticle");
    ui::Label* Label2 = new ui::Label(this, "Label2", QStringLiteral("Nom"));
    ui::TextBox* TextNom = new ui::TextBox(this, "TextNom");
    ui::Label* Label3 = new ui::Label(this, "Label3", QStringLiteral("A partir de"));
    ui::TextBox* TextDate = new ui::TextBox(this, "TextDate");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", QStringLiteral("&Ok"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("&Annuler"));

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Command1_Click();
};
