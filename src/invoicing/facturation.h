#pragma once

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/onepress.h"

#include <memory>

// The invoicing window: bills the till's sale to a debtor of the invoice database, one found by
// name and first name or a new one made from the till's client block, writes the merge file
// and, when asked, opens the invoice print window. It closes after either invoicing button.
class Facturation : public ui::Form {
public:
    Facturation();

    ui::Label* Label1 = new ui::Label(this, "Label1", "Veuillez selectionner le debiteur");
    ui::Label* Label2 = new ui::Label(this, "Label2", "Nom");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label3 = new ui::Label(this, "Label3", "Prénom");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::CommandButton* Command3 = new ui::CommandButton(this, "Command3", "&Rechercher");
    ui::FlexGrid* DBGrid1 = new ui::FlexGrid(this, "DBGrid1");
    ui::CommandButton* Command4 = new ui::CommandButton(
        this, "Command4", "&Créer nouveau débiteur et enregistrement de la facture");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Ok");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Quitter");

    // The debtor search of the two fields; empty when both are.
    QString DefinitSql() const;

protected:
    void Form_Load() override;

private:
    void Command3_Click();
    // Asks whether to print at once, then invoices the debtor chosen, or a new one made from the
    // till's client block; a debtor 0 that is not new writes nothing. The window then closes.
    void facture(qint32 debiteur, bool nouveau);

    std::shared_ptr<db::Database> base_;
    ui::OnePress unePression;
};
