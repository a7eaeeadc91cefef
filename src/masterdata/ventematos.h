#pragma once

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"

#include <QList>
#include <QString>

namespace masterdata {

// A used rental article sold: its number, price, date and remark as the clerk typed them.
struct VenteListee {
    QString numero, prix, date, remarque;
    bool operator==(const VenteListee&) const = default;
};

// The live articles of each sale moved into the article archive of `archive` (a Linux path), in
// the order of the list, each with its sale's price, date and remark, all in one transaction.
// A number that an earlier sale of the list moved is done; the sales whose number no live article
// has are given back, in their order, and nothing is written for them.
struct IssueVente {
    qint32 deplaces = 0;
    QList<VenteListee> inconnues;
};
IssueVente archiveVentes(db::Database& base, const QString& archive,
                         const QList<VenteListee>& ventes);

} // namespace masterdata

// The sale of used rental equipment: the clerk lists the articles sold, each with its price,
// date and remark, then moves them out of the live articles into the article archive.
class VenteMatos : public ui::Form {
public:
    VenteMatos();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::Label* Label4 = new ui::Label(this, "Label4");
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::TextBox* NumeroText = new ui::TextBox(this, "NumeroText");
    ui::TextBox* PrixText = new ui::TextBox(this, "PrixText");
    ui::MaskEdit* DateText = new ui::MaskEdit(this, "DateText");
    ui::TextBox* RemarquesText = new ui::TextBox(this, "RemarquesText");
    ui::ListBox* List1 = new ui::ListBox(this, "List1");
    ui::ListBox* List2 = new ui::ListBox(this, "List2");
    ui::ListBox* List4 = new ui::ListBox(this, "List4");
    ui::ListBox* List3 = new ui::ListBox(this, "List3");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2");

    // Moves the listed articles into the archive; false, with the list kept, when it is empty,
    // when it fails, or when some numbers matched no article (those stay listed).
    bool ArchivageArticle();

protected:
    void Form_Load() override;

private:
    void placeControls();
    void RemarquesText_KeyDown(int KeyCode);
    void List1_KeyDown(int KeyCode);
    void ajoute(const masterdata::VenteListee& vente);
    QList<masterdata::VenteListee> ventes() const;

    ui::OnePress unePression_;
};
