/*
 * Builds the tariff list window on common::ListeMaitre. It hands that class the list query, a
 * setter for the key global, the mode global, the editor and search forms to open, and the 35 grid
 * columns. Form_Load resets GlbRequeteTarif to the kind in GlbTarifAssurance, then lays out and
 * fills the list, and ListeLue reports each reading. The Printing button and F6 both export the
 * rows of the current query to a fixed file.
 */
#include "masterdata/tarifss.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "common/tariff.h"
#include "masterdata/tarifed.h"
#include "masterdata/tarifre.h"
#include "masterdata/tarifstore.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QPainter>

namespace {

// The design, in twips: the grid at the top, one row of buttons below it.
constexpr int DesignWidth = 7935;
constexpr int GridWidth = 7815, GridHeight = 3735;
constexpr int ButtonTop = 3780, ButtonWidth = 1215, ButtonHeight = 495;
// The buttons whole below the grid.
constexpr int DesignHeight = ButtonTop + ButtonHeight + 60;

// The hidden key, the name, the letter, then the half day and the 31 days.
std::vector<common::Colonne> colonnesTarif() {
    // The key column is 1 twip wide, so it stays in the grid for ListeLue to read while hardly
    // showing.
    std::vector<common::Colonne> colonnes = {
        {QStringLiteral("Cle"), 1, common::fixe({}), &common::Nombre},
        {QStringLiteral("NomCat"), 2000, common::langue(QStringLiteral("NomCat"))},
        {QStringLiteral("CategoriePrix"), 1500, common::langue(QStringLiteral("CategoriePrix"))}};
    // Day counts 0 to 31 give 32 price columns, 0 being the half day. Each is 800 twips wide and
    // read as a number.
    for (int jours = 0; jours <= 31; ++jours) {
        const QString champ = common::colonneJours(jours);
        colonnes.push_back(
            {champ, 800, common::langue(champ), &common::Nombre, ui::flexAlignLeftCenter});
    }
    return colonnes;
}

const std::vector<common::Colonne> ColonnesTarif = colonnesTarif();

// The file is named in Windows form. The export converts it to a Linux path, and the messages show
// it unchanged.
const QString FichierExport = QStringLiteral("c:\\userdat\\magasin\\location\\Tarif.txt");

} // namespace

// The key setter narrows the grid's key to qint16, the type GlbCleTarif holds.
TarifSS::TarifSS()
    : ListeMaitre(QStringLiteral("TarifSS"),
                  {GlbRequeteTarif, [](qint32 cle) { GlbCleTarif = qint16(cle); }, GlbModeTarif,
                   [] { ui::form<TarifED>().Show(ui::vbModal); },
                   [] { ui::form<TarifRE>().Show(ui::vbModal); }, ColonnesTarif}) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    Printing->onClick = [this] { ExportTarif(); };
    toucheVersListe(Printing, false);
    touches_.met({ui::vbKeyF6, "Fonction d'impression", false, [this] { ExportTarif(); }});
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Grid1, 0, 0, GridWidth, GridHeight},
        {Editer, 120, ButtonTop, ButtonWidth, ButtonHeight},
        {Add, 1380, ButtonTop, ButtonWidth, ButtonHeight},
        {Del, 2640, ButtonTop, ButtonWidth, ButtonHeight},
        {Find, 3900, ButtonTop, ButtonWidth, ButtonHeight},
        {Printing, 5160, ButtonTop, ButtonWidth, ButtonHeight},
        {Annuler, 6660, ButtonTop, ButtonWidth, ButtonHeight},
    });
    setFocusOrder({Grid1, Editer, Add, Del, Find, Printing, Annuler});
}

void TarifSS::Form_Load() {
    // Each load replaces any query an earlier search left with the full list of the chosen kind.
    GlbRequeteTarif = masterdata::requeteTarifs(GlbTarifAssurance);
    centreOnMain();
    setWindowTitle(common::resourceText(393));
    Printing->setText(common::resourceText(327));
    Disposition();
    chargeListe();
    Annuler->setText(common::resourceText(322));
}

QString TarifSS::base() const {
    return sys::toLinuxPath(GlbBase);
}

void TarifSS::ListeLue(int lignes) {
    common::setMainText(common::MainText::Panel,
                        QStringLiteral("No. enr. : ") + common::texteSigne(lignes));
    Grid1->setVisible(lignes > 0);
    // With no row there is no key to read, and GlbCleTarif keeps its former value.
    if (lignes == 0) return;
    Grid1->setRow(1);
    Grid1->setCol(0);
    // Row 1, column 0 holds the hidden key of the row just made current.
    GlbCleTarif = common::entierTexte(Grid1->TextMatrix(1, 0));
}

void TarifSS::ExportTarif() {
    try {
        masterdata::ExportTarif(*common::mainDatabase(), GlbRequeteTarif,
                                sys::toLinuxPath(FichierExport));
    } catch (const basic::Error& error) {
        // A failed write shows the error with the file name and skips the success message.
        ui::MsgBox(error.description() + QStringLiteral(" : ") + FichierExport, ui::vbCritical);
        return;
    }
    ui::MsgBox(common::resourceText(563) + QStringLiteral(" : ") + FichierExport);
}

void TarifSS::Form_Paint() {
    QPainter rules(this);
    // The rules end 200 twips short of the right edge; the width is converted to twips and back to
    // pixels.
    const int fin = ui::toPixels(ui::toTwips(width()) - 200);
    rules.setPen(QColor(255, 255, 255));
    rules.drawLine(ui::toPixels(120), ui::toPixels(915), fin, ui::toPixels(915));
    rules.setPen(QColor(150, 150, 150));
    rules.drawLine(ui::toPixels(120), ui::toPixels(900), fin, ui::toPixels(900));
}
