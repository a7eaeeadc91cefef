/*
 * The category search window: three criteria rows, for name, discount and cash discount, each with
 * a label, two pictures and two input boxes, registered with the shared criteria object criteres_.
 * The constructor sets the box limits and masks, declares the rows and lays out the controls;
 * Form_Load initialises the criteria and sets the captions from the resource texts. Ok builds the
 * category list query from the filled rows.
 */
#include "masterdata/categoriere.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "platform/ui/dialogs.h"

namespace {

using common::qbe::Genre;

// The design, in twips: the three rows in a panel, the two buttons below it on the left.
constexpr int DesignWidth = 7935;
constexpr int DesignHeight = 2805;
// Every label and box in a row shares RowHeight, and each picture is a PictureSize square, so a
// row's items line up at the same top.
constexpr int LabelLeft = 720, LabelWidth = 1500, RowHeight = 285, PictureSize = 255;

} // namespace

CategorieRE::CategorieRE() : Form(QStringLiteral("CategorieRE")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Categorie"));
    setFocusColours(false);
    // Both name boxes stop at 30 characters.
    for (ui::TextBox* nom : {Text1, Text101})
        nom->setMaxLength(30);
    // The four amount boxes share one "#,##" mask.
    for (ui::MaskEdit* montant : {MaskedRabais, Masked1Rabais, MaskedEscompte, Masked1Escompte})
        montant->setFormat(QStringLiteral("#,##"));
    Ok->onClick = [this] { RechercherCategorie(); };
    Cancel->onClick = [this] { Unload(); };

    // Each row ties its number to its label, its two pictures and its two boxes, with the clause
    // texts for the field. The two amount rows are declared Genre::Nombre; the name row leaves the
    // genre out.
    criteres_.declare({
        {1, Label1, Picture2, Picture102, Text1, Text101, " where  Nom", " and  Nom"},
        {2, Label3, Picture3, Picture103, MaskedRabais, Masked1Rabais, " where  Rabais",
         " and  Rabais", Genre::Nombre},
        {3, Label4, Picture4, Picture104, MaskedEscompte, Masked1Escompte, " where  Escompte",
         " and  Escompte", Genre::Nombre},
    });
    // Layout comes before the focus order, so every control is already placed when the order is
    // set.
    placeControls();
    setFocusOrder(
        {Text1, Text101, MaskedRabais, Masked1Rabais, MaskedEscompte, Masked1Escompte, Ok, Cancel});
}

void CategorieRE::placeControls() {
    // The window takes the design size and is then fixed at that size, so the twip positions below
    // stay inside it.
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {PanelGeneral, 60, 0, 7815, 2175},
        {Label1, LabelLeft, 660, LabelWidth, RowHeight},
        {Picture2, 2300, 660, PictureSize, PictureSize},
        {Text1, 2640, 660, 2000, RowHeight},
        {Picture102, 5280, 660, PictureSize, PictureSize},
        {Text101, 5640, 660, 2000, RowHeight},
        {Label3, LabelLeft, 1020, LabelWidth, RowHeight},
        {Picture3, 2295, 1020, PictureSize, PictureSize},
        {MaskedRabais, 2640, 1020, 1215, RowHeight},
        {Picture103, 4140, 1020, PictureSize, PictureSize},
        {Masked1Rabais, 4500, 1020, 1215, RowHeight},
        {Label4, LabelLeft, 1320, LabelWidth, RowHeight},
        {Picture4, 2295, 1320, PictureSize, PictureSize},
        {MaskedEscompte, 2640, 1320, 1215, RowHeight},
        {Picture104, 4140, 1320, PictureSize, PictureSize},
        {Masked1Escompte, 4500, 1320, 1215, RowHeight},
        {Ok, 60, 2220, 1215, 495},
        {Cancel, 1320, 2220, 1215, 495},
    });
}

void CategorieRE::Form_Load() {
    // The criteria are initialised before the captions are set.
    criteres_.initialise();
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    // Each label takes its caption from the resource texts by number, in the same way as the
    // buttons above.
    const std::pair<QLabel*, int> libelles[] = {{Label1, 388}, {Label3, 437}, {Label4, 391}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
}

void CategorieRE::RechercherCategorie() {
    // The bare "Select * From Categorie" is the base that the declared rows add their clauses to.
    // The result goes to GlbRequeteCategorie.
    criteres_.rechercheEtFerme(GlbRequeteCategorie, QStringLiteral("Select * From Categorie"), {},
                               *this);
}
