#pragma once

#include "common/listemaitre.h"

// The list of hotels and chalets: the hotels of GlbRequeteHotel, the query it shares with the
// rental window's hotel pick list. From it the hotel editor changes, adds and deletes a hotel and
// the hotel search chooses what is listed.
class HotelSS : public common::ListeMaitre {
public:
    HotelSS();

    // Printing has no function; its caption names F6, which has none either.
    ui::CommandButton* Printing = new ui::CommandButton(this, "Printing");

    // The grid's five columns, the header row current.
    void InitialisationListeHotel();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    QString base() const override;

private:
    void placeControls();
};
