#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"

#include <QStringList>

#include <optional>

namespace db {
class Database;
}

namespace mailing {

// What the mailing window asks: the minimum turnover, the country and locality filters, and
// the till mode's period as serial day numbers (0: none).
struct Criteres {
    double minimum = 0;
    QString pays, localite;
    qint32 debut = 0, fin = 0;
};

// The till mode's lines: one a person (a run of checkouts of one name, first name and address,
// letter case counted) whose total is above the minimum, the title and address of the person's
// first checkout; nothing when no checkout matches at all.
std::optional<QStringList> lignesCaisse(db::Database& base, const Criteres& criteres);
// The rental modes' lines (`typeLoc` -1 season, 0 daily): one a record of the archive above the
// minimum that has a postal code.
QStringList lignesLocation(db::Database& archive, const Criteres& criteres, qint16 typeLoc);
// `adresse.txt` written anew: the header of the mode and the lines, fields joined by a tab.
void ecritAdresses(const QString& fichier, bool caisse, const QStringList& lignes);

} // namespace mailing

// The mailing window: `adresse.txt` of the program folder, the addresses of the clients whose
// turnover is above a minimum, from the till's named checkouts (GlbTypeLoc 3) or from the
// season (-1) or daily (0) records of the archive in use.
class MailingCA : public ui::Form {
public:
    MailingCA();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::MaskEdit* ChiffreAffaire = new ui::MaskEdit(this, "ChiffreAffaire");
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::ComboBox* Text5 = new ui::ComboBox(this, "Text5");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::ComboBox* Combo1 = new ui::ComboBox(this, "Combo1");
    ui::Label* Label4 = new ui::Label(this, "Label4");
    ui::TextBox* TextDateDe = new ui::TextBox(this, "TextDateDe");
    ui::Label* Label5 = new ui::Label(this, "Label5");
    ui::TextBox* TextDateA = new ui::TextBox(this, "TextDateA");
    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Command3d1 = new ui::CommandButton(this, "Command3d1");

    // The localities of the postal code typed, the first chosen, the country "SUISSE".
    void RempliLocaliteNpa(const QString& npa);

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Ok_Click();
    // The serial day of a date box, 0 when empty; nothing after telling a date it cannot read.
    std::optional<qint32> jourSaisi(ui::TextBox* boite, int message);
};
