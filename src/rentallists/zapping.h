#pragma once

#include "common/period.h"
#include "common/rentalline.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "rentallists/linedialog.h"

#include <optional>

// The exchange of the article of a running rental line (the old line, the current row of the
// rental record's lines): the dialog proposes a new line from today or tomorrow to the old
// line's end, with the days already elapsed on the rental and the price of the days that follow
// them, looks the new article up (offering to create an unknown one) and, once confirmed, closes
// the old line the day before and adds the new one to the lines it hands back. It reads the main
// database and writes nothing there: the rental window stores both lines with the record.
class Zapping : public ui::Form {
public:
    Zapping();

    // Opens the dialog on the current row of the record's lines, unless that row holds no
    // article or no valid dates, which the clerk is told; the lines confirmed, or nothing.
    static std::optional<common::ligne::LignesFiche> ouvre(const common::ligne::LignesFiche& fiche);
    // Proposes the new line for the current row of `fiche`.
    void prends(const common::ligne::LignesFiche& fiche, rentallists::ConfirmeLignes confirme);

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Article = new ui::TextBox(this, "Article");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::TextBox* CategorieText = new ui::TextBox(this, "CategorieText");
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::TextBox* NbreJourText = new ui::TextBox(this, "NbreJourText"); // days elapsed before
    ui::Label* Label4 = new ui::Label(this, "Label4");
    ui::MaskEdit* MaskedEditDateD = new ui::MaskEdit(this, "MaskedEditDateD");
    ui::Label* Label5 = new ui::Label(this, "Label5");
    ui::MaskEdit* MaskedEditDateF = new ui::MaskEdit(this, "MaskedEditDateF");
    ui::Label* Label6 = new ui::Label(this, "Label6");
    ui::TextBox* JourTottext = new ui::TextBox(this, "JourTottext"); // days of the new line
    ui::Label* Label7 = new ui::Label(this, "Label7");
    ui::Label* Marque = new ui::Label(this, "Marque"); // brand and model
    ui::Label* Label8 = new ui::Label(this, "Label8");
    ui::Label* Taille = new ui::Label(this, "Taille");
    ui::Label* Label9 = new ui::Label(this, "Label9");
    ui::TextBox* LoueurText = new ui::TextBox(this, "LoueurText");
    ui::Label* Label11 = new ui::Label(this, "Label11", "Consigne");
    ui::TextBox* Consigne = new ui::TextBox(this, "Consigne");
    ui::Label* Label10 = new ui::Label(this, "Label10");
    ui::TextBox* MontantText = new ui::TextBox(this, "MontantText");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "OK F9");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "Cancel ESC");

    // The price of `jours` days after `ecoules` elapsed days in the category, "#0.00"; a
    // category without tariff is told and priced 0.
    QString CalculPrixZapping(const QString& categorie, int jours, int ecoules);
    // Shows the article's brand, model and size; with `flagCategorie` 1 also takes its category
    // and reprices. An unknown number is offered for creation. GlbArticleTrouve: -1 when found,
    // 0 when the creation is declined.
    void RechercheArticleZapping(const QString& numero, int flagCategorie);
    // Confirms the exchange into the lines handed back and closes the dialog, unless the
    // article, its category or a date is missing.
    void ValideZapping();

protected:
    void Form_Load() override;

private:
    void placeControls();
    // The new line proposed for the old one, field by field.
    void propose();
    void ToucheZapping(int KeyCode);
    void VerifieArticleZapping();
    // The amount of the new line from its category and days, for a daily rental that is not
    // free.
    void reprice();
    void pasDate(int& KeyAscii, common::BoutPeriode bout);
    // The category field takes a category, repriced once whether or not the text changes.
    void montreCategorie(const QString& categorie);

    // The record's lines, the old line current; none when the dialog was loaded without them.
    std::optional<common::ligne::LignesFiche> fiche_;
    rentallists::ConfirmeLignes confirme_;
};
