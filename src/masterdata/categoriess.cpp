/*
 * The category list, built on ListeMaitre from the category query global, a setter for the current
 * category key, the mode global, openers that show the editor and the search as modal windows, and
 * the column table. The constructor adjusts the keys and lays out the grid and buttons. Form_Load
 * sets the captions, arranges the grid and loads the list. ListeLue receives the row count, shows
 * it and makes the first row's key current. texteMontantListe formats the two amount columns.
 */
#include "masterdata/categoriess.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "masterdata/categorieed.h"
#include "masterdata/categoriere.h"
#include "platform/basic/conversion.h"
#include "platform/sys/paths.h"
#include "platform/ui/keys.h"

namespace {

// The design, in twips: the grid at the top, two rows of buttons below it.
constexpr int DesignWidth = 6420;
constexpr int DesignHeight = 4995;
constexpr int ButtonWidth = 1215, ButtonHeight = 495;
constexpr int UpperTop = 3840, LowerTop = 4380;

// The list only displays amounts, so the conversion has a display function and no reverse.
const common::Conversion MontantListe{CategorieSS::texteMontantListe, nullptr};

// Cle is 1 twip wide, so it is in effect hidden, but ListeLue still reads the key from this column
// 0. Rabais and Escompte go through MontantListe and are aligned left.
const common::Colonne Colonnes[] = {{QStringLiteral("Cle"), 1, common::fixe({}), &common::Nombre},
                                    {QStringLiteral("Nom"), 2500, common::ressource(379)},
                                    {QStringLiteral("Rabais"), 1200, common::ressource(390),
                                     &MontantListe, ui::flexAlignLeftCenter},
                                    {QStringLiteral("Escompte"), 1200, common::ressource(391),
                                     &MontantListe, ui::flexAlignLeftCenter}};

} // namespace

CategorieSS::CategorieSS()
    : ListeMaitre(QStringLiteral("CategorieSS"),
                  {GlbRequeteCategorie, [](qint32 cle) { GlbCleCategorie = cle; }, GlbModeCategorie,
                   [] { ui::form<CategorieED>().Show(ui::vbModal); },
                   [] { ui::form<CategorieRE>().Show(ui::vbModal); }, Colonnes}) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    // Printing is one of the focus stops set below.
    toucheVersListe(Printing, false);
    // Edit and delete tell nothing while no category is listed; F6 only tells the print
    // function, which the shop does without.
    touches_.surLignesSeulement();
    touches_.met({ui::vbKeyF6, "Fonction d'impression", false, [] {}});
    placeControls();
    // The grid comes last in the focus order, after every button.
    setFocusOrder({Editer, Add, Del, Find, Printing, Annuler, Grid1});
}

void CategorieSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Grid1, 60, 60, 6255, 3735},
        {Editer, 120, UpperTop, ButtonWidth, ButtonHeight},
        {Add, 1380, UpperTop, ButtonWidth, ButtonHeight},
        {Del, 2640, UpperTop, ButtonWidth, ButtonHeight},
        {Find, 3900, UpperTop, ButtonWidth, ButtonHeight},
        {Printing, 120, LowerTop, ButtonWidth, ButtonHeight},
        {Annuler, 5160, LowerTop, ButtonWidth, ButtonHeight},
    });
}

void CategorieSS::Form_Load() {
    setWindowTitle(common::resourceText(386));
    Printing->setText(common::resourceText(327));
    Disposition();
    chargeListe();
    // The list's own close caption, in place of the pattern's.
    Annuler->setText(common::resourceText(322));
}

// GlbBase is converted to a Linux path before the list uses it.
QString CategorieSS::base() const {
    return sys::toLinuxPath(GlbBase);
}

// Pads after texteNombre: "10" has no point and gets ".00". In "12.5" the point is at 2 and the
// size is 4 = 2 + 2, so one "0" is added, giving "12.50". "12.125" has size 6, not 4, so it is
// kept.
QString CategorieSS::texteMontantListe(const QVariant& champ) {
    QString texte = common::texteNombre(champ);
    const qsizetype point = texte.indexOf(u'.');
    if (point < 0)
        texte += QStringLiteral(".00");
    else if (texte.size() == point + 2)
        texte += u'0';
    return texte;
}

void CategorieSS::ListeLue(int lignes) {
    // With no query, nothing is shown in the panel and the current key is left alone.
    if (GlbRequeteCategorie.isEmpty()) return;
    common::setMainText(common::MainText::Panel, QStringLiteral("No enr. : ") + basic::Str(lignes));
    // With zero rows there is no row 1 to read, so GlbCleCategorie keeps its previous key.
    if (lignes == 0) return;
    // Row 1 is the first data row; column 0 is the hidden Cle column.
    Grid1->setRow(1);
    Grid1->setCol(0);
    // The key text is turned into a number by Val, then into a long integer by CLng.
    GlbCleCategorie = basic::CLng(basic::Val(Grid1->TextMatrix(1, 0)));
}
