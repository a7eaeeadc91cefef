#pragma once

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"

#include <QVariantList>

#include <memory>
#include <optional>

// The reservation editor: one reservation of the reservation database added, changed or
// deleted, and its ticket printed on the mounting-sheet printer. The caller sets
// GlbModeReservation (0 change, 1 add, 2 delete) and, to change or delete, GlbCleReservation.
class ReservationArticleED : public ui::Form {
public:
    ReservationArticleED();

    ui::Label* Label1 = new ui::Label(this, "Label1", QStringLiteral("Article"));
    ui::TextBox* TextArticle1 = new ui::TextBox(this, "TextArticle1");
    ui::Label* Description = new ui::Label(this, "Description", QStringLiteral("-"));
    ui::Label* Label2 = new ui::Label(this, "Label2", QString::fromUtf8("reservé"));
    ui::Label* Label3 = new ui::Label(this, "Label3", QStringLiteral("Du"));
    ui::Label* JoursDu = new ui::Label(this, "JoursDu");
    ui::MaskEdit* TextDateDu = new ui::MaskEdit(this, "TextDateDu");
    ui::Label* Label4 = new ui::Label(this, "Label4", QStringLiteral("Au"));
    ui::Label* JoursAu = new ui::Label(this, "JoursAu");
    ui::MaskEdit* TextDateAu = new ui::MaskEdit(this, "TextDateAu");
    ui::Label* Label5 = new ui::Label(this, "Label5", QStringLiteral("Par"));
    ui::TextBox* TextNom = new ui::TextBox(this, "TextNom");
    ui::Label* Label6 = new ui::Label(this, "Label6", QStringLiteral("Commentaires"));
    ui::MultiLineTextBox* TextCommentaire = new ui::MultiLineTextBox(this, "TextCommentaire");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", QStringLiteral("&Ok"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("&Annuler"));
    ui::CommandButton* Command3 =
        new ui::CommandButton(this, "Command3", QStringLiteral("&Imprimer ticket de reservation"));

protected:
    void Form_Load() override;

private:
    void placeControls();
    void TextArticle1_LostFocus();
    void toucheDate(bool premier, int& KeyAscii);
    void Command1_Click();
    void Command3_Click();
    void montreJours();

    std::shared_ptr<db::Database> base_; // the reservation database
    // The row's fields as loaded, which a change or a delete finds unchanged or refuses.
    std::optional<QVariantList> commeCharge_;
    ui::OnePress unePression;
};
