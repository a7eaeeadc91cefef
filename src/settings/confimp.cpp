/*
 * Sets up the printed rental form: a white mock-up of the page, where the boxes hold the captions
 * to print and fixed labels show sample values. Below it sit the print settings: lines, pages,
 * font factor, printers and two check boxes. ChangeLabel loads the texts from the current print
 * file and the keys from the settings into the controls, and keeps both in chargee_. A language
 * button switches GlbFichierImpression and loads again. The save checks the texts and settings
 * first, then writes them through SauveImpression against chargee_.
 */
#include "settings/confimp.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>

using namespace settings;

namespace {

// Height in twips of a box or label row.
constexpr int RowHeight = 285;

// The captions set at each opening: the control and its resource text.
struct Libelle {
    // Object name of the child control, found with findChild when the captions are set.
    const char* controle;
    int texte;
};
// Each name must be the object name of a child button or label; a button gets the text through
// QAbstractButton and anything else is treated as a ui::Label.
constexpr Libelle Libelles[] = {
    {"ImpressionPageA4", 9}, {"BtnFrancais", 12}, {"Allemand", 13}, {"Italien", 14},
    {"Anglais", 15},         {"Label20", 16},     {"Label23", 17},  {"Label24", 18},
    {"Label21", 19},         {"Label22", 20},     {"Command1", 21}, {"Command2", 22},
};

// The sample values of the mock-up, which change nothing: text, left, top, width.
struct Exemple {
    const char* texte;
    int left, top, width;
};
// Tops in twips of the mock-up's sections: client block, column headings, line item, totals,
// total, comments and footer.
constexpr int Client = 540, ClientStep = 300, Lignes = 1860, Ligne = 2220, Totaux = 2610;
constexpr int TotalStep = 300, Total = 3600, Commentaires = 4200, Pied = 5100;
constexpr Exemple Exemples[] = {
    {"Dupont Jean", 1500, Client, 2340},
    {"Rue du Village 12", 1500, Client + ClientStep, 2340},
    {"1936 Verbier", 1500, Client + 2 * ClientStep, 2340},
    {"027 771 00 00", 1500, Client + 3 * ClientStep, 2340},
    {"X1234567", 5460, Client, 2460},
    {"Hôtel des Alpes", 5460, Client + ClientStep, 2460},
    {"Suisse", 5460, Client + 2 * ClientStep, 2460},
    {"Normal", 5460, Client + 3 * ClientStep, 2460},
    {"1024", 120, Ligne, 660},
    {"01.03.2024", 840, Ligne, 1080},
    {"08.03.2024", 1980, Ligne, 1080},
    {"Ski Atomic Redster 170", 3120, Ligne, 2520},
    {"170", 5700, Ligne, 840},
    {"180.00", 6600, Ligne, 1260},
    {"10 %", 5700, Totaux, 840},
    {"18.00", 6600, Totaux, 1260},
    {"2 %", 5700, Totaux + TotalStep, 840},
    {"-3.95", 6600, Totaux + TotalStep, 1260},
    {"0 %", 5700, Totaux + 2 * TotalStep, 840},
    {"0.00", 6600, Totaux + 2 * TotalStep, 1260},
    {"194.05", 6600, Total, 1260},
    {"Fixations réglées selon la norme", 120, Commentaires + 300, 7740},
    {"Retour avant 17 h", 120, Commentaires + 570, 7740},
    {"Magasin", 120, Pied, 840},
};

} // namespace

ConfImp::ConfImp() : Form(QStringLiteral("ConfImp")) {
    setWindowTitle(QStringLiteral("Configuration d'impression"));
    common::fixedDialog(*this);
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The boxes keep their white with the focus.
    setFocusColours(false);

    // Without autofill the white palette would not be painted behind the mock-up.
    Page->setAutoFillBackground(true);
    QPalette blanc = Page->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    Page->setPalette(blanc);
    int n = 0;
    // Sample labels sit 30 twips below their row top, like the dialog's other labels; n numbers
    // their object names from 1.
    for (const Exemple& exemple : Exemples)
        ui::placeTwips(new ui::Label(Page, QStringLiteral("Exemple%1").arg(++n),
                                     QString::fromUtf8(exemple.texte)),
                       exemple.left, exemple.top + 30, exemple.width, 255);
    auto* numeroPage = new ui::Label(Page, QStringLiteral("LabelPage"), QStringLiteral("Page 1"));
    numeroPage->setAlignment(Qt::AlignRight);
    ui::placeTwips(numeroPage, 6840, 150, 1020, 255);
    // Each rule is {x1, y1, x2, y2}: one under the column headings, one under the line's amount,
    // and one just above the total.
    const int regles[][4] = {{120, Lignes + 330, 7860, Lignes + 330},
                             {6600, Ligne + 330, 7860, Ligne + 330},
                             {6600, Total - 45, 7860, Total - 45}};
    n = 0;
    for (const auto& r : regles)
        (new ui::Line(Page, QStringLiteral("Line%1").arg(++n)))->setPoints(r[0], r[1], r[2], r[3]);

    Text1->setFont(ui::makeFont(QStringLiteral("Arial"), 12, true));
    // The client captions use Courier, and the two footer texts a small Times New Roman.
    for (ui::TextBox* legende : {Text2, TextAdresse, TextLocalite, TextTelephone, TextIdentite,
                                 TextHotel, TextPays, TextCategorie})
        legende->setFont(ui::makeFont(QStringLiteral("Courier"), 9.75));
    for (ui::TextBox* petit : {TextDecline, TextLeSoussigne})
        petit->setFont(ui::makeFont(QStringLiteral("Times New Roman"), 6.75));
    for (ui::CommandButton* bouton : {Allemand, Anglais, BtnFrancais, Italien, Command1, Command2})
        bouton->setAutoDefault(false);
    place();

    // F9 and Esc act from these controls; the language buttons and Quitter pass no keys.
    QList<ui::Control*> touches = {
        Text14, NbrePage,         FacteurPolicetxt, ImprimanteCaisseText, ImprimanteLocText,
        Check1, ImpressionPageA4, Command1};
    // Every caption box also passes F9 and Esc.
    for (ui::TextBox* boite : boitesTextes())
        touches << boite;
    for (ui::Control* controle : touches)
        controle->onKeyDown = [this](int& KeyCode, int) { ToucheConfImp(KeyCode); };
    // French uses ImpressionFrancais, and the other three languages use fixed file paths; each
    // click reloads the whole form from that file.
    BtnFrancais->onClick = [this] { Langue_Click(ImpressionFrancais); };
    Allemand->onClick = [this] {
        Langue_Click(QStringLiteral("c:\\userdat\\magasin\\location\\impAll.txt"));
    };
    Anglais->onClick = [this] {
        Langue_Click(QStringLiteral("c:\\userdat\\magasin\\location\\impAng.txt"));
    };
    Italien->onClick = [this] {
        Langue_Click(QStringLiteral("c:\\userdat\\magasin\\location\\impIta.txt"));
    };
    Check1->onClick = [this] { Check1_Click(); };
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Unload(); };
}

void ConfImp::place() {
    ui::placeTwips(this, 0, 0, 8160, 7560);
    setFixedSize(size());

    constexpr int Boutons = 60, BoutonLargeur = 1320, BoutonPas = 1380;
    int colonne = 0;
    // The four language buttons share one row, 1380 twips apart.
    for (ui::CommandButton* bouton : {Allemand, Anglais, BtnFrancais, Italien})
        ui::placeTwips(bouton, 60 + colonne++ * BoutonPas, Boutons, BoutonLargeur, 375);

    constexpr int Reglages = 6270, Cases = 6690, Imprimantes = 7080;
    ui::placeTwips({
        {Page, 60, 480, 8040, 5700},
        {Text1, 120, 120, 3840, 360},
        {LabelDate, 4140, 150, 1200, 255},
        {LabelHeure, 5400, 150, 1200, 255},
        {Text3, 120, Lignes, 660, RowHeight},
        {Text4, 840, Lignes, 1080, RowHeight},
        {Text5, 1980, Lignes, 1080, RowHeight},
        {Text6, 3120, Lignes, 2520, RowHeight},
        {Text7, 5700, Lignes, 840, RowHeight},
        {Text8, 6600, Lignes, 1260, RowHeight},
        {Text12, 3120, Total, 3420, RowHeight},
        {Text13, 120, Commentaires, 7740, RowHeight},
        {TextDecline, 1020, Pied, 6840, 240},
        {TextLeSoussigne, 120, Pied + 300, 7740, 240},

        {Label20, 60, Reglages + 30, 1080, RowHeight},
        {Text14, 1200, Reglages, 540, RowHeight},
        {Label23, 1860, Reglages + 30, 1080, RowHeight},
        {NbrePage, 3000, Reglages, 540, RowHeight},
        {Label24, 3660, Reglages + 30, 1080, RowHeight},
        {FacteurPolicetxt, 4800, Reglages, 540, RowHeight},
        {Command1, 5460, Reglages - 45, 1260, 375},
        {Command2, 6780, Reglages - 45, 1320, 375},
        {Check1, 60, Cases, 4500, RowHeight},
        {ImpressionPageA4, 4680, Cases, 3420, RowHeight},
        {Label21, 60, Imprimantes + 30, 1620, RowHeight},
        {ImprimanteCaisseText, 1740, Imprimantes, 2280, RowHeight},
        {Label22, 4140, Imprimantes + 30, 1620, RowHeight},
        {ImprimanteLocText, 5820, Imprimantes, 2280, RowHeight},
    });
    int rang = 0;
    // The client captions stack 300 twips apart in two columns, e.g. TextTelephone at 540 + 3 *
    // 300 = 1440.
    for (ui::TextBox* legende : {Text2, TextAdresse, TextLocalite, TextTelephone})
        ui::placeTwips(legende, 120, Client + ClientStep * rang++, 1320, RowHeight);
    rang = 0;
    for (ui::TextBox* legende : {TextIdentite, TextHotel, TextPays, TextCategorie})
        ui::placeTwips(legende, 3960, Client + ClientStep * rang++, 1440, RowHeight);
    rang = 0;
    for (ui::TextBox* legende : {Text9, Text10, Text11})
        ui::placeTwips(legende, 3120, Totaux + TotalStep * rang++, 2520, RowHeight);

    // Focus runs down the page mock-up first and then over the settings, with the language buttons
    // and check boxes last.
    setFocusOrder({Text1,
                   Text2,
                   TextAdresse,
                   TextLocalite,
                   TextTelephone,
                   TextIdentite,
                   TextHotel,
                   TextPays,
                   TextCategorie,
                   Text3,
                   Text4,
                   Text5,
                   Text6,
                   Text7,
                   Text8,
                   Text9,
                   Text10,
                   Text11,
                   Text12,
                   Text13,
                   TextDecline,
                   TextLeSoussigne,
                   Text14,
                   NbrePage,
                   ImprimanteCaisseText,
                   ImprimanteLocText,
                   Command1,
                   Command2,
                   FacteurPolicetxt,
                   BtnFrancais,
                   Allemand,
                   Anglais,
                   Italien,
                   Check1,
                   ImpressionPageA4});
}

void ConfImp::Form_Load() {
    // ChangeLabel runs before the captions are set, so Check1's caption set by Check1_Click is
    // then overwritten from resource text 19.
    ChangeLabel();
    InitialiseCaptionLangue();
}

void ConfImp::ChangeLabel() {
    const QDateTime maintenant = basic::Now();
    LabelDate->setText(basic::Format(maintenant, QStringLiteral("dd.mm.yyyy")));
    LabelHeure->setText(maintenant.time().toString(QStringLiteral("HH:mm:ss")));

    // chargee_ keeps what was read, and SauveImpression later receives it beside the new values.
    chargee_ = {litTextes(fichierImpression()), litClesImpression()};
    const auto boites = boitesTextes();
    // Box i takes text i, in the order boitesTextes gives.
    for (size_t i = 0; i < boites.size(); ++i)
        boites[i]->setText(chargee_.textes[i]);

    const ReglagesImpression r = reglagesAffiches(chargee_.cles);
    Text14->setText(r.nbreLigneHaut);
    Check1->setValue(r.impressionAuto ? ui::vbChecked : ui::vbUnchecked);
    // The caption follows the box's state, also when the load leaves it as it was.
    Check1_Click();
    ImprimanteLocText->setText(r.imprimanteLoc);
    ImprimanteCaisseText->setText(r.imprimanteCaisse);
    NbrePage->setText(r.nbrePage);
    FacteurPolicetxt->setText(r.facteurPolice);
    ImpressionPageA4->setValue(r.pageDouble ? ui::vbChecked : ui::vbUnchecked);
}

void ConfImp::InitialiseCaptionLangue() {
    for (const Libelle& libelle : Libelles) {
        const QString texte = common::resourceText(libelle.texte);
        QWidget* controle = findChild<QWidget*>(QLatin1String(libelle.controle));
        if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
            bouton->setText(texte);
        else
            static_cast<ui::Label*>(controle)->setText(texte);
    }
}

void ConfImp::Langue_Click(const QString& fichier) {
    // The global changes before the reload, so fichierImpression() reads the new file; any unsaved
    // text in the boxes is replaced.
    GlbFichierImpression = fichier;
    ChangeLabel();
}

void ConfImp::Check1_Click() {
    // Resource text 10 when checked, 11 otherwise.
    Check1->setText(common::resourceText(Check1->Value() == ui::vbChecked ? 10 : 11));
}

void ConfImp::ToucheConfImp(int KeyCode) {
    // F9 saves and closes only if the save succeeds; Esc closes without saving.
    if (KeyCode == ui::vbKeyF9)
        Command1_Click();
    else if (KeyCode == ui::vbKeyEscape)
        Unload();
}

void ConfImp::Command1_Click() {
    unePression_.run([this] {
        // The dialog closes only after a successful save.
        if (functionEnregistreConfImp()) Unload();
    });
}

bool ConfImp::functionEnregistreConfImp() {
    const auto boites = boitesTextes();
    TextesImpression textes;
    for (size_t i = 0; i < boites.size(); ++i)
        textes[i] = boites[i]->Text();
    const ReglagesImpression valeurs = reglages();
    QString echec = refusImpression(textes, valeurs);
    // SauveImpression runs only when refusImpression accepts; either one's message stops the save
    // and leaves the dialog open.
    if (echec.isEmpty()) echec = SauveImpression(fichierImpression(), textes, valeurs, chargee_);
    if (!echec.isEmpty()) {
        ui::MsgBox(echec, ui::vbExclamation);
        return false;
    }
    // Saved as typed: printing would go to the current printer without a word.
    for (const QString& imprimante : imprimantesInconnues(valeurs))
        ui::MsgBox(QCoreApplication::translate(
                       "settingsfiles",
                       "No printer answers to \"%1\": it was saved, but printing will go to the "
                       "printer in use until one of that name is installed.")
                       .arg(imprimante),
                   ui::vbExclamation);
    return true;
}

std::array<ui::TextBox*, NombreTextes> ConfImp::boitesTextes() const {
    // The order defines the TextesImpression indices used both when loading and when saving, so
    // changing it moves texts between boxes.
    return {Text1,    Text2,         Text3,           Text4,        Text5,         Text6,
            Text7,    Text8,         Text9,           Text10,       Text11,        Text12,
            Text13,   TextIdentite,  TextAdresse,     TextLocalite, TextTelephone, TextHotel,
            TextPays, TextCategorie, TextLeSoussigne, TextDecline};
}

ReglagesImpression ConfImp::reglages() const {
    ReglagesImpression r;
    // Both check boxes count as set only when fully checked.
    r.impressionAuto = Check1->Value() == ui::vbChecked;
    r.pageDouble = ImpressionPageA4->Value() == ui::vbChecked;
    r.nbreLigneHaut = Text14->Text();
    r.nbrePage = NbrePage->Text();
    r.facteurPolice = FacteurPolicetxt->Text();
    r.imprimanteCaisse = ImprimanteCaisseText->Text();
    r.imprimanteLoc = ImprimanteLocText->Text();
    return r;
}
