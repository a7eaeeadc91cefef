#pragma once

#include "masterdata/listemaitre.h"

// The sellers: every row of Employe, by GlbRequeteEmploye. From the list the staff editor
// changes, adds and deletes a seller; the list has no search and no print.
class EmployeSS : public masterdata::ListeMaitre {
public:
    EmployeSS();

    // The grid read again, the first row current with its key in GlbCleEmploye.
    void Rafraichit() override;

protected:
    void Form_Load() override;
    QString base() const override;
    // F5 and F6 do nothing here.
    void ToucheListe(int KeyCode) override;

private:
    void placeControls();
};
