#pragma once

#include "platform/db/datacontrol.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"
#include "till/checkout.h"
#include "till/clientsave.h"
#include "till/creditsale.h"
#include "till/creditslip.h"
#include "till/salelines.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

struct PickedClient;
struct RentalHandOver;

// The till: the sale screen of the shop. A client block, an entry row for the next sale line,
// the ten parallel line lists (one entry per line at the same index), the totals with the
// payment type, six currencies and the change, the deposit, and the credit-slip side. The
// caller sets GlbParametreAppel (1: opened from the rental window, whose cash-in waits in the
// entry row) and GlbClePret (a credit slip to load, below 1 none) and shows it modally; it
// unloads itself after a checkout, on Esc and on "&Annuler", so every opening starts empty.
class Caisse : public ui::Form {
public:
    Caisse();

    // Client block.
    ui::Frame* Frame2 = new ui::Frame(this, "Frame2");
    ui::Label* Label36 = new ui::Label(Frame2, "Label36", "Titre");
    ui::ComboBox* ComboTitre = new ui::ComboBox(Frame2, "ComboTitre");
    ui::Label* Label18 = new ui::Label(Frame2, "Label18", "Nom F4");
    ui::TextBox* Text1 = new ui::TextBox(Frame2, "Text1");
    ui::Label* Label17 = new ui::Label(Frame2, "Label17", "Prénom");
    ui::TextBox* Text2 = new ui::TextBox(Frame2, "Text2");
    ui::Label* Label35 = new ui::Label(Frame2, "Label35", "F12");
    ui::Label* Label16 = new ui::Label(Frame2, "Label16", "Adresse");
    ui::TextBox* Text3 = new ui::TextBox(Frame2, "Text3");
    ui::TextBox* TxtAdresse2 = new ui::TextBox(Frame2, "TxtAdresse2");
    ui::TextBox* TxtAdresse3 = new ui::TextBox(Frame2, "TxtAdresse3");
    ui::Label* Label15 = new ui::Label(Frame2, "Label15", "Npa");
    ui::TextBox* Text4 = new ui::TextBox(Frame2, "Text4");
    ui::Label* Label14 = new ui::Label(Frame2, "Label14", "Localite");
    ui::ComboBox* Text5 = new ui::ComboBox(Frame2, "Text5");
    ui::Label* Label13 = new ui::Label(Frame2, "Label13", "Tél.");
    ui::TextBox* Text6 = new ui::TextBox(Frame2, "Text6");
    ui::Label* Label12 = new ui::Label(Frame2, "Label12", "Identite");
    ui::TextBox* Text7 = new ui::TextBox(Frame2, "Text7");
    ui::Label* Label2 = new ui::Label(Frame2, "Label2", "Pays");
    ui::ComboBox* Combo1 = new ui::ComboBox(Frame2, "Combo1");
    ui::Label* Label3 = new ui::Label(Frame2, "Label3", "F7");
    ui::Label* Label23 = new ui::Label(Frame2, "Label23", "N° Carte");
    ui::TextBox* NumCarteCredit = new ui::TextBox(Frame2, "NumCarteCredit");
    ui::Label* Label24 = new ui::Label(Frame2, "Label24", "Eche.");
    ui::TextBox* TxtDateEcheance = new ui::TextBox(Frame2, "TxtDateEcheance");
    ui::Label* Label25 = new ui::Label(Frame2, "Label25", "Rabais");
    ui::TextBox* TextRabais = new ui::TextBox(Frame2, "TextRabais");
    ui::Label* Label26 = new ui::Label(Frame2, "Label26", "CA Client");
    ui::TextBox* TextCAClient = new ui::TextBox(Frame2, "TextCAClient");
    // The key of the client's row; above 0 a known client.
    ui::TextBox* TextNumClient = new ui::TextBox(Frame2, "TextNumClient");
    ui::CommandButton* Command8 =
        new ui::CommandButton(Frame2, "Command8", "Adresse de facturation >>");

    // Entry row.
    ui::Label* Label5 = new ui::Label(this, "Label5", "Nbre F3");
    ui::MaskEdit* Element = new ui::MaskEdit(this, "Element");
    ui::Label* Label6 = new ui::Label(this, "Label6", "Rubrique");
    ui::SimpleCombo* ListeRubrique = new ui::SimpleCombo(this, "ListeRubrique");
    // Default price and department type number of each department, at its index.
    ui::SimpleCombo* RubriquePrix = new ui::SimpleCombo(this, "RubriquePrix");
    ui::SimpleCombo* RubriqueType = new ui::SimpleCombo(this, "RubriqueType");
    ui::Label* Label7 = new ui::Label(this, "Label7", "Prix Pce");
    ui::MaskEdit* Montant = new ui::MaskEdit(this, "Montant");
    ui::Label* Label8 = new ui::Label(this, "Label8", "Rab.");
    ui::MaskEdit* Rabais = new ui::MaskEdit(this, "Rabais");
    ui::Label* Label9 = new ui::Label(this, "Label9", "Total");
    ui::MaskEdit* Encaisse = new ui::MaskEdit(this, "Encaisse");
    ui::Label* Label10 = new ui::Label(this, "Label10", "INS ENTER");
    ui::Label* Label21 = new ui::Label(this, "Label21", "Acheteur");
    ui::TextBox* TextAcheteur = new ui::TextBox(this, "TextAcheteur");
    ui::TextBox* TypeRayon = new ui::TextBox(this, "TypeRayon");
    ui::TextBox* Description = new ui::TextBox(this, "Description");
    ui::TextBox* CodeBar = new ui::TextBox(this, "CodeBar");
    ui::TextBox* TextDate = new ui::TextBox(this, "TextDate");
    ui::ComboBox* ComboDateEncaissement = new ui::ComboBox(this, "ComboDateEncaissement");

    // The ten line lists: the four shown side by side, the six hidden ones.
    ui::ListBox* LstDate = new ui::ListBox(this, "LstDate");
    ui::ListBox* DetailArticle = new ui::ListBox(this, "DetailArticle");
    ui::ListBox* ListDesc = new ui::ListBox(this, "ListDesc");
    ui::ListBox* ListAcheteur = new ui::ListBox(this, "ListAcheteur");
    ui::ListBox* DetailArticle2 = new ui::ListBox(this, "DetailArticle2");
    ui::ListBox* DetailTypeRayon = new ui::ListBox(this, "DetailTypeRayon");
    ui::ListBox* Listrabais = new ui::ListBox(this, "Listrabais");
    ui::ListBox* ListNet = new ui::ListBox(this, "ListNet");
    ui::ListBox* Totaux = new ui::ListBox(this, "Totaux");
    ui::ListBox* StockList = new ui::ListBox(this, "StockList");

    // Totals and currencies.
    ui::Label* Label20 = new ui::Label(this, "Label20", "Total net");
    ui::Label* TotalNet = new ui::Label(this, "TotalNet", "0.00");
    ui::Label* Label19 = new ui::Label(this, "Label19", "Total rabais");
    ui::Label* TotalRabais = new ui::Label(this, "TotalRabais", "0.00");
    ui::Label* Label4 = new ui::Label(this, "Label4", "Total Frs");
    ui::Label* TotalAEncaisser = new ui::Label(this, "TotalAEncaisser", "0.00");
    // The total to cash rounded to 0.05, on which the surcharge is taken.
    ui::Label* ValeurEncaisse = new ui::Label(this, "ValeurEncaisse", "0.00");
    ui::Label* Label22 = new ui::Label(this, "Label22", "Total Devise");
    ui::Label* TotalEuro = new ui::Label(this, "TotalEuro", "0.00");
    std::array<ui::OptionButton*, 6> CheckDevise;

    // Payment.
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1");
    ui::Label* Label1 = new ui::Label(Frame1, "Label1", "Type de paiem.");
    ui::ComboBox* TypePaiement = new ui::ComboBox(Frame1, "TypePaiement");
    ui::Label* Label37 = new ui::Label(Frame1, "Label37", "F5");
    // Surcharge in per cent of each payment type, at its index.
    ui::ComboBox* FraisCaisse = new ui::ComboBox(Frame1, "FraisCaisse");
    ui::Label* LabelPourcent = new ui::Label(Frame1, "LabelPourcent", "0");
    ui::Label* Label11 = new ui::Label(Frame1, "Label11", "Frais de caisse");
    ui::Label* LabelFraisCaisse = new ui::Label(Frame1, "LabelFraisCaisse", "0");
    ui::Label* Label27 = new ui::Label(Frame1, "Label27", "Devise encaissée");
    ui::MaskEdit* MontantRecu = new ui::MaskEdit(Frame1, "MontantRecu");
    ui::Label* Label28 = new ui::Label(Frame1, "Label28", "CHF rendre");
    ui::Label* ARendre = new ui::Label(Frame1, "ARendre", "0.00");

    // Deposit.
    ui::Frame* FrameAcompte = new ui::Frame(this, "FrameAcompte");
    ui::Label* Label29 = new ui::Label(FrameAcompte, "Label29", "Acompte");
    ui::TextBox* TextAcompte = new ui::TextBox(FrameAcompte, "TextAcompte");
    ui::Label* Label30 = new ui::Label(FrameAcompte, "Label30", "Montant recu");
    ui::Label* MontantAcompteDirect = new ui::Label(FrameAcompte, "MontantAcompteDirect", "0.00");
    ui::Label* Label31 = new ui::Label(FrameAcompte, "Label31", "Reste du");
    ui::Label* AcompteResteDu = new ui::Label(FrameAcompte, "AcompteResteDu", "0.00");
    // The deposits stored on the loaded credit slip; the design text counts as 0.
    ui::Label* MontantAcompte = new ui::Label(FrameAcompte, "MontantAcompte", "Montant DB");
    // The date every line added to the sale gets.
    ui::ComboBox* ComboDateAcompte = new ui::ComboBox(FrameAcompte, "ComboDateAcompte");

    // Buttons.
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2", "&Enregistrer");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "&Annuler");
    ui::CommandButton* Command4 =
        new ui::CommandButton(this, "Command4", "Fiche de  &crédit / A choix");
    ui::CommandButton* Command5 =
        new ui::CommandButton(this, "Command5", "&Recherche un crédit / choix");
    ui::CommandButton* Command6 =
        new ui::CommandButton(this, "Command6", "Annuler &un crédit / choix");
    ui::CommandButton* Command7 =
        new ui::CommandButton(this, "Command7", "Impression fiche de crédit");
    ui::CommandButton* Command10 = new ui::CommandButton(this, "Command10", "Commentaire <<");
    ui::CommandButton* Command11 = new ui::CommandButton(this, "Command11", "Texte Impression <<");
    ui::CommandButton* Command3 = new ui::CommandButton(this, "Command3", "&Facturation");

    // The loaded credit slip.
    ui::TextBox* ClePret = new ui::TextBox(this, "ClePret");
    ui::Label* Label33 = new ui::Label(this, "Label33", "Nbre d'imp.");
    ui::TextBox* NbreImpression = new ui::TextBox(this, "NbreImpression");
    ui::Label* Label34 = new ui::Label(this, "Label34", "Date dernière imp.");
    ui::TextBox* DateDerniereImpression = new ui::TextBox(this, "DateDerniereImpression");
    ui::MultiLineTextBox* Commentaire = new ui::MultiLineTextBox(this, "Commentaire");
    ui::Frame* TextImpression =
        new ui::Frame(this, "TextImpression", "Texte d'impression (Facture) ");
    ui::TextBox* TextTitre = new ui::TextBox(TextImpression, "TextTitre");
    ui::TextBox* TextPar1 = new ui::TextBox(TextImpression, "TextPar1");
    ui::TextBox* TextPar2 = new ui::TextBox(TextImpression, "TextPar2");

    // Whether and under which number the sale was invoiced.
    ui::Label* FlagFacture = new ui::Label(this, "FlagFacture");
    ui::Label* NumFacture = new ui::Label(this, "NumFacture", "0");

    // Warning that the client of a loaded credit slip still owes on a rental record.
    ui::Label* Label32 =
        new ui::Label(this, "Label32", "Attention le client a une fiche de location ouverte");

    // Billing address, shown over the entry row by Command8.
    ui::Frame* FrameAdresse = new ui::Frame(
        this, "FrameAdresse", "Adresse de facturation (Utilisé pour les factures si remplie)");
    ui::ComboBox* ComboFacTitre = new ui::ComboBox(FrameAdresse, "ComboFacTitre");
    ui::TextBox* TxtFacNom = new ui::TextBox(FrameAdresse, "TxtFacNom");
    ui::TextBox* TxtFacPrenom = new ui::TextBox(FrameAdresse, "TxtFacPrenom");
    ui::TextBox* TxtFacAdresse = new ui::TextBox(FrameAdresse, "TxtFacAdresse");
    ui::TextBox* TxtFacAdresse2 = new ui::TextBox(FrameAdresse, "TxtFacAdresse2");
    ui::TextBox* TxtFacAdresse3 = new ui::TextBox(FrameAdresse, "TxtFacAdresse3");
    ui::TextBox* TxtFacNpa = new ui::TextBox(FrameAdresse, "TxtFacNpa");
    ui::ComboBox* TxtFacLocalite = new ui::ComboBox(FrameAdresse, "TxtFacLocalite");
    ui::ComboBox* ComboTxtFacPays = new ui::ComboBox(FrameAdresse, "ComboTxtFacPays");

    // Record-set handles; Data1 serves the checkout's rental records.
    db::DataControl Data1;
    db::DataControl Data2;
    db::DataControl Data3;
    db::DataControl DataPret;
    db::DataControl DataExp;

    // The totals of the sale lines: net, discounts, total to cash and its rounded value,
    // surcharge, total in the chosen currency, deposits and rest due. The change stays.
    void CalculeTotauxCaisse();

    // The key dispatcher of the window's input controls and buttons: Esc closes, F3, F4, F5 and
    // F7 move the focus, Ctrl+E checks out at once or puts the sale on a credit slip. The key
    // stays with the control.
    void ToucheFonction(int KeyCode, int Shift);

    // Adds the entry row as a sale line, after the line check: Insert then stays on the
    // department, Enter moves to the payment type. Other keys go to the dispatcher.
    void AjouteArticleListe(int KeyCode, int Shift);

    // Checks that the client block can be saved (the discount within the 16-bit range);
    // shows the message and returns false when it cannot. Called before any transaction
    // begins.
    bool ControleClient();
    // Saves the client block (till::EnregistreModifieClient); TextNumClient then holds the key
    // of the row written.
    void EnregistreModifieClient();
    // The client block as it stands.
    till::ClientCaisse clientSaisi() const;
    // The controls of the client block and its billing address, with the field each shows.
    std::array<common::ControleClient, 24> controlesClient() const;

    // Records the sale of the window: `Portee` 1 every line, 2 only the last (a deposit line
    // just appended), `MontantTexte` the deposit's amount shown as the receipt's total,
    // `Drapeau` 1 with the receipt offered (or printed at once with GlbTicketAuto) and 0 for the
    // quick checkout, `FermeCaisse` 1 to close the window afterwards. An empty sale, a setting or
    // line the journal cannot hold, a slip closed at another till and a failed write each say so
    // and record nothing; the window then stays open with its lines.
    void EncaisseVente(qint16 Portee, const QString& MontantTexte, qint16 Drapeau,
                       qint16 FermeCaisse);

    // After a checkout: warns when the named client (name and first name) still owes on a rental
    // record or has articles out, unless the till was opened for a rental's own amount.
    void controleLocation();
    // The client chosen in the client pick list, written into the client block with its
    // billing address, the key last.
    void CopieClient(const PickedClient& client);
    // The localities of the postal code's leading number, when it is a Swiss one, into the
    // locality list; always 0.
    qint16 ChercheLocalite(const QString& npa);
    // The country of a card-number text by its prefix, "" when unknown.
    QString PaysCarteCaisse(const QString& carte) const;

    // The credit slip that GlbClePret names, shown as stored: its client (the client's own row
    // when it still exists), billing address, totals, counters, comment and lines, with the
    // invoice texts of its reminder level and the open-rental warning. "&Enregistrer" stays, to
    // settle it. A slip that no longer exists is said, and the till goes on without one.
    void RempliCaisseFiche();

    // The till's lines put on a credit slip of the named person: mode 0 cashes a typed deposit
    // (a deposit line added and recorded in the journal), mode 1 only notes it (the sale was
    // recorded with it). The person's open slip is extended and shown, or a new slip replaces
    // the loaded one (closed) and the till closes, with the ticket when asked for. One
    // transaction; a failure or a refusal leaves the till as it was and says so.
    void FichedeCredit(qint16 mode);
    // The open slip of the name and first name to extend, 0 for a new slip: one never printed
    // at once, one printed when the clerk agrees, one of several as the clerk chooses.
    qint32 ChercheFicheOuverte(const QString& nom, const QString& prenom);
    // The loaded slip settled: its whole rest booked as a last deposit (journal row and slip
    // line), the slip closed with its deposits at its whole amount, its goods out of the stock,
    // and with `client` the client block saved with its turnover raised; then the till closes.
    // False when nothing was booked (a refusal or a failure, said), the till as it was.
    bool SoldeFichedeCredit(bool client);
    // The warning that the person (name and first name, each a prefix) still has a rental
    // record with an amount to cash.
    void ControleClientLoc(const QString& nom, const QString& prenom);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void placeControls();
    void wireEvents();

    // "&Enregistrer": the sale recorded, or the loaded credit slip settled.
    void Command2_Click();
    // The sale on the screen, read once, at `moment`: when the action began.
    till::Vente venteSaisie(const QDateTime& moment, qint16 Portee, const QString& MontantTexte,
                            qint16 Drapeau) const;
    // The checkout of EncaisseVente for a sale read, with the client block saved when `choix`
    // says so.
    void enregistreVente(const till::Vente& vente, till::ChoixVente choix, qint16 FermeCaisse);
    // Its parts that the credit slips share: the receipt question (unless receipts print
    // without asking), the sale's checks (said), and what follows the commit (the client's
    // turnover and key shown, the stock program's file, the drawer and the receipt).
    bool recuDemande(const till::Vente& vente) const;
    bool venteAcceptee(const till::Vente& vente);
    void apresVente(const till::Vente& vente, const till::ChoixVente& choix,
                    const till::VenteStockee& stockee);
    // The ten lists, line by line.
    QList<till::TextesLigne> lignesSaisies() const;

    // The credit slip side: the button, the recording of FichedeCredit after what the button
    // decided (the sale recorded with it, the client block saved), the storing with its
    // messages, the ticket, and the till's entries that a refused action puts back.
    void Command4_Click();
    // The credit search, loading the account chosen; the loaded slip cancelled and the till
    // closed; the loaded slip printed through invoicing, its count raised when asked.
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    struct AvantPret {
        std::optional<till::Vente> vente;
        bool client = false;
    };
    void fichePret(qint16 mode, const QDateTime& moment, const AvantPret& avant);
    bool stockePret(const till::EcriturePret& ecriture, till::PretStocke& stocke);
    till::TicketPret ticketSaisi() const;
    void imprimeTicket(const till::TicketPret& ticket);
    struct EtatSaisie {
        int lignes = 0;
        std::vector<std::pair<QWidget*, QString>> textes;
    };
    EtatSaisie etatSaisie() const;
    void remetSaisie(const EtatSaisie& etat);
    // The record button and Ctrl+E record a sale once per press.
    ui::OnePress unePression;

    void ChargeRayons();
    void ChargeTypesPaiementCaisse();
    void TraduitLibelles();
    void RepriseLocation(const RentalHandOver& location);

    // The credit slip's side: its invoice texts for a reminder level, and the two panes that
    // share the corner above the buttons (the comment and the invoice texts), one open at most.
    void ChargeTexteImpression(double niveau);
    void montrePret(const till::Pret& pret);
    void sansPret();
    void Command10_Click();
    void Command11_Click();

    // Writes the surcharge of percentage p on the rounded total.
    void fraisCaisse(double p);
    // The caption of the payment-type label; a new caption recomputes the surcharge.
    void Label1_Change();
    void TypePaiement_Click();
    void CheckDevise_Click(int index);
    void MontantRecu_Change();
    void TextAcompte_Change();
    // The line total from price, discount and quantity.
    void Rabais_Change();

    // The sale lines: the entry row's keys that add them, the department and code entry, and
    // the line list.
    void wireLignes();
    // The line total of the entry row, rounded to 0.05.
    double totalSaisie() const;
    till::SaisieLigne saisieLigne() const;
    // Appends the entry row to the ten lists once it fits their columns and passes the line
    // check; the entry row is then ready for the next line, but for its quantity and focus.
    bool ajouteLigne(till::ColonneRabais colonne);
    // One line's entries appended to the ten lists, at the same index.
    void ajouteTextes(const till::TextesLigne& t);
    void defileFin();
    void alignerListes();
    void Montant_KeyDown(int KeyCode, int Shift);
    void Rabais_KeyDown(int KeyCode, int Shift);
    void ListeRubrique_Click();
    void ListeRubrique_KeyDown(int KeyCode, int Shift);
    void codeRubrique(int KeyCode, int Shift);
    void DetailArticle_KeyDown(int KeyCode, int Shift);
    void retireLigne(int index);
    void reprendLigne(int index);

    // The client block: its keys, the swipe, the search and the appended client.
    void wireClient();
    void Text1_KeyDown(int KeyCode, int Shift);
    // A card swiped into the name field fills the card number, country, names and expiry.
    void LitCarteCaisse(const QString& texte);
    // F6: the clients of the names typed, in the client pick list.
    void chercheClient(bool depuisNom);
    // F7 in the country field: the block appended as a new client.
    void ajouteClient();
};
