#pragma once

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/onepress.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace masterdata {

// A stock code: the stock article (characters 1 to 10) and the size (11 and 12), each as its
// number reads, in the plain form the stock queries take.
struct CodeStock {
    QString numero, taille;
};
CodeStock codeStock(const QString& code);

// The log of a transfer started at `moment`, in the stock folder (a Windows path).
QString journalMiseEnLocation(const QDateTime& moment);

// A unit of each code moved from the shop stock to rental service in the stock database, for the
// article and for its size row, all in one transaction; unknown articles and sizes are passed
// over.
void MiseEnLocation(db::Database& stock, const QStringList& codes);

} // namespace masterdata

// Stock items scanned into rental service: their codes are logged in the stock folder and a unit
// of each moves from the shop stock to the rental count of the stock database.
class MiseEnlocation : public ui::Form {
public:
    MiseEnlocation();

    ui::TextBox* TextArticle = new ui::TextBox(this, "TextArticle");
    ui::ListBox* ListArticle = new ui::ListBox(this, "ListArticle");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Mise en location");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Quitter");

private:
    void Command1_Click();

    ui::OnePress unePression_;
};
