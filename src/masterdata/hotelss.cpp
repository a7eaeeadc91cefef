/*
 * The hotel list window, built on the shared master list. The constructor hands ListeMaitre the
 * shared query GlbRequeteHotel, a callback that stores a key it is given in GlbCleHotel (narrowed
 * to qint16), the mode GlbModeHotel, openers for the modal hotel editor and hotel search, and the
 * column set. It then places the grid and buttons in twips. Form_Load sets the captions and loads
 * the list, and each activation lays the grid out again, makes row 0 current and focuses the grid.
 */
#include "masterdata/hotelss.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "masterdata/hoteled.h"
#include "masterdata/hotelre.h"
#include "platform/sys/paths.h"

namespace {

// The design, in twips: the grid at the top, four buttons under it, Printing and Annuler below.
constexpr int GridWidth = 6405, GridHeight = 4215;
// Worked sizes: UpperTop = 4215 + 60 = 4275, LowerTop = 4275 + 375 + 60 = 4710, DesignHeight =
// 4710 + 375 + 60 = 5145 twips.
constexpr int ButtonWidth = 1500, ButtonHeight = 375;
constexpr int UpperTop = GridHeight + 60, LowerTop = UpperTop + ButtonHeight + 60;
constexpr int DesignWidth = GridWidth, DesignHeight = LowerTop + ButtonHeight + 60;

// Cle gets a width of 1 twip and no header text, so the key column takes no visible room; the
// other four are 1500 twips each.
const common::Colonne Colonnes[] = {{QStringLiteral("Cle"), 1},
                                    {QStringLiteral("Residence"), 1500, common::ressource(370)},
                                    {QStringLiteral("Telephone"), 1500, common::ressource(371)},
                                    {QStringLiteral("Npa"), 1500, common::ressource(374)},
                                    {QStringLiteral("Localite"), 1500, common::ressource(375)}};

} // namespace

HotelSS::HotelSS()
    : ListeMaitre(QStringLiteral("HotelSS"),
                  {GlbRequeteHotel, [](qint32 cle) { GlbCleHotel = static_cast<qint16>(cle); },
                   GlbModeHotel, [] { ui::form<HotelED>().Show(ui::vbModal); },
                   [] { ui::form<HotelRE>().Show(ui::vbModal); }, Colonnes}) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    toucheVersListe(Printing, true);
    // A key that needs a hotel does nothing at all while none is listed.
    touches_.surLignesSeulement();
    actionsSurPremiereLigne();
    placeControls();
    setFocusOrder({Grid1, Editer, Add, Del, Find, Printing, Annuler});
}

void HotelSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    // The window is fixed at the size just placed, so the twip layout below cannot be stretched.
    setFixedSize(size());
    // The upper buttons step by 1635 twips (1500 plus a 135 gap), so Find ends at 4905 + 1500 =
    // 6405, the grid's right edge; Annuler sits under Find at 6405 - 1500.
    ui::placeTwips({
        {Grid1, 0, 0, GridWidth, GridHeight},
        {Editer, 0, UpperTop, ButtonWidth, ButtonHeight},
        {Add, 1635, UpperTop, ButtonWidth, ButtonHeight},
        {Del, 3270, UpperTop, ButtonWidth, ButtonHeight},
        {Find, 4905, UpperTop, ButtonWidth, ButtonHeight},
        {Printing, 0, LowerTop, ButtonWidth, ButtonHeight},
        {Annuler, GridWidth - ButtonWidth, LowerTop, ButtonWidth, ButtonHeight},
    });
}

void HotelSS::Form_Load() {
    setWindowTitle(common::resourceText(368));
    chargeListe();
    Annuler->setText(common::resourceText(322));
    Printing->setText(common::resourceText(327));
}

void HotelSS::Form_Activate() {
    InitialisationListeHotel();
    Grid1->setFocus();
}

void HotelSS::InitialisationListeHotel() {
    Disposition();
    Grid1->setRow(0);
}

QString HotelSS::base() const {
    // The database path comes from GlbBase, turned into the local path form.
    return sys::toLinuxPath(GlbBase);
}
