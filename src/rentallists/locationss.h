#pragma once

#include "platform/db/datacontrol.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "rentallists/listqueries.h"

// The list of rental records of one kind (season or daily; current, exchange or archived
// records), as the hand-over globals GlbTypeLoc, GlbZapping and GlbModeAppel ask. From it the
// clerk opens a record in the rental window to edit it or return its articles, starts a new
// one, deletes one and resets the list; the list is read again when the rental window closes.
// Column 1 of every row holds the record number.
class locationSS : public ui::Form {
public:
    locationSS();

    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");
    db::DataControl Data1; // the list
    db::DataControl Data2; // deletions and the export
    // The grid's current row and the far end of its selection, as of its last selection change.
    ui::TextBox* TextRow = new ui::TextBox(this, "TextRow");
    ui::TextBox* TextRowSel = new ui::TextBox(this, "TextRowSel");
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1");
    ui::CommandButton* Editer = new ui::CommandButton(Frame1, "Editer");
    ui::CommandButton* Add = new ui::CommandButton(Frame1, "Add");
    ui::CommandButton* Restituer = new ui::CommandButton(Frame1, "Restituer");
    ui::CommandButton* Find = new ui::CommandButton(Frame1, "Find");
    ui::CommandButton* Command2 = new ui::CommandButton(Frame1, "Command2", "Img File");
    ui::CommandButton* Command1 = new ui::CommandButton(Frame1, "Command1");
    ui::CommandButton* Annuler = new ui::CommandButton(Frame1, "Annuler");

    // Deletes the rental record and its article lines, all or nothing, from the main database
    // in the current lists and from the season archive in use in the archive list.
    void EffaceLocation(qint32 cle);
    // Lays the grid out (41 columns, eleven shown and captioned in the current language) and
    // colours each record's name cell by its return and payment state. Always 0.
    int InitialiseGrilleLocation();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    // The window 90 % as high as the main window, the grid and the buttons' frame within it.
    void placeWindow();
    void RafraichitListeLocation();
    // RafraichitListeLocation under the hourglass.
    void rereadWaiting();
    void ToucheListeLocation(int KeyCode);
    // Reads the list's current query again, as it is: a query of every field of Location by
    // its keys at once and the grid's fields in blocks as they are shown, any other whole.
    void reread();
    // The queries of the keys and of the grid's fields of Location, empty for a query read
    // whole.
    QString keysQuery_;
    QString fieldsQuery_;
    void setQuery(rentallists::Occasion occasion, const rentallists::ListKind& kind);
    void setQuery(rentallists::Occasion occasion);
    // Opens the rental window in `mode`; once it has closed, builds the list's query of the
    // occasion (none: the query stays), reads the list again and lays it out under the
    // hourglass.
    void showLocation(qint16 mode, std::optional<rentallists::Occasion> occasion,
                      const rentallists::ListKind& kind = rentallists::currentListKind());
    // The record number of the current row, by the current cell or by column 1; false (and
    // GlbCleLocation left as it was) when the row holds none.
    bool takeKeyFromCurrentCell();
    bool takeKeyFromKeyColumn();
    bool hasRecords() const { return Grid1->Rows() > 1; }
    void Editer_Click();
    void Add_Click();
    void Restituer_Click();
    // Opens the rental search; a changed query is read, in the archive list with the offer of
    // another archive while nothing is found.
    void Find_Click();
    void Grid1_DblClick();
    void Grid1_KeyDown(int& KeyCode);
    void Grid1_SelChange();
    void deleteCurrentRecord();
    // Writes the records of the selected rows, with their article lines, to the export file and
    // shows their totals.
    void ExportLocation();
};
