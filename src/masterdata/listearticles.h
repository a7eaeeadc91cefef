#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace masterdata {

// An article number as a pasted line gives it: the characters whose code page value lies from
// 41 to 139, in their order; blanks, tabs, line feeds, "!" to "(" and accented letters dropped.
QString numeroNettoye(const QString& ligne);

// The lines of a pasted list as the bulk windows read them: each ends at a carriage return, which
// is dropped, while the line feed after it starts the next line; the last line counts even when
// it is empty.
QStringList lignesListe(const QString& texte);

// What the bulk change sets on each listed article, as typed.
struct ChangementListe {
    QString categorie;    // the price category; empty leaves it
    double francs = 0;    // the season price: above 0 set, below 0 back to 0, 0 left
    double pourcents = 0; // the season percentage: above 0 set, else left
    QString multi;        // the further categories: "NO" empties them, empty leaves them
};

// The changes on the current row of `article`, a row of the article table with the four fields.
void ModifieArticleListe(db::Recordset& article, const ChangementListe& changement);
// The first article of the number on the line deleted.
void SupprimeArticleListe(db::Database& base, const QString& ligne);

// What a run of a bulk window is told of each article it handles, by its number.
using Avance = std::function<void(const QString& numero)>;
// The first article of each number of the lines changed, all in one transaction; numbers that no
// article has and lines without a number are passed over.
void modifieListe(db::Database& base, const QStringList& lignes, const ChangementListe& changement,
                  const Avance& chaque);
// The first article of the number of each line deleted, a number listed twice deleting two, all
// in one transaction.
void supprimeListe(db::Database& base, const QStringList& lignes, const Avance& chaque);

} // namespace masterdata

// The two bulk windows of the live article list: a list of article numbers typed, pasted or
// imported from the list's rows, each handled after one question or one per article.
class ListeArticles : public ui::Form {
public:
    ui::MultiLineTextBox* Text1 = new ui::MultiLineTextBox(this, "Text1");
    ui::CommandButton* Command3d2 = new ui::CommandButton(this, "Command3d2");
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Command3d1 = new ui::CommandButton(this, "Command3d1");

    // The numbers of the article list's rows inserted at the caret, one a line.
    void Importe();

protected:
    // `confirme` and `question` are the language keys of the first question and of the one per
    // article.
    ListeArticles(const QString& name, const char* confirme, const char* question);

    void Form_Load() override;
    // Where the buttons and the number list stand below the window's own boxes.
    void placeListe(int haut);
    // The window's own boxes read when Ok is pressed, before anything is asked.
    virtual void litChamps() {}
    // What Ok does to the articles of the lines chosen, in one transaction.
    virtual void traite(db::Database& base, const QStringList& lignes,
                        const masterdata::Avance& chaque) = 0;

private:
    void Ok_Click();

    const char* confirme_;
    const char* question_;
    ui::OnePress unePression_;
};

// The price settings of every listed article changed at once.
class ListeCat : public ListeArticles {
public:
    ListeCat();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::Label* Label2 = new ui::Label(this, "Label2", "Prix Saison en francs");
    ui::TextBox* TxtPrixFrs = new ui::TextBox(this, "TxtPrixFrs");
    ui::Label* Label3 = new ui::Label(this, "Label3", "Prix saison en pourcent (0-100)");
    ui::TextBox* TxtPrixPr = new ui::TextBox(this, "TxtPrixPr");
    ui::Label* Label4 = new ui::Label(this, "Label4", "Categorie multiple");
    ui::TextBox* TxtCatMultiple = new ui::TextBox(this, "TxtCatMultiple");

protected:
    void Form_Load() override;
    void litChamps() override;
    void traite(db::Database& base, const QStringList& lignes,
                const masterdata::Avance& chaque) override;

private:
    masterdata::ChangementListe changement_;
};

// Every listed article deleted.
class ListeSup : public ListeArticles {
public:
    ListeSup();

protected:
    void traite(db::Database& base, const QStringList& lignes,
                const masterdata::Avance& chaque) override;
};
