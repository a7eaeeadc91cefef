/*
 * Builds the invoice print window and feeds it from Facture.ini. On load it fills the layout box
 * with GlbNbreType names from section TYPEIMPRESSION, lists the printers and selects the current
 * one. choisitMiseEnPage turns the number at the head of the layout text into GlbSectionImpression
 * and a logo file, and UpdateDonnee reads that section's place, slip lines and address lines into
 * the frames. Detail_Click switches the window between two heights, and the two print buttons hand
 * valeurs() to invoice::ImprimeFacture.
 */
#include "invoicing/impressionfacture.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/invoicing.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"

namespace {

const QString FichierReglages = QStringLiteral("Facture.ini");

// The window's heights in twips: as designed, with the details shown, and with them hidden
// again; the details grow the window upwards by this much.
constexpr int HauteurDessin = 2400;
constexpr int HauteurDetail = 9035;
constexpr int HauteurCompacte = 3465;
constexpr int SeuilDetail = 4000;
constexpr int DecalageDetail = 2000;
constexpr int Largeur = 6660;

QString reglage(const QString& section, const QString& cle) {
    // An absent key is read with an empty default and then goes through CoupeAuNul like any other
    // value.
    return CoupeAuNul(profile::GetPrivateProfileString(section, cle, QString(), FichierReglages));
}

// The layout number a type name begins with, 0 when it begins with none.
double numeroMiseEnPage(const QString& type) {
    // Val reads only the leading number, so a type named "3 Facture" gives 3 and one that starts
    // with a letter gives 0.
    return basic::Val(type);
}

} // namespace

ImpressionFacture::ImpressionFacture() : Form(QStringLiteral("ImpressionFacture")) {
    setWindowTitle(QStringLiteral("Impression"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::placeTwips(this, 0, 0, Largeur, HauteurDessin);
    // The window is held at its designed size; within this file only Detail_Click changes its
    // height afterwards.
    setFixedSize(size());

    ui::placeTwips({
        {Label1, 120, 150, 1200, 255},
        {ListImprimante, 1440, 120, 5040, 315},
        {Label2, 120, 540, 1200, 255},
        {TypeImpression, 1440, 510, 5040, 315},
        {Label3, 120, 930, 1560, 255},
        {SautPage, 1740, 900, 600, 285},
        {Label4, 2520, 930, 2280, 255},
        {DebutPage, 4860, 900, 600, 285},
        {Command1, 120, 1380, 2100, 375},
        {Command3, 2280, 1380, 2520, 375},
        {Command2, 4860, 1380, 1620, 375},
        {Detail, 4860, 1860, 1620, 375},
        {Picture1, 120, 2520, 3000, 1800},
        {Frame1, 120, 4440, 3180, 2640},
        {Frame2, 3420, 4440, 3060, 2640},
        {Label5, 120, 270, 780, 255},
        {Lieu, 960, 270, 1980, 255},
        {Label6, 120, 660, 780, 255},
    });
    // One label per array slot, stacked 285 twips apart inside its frame: BVR1 sits at 270 and
    // BVR2 at 555.
    for (int i = 0; i < int(BVR.size()); ++i) {
        BVR[i] = new ui::Label(Frame1, QStringLiteral("BVR%1").arg(i + 1));
        ui::placeTwips(BVR[i], 120, 270 + 285 * i, 2940, 255);
    }
    for (int i = 0; i < int(Adresse.size()); ++i) {
        Adresse[i] = new ui::Label(Frame2, QStringLiteral("Adresse%1").arg(i + 1));
        ui::placeTwips(Adresse[i], 960, 660 + 285 * i, 1980, 255);
    }
    // The two page-break percentages start at 90 and 20, and the clerk may edit them before
    // printing.
    SautPage->setText(QStringLiteral("90"));
    SautPage->setToolTip(QStringLiteral("Saut de page à X% de la hateur de page"));
    DebutPage->setText(QStringLiteral("20"));
    DebutPage->setToolTip(
        QStringLiteral("Après le saut de page le programme recommence à X pourcent de la hut. "
                       "de page"));
    setFocusOrder({ListImprimante, TypeImpression, SautPage, DebutPage, Command1, Command3,
                   Command2, Detail});

    TypeImpression->onClick = [this] { TypeImpression_Click(); };
    Detail->onClick = [this] { Detail_Click(); };
    Command1->onClick = [this] { Command1_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    Command2->onClick = [this] { Unload(); };
}

void ImpressionFacture::Form_Load() {
    // Layout names come from the keys Type1 to TypeN, N being GlbNbreType; none are added when it
    // is 0 or less.
    for (int n = 1; n <= GlbNbreType; ++n)
        TypeImpression->AddItem(
            reglage(QStringLiteral("TYPEIMPRESSION"), QStringLiteral("Type%1").arg(n)));
    TypeImpression->setText(GlbFormatDefaut);
    // The current printer's name is shown first, and the installed printers are then appended to
    // the list.
    ListImprimante->setText(print::printer().DeviceName());
    for (const print::PrinterInfo& imprimante : print::Printers())
        ListImprimante->AddItem(imprimante.DeviceName);
    ChoixImprimante(ListImprimante->Text());
    // A default with no leading number falls back to layout 1, so the section is never IMPRESSION0
    // after loading.
    if (numeroMiseEnPage(TypeImpression->Text()) == 0) TypeImpression->setText(QStringLiteral("1"));
    choisitMiseEnPage();
}

void ImpressionFacture::ChoixImprimante(const QString& texte) {
    print::selectPrinter(texte);
}

void ImpressionFacture::choisitMiseEnPage() {
    const double numero = numeroMiseEnPage(TypeImpression->Text());
    // For layout 2 this gives section IMPRESSION2 and a logo file ending in logoimp2.bmp.
    GlbSectionImpression = QStringLiteral("IMPRESSION") + basic::CStr(numero);
    logo_ = QStringLiteral("c:\\userdat\\magasin\\facture magasin\\logoimp") + basic::CStr(numero) +
            QStringLiteral(".bmp");
    // A layout without a logo shows none and prints none.
    try {
        // On any basic::Error the picture and logo_ are both cleared, so valeurs() then hands the
        // engine an empty logo.
        Picture1->setPicture(ui::LoadPicture(sys::toLinuxPath(logo_)));
    } catch (const basic::Error&) {
        Picture1->Cls();
        logo_.clear();
    }
}

void ImpressionFacture::TypeImpression_Click() {
    // An entry with no leading number is replaced by the default before the layout is applied, and
    // the frames are refreshed even while they are hidden.
    if (numeroMiseEnPage(TypeImpression->Text()) == 0) TypeImpression->setText(GlbFormatDefaut);
    choisitMiseEnPage();
    UpdateDonnee();
}

void ImpressionFacture::UpdateDonnee() {
    const QString section = GlbSectionImpression;
    Lieu->setText(reglage(section, QStringLiteral("Lieu")));
    for (int i = 0; i < int(BVR.size()); ++i)
        BVR[i]->setText(reglage(section, QStringLiteral("BvrLigne%1").arg(i + 1)));
    for (int i = 0; i < int(Adresse.size()); ++i)
        Adresse[i]->setText(reglage(section, QStringLiteral("Adresse%1").arg(i + 1)));
}

void ImpressionFacture::Detail_Click() {
    // A window shorter than SeuilDetail (4000 twips) counts as compact: it grows to 9035 and moves
    // up 2000. Otherwise it shrinks to 3465 rather than the designed 2400, and moves back down
    // 2000.
    const bool ouvre = height() < ui::toPixels(SeuilDetail);
    setFixedSize(width(), ui::toPixels(ouvre ? HauteurDetail : HauteurCompacte));
    move(x(), y() + ui::toPixels(ouvre ? -DecalageDetail : DecalageDetail));
    if (ouvre) UpdateDonnee();
}

invoice::FenetreImpression ImpressionFacture::valeurs() const {
    // The fields are given in the order of FenetreImpression: printer, logo, break at, restart at.
    return {ListImprimante->Text(), logo_, SautPage->Text(), DebutPage->Text()};
}

void ImpressionFacture::Command1_Click() {
    // The last print date is set to today, as dd.MM.yyyy, only after the print call returns, and
    // only when the till supplies that setter.
    invoice::ImprimeFacture(0, 0, valeurs());
    if (tillInvoice().setDateDerniereImpression)
        tillInvoice().setDateDerniereImpression(
            basic::Format(QDateTime(basic::Date(), QTime()), QStringLiteral("dd.MM.yyyy")));
}

void ImpressionFacture::Command3_Click() {
    // The statement button passes 1 and -1 where the invoice button passes 0 and 0, and it records
    // no print date.
    invoice::ImprimeFacture(1, -1, valeurs());
}
