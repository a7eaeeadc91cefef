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
constexpr int LabelLeft = 720, LabelWidth = 1500, RowHeight = 285, PictureSize = 255;

} // namespace

CategorieRE::CategorieRE() : Form(QStringLiteral("CategorieRE")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Categorie"));
    setFocusColours(false);
    for (ui::TextBox* nom : {Text1, Text101})
        nom->setMaxLength(30);
    for (ui::MaskEdit* montant : {MaskedRabais, Masked1Rabais, MaskedEscompte, Masked1Escompte})
        montant->setFormat(QStringLiteral("#,##"));
    Ok->onClick = [this] { RechercherCategorie(); };
    Cancel->onClick = [this] { Unload(); };

    criteres_.declare({
        {1, Label1, Picture2, Picture102, Text1, Text101, " where  Nom", " and  Nom"},
        {2, Label3, Picture3, Picture103, MaskedRabais, Masked1Rabais, " where  Rabais",
         " and  Rabais", Genre::Nombre},
        {3, Label4, Picture4, Picture104, MaskedEscompte, Masked1Escompte, " where  Escompte",
         " and  Escompte", Genre::Nombre},
    });
    placeControls();
    setFocusOrder(
        {Text1, Text101, MaskedRabais, Masked1Rabais, MaskedEscompte, Masked1Escompte, Ok, Cancel});
}

void CategorieRE::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips(PanelGeneral, 60, 0, 7815, 2175);
    struct Place {
        int top, picture, box, picture2, box2, width;
    };
    const Place places[] = {{660, 2300, 2640, 5280, 5640, 2000},
                            {1020, 2295, 2640, 4140, 4500, 1215},
                            {1320, 2295, 2640, 4140, 4500, 1215}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const common::qbe::Ligne& ligne = criteres_.lignes()[i];
        const Place& p = places[i];
        ui::placeTwips(ligne.libelle, LabelLeft, p.top, LabelWidth, RowHeight);
        ui::placeTwips(ligne.operateur, p.picture, p.top, PictureSize, PictureSize);
        ui::placeTwips(ligne.premier, p.box, p.top, p.width, RowHeight);
        ui::placeTwips(ligne.image2, p.picture2, p.top, PictureSize, PictureSize);
        ui::placeTwips(ligne.second, p.box2, p.top, p.width, RowHeight);
    }
    ui::placeTwips(Ok, 60, 2220, 1215, 495);
    ui::placeTwips(Cancel, 1320, 2220, 1215, 495);
}

void CategorieRE::Form_Load() {
    criteres_.initialise();
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    const std::pair<QLabel*, int> libelles[] = {{Label1, 388}, {Label3, 437}, {Label4, 391}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
}

void CategorieRE::RechercherCategorie() {
    criteres_.rechercheEtFerme(GlbRequeteCategorie, QStringLiteral("Select * From Categorie"), {},
                               *this);
}
