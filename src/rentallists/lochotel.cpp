/*
 * Runs the hotel pick list: the constructor sizes the dialog and grid through the shared pick-list
 * layout and routes the grid's keys here, Form_Load fills the grid from GlbRequeteHotel on the
 * main database and makes the first hotel current, and Enter hands the current row's name and
 * free-rental flag to the LocationHotel target before the list closes.
 */
#include "rentallists/lochotel.h"

#include "common/globals.h"
#include "common/pickedchoice.h"
#include "common/settings.h"
#include "platform/ui/keys.h"
#include "rentallists/picklist.h"

namespace {

// The design, in twips.
constexpr int WindowWidth = 7020;
constexpr int WindowHeight = 4500;
// The key column is hidden: the cursor stands on the name.
constexpr int ResidenceColumn = 1;
// Column 5 holds the "-1" or "0" of the MontantNull flag; the pick compares that text, so only
// "-1" marks free rentals.
constexpr int FlagColumn = 5;

} // namespace

LocHotel::LocHotel() : Form(QStringLiteral("LocHotel")) {
    rentallists::layOutPickList(*this, *Grid1, QStringLiteral("Liste des hotels"), WindowWidth,
                                WindowHeight);
    Grid1->onKeyDown = [this](int& KeyCode, int) { Grid1_KeyDown(KeyCode); };
}

void LocHotel::Form_Load() {
    using rentallists::PickColumn;
    const int hotels =
        rentallists::fillPickList(*Grid1, common::mainDatabase().get(), GlbRequeteHotel,
                                  {{"Cle", 1, nullptr, PickColumn::Key},
                                   {"Residence", 1500, "Residence"},
                                   {"Telephone", 1500, "Telephone"},
                                   {"Npa", 1500, "Npa"},
                                   {"Localite", 1500, "Localite"},
                                   {"MontantNull", 500, nullptr, PickColumn::Flag}});
    // With no hotel the cursor stays on the caption row, which Enter then refuses.
    if (hotels > 0) {
        Grid1->setRow(1);
        Grid1->setCol(ResidenceColumn);
    }
}

void LocHotel::Grid1_KeyDown(int& KeyCode) {
    if (KeyCode == ui::vbKeyEscape) {
        Unload();
        return;
    }
    // The caption row is no hotel.
    if (KeyCode != ui::vbKeyReturn || Grid1->Row() < 1) return;
    const PickedHotel hotel{Grid1->TextMatrix(Grid1->Row(), ResidenceColumn),
                            Grid1->TextMatrix(Grid1->Row(), FlagColumn) == u"-1"};
    // With no target set the list still closes, handing nothing on.
    if (pickTargets().LocationHotel) pickTargets().LocationHotel(hotel);
    Unload();
}
