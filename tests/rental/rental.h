#pragma once

#include "common/helpers.h"
#include "common/settings.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/registration.h"
#include "support/tillprinters.h"
#include "support/window.h"

#include <QRegularExpression>

namespace rentaltest {

// The window loaded and shown in a mode, active, as the rental list shows it.
inline Location& openLocation(qint16 mode, qint16 typeLoc = 0) {
    GlbModeLocation = mode;
    GlbTypeLoc = typeLoc;
    return uitest::shown<Location>();
}

// The rental window's cases: an installation with its settings read as the start-up reads
// them, and the rental openers.
class Installed : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerRentalOpeners();
        GlbModeAppel = 40;
        // Saves ask whether to print the contract; the clerk of these cases says no, unless a
        // case answers first. A contract printed goes to the recording printer, in French.
        dialogs.answerEvery(QStringLiteral("imprimer la fiche"), ui::vbNo);
        testsupport::recordTillPrinters(root);
        GlbLangueFiche = 0;
    }

    static Location& open(qint16 mode, qint16 typeLoc = 0) { return openLocation(mode, typeLoc); }

    // Typing into the grid (see WindowTest::type).
    using WindowTest::type;
    static void type(Location& window, const QString& keys) { type(window.Grid1, keys); }

    // A stored rental record, flagged open, and its key.
    static qint32 storedRecord(bool open = true) {
        db::Recordset fiche = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
        fiche.addNew();
        fiche["Nom"] = QStringLiteral("Muster");
        fiche["FicheOuverte"] = open;
        const qint32 cle = fiche["Cle"].value().toInt();
        fiche.update();
        return cle;
    }
};

} // namespace rentaltest
