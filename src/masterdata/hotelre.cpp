/*
 * Builds the hotel search form. Its three criterion rows (residence, postcode, locality) each have
 * a label, an operator picture, a first box, a second picture and a second box. They are declared
 * once in criteres_, which then drives the layout, the setup and the search. Ok, or F5 in the
 * key-bound controls, hands GlbRequeteHotel, the base select and the ordering by residence to
 * criteres_.rechercheEtFerme; Escape unloads the form. The residence row compares through
 * formeNom, the other rows with the declaration's defaults.
 */
#include "masterdata/hotelre.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <initializer_list>

namespace {

using common::qbe::Genre;

// The design, in twips: each row a label, the operator button, the first box, the second picture
// and the second box; the two buttons below.
constexpr int RowTop = 120, RowStep = 375, RowHeight = 300;
constexpr int LabelLeft = 120, LabelWidth = 1200;
constexpr int PictureSize = 255;
constexpr int FirstPicture = 1380, FirstBox = 1695, BoxWidth = 2400;
constexpr int SecondPicture = 4155, SecondBox = 4470;
constexpr int DesignWidth = SecondBox + BoxWidth + 120;
constexpr int ButtonTop = RowTop + 3 * RowStep + 120, ButtonWidth = 1215, ButtonHeight = 375;
// The window is 4470 + 2400 + 120 = 6990 twips wide. The buttons sit at 120 + 3 * 375 + 120 =
// 1365, so the window is 1365 + 375 + 120 = 1860 high.
constexpr int DesignHeight = ButtonTop + ButtonHeight + 120;

// The name in state 0 is the range between its neighbours, the upper one first, so that a name
// finds every name it starts; the other states compare as any text does.
QString formeNom(int etat, const QString& premier, const QString& second) {
    using namespace common::qbe;
    if (etat != Egal) return comparaison(Genre::Texte, etat, premier, second);
    // The bounds are taken from a copy, so premier itself is never passed to them.
    QString copie = premier;
    const QString inferieure = BorneInferieure(copie);
    return comparaison(Genre::Texte, Entre, BorneSuperieure(copie), inferieure);
}

} // namespace

HotelRE::HotelRE() : Form(QStringLiteral("HotelRE")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Hotel"));
    // Both boxes of a row share one length limit.
    for (ui::TextBox* nom : {Text1, Text101})
        nom->setMaxLength(25);
    for (ui::TextBox* npa : {Text5, Text105})
        npa->setMaxLength(7);
    for (ui::TextBox* localite : {Text6, Text106})
        localite->setMaxLength(20);
    setFocusColours(false);
    // Only the first boxes and the two buttons react to F5 and Escape; the second boxes of each
    // row do not.
    for (ui::Control* touches :
         std::initializer_list<ui::Control*>{Text1, Text5, Text6, Ok, Cancel})
        touches->onKeyDown = [this](int& KeyCode, int) { ToucheRechercheHotel(KeyCode); };
    Ok->onClick = [this] { RechercherHotel(); };
    Cancel->onClick = [this] { Unload(); };

    // Each row lists its label, operator picture, second picture and two boxes. It also gives the
    // clause it opens with when it is the first criterion (where) and when it follows another
    // (AND).
    criteres_.declare({
        {1, Label1, Picture2, Picture102, Text1, Text101, " where  Residence", " AND Residence",
         Genre::Texte, formeNom},
        {2, Label5, Picture3, Picture103, Text5, Text105, " where  Npa", " AND Npa"},
        {3, Label6, Picture4, Picture104, Text6, Text106, " where  Localite", " AND Localite"},
    });

    placeControls();
    setFocusOrder({Text1, Text101, Text5, Text105, Text6, Text106, Ok, Cancel});
}

void HotelRE::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    int top = RowTop;
    // Rows are placed in declaration order at 120 + 375k.
    for (const common::qbe::Ligne& ligne : criteres_.lignes()) {
        ui::placeTwips(ligne.libelle, LabelLeft, top, LabelWidth, RowHeight);
        ui::placeTwips(ligne.premier, FirstBox, top, BoxWidth, RowHeight);
        // The pictures are centred in the row: (300 - 255) / 2 = 22 twips below its top.
        const int pictureTop = top + (RowHeight - PictureSize) / 2;
        ui::placeTwips(ligne.operateur, FirstPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.image2, SecondPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.second, SecondBox, top, BoxWidth, RowHeight);
        top += RowStep;
    }
    ui::placeTwips({
        {Ok, LabelLeft, ButtonTop, ButtonWidth, ButtonHeight},
        {Cancel, DesignWidth - 120 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight},
    });
}

void HotelRE::Form_Load() {
    // The criteria are set up before the buttons and labels receive their texts.
    criteres_.initialise();
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    const std::pair<QLabel*, int> libelles[] = {{Label1, 370}, {Label5, 374}, {Label6, 375}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
}

void HotelRE::RechercherHotel() {
    criteres_.rechercheEtFerme(GlbRequeteHotel, QStringLiteral("Select * From Hotel"),
                               QStringLiteral(" order by residence"), *this);
}

void HotelRE::ToucheRechercheHotel(int KeyCode) {
    // F5 does the same as Ok.
    if (KeyCode == ui::vbKeyF5)
        RechercherHotel();
    else if (KeyCode == ui::vbKeyEscape)
        Unload();
}
