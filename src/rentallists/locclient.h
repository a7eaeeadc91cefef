#pragma once

#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

// The client pick list: the clients of the query GlbRequeteClient, read from the client-search
// database when the settings name one, else from the main database. Enter on a client reads
// its whole row again from the same database and hands it to the window GlbAppelClient names;
// Esc closes the list without a choice.
class LocClient : public ui::Form {
public:
    LocClient();

    // Columns: 0 the key (hidden), 1 to 6 name, first name, address, postal code, locality and
    // identity. Row 0 holds the captions.
    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");

protected:
    void Form_Load() override;

private:
    void Grid1_KeyDown(int& KeyCode);
};
