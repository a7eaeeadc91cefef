/*
 * The client editor. A table of 45 bindings ties each field of the Client row to one control and
 * one conversion. Form_Load fills in the default titles and lists and, in every mode except add,
 * loads the client's row through ChargeClient, keeping its values in commeCharge_. Ok_Click reads
 * every bound control into a Saisie and, except when deleting, checks each entry against the
 * Client table definition, stopping at the first refusal. stockeClient then writes by mode:
 * client-block fields go through the shared client writer and the rest through their bindings, and
 * the client-search copy is updated after the write. Every ending of Ok_Click closes the window,
 * except a refused entry.
 */
#include "masterdata/cliented.h"

#include "common/clientblock.h"
#include "common/clientcopy.h"
#include "common/clientsearch.h"
#include "common/dialogstyle.h"
#include "common/editor.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/listfile.h"
#include "common/moniteurs.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/boundary.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>

#include <initializer_list>
#include <vector>

namespace {

using common::controle;
using Liaison = common::Liaison<ClientED>;

// The design, in twips: the client's address and family on the left, the contact, card and
// marks on the right, the billing address in a frame across the bottom, the buttons below it.
constexpr int RowTop = 120, RowStep = 310, RowHeight = 285;
// The left column has its labels at 120 and its boxes at 1260, 3400 wide. The right column has its
// labels at 4800 and its boxes at 6140.
constexpr int LeftLabel = 120, LeftLabelWidth = 1100, LeftBox = 1260, LeftBoxWidth = 3400;
constexpr int RightLabel = 4800, RightLabelWidth = 1300, RightBox = 6140, RightBoxWidth = 3340;
// 6140 + 3340 + 120 = 9600 twips wide.
constexpr int DesignWidth = RightBox + RightBoxWidth + 120;
// The frame starts below 13 rows: 120 + 13 × 310 + 60 = 4210. Its height covers a 300 title band
// plus five rows and a margin: 300 + 1550 + 120 = 1970.
constexpr int FrameTop = RowTop + 13 * RowStep + 60, FrameHeight = 300 + 5 * RowStep + 120;
constexpr int FrameLabel = 120, FrameLabelWidth = 1000, FrameBoxWidth = 3340;
constexpr int FrameRight = 4800;
// The buttons sit at 4210 + 1970 + 120 = 6300, and the window is 6300 + 495 + 120 = 6915 high.
constexpr int ButtonTop = FrameTop + FrameHeight + 120, ButtonWidth = 1215, ButtonHeight = 495;
constexpr int DesignHeight = ButtonTop + ButtonHeight + 120;

// The top of a grid row, e.g. top(12) = 120 + 12 × 310 = 3840.
constexpr int top(int row) {
    return RowTop + row * RowStep;
}

// A family number or the discount, stored as every writer of the row stores it. The boxes do
// not show the stored number back, so a text that is no number is refused (rule Saisi).
QString nombreClient(const QVariant& champ) {
    // Shows the stored number as texteNombre writes it.
    return common::texteNombre(champ);
}
// Turns the typed text back into the stored integer through the shared common::entierClient.
QVariant entierClient(const QString& texte) {
    return common::entierClient(texte);
}
// The pair used by every family number and by the discount.
const common::Conversion NombreClient{nombreClient, entierClient};

// What the editor keeps of the client block: all but the turnover.
constexpr unsigned PartiesClient = common::Coordonnees | common::PaysCarte | common::Famille |
                                   common::Conditions | common::Facturation;

// The client's fields, in the order a new row is written. Cle is the database's and CAClient the
// till's: the editor never writes them, so a turnover booked meanwhile survives a save.
const Liaison Liaisons[] = {
    {"Titre", controle<&ClientED::ComboTitre>, common::Texte},
    {"Nom", controle<&ClientED::Text1>, common::Texte},
    {"Prenom", controle<&ClientED::Text2>, common::Texte},
    {"Adresse", controle<&ClientED::Text3>, common::Texte},
    {"Adresse2", controle<&ClientED::TextAdresse2>, common::Texte},
    {"Adresse3", controle<&ClientED::TextAdresse3>, common::Texte},
    {"Npa", controle<&ClientED::Text4>, common::Texte},
    {"Localite", controle<&ClientED::Text5>, common::Texte},
    {"Telephon", controle<&ClientED::Text6>, common::Texte},
    {"Identite", controle<&ClientED::Text7>, common::Texte},
    {"Pays", controle<&ClientED::Combo1>, common::Texte},
    {"Prenom1", controle<&ClientED::Prenom1>, common::Texte},
    {"Prenom2", controle<&ClientED::Prenom2>, common::Texte},
    {"Prenom3", controle<&ClientED::Prenom3>, common::Texte},
    {"Prenom4", controle<&ClientED::Prenom4>, common::Texte},
    {"Poids1", controle<&ClientED::Poids1>, NombreClient, common::Saisi},
    {"Poids2", controle<&ClientED::Poids2>, NombreClient, common::Saisi},
    {"Poids3", controle<&ClientED::Poids3>, NombreClient, common::Saisi},
    {"Poids4", controle<&ClientED::Poids4>, NombreClient, common::Saisi},
    {"Sem1", controle<&ClientED::Sem1>, NombreClient, common::Saisi},
    {"Sem2", controle<&ClientED::Sem2>, NombreClient, common::Saisi},
    {"Sem3", controle<&ClientED::Sem3>, NombreClient, common::Saisi},
    {"Sem4", controle<&ClientED::Sem4>, NombreClient, common::Saisi},
    {"NumCarteCredit", controle<&ClientED::NumCarteCredit>, common::Texte},
    {"DateEcheance", controle<&ClientED::DateEcheance>, common::Texte},
    {"Email", controle<&ClientED::Email>, common::Texte},
    {"FacTitre", controle<&ClientED::FacTitre>, common::Texte},
    {"FacNom", controle<&ClientED::FacNom>, common::Texte},
    {"FacPrenom", controle<&ClientED::FacPrenom>, common::Texte},
    {"FacAdresse1", controle<&ClientED::FacAdresse>, common::Texte},
    {"FacAdresse2", controle<&ClientED::FacAdresse2>, common::Texte},
    {"FacAdresse3", controle<&ClientED::FacAdresse3>, common::Texte},
    {"FacNpa", controle<&ClientED::FacNpa>, common::Texte},
    {"FacLocalite", controle<&ClientED::FacLocalite>, common::Texte},
    {"FacPays", controle<&ClientED::FacPays>, common::Texte},
    {"TxtMoniteur", controle<&ClientED::ComboMoniteur>, common::Texte},
    {"VIP", controle<&ClientED::CheckClientVIP>, common::Case},
    {"Moniteur", controle<&ClientED::CheckMoniteur>, common::Case},
    {"Provenance", controle<&ClientED::ProvenanceClient>, common::Texte},
    {"Membre", controle<&ClientED::CheckMembre>, common::Case},
    // An empty date box keeps the stored date; a text that is no date is told and left out.
    {"DateMembre", controle<&ClientED::DateMembre>, common::Date, common::SiDate},
    {"DateNaissance", controle<&ClientED::DateNaissance>, common::Date, common::SiDate},
    {"Benevole", controle<&ClientED::CheckBenevole>, common::Case},
    {"Activites", controle<&ClientED::Activite>, common::Texte},
    {"Rabais", controle<&ClientED::TextRabais>, NombreClient, common::Saisi},
};
// The field count is fixed at 45; adding or removing a binding without changing this fails the
// build.
static_assert(std::size(Liaisons) == 45);

// The country names that Form_Load adds to Combo1 after the client is loaded.
const char* const Pays[] = {"SUISSE",   "FRANCE",     "AUTRICHE",   "ETATS UN.", "BELGIQUE",
                            "ITALIE",   "ALLEMAGNE",  "NORVEGE",    "DANEMARK",  "ESPAGNE",
                            "HOLLANDE", "GRANDE BR.", "AFRIQUE SUD"};

// The client's row as the editor loads, checks and saves it: the bound fields only, so that a
// turnover the till books meanwhile is no change of what the editor showed.
QString requeteCle(qint32 cle) {
    // The select list is built from the bindings, e.g. "Select Titre,Nom,...,Rabais from Client
    // where Cle = 42". A field added to Liaisons is therefore loaded, compared and saved without
    // further change.
    QStringList champs;
    for (const Liaison& l : Liaisons)
        champs << QLatin1String(l.champ);
    return QStringLiteral("Select ") + champs.join(u',') +
           QStringLiteral(" from Client where Cle = ") + QString::number(cle);
}

// The text of the error ChargeClient raises when the key no longer has a row.
QString clientAbsent(qint32 cle) {
    return QCoreApplication::translate("masterdata",
                                       "The client %1 no longer exists: another workstation has "
                                       "deleted it. Nothing was saved.")
        .arg(cle);
}

// The client changed, added or deleted by the editor's mode, in one transaction with its row in
// the client-search copy.
common::IssueMode stockeClient(db::Database& base, qint16 mode, qint32 cle,
                               const std::optional<QVariantList>& commeCharge,
                               const common::Saisie& saisie) {
    const common::CopieClients copie(base);
    // The writer handed to sauveParMode. It gets the open row and returns true to go on.
    const auto ecrit = [&](db::Recordset& client) {
        // The client block goes through the writer the rental window and the till share (the
        // texts were checked against their fields before, so nothing is cut), the editor's own
        // fields through its bindings.
        common::BlocClient bloc;
        // Fields that champDuBloc does not map into the client block; they are stored one by one
        // after the block is written.
        std::vector<const Liaison*> propres;
        for (const Liaison& l : Liaisons) {
            // A field of the block takes its typed text into the matching member of bloc. This is
            // done for the whole table before any write.
            if (const auto champ = common::champDuBloc(l.champ))
                common::texteClient(bloc, *champ) = saisie.value(QLatin1String(l.champ));
            else
                propres.push_back(&l);
        }
        // PartiesClient leaves the turnover part out, so the writer does not touch it.
        common::ecritClient(client, bloc, PartiesClient);
        for (const Liaison* l : propres)
            common::stockeChamp(client[l->champ], l->conversion, l->regles,
                                saisie.value(QLatin1String(l->champ)));
        // In add mode the key given by the database replaces cle. Since cle is captured by
        // reference, the reporteClient callback below sees the new key.
        if (mode == common::ModeAjout) cle = client["Cle"].value().toInt();
        return true;
    };
    // requeteCle(cle) is built before the writer runs, so it uses the key passed in. The empty
    // first item of the last argument leaves that slot unset; the second reports the client to the
    // search copy.
    return common::sauveParMode(base, mode, QStringLiteral("Client"), requeteCle(cle), commeCharge,
                                ecrit, {{}, [&] { common::reporteClient(base, cle); }});
}

} // namespace

ClientED::ClientED() : Form(QStringLiteral("ClientED")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Client"));
    setFocusColours(false);
    // The longest texts the boxes accept, e.g. 7 for the postal code and the discount, 60 for the
    // e-mail, 50 for the billing address lines.
    for (const auto& [boite, limite] : std::initializer_list<std::pair<ui::TextBox*, int>>{
             {Text1, 25},        {Text2, 25},          {Text3, 25},        {TextAdresse2, 25},
             {TextAdresse3, 25}, {Text4, 7},           {Text6, 15},        {Text7, 25},
             {TextRabais, 7},    {Prenom1, 25},        {Prenom2, 25},      {Prenom3, 25},
             {Prenom4, 25},      {Poids1, 64},         {Poids2, 64},       {Poids3, 64},
             {Poids4, 64},       {Sem1, 64},           {Sem2, 64},         {Sem3, 64},
             {Sem4, 64},         {NumCarteCredit, 25}, {DateEcheance, 25}, {Email, 60},
             {DateMembre, 25},   {DateNaissance, 25},  {FacNom, 25},       {FacPrenom, 25},
             {FacAdresse, 50},   {FacAdresse2, 50},    {FacAdresse3, 50},  {FacNpa, 25}})
        boite->setMaxLength(limite);
    // The eight family numbers are masked to at most three digits.
    for (ui::MaskEdit* nombre : {Poids1, Poids2, Poids3, Poids4, Sem1, Sem2, Sem3, Sem4})
        nombre->setFormat(QStringLiteral("##0"));
    // These eight labels keep fixed French captions; every other label takes a resource text in
    // Form_Load.
    Label21->setText(QStringLiteral("Titre"));
    LabelPays->setText(QStringLiteral("Pays"));
    Label23->setText(QStringLiteral("Provenance"));
    Label24->setText(QStringLiteral("Date Membre"));
    Label25->setText(QStringLiteral("Date naissance"));
    Label26->setText(QStringLiteral("Activité"));
    Label27->setText(QStringLiteral("Moniteur"));
    Label28->setText(QStringLiteral("Rabais"));

    // The surname leaves its box passed through MajusculeNom with 1. The first name and the
    // locality are handled the same way.
    Text1->onLostFocus = [this] {
        QString texte = Text1->Text();
        Text1->setText(MajusculeNom(texte, 1));
    };
    Text2->onLostFocus = [this] {
        QString texte = Text2->Text();
        Text2->setText(MajusculeNom(texte, 1));
    };
    Text5->onLostFocus = [this] {
        QString texte = Text5->Text();
        Text5->setText(MajusculeNom(texte, 1));
    };
    // Leaving a filled postal code fills the locality list; F2 does it even when the code is
    // empty.
    Text4->onLostFocus = [this] {
        if (!Text4->Text().isEmpty()) RechercheLocalite(Text4->Text(), *Text5);
    };
    Text4->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyF2) RechercheLocalite(Text4->Text(), *Text5);
    };
    // The billing postal code looks up on every focus loss, even when empty, and fills
    // FacLocalite.
    FacNpa->onLostFocus = [this] { RechercheLocalite(FacNpa->Text(), *FacLocalite); };
    // Ok runs Ok_Click through unOk_.
    Ok->onClick = [this] { unOk_.run([this] { Ok_Click(); }); };
    Cancel->onClick = [this] { Unload(); };

    placeControls();
    setFocusOrder({ComboTitre,    Text1,         Text2,          Text3,          TextAdresse2,
                   TextAdresse3,  Text4,         Text5,          Text6,          Text7,
                   Combo1,        Prenom1,       Poids1,         Sem1,           Prenom2,
                   Poids2,        Sem2,          Prenom3,        Poids3,         Sem3,
                   Prenom4,       Poids4,        Sem4,           NumCarteCredit, DateEcheance,
                   Email,         FacTitre,      FacNom,         FacPrenom,      FacAdresse,
                   FacAdresse2,   FacAdresse3,   FacNpa,         FacLocalite,    Ok,
                   Cancel,        FacPays,       CheckClientVIP, CheckMoniteur,  ProvenanceClient,
                   CheckMembre,   CheckBenevole, DateMembre,     DateNaissance,  Activite,
                   ComboMoniteur, TextRabais});
}

void ClientED::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    // The discount below the family, the marks below the contact rows, the billing frame and the
    // buttons; the rows of labelled boxes follow.
    const int demi = (DesignWidth - 120 - RightLabel) / 2;
    ui::placeTwips({
        {Label28, LeftLabel, top(12), LeftLabelWidth, RowHeight},
        {TextRabais, LeftBox, top(12), 900, RowHeight},
        {CheckClientVIP, RightLabel, top(11), demi - 60, RowHeight},
        {CheckMoniteur, RightLabel + demi, top(11), demi - 60, RowHeight},
        {CheckMembre, RightLabel, top(12), demi - 60, RowHeight},
        {CheckBenevole, RightLabel + demi, top(12), demi - 60, RowHeight},
        {FrameAdresseFac, LeftLabel, FrameTop, DesignWidth - 240, FrameHeight},
        {Ok, DesignWidth - 2 * (ButtonWidth + 120), ButtonTop, ButtonWidth, ButtonHeight},
        {Cancel, DesignWidth - ButtonWidth - 120, ButtonTop, ButtonWidth, ButtonHeight},
    });
    // Each label names the box beside it, in a refusal too.
    Label28->setBuddy(TextRabais);
    const std::pair<QLabel*, QWidget*> gauche[] = {
        {Label21, ComboTitre},   {Label1, Text1},         {Label2, Text2}, {Label3, Text3},
        {nullptr, TextAdresse2}, {nullptr, TextAdresse3}, {Label4, Text4}, {Label5, Text5}};
    int row = 0;
    // row goes on past this loop: the family takes rows 8 to 11, which is why the discount sits at
    // top(12).
    for (const auto& [label, boite] : gauche) {
        if (label) {
            ui::placeTwips(label, LeftLabel, top(row), LeftLabelWidth, RowHeight);
            label->setBuddy(boite);
        }
        ui::placeTwips(boite, LeftBox, top(row), LeftBoxWidth, RowHeight);
        ++row;
    }
    // The family, a member a row: first name, weight, sole length, each with its label.
    const struct {
        ui::Label *lPrenom, *lPoids, *lSem;
        QWidget *prenom, *poids, *sem;
    } famille[] = {{Label9, Label13, Label17, Prenom1, Poids1, Sem1},
                   {Label10, Label14, Label18, Prenom2, Poids2, Sem2},
                   {Label11, Label15, Label19, Prenom3, Poids3, Sem3},
                   {Label12, Label16, Label20, Prenom4, Poids4, Sem4}};
    // Each family member fills one row: first name at 1020, weight at 3300, sole length at 4240,
    // each after its label.
    for (const auto& m : famille) {
        ui::placeTwips(m.lPrenom, LeftLabel, top(row), 880, RowHeight);
        ui::placeTwips(m.prenom, 1020, top(row), 1400, RowHeight);
        ui::placeTwips(m.lPoids, 2460, top(row), 820, RowHeight);
        ui::placeTwips(m.poids, 3300, top(row), 420, RowHeight);
        ui::placeTwips(m.lSem, 3760, top(row), 480, RowHeight);
        ui::placeTwips(m.sem, 4240, top(row), 420, RowHeight);
        m.lPrenom->setBuddy(m.prenom);
        m.lPoids->setBuddy(m.poids);
        m.lSem->setBuddy(m.sem);
        ++row;
    }

    // The right column fills rows 0 to 10, leaving rows 11 and 12 to the check boxes placed above.
    const std::pair<QLabel*, QWidget*> droite[] = {{Label6, Text6},
                                                   {Label7, Text7},
                                                   {Label8, Combo1},
                                                   {LabelNumCarte, NumCarteCredit},
                                                   {LabelEcheance, DateEcheance},
                                                   {LabelEmail, Email},
                                                   {Label24, DateMembre},
                                                   {Label25, DateNaissance},
                                                   {Label23, ProvenanceClient},
                                                   {Label26, Activite},
                                                   {Label27, ComboMoniteur}};
    row = 0;
    for (const auto& [label, boite] : droite) {
        ui::placeTwips(label, RightLabel, top(row), RightLabelWidth, RowHeight);
        ui::placeTwips(boite, RightBox, top(row), RightBoxWidth, RowHeight);
        label->setBuddy(boite);
        ++row;
    }

    // Rows inside the frame are measured from the frame's top, after a 300 band for its title.
    const auto rangFrame = [](int r) { return 300 + r * RowStep; };
    const std::pair<QLabel*, QWidget*> facGauche[] = {{LabelTitre, FacTitre},
                                                      {LabelNom, FacNom},
                                                      {LabelPrenom, FacPrenom},
                                                      {LabelNpa, FacNpa},
                                                      {LabelLocalite, FacLocalite}};
    row = 0;
    // Left frame boxes start at 120 + 1000 + 40 = 1160.
    for (const auto& [label, boite] : facGauche) {
        ui::placeTwips(label, FrameLabel, rangFrame(row), FrameLabelWidth, RowHeight);
        ui::placeTwips(boite, FrameLabel + FrameLabelWidth + 40, rangFrame(row), FrameBoxWidth,
                       RowHeight);
        label->setBuddy(boite);
        ++row;
    }
    const std::pair<QLabel*, QWidget*> facDroite[] = {{LabelAdresse, FacAdresse},
                                                      {nullptr, FacAdresse2},
                                                      {nullptr, FacAdresse3},
                                                      {LabelPays, FacPays}};
    row = 0;
    for (const auto& [label, boite] : facDroite) {
        if (label) {
            ui::placeTwips(label, FrameRight, rangFrame(row), FrameLabelWidth, RowHeight);
            label->setBuddy(boite);
        }
        ui::placeTwips(boite, FrameRight + FrameLabelWidth + 40, rangFrame(row), FrameBoxWidth,
                       RowHeight);
        ++row;
    }
}

void ClientED::Form_Load() {
    // The defaults are set first, so in add mode the window opens with Monsieur and SUISSE.
    // ChargeClient overwrites them in the other modes.
    const QString monsieur = QStringLiteral("Monsieur");
    const QString suisse = QStringLiteral("SUISSE");
    ComboTitre->setText(monsieur);
    FacTitre->setText(monsieur);
    Combo1->setText(suisse);
    FacPays->setText(suisse);
    // Both title lists get the same four resource titles and a blank entry.
    for (ui::ComboBox* titres : {ComboTitre, FacTitre}) {
        for (const int numero : {493, 494, 495, 492})
            titres->AddItem(common::resourceText(numero));
        titres->AddItem(QStringLiteral(" "));
    }
    // The source and activity lists come from their files, with resource messages 571 and 572 when
    // a file is missing.
    listeReference(*ProvenanceClient, QStringLiteral("Provenances.dat"), 571);
    listeReference(*Activite, QStringLiteral("Activites.dat"), 572);
    RempliMoniteur();

    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    FrameAdresseFac->setTitle(common::resourceText(484));
    const std::pair<QLabel*, int> libelles[] = {
        {Label1, 388},        {Label2, 380},       {Label3, 373},     {Label4, 381},
        {Label5, 375},        {Label6, 382},       {Label7, 383},     {Label8, 384},
        {Label9, 380},        {Label13, 281},      {Label17, 280},    {LabelNumCarte, 481},
        {LabelEcheance, 482}, {LabelEmail, 483},   {LabelTitre, 345}, {LabelNom, 485},
        {LabelPrenom, 486},   {LabelAdresse, 487}, {LabelNpa, 488},   {LabelLocalite, 489}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
    // The three lower family rows repeat the captions of the first row.
    for (ui::Label* membre : {Label10, Label11, Label12})
        membre->setText(Label9->text());
    for (ui::Label* poids : {Label14, Label15, Label16})
        poids->setText(Label13->text());
    for (ui::Label* sem : {Label18, Label19, Label20})
        sem->setText(Label17->text());

    // The client is loaded after the defaults and lists. The country list is filled after the
    // load.
    if (GlbModeClient != common::ModeAjout) ChargeClient();
    for (const char* pays : Pays)
        Combo1->AddItem(QLatin1String(pays));
}

// Fills a list from its file. A missing file is reported with message, created holding a single
// "-" and read again. If that creation fails, the error is shown and the list stays empty. Any
// other read error is thrown again.
void ClientED::listeReference(ui::ComboBox& liste, const QString& fichier, int message) {
    QStringList entrees;
    try {
        entrees = entreesListe(fichier);
    } catch (const basic::Error& error) {
        if (error.number() != basic::err::FileNotFound) throw;
        ui::MsgBox(common::resourceText(message));
        try {
            ecritListe(fichier, {QStringLiteral("-")});
            entrees = entreesListe(fichier);
        } catch (const basic::Error& creation) {
            ui::showUncaught(creation);
        }
    }
    for (const QString& entree : entrees)
        liste.AddItem(entree);
}

// The global RempliMoniteur fills the monitor list, named with :: so it is not this member.
void ClientED::RempliMoniteur() {
    ::RempliMoniteur(*ComboMoniteur);
}

void ClientED::ChargeClient() {
    // The row holds only the bound fields, selected by GlbCleClient.
    const db::Recordset client = common::mainDatabase()->openRecordset(requeteCle(GlbCleClient));
    // Deleted elsewhere since the list was read: the window has nothing to show.
    if (client.eof()) throw basic::Error(db::err::NoCurrentRecord, clientAbsent(GlbCleClient));
    // The values as loaded, kept for sauveParMode when saving.
    commeCharge_ = common::valeursLigne(client);
    common::chargeLiaisons(*this, std::span<const Liaison>(Liaisons), client, true);
}

void ClientED::RechercheLocalite(const QString& npa, ui::ComboBox& localites) {
    // The postal code goes to RempliLocalites as a number through Val, with the country box
    // Combo1.
    RempliLocalites(localites, *Combo1, basic::Val(npa));
}

void ClientED::Ok_Click() {
    // Any mode other than change, add or delete closes the window without writing.
    const qint16 mode = GlbModeClient;
    if (mode != common::ModeModification && mode != common::ModeAjout &&
        mode != common::ModeSuppression) {
        Unload();
        return;
    }
    // The input is read in every mode; the delete message uses its name too.
    const common::Saisie saisie = common::saisieLiaisons(*this, std::span<const Liaison>(Liaisons));
    if (mode != common::ModeSuppression) {
        const db::TableDef table = common::mainDatabase()->tableDef(QStringLiteral("Client"));
        const common::Libelles libelles =
            common::libellesLiaisons(*this, std::span<const Liaison>(Liaisons));
        for (const Liaison& l : Liaisons) {
            // A binding with no column in the table definition is not checked.
            const int i = table.indexOf(QLatin1String(l.champ));
            if (i < 0) continue;
            // The first refusal is shown, its control takes the focus, and the window stays open
            // with nothing written.
            const QString refus =
                common::refusChamp(table.fields[i], libelles.value(QLatin1String(l.champ)),
                                   l.conversion, l.regles, saisie.value(QLatin1String(l.champ)));
            if (refus.isEmpty()) continue;
            ui::MsgBox(refus, ui::vbExclamation);
            l.controle(*this)->setFocus();
            return;
        }
        // A date that is no date only gets a warning here. Saving goes on, and the SiDate rule
        // leaves that field out.
        const std::pair<const char*, const char*> dates[] = {
            {"DateMembre", "Le format de la date : Date Membre est incorrect"},
            {"DateNaissance", "Le format de la date : Date Naissance est incorrect"}};
        for (const auto& [champ, message] : dates) {
            const QString date = saisie.value(QLatin1String(champ));
            if (!date.isEmpty() && !basic::IsDate(date)) ui::MsgBox(QString::fromUtf8(message));
        }
    }
    // Deletion goes straight here, with no checks.
    const common::IssueMode issue =
        stockeClient(*common::mainDatabase(), mode, GlbCleClient, commeCharge_, saisie);
    // On failure the message names the client, e.g. "the client Dupont Jean (42)", and the window
    // still closes below.
    if (issue != common::IssueMode::Ecrite) {
        ui::MsgBox(common::texteIssue(
                       issue, QCoreApplication::translate("masterdata", "the client %1 %2 (%3)")
                                  .arg(saisie.value(QStringLiteral("Nom")),
                                       saisie.value(QStringLiteral("Prenom")))
                                  .arg(GlbCleClient)),
                   ui::vbExclamation);
    } else if (mode != common::ModeSuppression) {
        // After a change or an add, the client list shows the clients with the saved surname,
        // quoted by quoteText.
        GlbRequeteClient = QStringLiteral("select cle,nom,prenom,adresse,npa,localite,identite "
                                          "from Client where  Nom = ") +
                           db::quoteText(saisie.value(QStringLiteral("Nom")));
    }
    // Reached after every write, whether it succeeded or failed.
    Unload();
}
