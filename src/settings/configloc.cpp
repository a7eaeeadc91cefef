/*
 * Edits the workstation's fourteen settings keys and the shop's settings record (currency names
 * and rates, course remarks in three languages, course time presets) in one fixed-size dialog. The
 * constructor builds and wires the controls, and place() lays them out in twips. Form_Load fills
 * them from copiesConfiguration(), the database lists and the settings file, and keeps the loaded
 * keys in charges_ and the field widths in largeurs_. Command1_Click checks the keys, the rates
 * and the record, in that order. It then hands charges_, the new keys and the new record to
 * SauveReglages in one call. Remark edits go to GlbTextComment as they are typed, apart from any
 * save.
 */
#include "settings/configloc.h"

#include "common/binding.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "settings/saisies.h"

#include <QCoreApplication>

using common::CopieConfiguration;
using namespace settings;

namespace {

// Heights and spacing in twips: a box's height, a drop-down's height, and the distance from one
// row's top to the next.
constexpr int RowHeight = 285;
constexpr int ListHeight = 315;
constexpr int RowStep = 330;
// Rows inside a frame without a caption, and inside the captioned currency frame.
constexpr int PanelRow = 105;
constexpr int CaptionRow = 255;

// The labels of the keys and the resource texts of their captions.
struct Libelle {
    // Member pointer into ConfigLoc, applied to this dialog in Form_Load.
    ui::Label* ConfigLoc::*label;
    int texte;
};
// Each label here gets its caption from common::resourceText at every load, replacing any text set
// before.
constexpr Libelle Libelles[] = {
    {&ConfigLoc::Label9, 266},  {&ConfigLoc::Label10, 267}, {&ConfigLoc::Label11, 268},
    {&ConfigLoc::Label12, 269}, {&ConfigLoc::Label1, 270},  {&ConfigLoc::Label7, 271},
    {&ConfigLoc::Label2, 272},  {&ConfigLoc::Label3, 273},  {&ConfigLoc::Label6, 274},
    {&ConfigLoc::Label14, 275}, {&ConfigLoc::Label13, 276}, {&ConfigLoc::Label4, 277},
    {&ConfigLoc::Label5, 278},
};

// A rate: the number text with a point and no 0 before it / the number typed (refusTaux has
// refused any other text), 0 for an empty box.
QVariant taux(const QString& texte) {
    // nombreBoite does the work; Taux pairs it with Signe.charge, which Form_Load uses to turn a
    // stored rate into box text.
    return nombreBoite(texte);
}
const common::Conversion Taux{common::Signe.charge, taux};

// The settings file gives its values without blanks at their ends, and the sellers' entries
// begin with one: the entry that the value stands for is chosen, so that a save writes it again
// as it was; a value of no entry is shown as it is.
void choisit(ui::ComboBox& liste, const QString& texte) {
    // The first entry whose trimmed text matches wins, so with duplicate entries the later ones
    // are never chosen; when nothing matches, setText leaves the value as free text.
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.List(i).trimmed() == texte) return liste.setListIndex(i);
    liste.setText(texte);
}

// The text of a key's control as the save writes it, and the control set from the key's text.
QString texteDe(QWidget* controle) {
    // A control that is none of the three listed types is taken as a CheckBox, and its checked
    // state is written as "1" or "0".
    if (auto* masque = qobject_cast<ui::MaskEdit*>(controle)) return masque->Text();
    if (auto* boite = qobject_cast<ui::TextBox*>(controle)) return boite->Text();
    if (auto* liste = qobject_cast<ui::ComboBox*>(controle)) return liste->Text();
    return static_cast<ui::CheckBox*>(controle)->Value() == ui::vbChecked ? QStringLiteral("1")
                                                                          : QStringLiteral("0");
}

void poseTexte(QWidget* controle, const QString& texte) {
    // Mirrors texteDe: a CheckBox is checked only by exactly "1", so "0", "" or any other text
    // unchecks it.
    if (auto* masque = qobject_cast<ui::MaskEdit*>(controle))
        masque->setText(texte);
    else if (auto* boite = qobject_cast<ui::TextBox*>(controle))
        boite->setText(texte);
    else if (auto* liste = qobject_cast<ui::ComboBox*>(controle))
        choisit(*liste, texte);
    else
        static_cast<ui::CheckBox*>(controle)->setValue(
            texte == QStringLiteral("1") ? ui::vbChecked : ui::vbUnchecked);
}

QString message(const char* texte) {
    // Looks the text up in the "settings" translation context and returns it unchanged when there
    // is no translation; callers fill in the %1 and %2 markers with arg().
    return QCoreApplication::translate("settings", texte);
}

} // namespace

ConfigLoc::ConfigLoc() : Form(QStringLiteral("ConfigLoc")) {
    setWindowTitle(QStringLiteral("Configuration des fiches de location"));
    common::fixedDialog(*this);
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Every box stays white with the focus.
    setFocusColours(false);

    // The six currency pairs are children of the Devise frame, so place() gives their positions
    // inside that frame; the object names carry the index, as in "CoursEuroText(3)".
    for (int i = 0; i < 6; ++i) {
        TextnomDevise[i] = new ui::TextBox(Devise, QStringLiteral("TextnomDevise(%1)").arg(i));
        CoursEuroText[i] = new ui::TextBox(Devise, QStringLiteral("CoursEuroText(%1)").arg(i));
    }
    TextnomDevise[0]->setToolTip(QStringLiteral("Nom de la devise"));
    CoursEuroText[0]->setToolTip(QStringLiteral("Valeur de la devise"));
    const char* const langues[] = {"Français", "Allemand", "Anglais"};
    // The three language options are created here, and OptionLng[0] is checked further down to
    // match Form_Load, which shows only the language-0 remark boxes.
    for (int k = 0; k < 3; ++k)
        OptionLng[k] = new ui::OptionButton(this, QStringLiteral("OptionLng(%1)").arg(k),
                                            QString::fromUtf8(langues[k]));
    // Names use l from 1 to 3 while the arrays use l - 1, so TextComment2(1) is TextComment[1][1];
    // TextComment_Change receives the 1-based l.
    for (int l = 1; l <= 3; ++l) {
        TextCommentCap[l - 1] = new ui::TextBox(this, QStringLiteral("TextCommentCap%1").arg(l));
        for (int k = 0; k < 3; ++k)
            TextComment[l - 1][k] =
                new ui::TextBox(this, QStringLiteral("TextComment%1(%2)").arg(l).arg(k));
    }
    const char* const presets[] = {"Coll.Ad.AM",  "Coll.Ad.PM",       "Coll.Kid AM",
                                   "Coll.KID PM", "Mini Coll.Kid AM", "Mini Coll.KID PM"};
    for (int p = 1; p <= 6; ++p) {
        LabelPreset[p - 1] = new ui::Label(this, QStringLiteral("LabelPreset%1").arg(p),
                                           QString::fromLatin1(presets[p - 1]));
        HeureDebut[p - 1] = new ui::ComboBox(this, QStringLiteral("HeureDebut%1").arg(p));
        HeureFin[p - 1] = new ui::ComboBox(this, QStringLiteral("HeureFin%1").arg(p));
    }

    // Only these masked fields get a fixed limit of 64; the currency and remark boxes get theirs
    // from the database widths in Form_Load.
    for (ui::MaskEdit* champ : {NomPlace, NumCaisse, MsgCaisse, NumTVA, MaskedEdit1, MaskedEdit2,
                                MaskedEdit3, MaskedEdit4, ZappingText})
        champ->setMaxLength(64);
    MaskedEdit1->setFormat(QStringLiteral("hh:mm"));
    MaskedEdit2->setFormat(QStringLiteral("hh:mm"));
    OptionLng[0]->setValue(true);
    for (ui::CommandButton* bouton : {Command1, Command2})
        bouton->setAutoDefault(false);
    place();

    // F9 and Esc act from these controls only.
    QList<ui::Control*> touches = {Combo1,      ComboEmploye, Command1,    NomPlace,    NumCaisse,
                                   MsgCaisse,   NumTVA,       ZappingText, MaskedEdit1, MaskedEdit2,
                                   MaskedEdit3, MaskedEdit4,  Text1,       Text2};
    // The currency boxes pass F9 and Esc too; Check1, Command2, the remark boxes and the time
    // lists do not.
    for (int i = 0; i < 6; ++i)
        touches << CoursEuroText[i] << TextnomDevise[i];
    for (ui::Control* controle : touches)
        controle->onKeyDown = [this](int& KeyCode, int) { ToucheConfigLoc(KeyCode); };
    for (int k = 0; k < 3; ++k) {
        // k is captured by value so each option and each remark box reports its own indexes.
        OptionLng[k]->onClick = [this, k] { OptionLng_Click(k); };
        for (int l = 1; l <= 3; ++l)
            TextComment[l - 1][k]->onChange = [this, l, k] { TextComment_Change(l, k); };
    }
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Unload(); };
}

void ConfigLoc::place() {
    // The whole form is placed in twips and then frozen at the resulting pixel size.
    ui::placeTwips(this, 0, 0, 7065, 8400);
    setFixedSize(size());

    constexpr int Remarks = 6240, Step = 360;
    ui::placeTwips({
        {Panel3D6, 60, 60, 6945, 1095},
        {Label9, 120, PanelRow + 30, 1320, RowHeight},
        {NomPlace, 1500, PanelRow, 3000, RowHeight},
        {Label10, 4620, PanelRow + 30, 960, RowHeight},
        {NumCaisse, 5640, PanelRow, 1185, RowHeight},
        {Label11, 120, PanelRow + RowStep + 30, 1320, RowHeight},
        {MsgCaisse, 1500, PanelRow + RowStep, 5325, RowHeight},
        {Label12, 120, PanelRow + 2 * RowStep + 30, 1320, RowHeight},
        {NumTVA, 1500, PanelRow + 2 * RowStep, 3000, RowHeight},

        {Panel3D1, 60, 1215, 6945, 1110},
        {Label1, 120, PanelRow + 45, 1920, RowHeight},
        {Combo1, 2100, PanelRow, 2400, ListHeight},
        {Label7, 120, PanelRow + 345 + 45, 1920, RowHeight},
        {ComboEmploye, 2100, PanelRow + 345, 4725, ListHeight},
        {Check1, 120, PanelRow + 690, 5400, RowHeight},

        {Panel3D2, 60, 2385, 4200, 1095},
        {Label2, 120, PanelRow + 30, 3120, RowHeight},
        {MaskedEdit1, 3300, PanelRow, 780, RowHeight},
        {Label3, 120, PanelRow + RowStep + 30, 3120, RowHeight},
        {MaskedEdit2, 3300, PanelRow + RowStep, 780, RowHeight},

        {Panel3D4, 4320, 2385, 2685, 1095},
        {Label6, 120, PanelRow + 30, 1800, RowHeight},
        {MaskedEdit3, 1980, PanelRow, 585, RowHeight},
        {Label14, 120, PanelRow + RowStep + 30, 1800, RowHeight},
        {MaskedEdit4, 1980, PanelRow + RowStep, 585, RowHeight},
        {Label13, 120, PanelRow + 2 * RowStep + 30, 1800, RowHeight},
        {ZappingText, 1980, PanelRow + 2 * RowStep, 585, RowHeight},

        {Panel3D3, 60, 3540, 6945, 765},
        {Label4, 120, PanelRow + 30, 5400, RowHeight},
        {Text1, 5580, PanelRow, 1245, RowHeight},
        {Label5, 120, PanelRow + RowStep + 30, 5400, RowHeight},
        {Text2, 5580, PanelRow + RowStep, 1245, RowHeight},

        {Devise, 60, 4365, 6945, 1365},
        {Picture1, 60, 5790, 6945, 375},
        {Label8, 60, 60, 6825, 255},
        {Command1, 4260, Remarks + 4 * Step + 180, 1320, 375},
        {Command2, 5685, Remarks + 4 * Step + 180, 1320, 375},
    });
    for (int i = 0; i < 6; ++i) {
        // Currencies 0 to 2 fill the left column and 3 to 5 the right one; e.g. i = 4 gives left
        // 3540 and top 255 + 330 = 585, with its rate box at 5580.
        const int left = i < 3 ? 120 : 3540;
        const int top = CaptionRow + (i % 3) * RowStep;
        ui::placeTwips(TextnomDevise[i], left, top, 1980, RowHeight);
        ui::placeTwips(CoursEuroText[i], left + 2040, top, 1245, RowHeight);
    }
    for (int k = 0; k < 3; ++k)
        ui::placeTwips(OptionLng[k], 60 + k * 1320, Remarks, 1260, 255);
    for (int l = 0; l < 3; ++l) {
        // All three language boxes of one remark share a single rectangle; only visibility
        // separates them.
        ui::placeTwips(TextCommentCap[l], 60, Remarks + (l + 1) * Step, 1260, RowHeight);
        for (int k = 0; k < 3; ++k)
            ui::placeTwips(TextComment[l][k], 1380, Remarks + (l + 1) * Step, 2820, RowHeight);
    }
    for (int p = 0; p < 6; ++p) {
        // Presets 0 to 3 sit in a right-hand column with shorter labels (1050), while presets 4
        // and 5 sit at the left with 1560. Each start list follows its label 60 twips further on,
        // and the end list comes 840 twips after that.
        const bool droite = p < 4;
        const int left = droite ? 4260 : 60;
        const int top = Remarks + p * Step; // 1 to 4 beside the remarks, 5 and 6 below them
        const int largeur = droite ? 1050 : 1560;
        ui::placeTwips(LabelPreset[p], left, top + 30, largeur, 255);
        ui::placeTwips(HeureDebut[p], left + largeur + 60, top - 15, 795, ListHeight);
        ui::placeTwips(HeureFin[p], left + largeur + 900, top - 15, 795, ListHeight);
    }

    QList<QWidget*> ordre = {NomPlace,     NumCaisse,   MsgCaisse,   NumTVA,      Combo1,
                             ComboEmploye, Check1,      MaskedEdit1, MaskedEdit2, MaskedEdit3,
                             MaskedEdit4,  ZappingText, Text1,       Text2};
    for (int i = 0; i < 6; ++i)
        ordre << TextnomDevise[i] << CoursEuroText[i];
    for (int l = 0; l < 3; ++l)
        ordre << TextCommentCap[l] << TextComment[l][0] << TextComment[l][1] << TextComment[l][2];
    for (int p = 0; p < 6; ++p)
        ordre << HeureDebut[p] << HeureFin[p];
    ordre << Command1 << Command2;
    // Chaining each widget to the next gives Tab the order of the list, from NomPlace to Command2.
    for (int i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
    setFocusOrder({NomPlace}); // the dialog opens on the shop's name
}

void ConfigLoc::Form_Load() {
    // Form_Load works from the program's copy of the record, so the dialog shows what was last
    // loaded or saved rather than rereading the database.
    const common::Configuration copies = common::copiesConfiguration();
    for (int i = 0; i < 6; ++i) {
        CoursEuroText[i]->setText(Taux.charge(copies.cours[i]));
        TextnomDevise[i]->setText(copies.noms[i]);
    }
    for (int l = 0; l < 3; ++l) {
        TextCommentCap[l]->setText(copies.titres[l]);
        for (int k = 0; k < 3; ++k) {
            TextComment[l][k]->setText(copies.remarques[3 * k + l]);
            // Only the language-0 boxes show at first, in line with the option checked in the
            // constructor.
            TextComment[l][k]->setVisible(k == 0);
        }
    }

    RempliComboCategorie();
    RempliComboEmploye();
    for (const Libelle& libelle : Libelles)
        (this->*libelle.label)->setText(common::resourceText(libelle.texte));

    // A failed read of the backup key leaves sauvegarde empty.
    QString sauvegarde;
    try {
        sauvegarde =
            LitFichierIni(FICHIERINI, QStringLiteral("BASEDONNEE"), QStringLiteral("Sauvegarde"));
    } catch (const basic::Error&) {
        // The line shows without a command.
    }
    Label8->setText(QStringLiteral("Backup :") + sauvegarde);

    // charges_ keeps the keys as read, and SauveReglages receives them beside the new values at
    // save time.
    charges_ = litReglagesPoste();
    montreReglages(charges_);

    for (size_t j = 0; j < copies.creneaux.size(); ++j) {
        // Slots alternate start and end: even j is preset j / 2's start and odd j its end, e.g. j
        // = 5 is HeureFin[2].
        ui::ComboBox* liste = j % 2 == 0 ? HeureDebut[j / 2] : HeureFin[j / 2];
        RempliQuartHeure(*liste);
        liste->setListIndex(0);
        const int position = copies.creneaux[j];
        // A stored index outside the list, including a negative one, leaves the list with no
        // selection (-1).
        liste->setListIndex(position >= 0 && position < liste->ListCount() ? position : -1);
    }

    // The boxes take no more than their fields hold; a dialog opened without its database takes
    // any length, and the save then says what could not be written.
    try {
        const auto archive = db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
        largeurs_ = common::largeursConfiguration(*archive);
    } catch (const basic::Error&) {
        largeurs_.clear();
    }
    for (const common::ChampConfiguration& champ : common::champsConfiguration()) {
        // Names are looked up lower-cased; a field missing from largeurs_, or any field when the
        // map was cleared, gives 0.
        const int largeur = largeurs_.value(QString::fromLatin1(champ.champ).toLower());
        const int i = champ.element;
        // The remark index follows the record's layout 3 * k + l, so element 7 goes to
        // TextComment[1][2]. Copies other than names, titles and remarks get no box, and only
        // fields marked ecrit are limited.
        ui::TextBox* boite = champ.copie == CopieConfiguration::Nom     ? TextnomDevise[i % 6]
                             : champ.copie == CopieConfiguration::Titre ? TextCommentCap[i % 3]
                             : champ.copie == CopieConfiguration::Remarque
                                 ? TextComment[i % 3][i / 3]
                                 : nullptr;
        if (boite && champ.ecrit) boite->setMaxLength(largeur);
    }
}

void ConfigLoc::RempliComboCategorie() {
    db::Recordset rs =
        common::mainDatabase()->openRecordset(QStringLiteral("Select Nom from Categorie"));
    // Every category name becomes an entry, in the order the query returns them.
    for (; !rs.eof(); rs.moveNext())
        Combo1->AddItem(common::Texte.charge(rs.value(QStringLiteral("Nom"))));
}

void ConfigLoc::RempliComboEmploye() {
    // Each entry ends with a backslash and the employee's Cle, and "(Aucun)" carries 0. The
    // leading blank before the first name is why choisit compares trimmed entries.
    ComboEmploye->AddItem(QStringLiteral("(Aucun) \\0"));
    db::Recordset rs = common::mainDatabase()->openRecordset(QStringLiteral("Employe"));
    for (; !rs.eof(); rs.moveNext())
        ComboEmploye->AddItem(u' ' + common::Texte.charge(rs.value(QStringLiteral("Prenom"))) +
                              u' ' + common::Texte.charge(rs.value(QStringLiteral("Nom"))) +
                              QStringLiteral(" \\") +
                              common::Nombre.charge(rs.value(QStringLiteral("Cle"))));
}

void ConfigLoc::ToucheConfigLoc(int KeyCode) {
    // F9 runs the same save as the button, so it goes through the same checks and the same
    // unePression_ wrapper.
    if (KeyCode == ui::vbKeyF9)
        Command1_Click();
    else if (KeyCode == ui::vbKeyEscape)
        Unload();
}

void ConfigLoc::OptionLng_Click(int k) {
    for (int l = 0; l < 3; ++l) {
        // The chosen language's boxes are refilled from GlbTextComment, not from the record, so
        // remarks typed but not saved stay in place when the language changes.
        TextComment[l][k]->setText(GlbTextComment[3 * k + l]);
        for (int autre = 0; autre < 3; ++autre)
            TextComment[l][autre]->setVisible(autre == k);
    }
}

void ConfigLoc::TextComment_Change(int l, int k) {
    // l arrives 1-based, hence the - 1: TextComment1(2) writes GlbTextComment[6].
    GlbTextComment[3 * k + l - 1] = TextComment[l - 1][k]->Text();
}

settings::ReglagesPoste ConfigLoc::reglages() const {
    const auto controles = clesControles();
    ReglagesPoste valeurs;
    // Index i is settings::Cle i, since clesControles lists the controls in that order.
    for (size_t i = 0; i < valeurs.size(); ++i)
        valeurs[i] = texteDe(controles[i]);
    return valeurs;
}

void ConfigLoc::montreReglages(const settings::ReglagesPoste& valeurs) {
    const auto controles = clesControles();
    for (size_t i = 0; i < valeurs.size(); ++i)
        poseTexte(controles[i], valeurs[i]);
}

std::array<QWidget*, settings::NombreCles> ConfigLoc::clesControles() const {
    // This order must follow settings::Cle: note Text2 comes before Text1, and reglages and
    // montreReglages both index by it.
    return {NomPlace,    NumCaisse,   MsgCaisse,   NumTVA,       ZappingText, Combo1, MaskedEdit1,
            MaskedEdit2, MaskedEdit3, MaskedEdit4, ComboEmploye, Text2,       Text1,  Check1};
}

common::Configuration ConfigLoc::configuration() const {
    // Starting from the program's copy keeps every field that the dialog does not show as it was.
    common::Configuration valeurs = common::copiesConfiguration();
    for (int i = 0; i < 6; ++i) {
        // Taux.stocke turns the typed text into a number; refusTaux runs before the save so that
        // only accepted text gets this far.
        valeurs.cours[i] = Taux.stocke(CoursEuroText[i]->Text()).toDouble();
        valeurs.noms[i] = TextnomDevise[i]->Text();
    }
    for (int l = 0; l < 3; ++l) {
        valeurs.titres[l] = TextCommentCap[l]->Text();
        for (int k = 0; k < 3; ++k)
            valeurs.remarques[3 * k + l] = TextComment[l][k]->Text();
    }
    for (size_t j = 0; j < valeurs.creneaux.size(); ++j)
        valeurs.creneaux[j] =
            qint16((j % 2 == 0 ? HeureDebut[j / 2] : HeureFin[j / 2])->ListIndex());
    return valeurs;
}

QString ConfigLoc::refusTaux() const {
    for (int i = 0; i < 6; ++i) {
        const QString nom = TextnomDevise[i]->Text().trimmed();
        const QString refus = common::refusNombreSaisi(
            QStringLiteral("Valeur de la devise ") + (nom.isEmpty() ? QString::number(i) : nom),
            CoursEuroText[i]->Text());
        if (!refus.isEmpty()) return refus;
    }
    return {};
}

void ConfigLoc::Command1_Click() {
    unePression_.run([this] {
        // Key refusals come first, then rates, then the record against largeurs_; only the first
        // non-empty reason is shown and nothing is written.
        const Decision decision = reglagesAEcrire(reglages());
        const common::Configuration valeurs = configuration();
        QString refus = decision.refus;
        if (refus.isEmpty()) refus = refusTaux();
        if (refus.isEmpty()) refus = refusConfiguration(valeurs, largeurs_);
        if (!refus.isEmpty()) {
            ui::MsgBox(refus, ui::vbExclamation);
            return;
        }
        std::shared_ptr<db::Database> archive;
        try {
            // The database is opened again at save time, independently of the one Form_Load opened
            // for the widths.
            archive = db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
        } catch (const basic::Error& e) {
            ui::MsgBox(message("The settings database %1 cannot be opened: nothing was saved. %2")
                           .arg(GlbBaseDonneearticle, e.description()),
                       ui::vbExclamation);
            return;
        }
        const Sauvegarde sauvegarde = SauveReglages(*archive, charges_, decision.valeurs, valeurs);
        if (!sauvegarde.faite) ui::MsgBox(sauvegarde.message, ui::vbExclamation);
        // The windows kept ready are made again with the new settings.
        if (sauvegarde.faite) ui::remakeReadyForms();
        // A save that fails but reports ferme still closes after its message; a failure without
        // ferme leaves the dialog open for another try.
        if (sauvegarde.faite || sauvegarde.ferme) Unload();
    });
}
