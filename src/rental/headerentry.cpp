/*
 * Handles the keys, focus and change events of the rental window's header fields: the client's
 * names and address, the hotel and the rental period. wireHeaderEntry attaches these handlers and
 * runs at the end of wireEvents, so it replaces the plain forwarding to ToucheFiche that
 * wireEvents gave the same controls; keys a handler here does not claim still go to ToucheFiche.
 * Client and hotel lists open through openers() once their query is in GlbRequeteClient or
 * GlbRequeteHotel, and a field that changed while the list was open counts as a pick. Period
 * handlers step or recompute the dates and show them with montrePeriode and NomJourSemaine.
 */
#include "rental/headerentry.h"

#include "common/binding.h"
#include "common/clientsearch.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/hotelkey.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/openers.h"
#include "common/period.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/strings.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "rental/cardswipe.h"
#include "rental/clientrow.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/recordinput.h"

#include <QColor>

#include <limits>
#include <optional>

namespace rental {

QString requeteClientNom(const QString& nom) {
    // An empty surname gives the whole Client table instead of a range.
    if (nom.isEmpty()) return QStringLiteral("Select * from Client");
    // As F6 in the first-name field with the surname alone: no ordering.
    return requeteClientNoms(nom, {}, false);
}

QString requeteHotel(const QString& residence) {
    // An empty residence gives the whole Hotel table; otherwise PlageNoms builds the condition on
    // the Residence column.
    if (residence.isEmpty()) return QStringLiteral("Select * from Hotel");
    return QStringLiteral("Select * from Hotel where ") +
           PlageNoms(QStringLiteral("Residence"), residence);
}

} // namespace rental

using namespace rental;

// --- Client block ----------------------------------------------------------------------------

// Shows the client list on GlbRequeteClient; a client chosen under another name moves the
// clerk on to the hotel.
void Location::listeClients(const QString& requete) {
    // The surname is kept so that a change made while the list is open can be taken as a client
    // picked.
    const QString nomAvant = Text1->Text();
    GlbRequeteClient = requete;
    GlbAppelClient = 2;
    // Without a registered opener nothing opens, Text1 keeps its text and the focus stays where it
    // is.
    if (openers().LocClient) openers().LocClient();
    if (Text1->Text() != nomAvant) Text9->setFocus();
}

// depuisNom is true for F6 in the surname and false for F6 in the first name; both names go into
// the query.
void Location::chercheClientNoms(bool depuisNom) {
    const QString requete = requeteClientNoms(Text1->Text(), text2->Text(), depuisNom);
    // An empty query from requeteClientNoms means there is no name to search on, so only the error
    // box shows and no list opens.
    if (requete.isEmpty()) {
        ui::MsgBox(common::langue("MsgAucNomDon"), ui::vbCritical, QStringLiteral("Error"));
        return;
    }
    listeClients(requete);
}

// Enter in the surname: a swiped card fills the client block, a typed name keeps its letters.
void Location::entreeNom() {
    const QString texte = Text1->Text();
    // Text that EstCarte does not take for a card read keeps only its letters, through
    // FiltreLettres.
    if (!EstCarte(texte)) {
        Text1->setText(FiltreLettres(texte));
        return;
    }
    // The typed first name goes to LitCarte with the card text; the card's fields then overwrite
    // the number, country, first name, surname, gender and expiry.
    const CarteLue carte = LitCarte(texte, text2->Text());
    TextCarteCredit->setText(carte.numero);
    Combo1->setText(carte.pays);
    text2->setText(carte.prenom);
    Text1->setText(carte.nom);
    Text3->setText(carte.genre);
    TextEcheance->setText(carte.echeance);
}

void Location::Text1_KeyDown(int& KeyCode, int Shift) {
    // Enter acts only on more than two characters; with fewer it falls to ToucheFiche, which
    // ignores Enter.
    if (KeyCode == ui::vbKeyReturn && Text1->Text().size() > 2) {
        entreeNom();
    } else if (KeyCode == ui::vbKeyF6) {
        chercheClientNoms(true);
    } else if (KeyCode == ui::vbKeyF12) {
        // F12 swaps the surname and the first name.
        const QString nom = Text1->Text();
        Text1->setText(text2->Text());
        text2->setText(nom);
    } else {
        ToucheFiche(KeyCode, Shift);
    }
}

void Location::Text1_LostFocus() {
    QString nom = Text1->Text();
    // With GlbNomMaj at 1 the whole surname goes to upper case; any other value hands it to
    // MajusculeNom with 1.
    Text1->setText(GlbNomMaj == 1 ? basic::UCase(nom) : MajusculeNom(nom, 1));
}

void Location::Text4_LostFocus() {
    const double npa = basic::Val(Text4->Text());
    // Only a non-empty code whose leading number is above 0 fills the localities; a code of 1950
    // gives 1950 to RempliLocalites for Text5 and Combo1, while an empty or non-numeric code
    // leaves them as they are.
    if (!Text4->Text().isEmpty() && npa > 0) RempliLocalites(*Text5, *Combo1, npa);
}

void Location::TextNumClient_Change() {
    // A key of 0 or less, such as "Rien", which Val reads as 0, changes nothing; a positive key is
    // shown, locked and painted red.
    if (basic::Val(TextNumClient->Text()) <= 0) return;
    TextNumClient->setVisible(true);
    TextNumClient->setEnabled(false);
    TextNumClient->setBackColor(QColor(255, 0, 0));
}

// F6 in the fields below the names: the clients of the surname, or all of them.
void Location::adresseKeyDown(int& KeyCode, int Shift) {
    // F6 here always searches on the surname alone, whatever the first name holds.
    if (KeyCode == ui::vbKeyF6)
        listeClients(requeteClientNom(Text1->Text()));
    else
        ToucheFiche(KeyCode, Shift);
}

void Location::Combo1_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyF6) {
        listeClients(requeteClientNom(Text1->Text()));
    } else if (KeyCode == ui::vbKeyF7) {
        // A new row whatever the window's client key, which keeps its value.
        FicheSaisie fiche = saisieFenetre();
        fiche.NumClient.clear();
        // The client is written to the main database at once, apart from the record's own save.
        enregistreClient(*common::mainDatabase(), fiche);
        ui::MsgBox(common::langue("MsgClientEnr"), ui::vbInformation, QStringLiteral("Info"));
    } else {
        ToucheFiche(KeyCode, Shift);
    }
}

// --- Hotel -------------------------------------------------------------------------------------

void Location::Text9_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyF6) {
        // The residence is kept so that a change made while the hotel list is open counts as a
        // pick and moves the focus on to the category.
        const QString avant = Text9->Text();
        GlbRequeteHotel = requeteHotel(avant);
        if (openers().LocHotel) openers().LocHotel();
        if (Text9->Text() != avant) Combo2->setFocus();
    } else if (KeyCode == ui::vbKeyF7) {
        // F7 stores the typed residence as a hotel without a list.
        common::AjouteHotel(Text9->Text());
        ui::MsgBox(common::langue("MsgHotEnre"), ui::vbInformation, QStringLiteral("Info"));
    } else {
        ToucheFiche(KeyCode, Shift);
    }
}

// --- Period ------------------------------------------------------------------------------------

// "+" or "-" on one date of the period, when both fields hold one.
void Location::pasPeriode(common::BoutPeriode bout, int pas) {
    const std::optional<common::Periode> p = common::pasPeriode(
        dateCellule(MaskedEditDateD->Text()), dateCellule(MaskedEditDateF->Text()), bout, pas);
    // When pasPeriode gives no period, the date fields stay as they are.
    if (p) montrePeriode(*p);
}

// The days typed move the end date, except in a record opened for editing.
void Location::Label9_Change() {
    // montrePeriode also lands here when it sets Label9, which recomputes the end date it has just
    // shown.
    if (GlbModeLocation == 0) return;
    const QDate debut = dateCellule(MaskedEditDateD->Text());
    if (!debut.isValid()) return;
    const double jours = basic::Val(Label9->Text());
    // Counts outside 16 bits are ignored, the same bound joursCellule keeps; a non-numeric text
    // reads as 0.
    if (jours < std::numeric_limits<qint16>::min() || jours > std::numeric_limits<qint16>::max())
        return;
    // finPeriode gets the rounded count: "3" gives Round(2) + 1 = 3, and "1.4" gives Round(0.4) +
    // 1 = 1.
    const QDate fin = common::finPeriode(debut, static_cast<qint64>(basic::Round(jours - 1)) + 1);
    MaskedEditDateF->setText(common::texteDate(fin));
    // The weekday caption follows the new end date, as montrePeriode does.
    Label11->setText(NomJourSemaine(fin));
}

void Location::pasDate(int& KeyAscii, common::BoutPeriode bout) {
    // Any other key passes on to the date field's mask unchanged.
    if (KeyAscii != '+' && KeyAscii != '-') return;
    pasPeriode(bout, KeyAscii == '+' ? 1 : -1);
    // Setting the key to 0 swallows the sign, so it is never typed into the date.
    KeyAscii = 0;
}

void Location::verifieDate(const ui::MaskEdit* champ, const char* message) {
    if (!dateCellule(champ->Text()).isValid())
        ui::MsgBox(common::langue(message), ui::vbExclamation);
}

void Location::CopieClient(const PickedClient& c) {
    // Setting the key fires TextNumClient_Change, which locks and colours the field when the key
    // is positive.
    TextNumClient->setText(c.Cle);
    common::montreClient(controlesClient(), c.client, common::ToutClient);
}

void Location::CopieHotel(const PickedHotel& hotel) {
    Text9->setText(hotel.Residence);
    // A hotel flagged MontantNull ticks CheckLocMN and sets the payment to "Sans paiement";
    // otherwise only the check is cleared and Combo5 keeps its text.
    if (hotel.MontantNull) {
        CheckLocMN->setValue(ui::vbTrue);
        Combo5->setText(QStringLiteral("Sans paiement"));
    } else {
        CheckLocMN->setValue(ui::vbUnchecked);
    }
}

void Location::wireHeaderEntry() {
    Label9->setMaxLength(15);
    // "Rien" reads as 0 under Val, so the key field starts unlocked.
    TextNumClient->setText(QStringLiteral("Rien"));
    Text1->setToolTip(QStringLiteral("F6 Appler la liste des client, F12 Inverser Nom et prénom"));
    Text9->setToolTip(
        QStringLiteral("F6 Appel la liste des chalets hotels, F7 enregistre un Chalet/Hotel"));
    TextNumClient->setToolTip(
        QStringLiteral("Si vous voulez enregistrer le client sous un nouveau numéro (créer le "
                       "client), ce champ doit être 0"));

    Text1->onKeyDown = [this](int& KeyCode, int Shift) { Text1_KeyDown(KeyCode, Shift); };
    Text1->onLostFocus = [this] { Text1_LostFocus(); };
    // Each change of the surname retitles the main window with it.
    Text1->onChange = [this] {
        common::setMainText(common::MainText::Caption, QStringLiteral("Loc : ") + Text1->Text());
    };
    text2->onKeyDown = [this](int& KeyCode, int Shift) {
        if (KeyCode == ui::vbKeyF6)
            chercheClientNoms(false);
        else
            ToucheFiche(KeyCode, Shift);
    };
    // The first name and Text5 get MajusculeNom's capitals when the focus leaves them.
    for (ui::ComboBox* champ : {text2, Text5}) {
        champ->onLostFocus = [champ] {
            QString texte = champ->Text();
            champ->setText(MajusculeNom(texte, 1));
        };
    }
    // Text5 is in both loops: its key handler here and its focus handler above are separate
    // events.
    for (ui::Control* champ :
         std::initializer_list<ui::Control*>{Text3, Text4, Text5, Text6, Text7})
        champ->onKeyDown = [this](int& KeyCode, int Shift) { adresseKeyDown(KeyCode, Shift); };
    Text4->onLostFocus = [this] { Text4_LostFocus(); };
    TextNumClient->onChange = [this] { TextNumClient_Change(); };
    Combo1->onKeyDown = [this](int& KeyCode, int Shift) { Combo1_KeyDown(KeyCode, Shift); };
    Text9->onKeyDown = [this](int& KeyCode, int Shift) { Text9_KeyDown(KeyCode, Shift); };

    MaskedEditDateD->onKeyPress = [this](int& KeyAscii) {
        pasDate(KeyAscii, common::BoutPeriode::Debut);
    };
    MaskedEditDateF->onKeyPress = [this](int& KeyAscii) {
        pasDate(KeyAscii, common::BoutPeriode::Fin);
    };
    // A click on a weekday caption moves its date one day forward through the same stepping as
    // "+".
    Label10->onClick = [this] { pasPeriode(common::BoutPeriode::Debut, 1); };
    Label11->onClick = [this] { pasPeriode(common::BoutPeriode::Fin, 1); };
    Label9->onChange = [this] { Label9_Change(); };
    // The start date is checked when the focus leaves it and the end date when the focus reaches
    // it; a bad date only warns, and the focus still moves.
    MaskedEditDateD->onLostFocus = [this] { verifieDate(MaskedEditDateD, "MsgDateDebLocErr"); };
    MaskedEditDateF->onGotFocus = [this] { verifieDate(MaskedEditDateF, "MsgDateFinLocErr"); };

    // Where the grid's cursor goes back to when the grid next gets the focus.
    Grid1->onMouseDown = [this](int, int, int, int) {
        // Row and column are kept as text in GrilleRow and Active.
        GrilleRow->setText(QString::number(Grid1->Row()));
        Active->setText(QString::number(Grid1->Col()));
    };
}
