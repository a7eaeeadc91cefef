#pragma once

#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

// The hotel pick list: the hotels of the query GlbRequeteHotel from the main database. Enter
// hands the current hotel to the rental window (its name, and whether its guests rent free);
// Esc closes the list without a choice.
class LocHotel : public ui::Form {
public:
    LocHotel();

    // Columns: 0 the key (hidden), 1 to 4 name, telephone, postal code and locality, 5 "-1"
    // for a hotel whose rentals are free, else "0". Row 0 holds the captions.
    ui::FlexGrid* Grid1 = new ui::FlexGrid(this, "Grid1");

protected:
    void Form_Load() override;

private:
    void Grid1_KeyDown(int& KeyCode);
};
