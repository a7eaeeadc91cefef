/*
 * Shows what one rental article has earned and the lowest sale price advised for it, and can
 * recompute and store the earnings of every article. The constructor lays out and wires the
 * window, and Form_Load reads the two second-hand settings into hidden boxes and the captions from
 * the resource texts. AnalyseOccasion fills the figures from the article's analysis and works out
 * the price from those two settings. The update menu first writes the earnings of all years'
 * files, then analyses the last article found. A double click shows or hides the frame that covers
 * the detail rows.
 */
#include "reports/occasion.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/progress.h"
#include "reports/earnings.h"

#include <QMouseEvent>

namespace {

// The design, in twips: a caption and its figure on each row, the buttons side by side below.
constexpr int Margin = 120;
constexpr int LabelWidth = 2400;
// With these values the figures start at 120 + 2400 + 120 = 2640 twips, and the window is 2640 +
// 1500 + 120 = 4260 twips wide.
constexpr int ValueLeft = Margin + LabelWidth + Margin;
constexpr int ValueWidth = 1500;
constexpr int WindowWidth = ValueLeft + ValueWidth + Margin;
constexpr int RowStep = 360;
constexpr int RowHeight = 285;
constexpr int BigRowHeight = 375;
constexpr int ButtonWidth = 1500;
constexpr int ButtonHeight = 375;
constexpr int DetailRows = 6;

// Rows are 360 twips apart from a 120 twip margin; row 2, for example, starts at 840.
constexpr int rowTop(int row) {
    return Margin + row * RowStep;
}

} // namespace

Occasion::Occasion() : Form(QStringLiteral("Occasion")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Occasion"));
    // The figures are right aligned, so the amounts line up on their decimals.
    for (ui::Label* valeur : {Label10, Label4, Label9, MontantEnTest, PVski, PVFix, Label8, Label5})
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5->setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 12, true));
    Label3->setFont(Label5->font());
    Frame1->setToolTip(
        QStringLiteral("Double clickez entre les boutons pour faire apparaitre le détail."));
    Frame1->setAutoFillBackground(true);
    // The two hidden boxes only carry the settings that the price computation reads.
    Text2->setVisible(false);
    Text3->setVisible(false);
    placeControls();
    setFocusOrder({Text1, Command1, Command2});

    // F7 analyses the number typed, the same as Command1, and Escape closes the window.
    Text1->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyF7) {
            QString numero = Text1->Text();
            AnalyseOccasion(numero);
        } else if (KeyCode == ui::vbKeyEscape) {
            Unload();
        }
    };
    Command1->onClick = [this] {
        QString numero = Text1->Text();
        AnalyseOccasion(numero);
    };
    Command2->onClick = [this] { Unload(); };
    MnuMiseAjour->onClick = [this] { MnuMiseAjour_Click(); };
}

void Occasion::placeControls() {
    const std::pair<QWidget*, QWidget*> lignes[] = {
        {Label1, Text1},  {Label11, Label10},       {Label2, Label4},
        {Label7, Label9}, {Label12, MontantEnTest}, {Label13, PVski},
        {Label15, PVFix}, {Label6, Label8},         {Label3, Label5}};
    int row = 0;
    for (const auto& [libelle, valeur] : lignes) {
        // The price row is taller because Label5 and Label3 use the 12 point bold font.
        const int hauteur = valeur == Label5 ? BigRowHeight : RowHeight;
        ui::placeTwips(libelle, Margin, rowTop(row), LabelWidth, hauteur);
        ui::placeTwips(valeur, ValueLeft, rowTop(row), ValueWidth, hauteur);
        ++row;
    }
    // Over the detail rows only: the number, its date and the price stay in sight.
    ui::placeTwips(Frame1, Margin / 2, rowTop(2) - 45, WindowWidth - Margin, DetailRows * RowStep);
    Frame1->raise();
    // The last row is taller by 375 - 285 = 90 twips. So the buttons start at rowTop(9) + 90 + 120
    // = 3570, and the window is 3570 + 375 + 120 = 4065 twips high.
    const int buttonsTop = rowTop(row) + BigRowHeight - RowHeight + Margin;
    ui::placeTwips({
        {Command1, Margin, buttonsTop, ButtonWidth, ButtonHeight},
        {Command2, WindowWidth - Margin - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight},
    });
    ui::placeTwips(this, 0, 0, WindowWidth, buttonsTop + ButtonHeight + Margin);
    // The design lies below the menu bar.
    setFixedSize(width(), height() + contentsMargins().top());
}

void Occasion::Form_Load() {
    const auto reglage = [](const char* cle) {
        return profile::GetPrivateProfileString(QStringLiteral("CONFIGURATION"), QLatin1String(cle),
                                                QString(), GLBLOCCONF);
    };
    Text2->setText(reglage("PourcentMin"));
    Text3->setText(reglage("Marge"));
    // Label12 is not in this list and keeps its fixed caption; the two buttons get their text
    // through the button branch below.
    const std::pair<QWidget*, int> libelles[] = {
        {Label1, 221},  {Label11, 222}, {Label2, 223}, {Label7, 224},   {Label13, 225},
        {Label15, 226}, {Label6, 227},  {Label3, 228}, {Command1, 229}, {Command2, 230}};
    for (const auto& [controle, numero] : libelles) {
        if (auto* label = qobject_cast<QLabel*>(controle))
            label->setText(common::resourceText(numero));
        else
            static_cast<QAbstractButton*>(controle)->setText(common::resourceText(numero));
    }
}

void Occasion::mouseDoubleClickEvent(QMouseEvent* event) {
    // Each double click flips the frame, hiding or revealing the detail rows beneath it.
    Frame1->setVisible(!Frame1->isVisible());
    event->accept();
}

void Occasion::AnalyseOccasion(QString& numero) {
    // The trimmed number is written back to the caller's string, and a blank number does nothing.
    numero = basic::Trim(numero);
    if (numero.isEmpty()) return;
    const std::optional<reports::AnalyseArticle> a =
        reports::analyseArticle(*common::mainDatabase(), numero,
                                reports::fichiersAnnees(reports::prefixeGains(GlbBaseArchive),
                                                        reports::PremiereAnneeGains));
    if (!a) {
        ui::MsgBox(common::langue("MsgArtPasTrouve"), ui::vbInformation);
        return;
    }
    Label4->setText(QString::number(a->gains.jours));
    Label9->setText(reports::montantAffiche(a->gains.montant));
    Label8->setText(reports::montantAffiche(a->valVente));
    PVski->setText(reports::montantAffiche(a->prixVenteSki));
    PVFix->setText(reports::montantAffiche(a->prixVenteFix));
    MontantEnTest->setText(basic::CStr(a->montantTest));
    // An article without a valid date of service shows an empty date.
    Label10->setText(a->miseEnService.isValid()
                         ? basic::Format(a->miseEnService, QStringLiteral("dd.mm.yyyy"))
                         : QString());
    // The advised price combines the sale value, the earnings and the two settings read at
    // loading.
    Label5->setText(reports::montantAffiche(reports::prixMinimumConseille(
        a->valVente, a->gains.montant, basic::Val(Text2->Text()), basic::Val(Text3->Text()))));
}

void Occasion::MnuMiseAjour_Click() {
    const auto base = common::mainDatabase();
    const QStringList annees =
        reports::fichiersAnnees(reports::prefixeGains(GlbBaseArchive), reports::PremiereAnneeGains);
    QList<reports::GainsArticle> gains;
    {
        const ui::Hourglass sablier(*this);
        {
            // The bar has one step for each year file plus one. Each file sets the bar to the
            // count done before it, then counts itself.
            ui::Progress progression(MnuMiseAjour->text(), int(annees.size()) + 1);
            int faits = 0;
            gains = reports::gainsArticles(*base, annees, [&](const QString& fichier) {
                progression.setValue(faits++);
                progression.setLabel(sys::toWindowsPath(fichier));
            });
        }
        // Text1 shows the number of articles found until the last one replaces it.
        Text1->setText(QString::number(gains.size()));
        // Hiding the frame brings the detail rows into view for the analysis that follows.
        Frame1->setVisible(false);
        reports::ecritGains(*base, gains);
    }
    // When no article has earnings, the count stays in Text1 and nothing is analysed.
    if (gains.isEmpty()) return;
    QString dernier = gains.last().numero;
    Text1->setText(dernier);
    AnalyseOccasion(dernier);
}
