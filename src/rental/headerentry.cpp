#include "rental/headerentry.h"

#include "common/clientsearch.h"
#include "common/globals.h"
#include "common/helpers.h"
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
#include "rental/hotelkey.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/recordinput.h"

#include <QColor>

#include <limits>
#include <optional>

namespace rental {

namespace {

QString langue(const char* key) {
    return TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"), QLatin1String(key));
}

// --- Client block ----------------------------------------------------------------------------

// Shows the client list on GlbRequeteClient; a client chosen under another name moves the
// clerk on to the hotel.
void listeClients(Location& f, const QString& requete) {
    const QString nomAvant = f.Text1->Text();
    GlbRequeteClient = requete;
    GlbAppelClient = 2;
    if (openers().LocClient) openers().LocClient();
    if (f.Text1->Text() != nomAvant) f.Text9->setFocus();
}

void chercheClientNoms(Location& f, bool depuisNom) {
    const QString requete = requeteClientNoms(f.Text1->Text(), f.text2->Text(), depuisNom);
    if (requete.isEmpty()) {
        ui::MsgBox(langue("MsgAucNomDon"), ui::vbCritical, QStringLiteral("Error"));
        return;
    }
    listeClients(f, requete);
}

// Enter in the surname: a swiped card fills the client block, a typed name keeps its letters.
void entreeNom(Location& f) {
    const QString texte = f.Text1->Text();
    if (!EstCarte(texte)) {
        f.Text1->setText(FiltreLettres(texte));
        return;
    }
    const CarteLue carte = LitCarte(texte, f.text2->Text());
    f.TextCarteCredit->setText(carte.numero);
    f.Combo1->setText(carte.pays);
    f.text2->setText(carte.prenom);
    f.Text1->setText(carte.nom);
    f.Text3->setText(carte.genre);
    f.TextEcheance->setText(carte.echeance);
}

void Text1_KeyDown(Location& f, int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyReturn && f.Text1->Text().size() > 2) {
        entreeNom(f);
    } else if (KeyCode == ui::vbKeyF6) {
        chercheClientNoms(f, true);
    } else if (KeyCode == ui::vbKeyF12) {
        const QString nom = f.Text1->Text();
        f.Text1->setText(f.text2->Text());
        f.text2->setText(nom);
    } else {
        f.ToucheFiche(KeyCode, Shift);
    }
}

void Text1_LostFocus(Location& f) {
    QString nom = f.Text1->Text();
    f.Text1->setText(GlbNomMaj == 1 ? basic::UCase(nom) : MajusculeNom(nom, 1));
}

void Text4_LostFocus(Location& f) {
    const double npa = basic::Val(f.Text4->Text());
    if (!f.Text4->Text().isEmpty() && npa > 0) RempliLocalites(*f.Text5, *f.Combo1, npa);
}

void TextNumClient_Change(Location& f) {
    if (basic::Val(f.TextNumClient->Text()) <= 0) return;
    f.TextNumClient->setVisible(true);
    f.TextNumClient->setEnabled(false);
    f.TextNumClient->setBackColor(QColor(255, 0, 0));
}

// F6 in the fields below the names: the clients of the surname, or all of them.
void adresseKeyDown(Location& f, int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyF6)
        listeClients(f, requeteClientNom(f.Text1->Text()));
    else
        f.ToucheFiche(KeyCode, Shift);
}

void Combo1_KeyDown(Location& f, int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyF6) {
        listeClients(f, requeteClientNom(f.Text1->Text()));
    } else if (KeyCode == ui::vbKeyF7) {
        // A new row whatever the window's client key, which keeps its value.
        FicheSaisie fiche = saisieFenetre(f);
        fiche.TextNumClient.clear();
        ModifieInfoClient(*common::mainDatabase(), fiche);
        ui::MsgBox(langue("MsgClientEnr"), ui::vbInformation, QStringLiteral("Info"));
    } else {
        f.ToucheFiche(KeyCode, Shift);
    }
}

// --- Hotel -------------------------------------------------------------------------------------

void Text9_KeyDown(Location& f, int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyF6) {
        const QString avant = f.Text9->Text();
        GlbRequeteHotel = requeteHotel(avant);
        if (openers().LocHotel) openers().LocHotel();
        if (f.Text9->Text() != avant) f.Combo2->setFocus();
    } else if (KeyCode == ui::vbKeyF7) {
        AjouteHotel(f.Text9->Text());
        ui::MsgBox(langue("MsgHotEnre"), ui::vbInformation, QStringLiteral("Info"));
    } else {
        f.ToucheFiche(KeyCode, Shift);
    }
}

// --- Period ------------------------------------------------------------------------------------

// "+" or "-" on one date of the period, when both fields hold one.
void pasPeriode(Location& f, common::BoutPeriode bout, int pas) {
    const std::optional<common::Periode> p = common::pasPeriode(
        dateCellule(f.MaskedEditDateD->Text()), dateCellule(f.MaskedEditDateF->Text()), bout, pas);
    if (p) f.montrePeriode(*p);
}

void pasDebut(Location& f, int pas) {
    pasPeriode(f, common::BoutPeriode::Debut, pas);
}

void pasFin(Location& f, int pas) {
    pasPeriode(f, common::BoutPeriode::Fin, pas);
}

// The days typed move the end date, except in a record opened for editing.
void Label9_Change(Location& f) {
    if (GlbModeLocation == 0) return;
    const QDate debut = dateCellule(f.MaskedEditDateD->Text());
    if (!debut.isValid()) return;
    const double jours = basic::Val(f.Label9->Text());
    if (jours < std::numeric_limits<qint16>::min() || jours > std::numeric_limits<qint16>::max())
        return;
    const QDate fin = common::finPeriode(debut, static_cast<qint64>(basic::Round(jours - 1)) + 1);
    f.MaskedEditDateF->setText(texteDate(fin));
    f.Label11->setText(NomJourSemaine(fin));
}

void pasDate(Location& f, int& KeyAscii, void (*pas)(Location&, int)) {
    if (KeyAscii != '+' && KeyAscii != '-') return;
    pas(f, KeyAscii == '+' ? 1 : -1);
    KeyAscii = 0;
}

void verifieDate(const ui::MaskEdit* champ, const char* message) {
    if (!dateCellule(champ->Text()).isValid()) ui::MsgBox(langue(message), ui::vbExclamation);
}

} // namespace

QString requeteClientNom(const QString& nom) {
    if (nom.isEmpty()) return QStringLiteral("Select * from Client");
    // As F6 in the first-name field with the surname alone: no ordering.
    return requeteClientNoms(nom, {}, false);
}

QString requeteHotel(const QString& residence) {
    if (residence.isEmpty()) return QStringLiteral("Select * from Hotel");
    return QStringLiteral("Select * from Hotel where ") +
           PlageNoms(QStringLiteral("Residence"), residence);
}

void CopieClient(Location& f, const PickedClient& c) {
    f.TextNumClient->setText(c.Cle);
    f.ComboTitre->setText(c.Titre);
    f.Text1->setText(c.Nom);
    f.text2->setText(c.Prenom);
    f.Text3->setText(c.Adresse);
    f.Text4->setText(c.Npa);
    f.Text5->setText(c.Localite);
    f.Text6->setText(c.Telephon);
    f.Text7->setText(c.Identite);
    f.Combo1->setText(c.Pays);
    for (int i = 0; i < 4; ++i)
        f.PrenomInfo[i]->setText(c.Prenoms[i]);
    for (int i = 0; i < 4; ++i)
        f.Poids[i]->setText(c.Poids[i]);
    for (int i = 0; i < 4; ++i)
        f.Semelle[i]->setText(c.Sem[i]);
    f.TextCarteCredit->setText(c.NumCarteCredit);
    f.TextEcheance->setText(c.DateEcheance);
    f.Text22->setText(c.Adresse2);
    f.Text23->setText(c.Adresse3);
    f.TextRabais->setText(c.Rabais);
    f.TextCAClient->setText(c.CAClient);
}

void CopieHotel(Location& f, const PickedHotel& hotel) {
    f.Text9->setText(hotel.Residence);
    if (hotel.MontantNull) {
        f.CheckLocMN->setValue(ui::vbTrue);
        f.Combo5->setText(QStringLiteral("Sans paiement"));
    } else {
        f.CheckLocMN->setValue(ui::vbUnchecked);
    }
}

void wireHeaderEntry(Location& fenetre) {
    Location* f = &fenetre;
    f->Label9->setMaxLength(15);
    f->TextNumClient->setText(QStringLiteral("Rien"));
    f->Text1->setToolTip(
        QStringLiteral("F6 Appler la liste des client, F12 Inverser Nom et prénom"));
    f->Text9->setToolTip(
        QStringLiteral("F6 Appel la liste des chalets hotels, F7 enregistre un Chalet/Hotel"));
    f->TextNumClient->setToolTip(
        QStringLiteral("Si vous voulez enregistrer le client sous un nouveau numéro (créer le "
                       "client), ce champ doit être 0"));

    f->Text1->onKeyDown = [f](int& KeyCode, int Shift) { Text1_KeyDown(*f, KeyCode, Shift); };
    f->Text1->onLostFocus = [f] { Text1_LostFocus(*f); };
    f->Text1->onChange = [f] {
        common::setMainText(common::MainText::Caption, QStringLiteral("Loc : ") + f->Text1->Text());
    };
    f->text2->onKeyDown = [f](int& KeyCode, int Shift) {
        if (KeyCode == ui::vbKeyF6)
            chercheClientNoms(*f, false);
        else
            f->ToucheFiche(KeyCode, Shift);
    };
    for (ui::ComboBox* champ : {f->text2, f->Text5}) {
        champ->onLostFocus = [champ] {
            QString texte = champ->Text();
            champ->setText(MajusculeNom(texte, 1));
        };
    }
    for (ui::Control* champ :
         std::initializer_list<ui::Control*>{f->Text3, f->Text4, f->Text5, f->Text6, f->Text7})
        champ->onKeyDown = [f](int& KeyCode, int Shift) { adresseKeyDown(*f, KeyCode, Shift); };
    f->Text4->onLostFocus = [f] { Text4_LostFocus(*f); };
    f->TextNumClient->onChange = [f] { TextNumClient_Change(*f); };
    f->Combo1->onKeyDown = [f](int& KeyCode, int Shift) { Combo1_KeyDown(*f, KeyCode, Shift); };
    f->Text9->onKeyDown = [f](int& KeyCode, int Shift) { Text9_KeyDown(*f, KeyCode, Shift); };

    f->MaskedEditDateD->onKeyPress = [f](int& KeyAscii) { pasDate(*f, KeyAscii, pasDebut); };
    f->MaskedEditDateF->onKeyPress = [f](int& KeyAscii) { pasDate(*f, KeyAscii, pasFin); };
    f->Label10->onClick = [f] { pasDebut(*f, 1); };
    f->Label11->onClick = [f] { pasFin(*f, 1); };
    f->Label9->onChange = [f] { Label9_Change(*f); };
    f->MaskedEditDateD->onLostFocus = [f] { verifieDate(f->MaskedEditDateD, "MsgDateDebLocErr"); };
    f->MaskedEditDateF->onGotFocus = [f] { verifieDate(f->MaskedEditDateF, "MsgDateFinLocErr"); };

    // Where the grid's cursor goes back to when the grid next gets the focus.
    f->Grid1->onMouseDown = [f](int, int, int, int) {
        f->GrilleRow->setText(QString::number(f->Grid1->Row()));
        f->Active->setText(QString::number(f->Grid1->Col()));
    };
}

} // namespace rental
