#pragma once

#include "common/listemaitre.h"

// The sellers: every row of Employe, by GlbRequeteEmploye. From the list the staff editor
// changes, adds and deletes a seller; the list has no search and no print.
class EmployeSS : public common::ListeMaitre {
public:
    EmployeSS();

protected:
    void Form_Load() override;
    QString base() const override;
    // The first row current with its key in GlbCleEmploye.
    void ListeLue(int lignes) override;

private:
    void placeControls();
};
