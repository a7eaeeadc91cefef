#include "till/caisse.h"

#include "common/cardtrack.h"
#include "common/clientsearch.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/openers.h"
#include "common/pickedchoice.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QColor>

namespace {

// The whole number the postal code begins with, leading blanks skipped: "1950 x" is 1950.
double numeroNpa(const QString& npa) {
    const QString texte = npa.trimmed();
    qsizetype chiffres = 0;
    while (chiffres < texte.size() && texte[chiffres] >= u'0' && texte[chiffres] <= u'9')
        ++chiffres;
    return basic::Val(texte.left(chiffres));
}

} // namespace

void Caisse::wireClient() {
    // The most characters the clerk may type in each field of the block.
    const std::pair<ui::TextBox*, int> longueurs[] = {
        {Text1, 100},         {Text2, 100},         {Text3, 25},          {TxtAdresse2, 25},
        {TxtAdresse3, 25},    {Text7, 25},          {NumCarteCredit, 25}, {TxtDateEcheance, 25},
        {TextCAClient, 25},   {TxtFacNom, 100},     {TxtFacPrenom, 100},  {TxtFacAdresse, 25},
        {TxtFacAdresse2, 25}, {TxtFacAdresse3, 25}, {TxtFacNpa, 7}};
    for (const auto& [champ, longueur] : longueurs)
        champ->setMaxLength(longueur);

    Text1->onKeyDown = [this](int& KeyCode, int Shift) { Text1_KeyDown(KeyCode, Shift); };
    Text2->onKeyDown = [this](int& KeyCode, int Shift) {
        if (KeyCode == ui::vbKeyF6)
            chercheClient(false);
        else
            ToucheFonction(KeyCode, Shift);
    };
    Combo1->onKeyDown = [this](int& KeyCode, int Shift) {
        if (KeyCode == ui::vbKeyF7)
            ajouteClient();
        else
            ToucheFonction(KeyCode, Shift);
    };
    Text4->onLostFocus = [this] {
        if (!Text4->Text().isEmpty()) ChercheLocalite(Text4->Text());
        Text4->setBackColor(QColor(255, 255, 255));
    };
    Command8->onClick = [this] { FrameAdresse->setVisible(!FrameAdresse->isVisible()); };
}

void Caisse::Text1_KeyDown(int KeyCode, int Shift) {
    const QString nom = Text1->Text();
    if (KeyCode == ui::vbKeyReturn && nom.size() > 2) {
        if (EstCarte(nom))
            LitCarteCaisse(nom);
        else
            Text1->setText(FiltreLettres(nom));
    } else if (KeyCode == ui::vbKeyF12) {
        Text1->setText(Text2->Text());
        Text2->setText(nom);
    } else if (KeyCode == ui::vbKeyF6) {
        chercheClient(true);
    } else {
        ToucheFonction(KeyCode, Shift);
    }
}

void Caisse::LitCarteCaisse(const QString& texte) {
    // The reader's start character ("%") goes; a track that begins with its format letter
    // keeps it.
    QString piste = texte;
    if (const char16_t debut = piste.front().unicode(); debut > 110 || debut < 40)
        piste.remove(0, 1);
    const PisteCarte carte = LitPisteCarte(piste);
    NumCarteCredit->setText(carte.numero);
    Combo1->setText(PaysCarteCaisse(carte.numero));
    // A track without the separator after the holder has no readable holder or expiry: the
    // fields keep what they hold.
    if (!carte.titulaire) return;
    Text1->setText(carte.nom);
    if (carte.prenom) Text2->setText(*carte.prenom);
    QString prenom = Text2->Text();
    Text2->setText(MajusculeNom(prenom, 1));
    QString nom = Text1->Text();
    Text1->setText(MajusculeNom(nom, 1));
    TxtDateEcheance->setText(carte.echeance);
}

QString Caisse::PaysCarteCaisse(const QString& carte) const {
    return PaysCarte(carte);
}

void Caisse::chercheClient(bool depuisNom) {
    const QString requete = requeteClientNoms(Text1->Text(), Text2->Text(), depuisNom);
    if (requete.isEmpty()) {
        ui::MsgBox(common::resourceText(60), ui::vbCritical, QStringLiteral("Error"));
        return;
    }
    GlbRequeteClient = requete;
    GlbAppelClient = 1;
    if (openers().LocClient) openers().LocClient();
}

std::array<common::ControleClient, 24> Caisse::controlesClient() const {
    using C = common::ChampClient;
    return {{{C::Titre, ComboTitre},
             {C::Nom, Text1},
             {C::Prenom, Text2},
             {C::Adresse, Text3},
             {C::Adresse2, TxtAdresse2},
             {C::Adresse3, TxtAdresse3},
             {C::Npa, Text4},
             {C::Localite, Text5},
             {C::Telephone, Text6},
             {C::Identite, Text7},
             {C::Rabais, TextRabais},
             {C::NumCarteCredit, NumCarteCredit},
             {C::DateEcheance, TxtDateEcheance},
             {C::Pays, Combo1},
             {C::FacTitre, ComboFacTitre},
             {C::FacNom, TxtFacNom},
             {C::FacPrenom, TxtFacPrenom},
             {C::FacAdresse1, TxtFacAdresse},
             {C::FacAdresse2, TxtFacAdresse2},
             {C::FacAdresse3, TxtFacAdresse3},
             {C::FacNpa, TxtFacNpa},
             {C::FacLocalite, TxtFacLocalite},
             {C::FacPays, ComboTxtFacPays},
             {C::CAClient, TextCAClient}}};
}

void Caisse::CopieClient(const PickedClient& c) {
    common::montreClient(controlesClient(), c.client, common::ToutClient);
    // The key last: a known client from here on.
    TextNumClient->setText(c.Cle);
}

qint16 Caisse::ChercheLocalite(const QString& npa) {
    // The number alone is looked up, whatever follows it in the field.
    RempliLocalites(*Text5, *Combo1, numeroNpa(npa));
    return 0;
}

void Caisse::ajouteClient() {
    // Each F7 adds a row, also for a client who has one; the block's key stays as it is.
    till::ajouteClient(*common::mainDatabase(), clientSaisi());
    ui::MsgBox(common::resourceText(63), ui::vbInformation, QStringLiteral("Info"));
}
