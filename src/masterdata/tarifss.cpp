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
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QPainter>

#include <initializer_list>

namespace {

// The design, in twips: the grid at the top, one row of buttons below it.
constexpr int DesignWidth = 7935;
constexpr int GridWidth = 7815, GridHeight = 3735;
constexpr int ButtonTop = 3780, ButtonWidth = 1215, ButtonHeight = 495;
// The buttons whole below the grid.
constexpr int DesignHeight = ButtonTop + ButtonHeight + 60;

// The hidden key, the name, the letter, then the half day and the 31 days.
constexpr int Colonnes = 35;
constexpr int PremierPrix = 3;
const masterdata::Colonne ColonnesTarif[Colonnes] = {
    {1},   {2000}, {1500}, {800}, {800}, {800}, {800}, {800}, {800}, {800}, {800}, {800},
    {800}, {800},  {800},  {800}, {800}, {800}, {800}, {800}, {800}, {800}, {800}, {800},
    {800}, {800},  {800},  {800}, {800}, {800}, {800}, {800}, {800}, {800}, {800}};

const QString FichierExport = QStringLiteral("c:\\userdat\\magasin\\location\\Tarif.txt");

// The day count of a price column: the half day (0) in the first, then 1 to 31.
int joursColonne(int col) {
    return col - PremierPrix;
}

} // namespace

TarifSS::TarifSS()
    : ListeMaitre(QStringLiteral("TarifSS"),
                  {GlbRequeteTarif, [](qint32 cle) { GlbCleTarif = qint16(cle); }, GlbModeTarif,
                   [] { ui::form<TarifED>().Show(ui::vbModal); },
                   [] { ui::form<TarifRE>().Show(ui::vbModal); }, ColonnesTarif}) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    Printing->onClick = [this] { ExportTarif(); };
    Printing->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyReturn) touche(KeyCode);
    };
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips(Grid1, 0, 0, GridWidth, GridHeight);
    const std::pair<QWidget*, int> boutons[] = {{Editer, 120}, {Add, 1380},      {Del, 2640},
                                                {Find, 3900},  {Printing, 5160}, {Annuler, 6660}};
    for (const auto& [bouton, gauche] : boutons)
        ui::placeTwips(bouton, gauche, ButtonTop, ButtonWidth, ButtonHeight);
    setFocusOrder({Grid1, Editer, Add, Del, Find, Printing, Annuler});
}

void TarifSS::Form_Load() {
    GlbRequeteTarif = masterdata::requeteTarifs(GlbTarifAssurance);
    centreOnMain();
    setWindowTitle(common::resourceText(393));
    Printing->setText(common::resourceText(327));
    InitialiseColonnesTarif();
    chargeListe();
    Annuler->setText(common::resourceText(322));
}

void TarifSS::InitialiseColonnesTarif() {
    Disposition();
    const auto entete = [](const QString& cle) {
        return TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"), cle);
    };
    Grid1->setTextMatrix(0, 1, entete(QStringLiteral("NomCat")));
    Grid1->setTextMatrix(0, 2, entete(QStringLiteral("CategoriePrix")));
    for (int col = PremierPrix; col < Colonnes; ++col) {
        Grid1->setColAlignment(col, ui::flexAlignLeftCenter);
        Grid1->setTextMatrix(0, col, entete(common::colonneJours(joursColonne(col))));
    }
}

QString TarifSS::base() const {
    return sys::toLinuxPath(GlbBase);
}

void TarifSS::Rafraichit() {
    Grid1->setVisible(false);
    common::setMainText(common::MainText::Panel, QString());
    Grid1->setRedraw(false);
    Grid1->setRows(1);
    int lignes = 0;
    if (!GlbRequeteTarif.isEmpty()) {
        try {
            for (db::Recordset r = common::mainDatabase()->openRecordset(GlbRequeteTarif); !r.eof();
                 r.moveNext()) {
                ++lignes;
                Grid1->setRows(lignes + 1);
                Grid1->setTextMatrix(lignes, 0, common::texteNombre(r.value("Cle")));
                Grid1->setTextMatrix(lignes, 1, r.value("NomCat").toString());
                Grid1->setTextMatrix(lignes, 2, r.value("CategoriePrix").toString());
                for (int col = PremierPrix; col < Colonnes; ++col)
                    Grid1->setTextMatrix(
                        lignes, col,
                        common::texteNombre(r.value(common::colonneJours(joursColonne(col)))));
            }
        } catch (const basic::Error& error) {
            ui::showUncaught(error);
            lignes = 0;
            Grid1->setRows(1);
        }
    }
    Grid1->setRedraw(true);
    common::setMainText(common::MainText::Panel,
                        QStringLiteral("No. enr. : ") + common::texteSigne(lignes));
    if (lignes == 0) return;
    Grid1->setRow(1);
    Grid1->setCol(0);
    GlbCleTarif = common::entierTexte(Grid1->TextMatrix(1, 0));
    Grid1->setVisible(true);
}

void TarifSS::ToucheListe(int KeyCode) {
    if (KeyCode == ui::vbKeyF6) {
        common::setMainText(common::MainText::Status, QStringLiteral("Fonction d'impression"));
        ExportTarif();
        return;
    }
    ListeMaitre::ToucheListe(KeyCode);
}

void TarifSS::ExportTarif() {
    try {
        masterdata::ExportTarif(*common::mainDatabase(), GlbRequeteTarif,
                                sys::toLinuxPath(FichierExport));
    } catch (const basic::Error& error) {
        ui::MsgBox(error.description() + QStringLiteral(" : ") + FichierExport, ui::vbCritical);
        return;
    }
    ui::MsgBox(common::resourceText(563) + QStringLiteral(" : ") + FichierExport);
}

void TarifSS::Form_Paint() {
    QPainter rules(this);
    const int fin = ui::toPixels(ui::toTwips(width()) - 200);
    rules.setPen(QColor(255, 255, 255));
    rules.drawLine(ui::toPixels(120), ui::toPixels(915), fin, ui::toPixels(915));
    rules.setPen(QColor(150, 150, 150));
    rules.drawLine(ui::toPixels(120), ui::toPixels(900), fin, ui::toPixels(900));
}
