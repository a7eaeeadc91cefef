/*
 * Builds the tariff search window: two criterion rows, the name and the price letter, each with an
 * operator picture and two boxes declared to common::qbe::Criteres, and three kind options in a
 * frame. Form_Load sets the captions and preselects the kind from GlbTarifAssurance. Ok turns what
 * is shown into a query with requete, stores it in GlbRequeteTarif and closes; Cancel closes
 * without touching it.
 */
#include "masterdata/tarifre.h"

#include "common/globals.h"
#include "common/language.h"

namespace {

// The design, in twips: the two criterion rows, the kind below them, the buttons at the bottom.
constexpr int LabelLeft = 120, LabelWidth = 2000;
constexpr int FirstPicture = 2160, FirstBox = 2520, BoxWidth = 2400;
constexpr int SecondPicture = 5000, SecondBox = 5360;
constexpr int RowTop = 240, RowStep = 420, RowHeight = 285, PictureSize = 255;
constexpr int FrameTop = RowTop + 2 * RowStep + 60, FrameHeight = 660;
constexpr int DesignWidth = SecondBox + BoxWidth + 120;
constexpr int ButtonWidth = 1215, ButtonHeight = 495;
constexpr int ButtonTop = FrameTop + FrameHeight + 180;
constexpr int DesignHeight = ButtonTop + ButtonHeight + 120;

} // namespace

TarifRE::TarifRE() : Form(QStringLiteral("TarifRE")) {
    setWindowTitle(QStringLiteral("Tarif"));
    Text1->setMaxLength(20);
    Text101->setMaxLength(20);
    Text2->setMaxLength(1);
    Text102->setMaxLength(1);
    // Each row gives its number, caption, pictures and boxes, then the two texts that begin the
    // row's condition, one with where and one with AND.
    criteres_.declare({
        {1, Label1, Picture2, Picture102, Text1, Text101, " where  NomCat", " AND NomCat"},
        {2, Label2, Picture3, Picture103, Text2, Text102, " where  CategoriePrix",
         " AND CategoriePrix"},
    });
    Ok->onClick = [this] {
        GlbRequeteTarif = requete();
        Unload();
    };
    Cancel->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({Text1, Text101, Text2, Text102, Option1, Option2, Option3, Ok, Cancel});
}

void TarifRE::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    int top = RowTop;
    for (const common::qbe::Ligne& ligne : criteres_.lignes()) {
        ui::placeTwips(ligne.libelle, LabelLeft, top, LabelWidth, RowHeight);
        // Centres the 255-twip picture on the 285-twip row: it sits (285 - 255) / 2 = 15 twips
        // below the row top.
        const int pictureTop = top + (RowHeight - PictureSize) / 2;
        ui::placeTwips(ligne.operateur, FirstPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.premier, FirstBox, top, BoxWidth, RowHeight);
        ui::placeTwips(ligne.image2, SecondPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.second, SecondBox, top, BoxWidth, RowHeight);
        top += RowStep;
    }
    // Three equal option widths across the frame: DesignWidth is 5360 + 2400 + 120 = 7880, so
    // (7880 - 240 - 240) / 3 = 2466 twips. The options sit in Frame1, so their 120 and 300 are
    // measured from the frame's corner.
    const int largeur = (DesignWidth - 2 * LabelLeft - 240) / 3;
    ui::placeTwips({
        {Frame1, LabelLeft, FrameTop, DesignWidth - 2 * LabelLeft, FrameHeight},
        {Option1, 120, 300, largeur, RowHeight},
        {Option2, 120 + largeur, 300, largeur, RowHeight},
        {Option3, 120 + 2 * largeur, 300, largeur, RowHeight},
        {Ok, DesignWidth - 2 * ButtonWidth - 240, ButtonTop, ButtonWidth, ButtonHeight},
        {Cancel, DesignWidth - ButtonWidth - 120, ButtonTop, ButtonWidth, ButtonHeight},
    });
}

void TarifRE::Form_Load() {
    criteres_.initialise();
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    Label1->setText(common::resourceText(395));
    Label2->setText(common::resourceText(396));
    // Any other value of GlbTarifAssurance selects no option here.
    if (GlbTarifAssurance == 0)
        Option1->setValue(true);
    else if (GlbTarifAssurance == 1)
        Option2->setValue(true);
}

QString TarifRE::requete() const {
    // Text values are never refused: the conditions always stand.
    const QString conditions = criteres_.conditions().texte;
    QString genre;
    if (Option1->Value())
        genre = QStringLiteral("CatAssurance = 0");
    else if (Option2->Value())
        genre = QStringLiteral("CatAssurance = 1");
    // Option3 leaves genre empty, so every kind is listed. Example: with no criterion and Option2
    // the query is "Select * From Tarif where CatAssurance = 1"; with a name criterion the kind
    // follows it as " AND CatAssurance = 1".
    if (!genre.isEmpty())
        genre.prepend(conditions.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" AND "));
    return QStringLiteral("Select * From Tarif") + conditions + genre;
}
