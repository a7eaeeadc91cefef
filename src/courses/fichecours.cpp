/*
 * A dialog to enter, show, print, save and copy one course booking sheet. Form_Load fills the
 * lists. Unless GlbNouvelleFicheCours marks a new sheet, it then looks up the sheet keyed near
 * GlbDateFicheCours and shows it. LabelTypeTrait holds "1" for a new sheet and "0" for a stored
 * one, and cleStockee_ holds the key the sheet is stored under. The buttons pass the window to
 * courses helpers: ficheImprimee to print, saisieFiche with enregistreFicheCours to save with an
 * optional cash line, and copieFicheCours to copy under a new key. The hidden FraisCaisse and
 * OldEncaisse hold the data behind the payment fee and the cash difference.
 */
#include "courses/fichecours.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/moniteurs.h"
#include "common/printing.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "common/tilllists.h"
#include "courses/coursesheet.h"
#include "courses/coursprint.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// Converted with toLinuxPath when loaded, and passed as it stands to ficheImprimee.
const QString Logo = QStringLiteral("c:\\userdat\\magasin\\location\\LogoImpCrs.bmp");

// The date lists offer a month back and almost a year ahead; a new sheet starts today and ends
// four days later.
constexpr int JoursAvant = 30;
// 391 entries: 30 days back, today at index 30, and 360 days ahead.
constexpr int JoursOfferts = 391;
// The end list's default index is JoursAvant + DureeCours = 34, which is four days after today.
constexpr int DureeCours = 4;

// The design, in twips: the pupil on the left, the course on the right, the time presets, the
// amounts, the remarks and the buttons below.
constexpr int DesignWidth = 9000, DesignHeight = 6900;
// Rows are 315 twips high and start every 390 twips, which leaves a 75-twip gap.
constexpr int RowHeight = 315, RowStep = 390;
constexpr int LeftLabel = 120, LeftLabelWidth = 1260, LeftBox = 1440, LeftBoxWidth = 2640;
constexpr int RightLabel = 4320, RightLabelWidth = 1320, RightBox = 5700, RightBoxWidth = 3180;
constexpr int FrameTop = 3720, FrameHeight = 1020;
constexpr int AmountsTop = 4860, RemarkButtonsTop = 5280, RemarksTop = 5700, RemarksHeight = 540;
constexpr int ButtonsTop = 6360, ButtonWidth = 1800, ButtonHeight = 375;

// Row 0 starts at 540. Row 6, the start date, starts at 540 + 6 × 390 = 2880.
int rowTop(int row) {
    return 540 + row * RowStep;
}

// Day and month get leading zeros: day 5 of month 3 gives "05.03." followed by the four-digit
// year.
QString texteJour(const QDate& jour) {
    return jour.toString(QStringLiteral("dd.MM.yyyy"));
}

// The weekday of a list's date text, nothing for a text that names no date.
QString jourDe(const QString& texte) {
    return basic::IsDate(texte) ? NomJourSemaine(basic::DateValue(texte).date()) : QString();
}

// A quarter-hour position that the lists hold, else none chosen.
void choisitQuart(ui::ComboBox& liste, int position) {
    // A negative position, or one equal to ListCount or beyond, clears the choice instead of
    // failing.
    liste.setListIndex(position >= 0 && position < liste.ListCount() ? position : -1);
}

// A reference list of the article archive: the names in order, a Null name as an empty entry,
// the first chosen. A missing table leaves the list empty.
void remplitReference(ui::ComboBox& liste, db::Database& base, const QString& table) {
    // Column 1 of each row gives the entry's text.
    db::Recordset r = base.openRecordset(QStringLiteral("Select * from ") + table +
                                         QStringLiteral(" order by ") + table);
    for (; !r.eof(); r.moveNext())
        liste.AddItem(common::Texte.charge(r.value(1)));
    if (liste.ListCount() > 0) liste.setListIndex(0);
}

} // namespace

// OldEncaisse, FraisCaisse, LabelPourcent and Picture1 are hidden because they only hold data. A
// new sheet defaults to one person and remark language 0.
FicheCours::FicheCours() : Form(QStringLiteral("FicheCours")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QString::fromUtf8("Réservation Cours"));
    setFocusColours(false);
    for (QWidget* cache :
         std::initializer_list<QWidget*>{OldEncaisse, FraisCaisse, LabelPourcent, Picture1})
        cache->setVisible(false);
    LabelFraisCaisse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextNombrePers->setText(QStringLiteral("1"));
    OptionLng0->setValue(true);
    for (ui::ComboBox* liste :
         {ComboTypeCours, ComboLangues, ComboNiveau, ComboRendezVous, ComboMoniteur, HeureDebut,
          HeureFin, ComboDateDebut, ComboDateFin, TypePaiement})
        liste->setText(QStringLiteral("Combo1"));

    ComboDateDebut->onClick = [this] { ComboDateDebut_Click(); };
    ComboDateFin->onClick = [this] { ComboDateFin_Click(); };
    // The buttons keep pointers to the globals, so a preset takes the hours in force when it is
    // clicked, not those at construction.
    const std::pair<ui::CommandButton*, std::pair<qint16*, qint16*>> presets[] = {
        {Command4, {&GlbCollAdAMdeb, &GlbCollAdAMfin}},
        {Command5, {&GlbCollAdPMdeb, &GlbCollAdPMfin}},
        {Command7, {&GlbCollKidAMdeb, &GlbCollKidAMfin}},
        {Command6, {&GlbCollKidPMdeb, &GlbCollKidPMfin}},
        {Command12, {&GlbCollMiniKidAMdeb, &GlbCollMiniKidAMfin}},
        {Command13, {&GlbCollMiniKidPMdeb, &GlbCollMiniKidPMfin}}};
    for (const auto& [bouton, quarts] : presets)
        bouton->onClick = [this, quarts] { preset(*quarts.first, *quarts.second); };
    int numero = 0;
    // numero is copied before it is incremented: Command8 adds remark 0, Command9 remark 1 and
    // Command10 remark 2.
    for (ui::CommandButton* bouton : {Command8, Command9, Command10})
        bouton->onClick = [this, n = numero++] { remarque(n); };
    Command11->onClick = [this] { TextRemarques->setText(QString()); };
    TextPrix->onChange = [this] { TextPrix_Change(); };
    TextDejaEncaisse->onChange = [this] { TextDejaEncaisse_Change(); };
    TypePaiement->onClick = [this] { TypePaiement_Click(); };
    Command1->onClick = [this] { Command1_Click(); };
    // Print, save and copy run inside unePression.run. The other buttons do not.
    Command3->onClick = [this] { unePression.run([this] { Command3_Click(); }); };
    Command2->onClick = [this] { unePression.run([this] { Command2_Click(); }); };
    Command14->onClick = [this] { unePression.run([this] { Command14_Click(); }); };

    placeControls();
    setFocusOrder({TypeCoursPrive,  TextNom,        TextPrenom,     TextTelephone,    TextLogement,
                   TextAge,         TextNombrePers, ComboTypeCours, ComboLangues,     ComboNiveau,
                   ComboRendezVous, ComboMoniteur,  HeureDebut,     HeureFin,         Command4,
                   Command5,        Command7,       Command6,       Command12,        Command13,
                   ComboDateDebut,  ComboDateFin,   TextPrix,       TextDejaEncaisse, TypePaiement,
                   OptionLng0,      OptionLng1,     OptionLng2,     Command11,        Command8,
                   Command9,        Command10,      TextRemarques,  Command3,         Command2,
                   Command1,        Command14});
}

// The date rows 6 and 7 and the top row are placed in the list. The two columns of rows are placed
// by the loops below.
void FicheCours::placeControls() {
    ui::placeTwips({
        {this, 0, 0, DesignWidth, DesignHeight},
        {LabelTypeTrait, LeftLabel, 120, 360, RowHeight},
        {Label5, LeftBox, 120, LeftBoxWidth, RowHeight},
        {TypeCoursPrive, RightBox, 120, RightBoxWidth, RowHeight},
        {LabelDateDebut, LeftLabel, rowTop(6), LeftLabelWidth, RowHeight},
        {ComboDateDebut, LeftBox, rowTop(6), 1440, RowHeight},
        {JourDateDebut, LeftBox + 1560, rowTop(6), 1080, RowHeight},
        {LabelDateFin, LeftLabel, rowTop(7), LeftLabelWidth, RowHeight},
        {ComboDateFin, LeftBox, rowTop(7), 1440, RowHeight},
        {JourDateFin, LeftBox + 1560, rowTop(7), 1080, RowHeight},
        {LabelFraisCaisse, RightBox + 1920, rowTop(7), RightBoxWidth - 1920, RowHeight},
        {Frame1, LeftLabel, FrameTop, DesignWidth - 240, FrameHeight},
        {LabelPrix, LeftLabel, AmountsTop, LeftLabelWidth, RowHeight},
        {TextPrix, LeftBox, AmountsTop, 1320, RowHeight},
        {LabelEncaisse, 3000, AmountsTop, 1080, RowHeight},
        {TextDejaEncaisse, 4140, AmountsTop, 1320, RowHeight},
        {LabelReste, 5700, AmountsTop, RightBoxWidth, RowHeight},
        {TextRemarques, LeftLabel, RemarksTop, DesignWidth - 240, RemarksHeight},
    });

    const std::pair<QWidget*, QWidget*> gauche[] = {{LabelNom, TextNom},
                                                    {LabelPrenom, TextPrenom},
                                                    {LabelTelephone, TextTelephone},
                                                    {LabelLogement, TextLogement},
                                                    {LabelAge, TextAge},
                                                    {LabelNombrePers, TextNombrePers}};
    // The left column fills rows 0 to 5, just above the start date on row 6.
    for (int row = 0; row < int(std::size(gauche)); ++row) {
        ui::placeTwips(gauche[row].first, LeftLabel, rowTop(row), LeftLabelWidth, RowHeight);
        ui::placeTwips(gauche[row].second, LeftBox, rowTop(row), LeftBoxWidth, RowHeight);
    }
    // The right column fills rows 0 to 7. TypePaiement on row 7 is 1800 wide, so LabelFraisCaisse
    // at RightBox + 1920 sits 120 twips to its right.
    const std::pair<QWidget*, QWidget*> droite[] = {
        {LabelTypeCours, ComboTypeCours}, {LabelLangues, ComboLangues},
        {LabelNiveau, ComboNiveau},       {LabelRendezVous, ComboRendezVous},
        {LabelMoniteur, ComboMoniteur},   {LabelHeureDebut, HeureDebut},
        {LabelHeureFin, HeureFin},        {LabelTypePaiement, TypePaiement}};
    for (int row = 0; row < int(std::size(droite)); ++row) {
        ui::placeTwips(droite[row].first, RightLabel, rowTop(row), RightLabelWidth, RowHeight);
        const bool court = droite[row].second == HeureDebut || droite[row].second == HeureFin ||
                           droite[row].second == TypePaiement;
        ui::placeTwips(droite[row].second, RightBox, rowTop(row), court ? 1800 : RightBoxWidth,
                       RowHeight);
    }

    int bouton = 0;
    // Three per row, in this order: the fourth button, Command6, goes to column 0 of row 1, at x
    // 120 and y 630.
    for (QWidget* preset : {Command4, Command5, Command7, Command6, Command12, Command13}) {
        ui::placeTwips(preset, 120 + (bouton % 3) * 2880, 240 + (bouton / 3) * 390, 2760, 345);
        ++bouton;
    }

    // The remark buttons continue on the same line as the language options. After the three
    // options, left is 120 + 3 × 1080 = 3360, where Command11 starts.
    int left = LeftLabel;
    for (QWidget* option : {OptionLng0, OptionLng1, OptionLng2}) {
        ui::placeTwips(option, left, RemarkButtonsTop, 1020, RowHeight);
        left += 1080;
    }
    const std::pair<QWidget*, int> remarques[] = {
        {Command11, 780}, {Command8, 1620}, {Command9, 1440}, {Command10, 1440}};
    for (const auto& [remarque, largeur] : remarques) {
        ui::placeTwips(remarque, left, RemarkButtonsTop - 30, largeur, 345);
        left += largeur + 60;
    }

    left = LeftLabel;
    // The buttons sit 2220 twips apart, at x 120, 2340, 4560 and 6780. The last one ends at 8580,
    // inside the 9000 width.
    for (QWidget* bouton : {Command3, Command2, Command1, Command14}) {
        ui::placeTwips(bouton, left, ButtonsTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth + 420;
    }
}

// The lists are filled before the sheet is looked up, so montreFiche can choose quarter hours by
// position. The weekday captions and the fee come last, from the final texts.
void FicheCours::Form_Load() {
    RempliQuartHeure(*HeureDebut);
    HeureDebut->setListIndex(0);
    // Any platform error while loading the logo is ignored.
    try {
        Picture1->setPicture(ui::LoadPicture(sys::toLinuxPath(Logo)));
    } catch (const basic::Error&) {
        // The sheet serves without its logo; the print leaves its place empty.
    }
    RempliMoniteur(*ComboMoniteur);
    int n = 0;
    for (ui::CommandButton* bouton : {Command8, Command9, Command10})
        bouton->setText(GlbTextCommentCap[std::size_t(n++)]);
    ComboMoniteur->setEnabled(true);
    RempliQuartHeure(*HeureFin);
    HeureFin->setListIndex(0);
    ComboMoniteur->setText(QString());
    chargeListes();

    Label5->setText(basic::Format(basic::fromSerial(GlbDateFicheCours),
                                  QStringLiteral("dd.MM.yyyy  hh:mm:ss")));
    const auto base = common::mainDatabase();
    // A key made just now for a new sheet is not looked up: a sheet that another workstation
    // stored in the same second is not this one.
    std::optional<db::Recordset> fiche;
    if (!GlbNouvelleFicheCours) {
        fiche = base->openRecordset(
            common::requeteFicheCours(GlbDateFicheCours, common::EcartChargementCours));
        if (fiche->eof()) fiche.reset();
    }
    // The flag is cleared whether or not a sheet was found, so it affects only this one load.
    GlbNouvelleFicheCours = false;

    const QDate aujourdhui = basic::Date();
    for (int jour = 0; jour < JoursOfferts; ++jour) {
        const QString texte = texteJour(aujourdhui.addDays(jour - JoursAvant));
        ComboDateDebut->AddItem(texte);
        ComboDateFin->AddItem(texte);
    }
    // The start list shows today's text. The end list chooses today plus four days by index.
    ComboDateDebut->setText(texteJour(aujourdhui));
    ComboDateFin->setListIndex(JoursAvant + DureeCours);

    // A new sheet keeps the asked key. A found sheet takes the key read from its record, because
    // the lookup allows a margin of EcartChargementCours around the asked key.
    cleStockee_ = GlbDateFicheCours;
    if (!fiche) {
        // Copying is offered only for a stored sheet. Command14_Click checks this again.
        Command14->setVisible(false);
        LabelTypeTrait->setText(QStringLiteral("1"));
    } else {
        LabelTypeTrait->setText(QStringLiteral("0"));
        cleStockee_ = basic::toSerial(fiche->value("DateFiche").toDateTime());
        montreFiche(*fiche);
    }
    // Set after montreFiche, so the captions follow the shown sheet's dates.
    JourDateDebut->setText(jourDe(ComboDateDebut->Text()));
    JourDateFin->setText(jourDe(ComboDateFin->Text()));

    // Both lists are filled in step, so the same index gives a payment type in one and its
    // percentage in the other. TypePaiement_Click relies on this.
    for (const common::TypePaiementLu& type : common::litTypesPaiement(*base)) {
        TypePaiement->AddItem(common::Texte.charge(type.TypePaiement));
        FraisCaisse->AddItem(common::MontantOuVide.charge(type.Pourcent));
    }
    // An out-of-range remembered type leaves the type empty instead of failing.
    if (GlbNumTypePaiement >= 0 && GlbNumTypePaiement < TypePaiement->ListCount())
        TypePaiement->setListIndex(GlbNumTypePaiement);
    else
        TypePaiement->setText(QString());
    if (FraisCaisse->ListCount() > 0) FraisCaisse->setListIndex(0);
    TypePaiement_Click();
}

void FicheCours::chargeListes() {
    // The reference lists come from the article archive, not from the main database.
    const auto archive = db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
    const std::pair<ui::ComboBox*, const char*> listes[] = {{ComboTypeCours, "TypeCours"},
                                                            {ComboLangues, "Langues"},
                                                            {ComboNiveau, "Niveau"},
                                                            {ComboRendezVous, "Rendezvous"}};
    for (const auto& [liste, table] : listes) {
        liste->setText(QString());
        remplitReference(*liste, *archive, QLatin1String(table));
    }
}

// Texts that name no entry are still shown in the combos. Quarter hours are chosen by stored
// position.
void FicheCours::montreFiche(const db::Recordset& fiche) {
    const auto texte = [&](const char* champ) { return common::Texte.charge(fiche.value(champ)); };
    TextNom->setText(texte("Nom"));
    TextPrenom->setText(texte("Prenom"));
    TextRemarques->setText(texte("Remarques"));
    ComboNiveau->setText(texte("Niveau"));
    ComboMoniteur->setText(texte("Moniteur"));
    ComboLangues->setText(texte("Langues"));
    ComboRendezVous->setText(texte("RendezVous"));
    ComboTypeCours->setText(texte("TypeCours"));
    TypeCoursPrive->setValue(fiche.value("TypeCoursPrive").toBool() ? ui::vbChecked
                                                                    : ui::vbUnchecked);
    choisitQuart(*HeureDebut, fiche.value("HeureD").toInt());
    choisitQuart(*HeureFin, fiche.value("HeureF").toInt());
    const auto date = [&](const char* champ) {
        const QVariant valeur = fiche.value(champ);
        // A Null date shows the date of serial day 0.
        return valeur.isNull() ? texteJour(basic::fromSerial(0).date())
                               : texteJour(valeur.toDateTime().date());
    };
    ComboDateDebut->setText(date("DateDebut"));
    ComboDateFin->setText(date("DateFin"));
    TextAge->setText(common::NombreArrondi.charge(fiche.value("Age")));
    // A Null count keeps the text already there, "1" from the constructor.
    if (const QVariant personnes = fiche.value("NombrePersonne"); !personnes.isNull())
        TextNombrePers->setText(common::NombreArrondi.charge(personnes));
    TextTelephone->setText(common::Texte.charge(fiche.value("Telephone")));
    // A Null telephone shows "0".
    if (fiche.value("Telephone").isNull()) TextTelephone->setText(QStringLiteral("0"));
    TextPrix->setText(common::Montant.charge(fiche.value("Prix")));
    const QString encaisse = common::Montant.charge(fiche.value("DejaEncaisse"));
    TextDejaEncaisse->setText(encaisse);
    // The hidden copy keeps the amount as loaded, so Command2_Click can book only what changed in
    // this window.
    OldEncaisse->setText(encaisse);
}

void FicheCours::ComboDateDebut_Click() {
    JourDateDebut->setText(jourDe(ComboDateDebut->Text()));
    // For a start date near the list's end, index 388 + 4 = 392 is past its 391 entries, so the
    // date is computed instead.
    const int fin = ComboDateDebut->ListIndex() + DureeCours;
    if (fin < ComboDateFin->ListCount()) {
        ComboDateFin->setListIndex(fin);
        return;
    }
    // Past the end of the list: the same four days further on, written out.
    const QDate jour = basic::DateValue(ComboDateDebut->Text()).date().addDays(DureeCours);
    ComboDateFin->setText(texteJour(jour));
    JourDateFin->setText(NomJourSemaine(jour));
}

void FicheCours::ComboDateFin_Click() {
    JourDateFin->setText(jourDe(ComboDateFin->Text()));
}

void FicheCours::preset(qint16 debut, qint16 fin) {
    choisitQuart(*HeureDebut, debut);
    choisitQuart(*HeureFin, fin);
}

// Option 1 wins over option 2. With neither checked, language 0 is used.
int FicheCours::langueRemarques() const {
    return OptionLng1->Value() ? 1 : OptionLng2->Value() ? 2 : 0;
}

// A space always comes first, even when the remarks are empty.
void FicheCours::remarque(int numero) {
    TextRemarques->setText(TextRemarques->Text() + u' ' +
                           courses::texteRemarque(numero, langueRemarques()));
}

// Updated on each edit, from the texts as typed.
void FicheCours::TextPrix_Change() {
    LabelReste->setText(courses::resteDu(TextPrix->Text(), TextDejaEncaisse->Text()));
}

void FicheCours::TextDejaEncaisse_Change() {
    LabelReste->setText(common::resourceText(610) +
                        courses::resteDu(TextPrix->Text(), TextDejaEncaisse->Text()));
}

// The percentage is read at the chosen type's index in FraisCaisse. The fee is computed on the
// cashed amount and shown with two decimals.
void FicheCours::TypePaiement_Click() {
    const QString pourcent = FraisCaisse->List(TypePaiement->ListIndex());
    LabelPourcent->setText(FormatMontant(pourcent));
    const double frais =
        courses::fraisCaisse(basic::Val(TextDejaEncaisse->Text()), basic::Val(pourcent));
    LabelFraisCaisse->setText(basic::Format(frais, QStringLiteral("0.00")));
}

// The texts are taken before printing, unsaved changes included.
void FicheCours::Command3_Click() {
    const courses::FicheImprimee fiche = courses::ficheImprimee(*this, Logo);
    courses::imprimeSurImprimanteLoc(
        [&fiche](print::Printer& p) { courses::imprimeFicheCours(p, fiche); });
}

void FicheCours::Command1_Click() {
    // Leaving a new sheet resets the shared key to 0. A stored sheet keeps its key.
    if (LabelTypeTrait->text() == QStringLiteral("1")) GlbDateFicheCours = 0;
    Unload();
}

// A missing first name is refused first, and focus goes to it. The other checks run against the
// FichesCours table's definition. Returns true only when nothing is refused.
bool FicheCours::stockable(db::Database& base, const courses::SaisieCours& saisie) {
    if (saisie.prenom.isEmpty()) {
        ui::MsgBox(common::resourceText(588), ui::vbCritical);
        TextPrenom->setFocus();
        return false;
    }
    const QString refus = courses::refusFiche(base.tableDef(QStringLiteral("FichesCours")), saisie);
    if (!refus.isEmpty()) ui::MsgBox(refus, ui::vbExclamation);
    return refus.isEmpty();
}

void FicheCours::Command2_Click() {
    // The time is taken before the checks and the question, and passed on to the save.
    const QDateTime moment = basic::Now();
    const courses::SaisieCours saisie = courses::saisieFiche(*this);
    const auto base = common::mainDatabase();
    if (!stockable(*base, saisie)) return;
    std::optional<common::LigneCaisse> encaissement;
    // Only the change in the cashed amount since loading is booked. A change of zero books nothing
    // and asks nothing.
    if (const double difference =
            courses::differenceEncaisse(TextDejaEncaisse->Text(), OldEncaisse->text());
        difference != 0) {
        const common::LigneCaisse ligne = courses::ligneCours(
            difference, basic::Val(LabelFraisCaisse->text()), TypePaiement->Text());
        // The journal line is checked before the clerk is asked. A refused line stops the save
        // entirely.
        if (const QString refus = common::refusJournal({ligne}); !refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
        // Answering No still saves the sheet, without a cash line.
        if (ui::MsgBox(QStringLiteral("Voulez-vous encaisser automatiquement"),
                       ui::vbQuestion + ui::vbYesNo) == ui::vbYes)
            encaissement = ligne;
    }
    courses::IssueCours issue;
    try {
        // The save gets both the shared key and the stored key, with the sheet's kind taken from
        // LabelTypeTrait.
        issue = courses::enregistreFicheCours(*base, GlbDateFicheCours, cleStockee_,
                                              courses::genreFiche(LabelTypeTrait->text()), saisie,
                                              encaissement, moment);
    } catch (const basic::Error& e) {
        ui::MsgBox(QCoreApplication::translate("courses", "The course sheet was not saved and "
                                                          "nothing was booked: %1")
                       .arg(e.description()),
                   ui::vbExclamation);
        return;
    }
    // The window stays open with its entries, so the clerk can see what was not saved.
    if (issue == courses::IssueCours::Disparue) {
        ui::MsgBox(QCoreApplication::translate("courses",
                                               "Another workstation has deleted this course "
                                               "sheet since it was shown: nothing was saved."),
                   ui::vbExclamation);
        return;
    }
    // The drawer opens only after a save that booked a payment. If it fails, this is only reported
    // and the window still closes.
    if (encaissement) {
        try {
            TiroirQuittance();
        } catch (const basic::Error& e) {
            ui::MsgBox(QCoreApplication::translate("courses", "The payment is booked, but the "
                                                              "cash drawer did not open: %1")
                           .arg(e.description()),
                       ui::vbExclamation);
        }
    }
    Unload();
}

void FicheCours::Command14_Click() {
    if (courses::genreFiche(LabelTypeTrait->text()) != courses::GenreFiche::Existante) return;
    const QDateTime moment = basic::Now();
    const courses::SaisieCours saisie = courses::saisieFiche(*this);
    const auto base = common::mainDatabase();
    if (!stockable(*base, saisie)) return;
    try {
        // From here on the window edits the copy: both keys now name it, and LabelTypeTrait stays
        // "0".
        GlbDateFicheCours = courses::copieFicheCours(*base, moment, saisie);
        cleStockee_ = GlbDateFicheCours;
    } catch (const basic::Error& e) {
        ui::MsgBox(QCoreApplication::translate("courses", "The copy of the course sheet was not "
                                                          "stored: %1")
                       .arg(e.description()),
                   ui::vbExclamation);
        return;
    }
    // The window stays open on the copy, focused on the first name for the next pupil.
    ui::MsgBox(common::resourceText(587), ui::vbOKOnly);
    TextPrenom->setFocus();
}
