#pragma once

#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/onepress.h"

#include <QString>
#include <QStringList>

namespace masterdata {

// The brands of the articles, one entry for the spellings that differ in letter case only, in
// order; articles without a brand give none.
QStringList marquesArticles(db::Database& base);
// The models of the articles of a brand, as the grouping gives them: a model without a value and
// an empty model are two entries, both shown empty.
QStringList modelesMarque(db::Database& base, const QString& marque);

// The articles of each brand given (in any letter case) renamed `nouvelle`, in one transaction;
// the number of articles changed. A name longer than its field is basic::Error and changes
// nothing.
qint32 remplaceMarques(db::Database& base, const QStringList& marques, const QString& nouvelle);
// The articles of the brand whose model is one of `modeles` given the model `nouveau`, in one
// transaction; the number of articles changed.
qint32 remplaceModeles(db::Database& base, const QString& marque, const QStringList& modeles,
                       const QString& nouveau);

// The entries of a check-box list that are ticked, in list order.
QStringList coches(const ui::ListBox& liste);

} // namespace masterdata

// The clean-up of the brand and model spellings of the rental articles: the spellings checked
// are replaced by the name typed or chosen, and the count of articles changed is shown.
class ModeleChange : public ui::Form {
public:
    ModeleChange();

    ui::Label* LabelExplicaton = new ui::Label(this, "LabelExplicaton");
    ui::Label* Label1 = new ui::Label(this, "Label1", "Marques rechercher");
    ui::ListBox* ComboMarqueRecherche =
        new ui::ListBox(this, "ComboMarqueRecherche", ui::vbListBoxCheckbox);
    ui::Label* LabelMarque = new ui::Label(this, "LabelMarque");
    ui::ComboBox* ComboMarque = new ui::ComboBox(this, "ComboMarque");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "Remplace Marque");
    ui::Label* LabelRecherche = new ui::Label(this, "LabelRecherche");
    ui::ListBox* ComboRecherche = new ui::ListBox(this, "ComboRecherche", ui::vbListBoxCheckbox);
    ui::Label* LabelRemplacePar = new ui::Label(this, "LabelRemplacePar");
    ui::ComboBox* ComboREmplace = new ui::ComboBox(this, "ComboREmplace");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Remplace modele");

    void RempliMarques();
    void REmpliModele();
    void RemplaceMarques();
    void Remplace();

protected:
    void Form_Load() override;

private:
    void placeControls();
    // Shows the count of articles changed, or why nothing was; false when nothing was.
    bool annonce(const std::function<qint32()>& remplacement);

    ui::OnePress unePression_;
};
