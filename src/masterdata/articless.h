#pragma once

#include "common/listemaitre.h"

// The article list: the articles of GlbRequeteArticle, live ones from the main database while
// GlbModeAppel is 10, archived and sold ones from the article archive while it is 20. From it the
// article editor edits, adds and deletes the live articles and edits the archived ones with their
// sale, and the article search chooses what is listed.
class ArticleSS : public common::ListeMaitre {
public:
    ArticleSS();

    ui::CommandButton* Command3d1 = new ui::CommandButton(this, "Command3d1");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Archive List");
    ui::Label* LabelArchive = new ui::Label(this, "LabelArchive", "-");
    ui::CommandButton* Command3d4 = new ui::CommandButton(this, "Command3d4", "Désarchiv.");
    ui::CommandButton* Command3d3 = new ui::CommandButton(this, "Command3d3");
    ui::CommandButton* Command3d2 = new ui::CommandButton(this, "Command3d2");

    // The grid's columns: 14, the key and the details hidden, the others captioned.
    void InitialiseListeArticle() { Disposition(); }
    // The listed articles written to Article.txt in the program folder, the count of lines shown
    // on the main window.
    void ExportArticle();
    // After the question, the live articles of the list query moved into the archive, in both
    // modes.
    void ArchiveListeArticle();
    // The archived article of the current row moved back among the live ones.
    void DesarchiveArticle();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    QString base() const override;
    // An add from the list leaves the editor open for the next one.
    void Ajoute() override;

private:
    bool archive() const;
    void placeControls();
    // The list's keys: F6 the export, F7 and F8 the bulk windows; in archive mode only Esc, F5
    // and F6.
    void touchesArticle();
    // A bulk window over the listed numbers, then the list read again.
    template <class Fenetre> void listeEnBloc();
};
