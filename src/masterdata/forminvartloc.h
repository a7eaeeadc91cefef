#pragma once

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/onepress.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace masterdata {

// The types of the articles, as the grouping gives them (a type without a value as "").
QStringList typesArticles(db::Database& base);

// The lines of an inventory file as they stand, blanks and empty lines kept, without their line
// ends (CR LF, CR or LF alike).
QStringList lignesInventaire(const QString& fichier);

// The result file of an inventory made on `jour` (a Windows path).
QString resultatInventaire(const QDate& jour);

// What an inventory did.
struct IssueInventaire {
    qint32 effaces = 0;  // articles deleted
    qint32 aAjouter = 0; // numbers present that no article of the types claimed
};

// The inventory of the articles of `types` against the numbers present: the lines scanned, then
// the numbers of every rental line. Each article claims the first entry equal to its number,
// letter for letter; the articles that claim none are deleted. The result file `resultat` (a
// Linux path) lists the deletions, then the entries no article claimed; it is written whole
// before the deletions are committed, all in one transaction: when anything fails, no article
// is deleted and no result file is left. `avance` is told each article compared and how many
// there are.
IssueInventaire MiseAJourInventaire(db::Database& base, const QStringList& scannes,
                                    const QStringList& types, const QString& resultat,
                                    const std::function<void(int fait, int total)>& avance = {});

} // namespace masterdata

// The stock-take of the rental articles of the types checked against a file of scanned numbers:
// what is neither scanned nor ever rented is deleted, and the day's result file tells what was
// deleted and what is missing.
class FormInvArtLoc : public ui::Form {
public:
    FormInvArtLoc();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::ListBox* ListeTypeArticle =
        new ui::ListBox(this, "ListeTypeArticle", ui::vbListBoxCheckbox);
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1");
    ui::Label* LabelFichier = new ui::Label(this, "LabelFichier");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2");

    void MiseAJourInventaire();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();

    ui::OnePress unePression_;
};
