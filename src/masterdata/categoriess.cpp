#include "masterdata/categoriess.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "masterdata/categorieed.h"
#include "masterdata/categoriere.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "platform/ui/keys.h"

#include <initializer_list>

namespace {

// The design, in twips: the grid at the top, two rows of buttons below it.
constexpr int DesignWidth = 6420;
constexpr int DesignHeight = 4995;
constexpr int ButtonWidth = 1215, ButtonHeight = 495, ButtonStep = 1260;
constexpr int UpperTop = 3840, LowerTop = 4380;

constexpr masterdata::Colonne Colonnes[] = {{1}, {2500, 379}, {1200, 390}, {1200, 391}};

} // namespace

CategorieSS::CategorieSS()
    : ListeMaitre(QStringLiteral("CategorieSS"),
                  {GlbRequeteCategorie, [](qint32 cle) { GlbCleCategorie = cle; }, GlbModeCategorie,
                   [] { ui::form<CategorieED>().Show(ui::vbModal); },
                   [] { ui::form<CategorieRE>().Show(ui::vbModal); }, Colonnes}) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    Printing->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyReturn) touche(KeyCode);
    };
    placeControls();
    setFocusOrder({Editer, Add, Del, Find, Printing, Annuler, Grid1});
}

void CategorieSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips(Grid1, 60, 60, 6255, 3735);
    int left = 120;
    for (QWidget* haut : std::initializer_list<QWidget*>{Editer, Add, Del, Find}) {
        ui::placeTwips(haut, left, UpperTop, ButtonWidth, ButtonHeight);
        left += ButtonStep;
    }
    ui::placeTwips(Printing, 120, LowerTop, ButtonWidth, ButtonHeight);
    ui::placeTwips(Annuler, 5160, LowerTop, ButtonWidth, ButtonHeight);
}

void CategorieSS::Form_Load() {
    setWindowTitle(common::resourceText(386));
    Printing->setText(common::resourceText(327));
    Disposition();
    for (int col : {2, 3})
        Grid1->setColAlignment(col, ui::flexAlignLeftCenter);
    chargeListe();
    // The list's own close caption, in place of the pattern's.
    Annuler->setText(common::resourceText(322));
}

QString CategorieSS::base() const {
    return sys::toLinuxPath(GlbBase);
}

void CategorieSS::ToucheListe(int KeyCode) {
    if (KeyCode == ui::vbKeyF6)
        common::setMainText(common::MainText::Status, QStringLiteral("Fonction d'impression"));
    // Edit and delete tell nothing while no category is listed.
    else if (aDesLignes() || !masterdata::demandeUneLigne(KeyCode))
        ListeMaitre::ToucheListe(KeyCode);
}

QString CategorieSS::texteMontantListe(const QVariant& champ) {
    QString texte = common::texteNombre(champ);
    const qsizetype point = texte.indexOf(u'.');
    if (point < 0)
        texte += QStringLiteral(".00");
    else if (texte.size() == point + 2)
        texte += u'0';
    return texte;
}

void CategorieSS::Rafraichit() {
    Disposition();
    if (GlbRequeteCategorie.isEmpty()) {
        Grid1->setRows(1);
        return;
    }
    int lignes = 0;
    try {
        Data1.databaseName = base();
        Data1.recordSource = GlbRequeteCategorie;
        Data1.refresh();
        common::setMainText(common::MainText::Panel, {});
        for (db::Recordset& r = Data1.recordset(); !r.eof(); r.moveNext()) {
            ++lignes;
            Grid1->setRows(lignes + 1);
            Grid1->setTextMatrix(lignes, 0, common::texteNombre(r.value("Cle")));
            Grid1->setTextMatrix(lignes, 1, r.value("Nom").toString());
            Grid1->setTextMatrix(lignes, 2, texteMontantListe(r.value("Rabais")));
            Grid1->setTextMatrix(lignes, 3, texteMontantListe(r.value("Escompte")));
        }
    } catch (const basic::Error& error) {
        ui::showUncaught(error);
        Grid1->setRows(1);
        return;
    }
    Grid1->setRows(lignes + 1);
    common::setMainText(common::MainText::Panel, QStringLiteral("No enr. : ") + basic::Str(lignes));
    if (lignes == 0) return;
    Grid1->setRow(1);
    Grid1->setCol(0);
    GlbCleCategorie = basic::CLng(basic::Val(Grid1->TextMatrix(1, 0)));
}
