#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"

#include <QVariantList>

#include <optional>

// The availability criterion editor: one ArticleDisponible row changed, added or deleted. The
// caller sets GlbModeArticleDispo (0 change, 1 add, 2 delete) and, to change or delete,
// GlbCleArticleDispo. A double click on the query opens the article search and takes the query
// it leaves.
class ArtDisEd : public ui::Form {
public:
    ArtDisEd();

    ui::Label* Label1 = new ui::Label(this, "Label1", QStringLiteral("Nom"));
    ui::TextBox* TextCritere = new ui::TextBox(this, "TextCritere");
    ui::Label* Label2 = new ui::Label(this, "Label2", QStringLiteral("Description"));
    ui::TextBox* TextDescription = new ui::TextBox(this, "TextDescription");
    ui::Label* Label3 = new ui::Label(this, "Label3", QStringLiteral("Requete de recherche"));
    ui::MultiLineTextBox* TextRequete = new ui::MultiLineTextBox(this, "TextRequete");
    ui::Label* Label4 = new ui::Label(this, "Label4", QStringLiteral("Categorie Prix"));
    ui::TextBox* TextCatPrix = new ui::TextBox(this, "TextCatPrix");
    ui::CheckBox* CheckAssurance =
        new ui::CheckBox(this, "CheckAssurance", QStringLiteral("Assurance"));
    ui::CheckBox* CheckControle =
        new ui::CheckBox(this, "CheckControle", QString::fromUtf8("Controle Quantité"));
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", QStringLiteral("Ok"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("Quitter"));

    // The boxes filled from the criterion whose key is GlbCleArticleDispo.
    void RecupereInfoArticleDispo();

protected:
    void Form_Load() override;

private:
    void placeControls();
    void TextRequete_DblClick();
    void Command1_Click();

    // The row's fields as loaded, which a change or a delete finds unchanged or refuses.
    std::optional<QVariantList> commeCharge_;
    ui::OnePress unePression;
};
