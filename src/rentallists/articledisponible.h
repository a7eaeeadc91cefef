#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

// The availability criteria: the ArticleDisponible rows, read again whenever the window comes to
// the front (the editor closing over it). A double click on a criterion lists its articles in
// stock, those out on unreturned rental lines and those available, with their counts; the
// criterion editor adds, changes and deletes criteria.
class ArticleDisponible : public ui::Form {
public:
    ArticleDisponible();

    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    ui::Label* Label2 = new ui::Label(this, "Label2", QString::fromUtf8("Nombre d'article loué"));
    ui::Label* LabelLoue = new ui::Label(this, "LabelLoue");
    ui::ListBox* ListNoArticleLoue = new ui::ListBox(this, "ListNoArticleLoue");
    ui::Label* Label3 = new ui::Label(this, "Label3", QStringLiteral("Nombre d'article en stock"));
    ui::Label* LabelEnStock = new ui::Label(this, "LabelEnStock");
    ui::ListBox* ListArticleEnStock = new ui::ListBox(this, "ListArticleEnStock");
    ui::Label* Label1 = new ui::Label(this, "Label1", QStringLiteral("Solde disponible"));
    ui::Label* LabelSolde = new ui::Label(this, "LabelSolde");
    ui::ListBox* ListDisponible = new ui::ListBox(this, "ListDisponible");
    ui::CommandButton* Command1 =
        new ui::CommandButton(this, "Command1", QStringLiteral("Ajouter"));
    ui::CommandButton* Command2 =
        new ui::CommandButton(this, "Command2", QStringLiteral("Supprimer"));
    ui::CommandButton* Command4 = new ui::CommandButton(this, "Command4", QStringLiteral("Editer"));
    ui::CommandButton* Command3 =
        new ui::CommandButton(this, "Command3", QStringLiteral("Quitter"));

    // The criteria read into the grid, the header row current.
    void RempliListe();

protected:
    void Form_Activate() override;

private:
    void placeControls();
    // The editor in `mode` on the current row's criterion, when its key is above 0.
    void editeLigne(qint16 mode);
    void ouvreEditeur(qint16 mode);
    void Grid1_DblClick();
};
