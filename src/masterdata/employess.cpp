/*
 * Builds the seller list on the shared master-list base. The constructor gives ListeMaitre the
 * list query GlbRequeteEmploye, a callback that stores the chosen key in GlbCleEmploye, the mode
 * GlbModeEmploye and an opener that shows the staff editor modally. Form_Load titles the window
 * and fills the list through chargeListe. ListeLue, when rows were read, makes the first one
 * current and copies its key, so the editor has a seller to open.
 */
#include "masterdata/employess.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "masterdata/employeed.h"
#include "platform/basic/conversion.h"
#include "platform/sys/paths.h"
#include "platform/ui/keys.h"

namespace {

// The design, in twips: the grid filling the window, the buttons below it.
constexpr int DesignWidth = 4500;
constexpr int GridHeight = 3600;
constexpr int ButtonWidth = 1335, ButtonHeight = 375;
// UpperTop is 60 + 3600 + 60 = 3720, LowerTop is 3720 + 375 + 60 = 4155, and the window is 4155 +
// 375 + 60 = 4590 twips high.
constexpr int UpperTop = 60 + GridHeight + 60, LowerTop = UpperTop + ButtonHeight + 60;
constexpr int DesignHeight = LowerTop + ButtonHeight + 60;

// The key column is 1 twip wide with no heading, so it carries the key that ListeLue reads at
// column 0.
const common::Colonne Colonnes[] = {{QStringLiteral("Cle"), 1, {}, &common::Nombre},
                                    {QStringLiteral("Nom"), 2100, common::ressource(388)},
                                    {QStringLiteral("Prenom"), 2100, common::ressource(380)}};

} // namespace

EmployeSS::EmployeSS()
    : ListeMaitre(QStringLiteral("EmployeSS"),
                  {GlbRequeteEmploye, [](qint32 cle) { GlbCleEmploye = qint16(cle); },
                   GlbModeEmploye, [] { ui::form<EmployeED>().Show(ui::vbModal); }, [] {},
                   Colonnes}) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    // The sellers have no search.
    Find->setVisible(false);
    touches_.ote(ui::vbKeyF5);
    // Edit and delete tell nothing while no seller is listed.
    touches_.surLignesSeulement();
    placeControls();
    setFocusOrder({Grid1, Editer, Add, Del, Annuler});
}

void EmployeSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Grid1, 60, 60, DesignWidth - 120, GridHeight},
        {Editer, 60, UpperTop, ButtonWidth, ButtonHeight},
        {Add, 1515, UpperTop, ButtonWidth, ButtonHeight},
        {Del, 2970, UpperTop, ButtonWidth, ButtonHeight},
        {Annuler, DesignWidth - 60 - ButtonWidth, LowerTop, ButtonWidth, ButtonHeight},
    });
}

void EmployeSS::Form_Load() {
    setWindowTitle(common::resourceText(455));
    chargeListe();
    Annuler->setText(common::resourceText(322));
}

QString EmployeSS::base() const {
    return sys::toLinuxPath(GlbBase);
}

void EmployeSS::ListeLue(int lignes) {
    // With no row, GlbCleEmploye keeps whatever value it held before.
    if (lignes == 0) return;
    Grid1->setRow(1);
    Grid1->setCol(0);
    // Row 1 is the first seller under the grid's heading row, and its key is narrowed to 16 bits
    // as the key callback also does.
    GlbCleEmploye = qint16(basic::CLng(basic::Val(Grid1->TextMatrix(1, 0))));
}
