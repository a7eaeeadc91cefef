#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/onepress.h"

#include <QString>
#include <QStringList>

#include <optional>

// The editor of a reference list file of the program folder (countries, brands, article types,
// first names, client provenances, client activities), chosen by GlbParametreAppel 2 to 7. The
// list is sorted; Insert adds an entry, Delete removes the chosen one, a double click edits it
// (the first entry only by deleting it), "Enregistre" writes the file and keeps the window open,
// unless another workstation has written the file since it was loaded.
class Liste : public ui::Form {
public:
    Liste();

    ui::ListBox* List1 = new ui::ListBox(this, "List1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label1 =
        new ui::Label(this, "Label1", "Appuyez sur INS pour ajouter un champ, puis Enter");
    ui::Label* Label2 = new ui::Label(this, "Label2", "Appuyez sur DEL pour effacer un champ.");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Enregistre");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Sortie");

    // The file that GlbParametreAppel names ("pays.dat"), empty for another number.
    static QString fichierListe(int parametre);

protected:
    void Form_Load() override;

private:
    void Ajoute();
    void List1_KeyDown(int KeyCode);
    void List1_DblClick();
    void Text1_Change();
    void Text1_KeyDown(int KeyCode);
    void Command1_Click();
    // Whether the entry reads back as typed; else the clerk is told which.
    static bool relue(const QString& entree);

    QString fichier_;
    // The file's entries as the list was loaded or last saved, which the save expects to find;
    // nothing when the file could not be read.
    std::optional<QStringList> charges_;
    ui::OnePress unePression_;
};
