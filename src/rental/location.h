#pragma once

#include "common/openers.h"
#include "common/period.h"
#include "common/pickedchoice.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/onepress.h"
#include "rental/contract.h"
#include "rental/recordinput.h"

#include <array>
#include <functional>
#include <memory>

namespace db {
class Database;
} // namespace db

// The rental record window: the header of one record (client, dates, kind, payment, discounts,
// amounts) above the grid of its lines, one line per rented article (columns: rental/lines.h).
// The rental list opens it after setting GlbModeLocation (1 new, 0 edit, 3 return),
// GlbCleLocation, GlbModeAppel (40 main database, 50 season archive: read-only), GlbTypeLoc and
// GlbZapping.
class Location : public ui::Form {
public:
    Location();

    // Client block.
    ui::ComboBox* ComboTitre = new ui::ComboBox(this, "ComboTitre");
    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::ComboBox* text2 = new ui::ComboBox(this, "text2");
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::TextBox* Text3 = new ui::TextBox(this, "Text3");
    ui::TextBox* Text22 = new ui::TextBox(this, "Text22");
    ui::TextBox* Text23 = new ui::TextBox(this, "Text23");
    ui::Label* Label4 = new ui::Label(this, "Label4");
    ui::TextBox* Text4 = new ui::TextBox(this, "Text4");
    ui::Label* Label5 = new ui::Label(this, "Label5");
    ui::ComboBox* Text5 = new ui::ComboBox(this, "Text5");
    ui::Label* Label6 = new ui::Label(this, "Label6");
    ui::TextBox* Text6 = new ui::TextBox(this, "Text6");
    ui::Label* Label7 = new ui::Label(this, "Label7");
    ui::TextBox* Text7 = new ui::TextBox(this, "Text7");
    ui::Label* Label8 = new ui::Label(this, "Label8");
    ui::ComboBox* Combo1 = new ui::ComboBox(this, "Combo1");
    ui::TextBox* TextCarteCredit = new ui::TextBox(this, "TextCarteCredit");
    ui::TextBox* TextEcheance = new ui::TextBox(this, "TextEcheance");
    ui::TextBox* TextEmail = new ui::TextBox(this, "TextEmail");
    ui::TextBox* TextRabais = new ui::TextBox(this, "TextRabais");
    ui::TextBox* TextCAClient = new ui::TextBox(this, "TextCAClient");
    // The key of the client row; hidden until a key above 0 is put in.
    ui::TextBox* TextNumClient = new ui::TextBox(this, "TextNumClient");
    ui::Label* LabelNumFiche = new ui::Label(this, "LabelNumFiche");
    ui::Label* LabelCredit = new ui::Label(this, "LabelCredit", "Credit");
    ui::Label* Hotel = new ui::Label(this, "Hotel");
    ui::TextBox* Text9 = new ui::TextBox(this, "Text9");
    ui::Label* Categorie = new ui::Label(this, "Categorie");
    ui::ComboBox* Combo2 = new ui::ComboBox(this, "Combo2", ui::vbComboDropdownList);
    ui::ComboBox* Combo3 = new ui::ComboBox(this, "Combo3"); // discount of each category
    ui::ComboBox* Combo4 = new ui::ComboBox(this, "Combo4"); // cash discount of each category
    ui::Label* Label19 = new ui::Label(this, "Label19");
    ui::ComboBox* ComboEmploye = new ui::ComboBox(this, "ComboEmploye");
    ui::ComboBox* ComboVendeur = new ui::ComboBox(this, "ComboVendeur");

    // Period and kind of the record.
    ui::Label* DateD = new ui::Label(this, "DateD");
    ui::MaskEdit* MaskedEditDateD = new ui::MaskEdit(this, "MaskedEditDateD");
    ui::Label* Label10 = new ui::Label(this, "Label10");
    ui::Label* DateF = new ui::Label(this, "DateF");
    ui::MaskEdit* MaskedEditDateF = new ui::MaskEdit(this, "MaskedEditDateF");
    ui::Label* Label11 = new ui::Label(this, "Label11");
    ui::Label* Jours = new ui::Label(this, "Jours");
    ui::TextBox* Label9 = new ui::TextBox(this, "Label9");
    ui::CheckBox* CheckLocMN = new ui::CheckBox(this, "CheckLocMN", "Test");
    ui::CheckBox* CheckTypeLoc = new ui::CheckBox(this, "CheckTypeLoc");
    ui::CheckBox* CheckZapping = new ui::CheckBox(this, "CheckZapping");
    ui::CheckBox* CheckPasArchiver = new ui::CheckBox(this, "CheckPasArchiver", "Ne pas arch.");
    ui::Label* Label24 = new ui::Label(this, "Label24");
    ui::Label* Label17 = new ui::Label(this, "Label17", "Paiement");
    // The payment type; each entry's ItemData is its till surcharge in per cent.
    ui::ComboBox* Combo5 = new ui::ComboBox(this, "Combo5");
    ui::MultiLineTextBox* Text15 = new ui::MultiLineTextBox(this, "Text15");

    // Side buttons.
    ui::CommandButton* Command3 = new ui::CommandButton(this, "Command3");
    ui::CommandButton* Command3d1 = new ui::CommandButton(this, "Command3d1");
    ui::CommandButton* Command4 = new ui::CommandButton(this, "Command4", "Occasion");
    ui::CommandButton* Command7 = new ui::CommandButton(this, "Command7", "Imprimer");
    ui::CommandButton* Barman = new ui::CommandButton(this, "Barman", "BarMan");
    ui::CommandButton* Command5 = new ui::CommandButton(this, "Command5", "Fiche mont.");
    ui::CommandButton* Command6 = new ui::CommandButton(this, "Command6", "Fiche Cours");
    ui::CommandButton* Command8 = new ui::CommandButton(this, "Command8", "Hist. Enc.");
    // Takes the keys in the archive consultation only.
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1");

    // The lines.
    ui::Frame* Panel3D4 = new ui::Frame(this, "Panel3D4");
    ui::Label* Label12 = new ui::Label(Panel3D4, "Label12");
    ui::FlexGrid* Grid1 = new ui::FlexGrid(Panel3D4, "Grid1");

    // Amounts and totals; the computed totals are labels, only the amount to cash is a box.
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1");
    ui::Label* Label20 = new ui::Label(Frame1, "Label20");
    ui::TextBox* Text11 = new ui::TextBox(Frame1, "Text11");
    ui::Label* Label22 = new ui::Label(Frame1, "Label22");
    ui::TextBox* Text12 = new ui::TextBox(Frame1, "Text12");
    ui::Label* Label21 = new ui::Label(Frame1, "Label21");
    ui::TextBox* Text13 = new ui::TextBox(Frame1, "Text13");
    ui::Label* Label16 = new ui::Label(Frame1, "Label16");
    ui::TextBox* Text18 = new ui::TextBox(Frame1, "Text18");
    ui::Label* Label34 = new ui::Label(Frame1, "Label34", "Déjà enc");
    ui::TextBox* Text19 = new ui::TextBox(Frame1, "Text19");
    ui::Label* Label13 = new ui::Label(Frame1, "Label13");
    ui::TextBox* Text17 = new ui::TextBox(Frame1, "Text17");
    ui::Label* Label14 = new ui::Label(Frame1, "Label14");
    ui::TextBox* Text14 = new ui::TextBox(Frame1, "Text14");
    ui::TextBox* Text20 = new ui::TextBox(Frame1, "Text20");
    ui::Label* Label15 = new ui::Label(Frame1, "Label15");
    ui::Label* Label18 = new ui::Label(Frame1, "Label18");
    ui::Label* Label30 = new ui::Label(Frame1, "Label30");
    ui::Label* TotalBrut = new ui::Label(Frame1, "TotalBrut");
    ui::Label* Label29 = new ui::Label(Frame1, "Label29");
    ui::Label* TotalAssurance = new ui::Label(Frame1, "TotalAssurance");
    ui::Label* Label28 = new ui::Label(Frame1, "Label28");
    ui::Label* TotalRabais = new ui::Label(Frame1, "TotalRabais");
    ui::Label* Label33 = new ui::Label(Frame1, "Label33");
    ui::Label* MontantNonEncaisse = new ui::Label(Frame1, "MontantNonEncaisse");
    ui::Label* Label38 = new ui::Label(Frame1, "Label38", "Total en test");
    ui::Label* TotalTest = new ui::Label(Frame1, "TotalTest");
    // The record's number of lines when it was loaded.
    ui::TextBox* Text16 = new ui::TextBox(this, "Text16");

    // The stored record as it was loaded, which its save checks against the file.
    rental::EtatFiche chargee;

    // Where the grid's cursor goes when the grid next gets the focus: column ("0" none), row.
    ui::Label* Active = new ui::Label(this, "Active", "0");
    ui::Label* GrilleRow = new ui::Label(this, "GrilleRow", "0");

    // Family members of the client, shown on request.
    ui::PictureBox* InfoCLient = new ui::PictureBox(this, "InfoCLient");
    ui::Label* Label31 = new ui::Label(InfoCLient, "Label31");
    ui::Label* Label35 = new ui::Label(InfoCLient, "Label35");
    ui::Label* Label32 = new ui::Label(InfoCLient, "Label32");
    std::array<ui::TextBox*, 4> PrenomInfo;
    std::array<ui::TextBox*, 4> Poids;
    std::array<ui::TextBox*, 4> Semelle;
    ui::CommandButton* Command2 = new ui::CommandButton(InfoCLient, "Command2", "&Ok");

    // The course card picture of the course card print.
    ui::PictureBox* Picture2 = new ui::PictureBox(this, "Picture2");

    // Whether a file of that path exists.
    static bool ExisteFichier(const QString& path);

    // The window's key dispatcher: Esc, F5, F8, F9, Shift+F9 and F11 of every header control.
    void ToucheFiche(int KeyCode, int Shift);

    // Line operations.
    void AjouteLigne();
    void RestitueLigne(qint16& journalier);
    void SupprimeLigneEnregistree();
    void AcquitteFiche();
    // The number of lines that hold an article.
    int CompteArticles() const;

    // The reservation warning of an article for a period, or "".
    QString ArticleReserve(const QString& article, const QString& debut, const QString& fin);

    // Fills the window with a client or a hotel picked in a list.
    void CopieClient(const PickedClient& client);
    // The controls of the client block, with the field each shows.
    std::array<common::ControleClient, 27> controlesClient() const;

    // The window read once when the clerk saves, with the clock's moment.
    rental::FicheSaisie saisieFenetre() const;

    // The record GlbCleLocation into the header, by the header's binding and the client block,
    // the client row's name, address, discount and turnover over the record's, then its lines
    // and totals; the record as loaded kept for the save. No row: the window keeps its
    // defaults.
    void ChargeFiche();
    // The lines of GlbCleLocation into the grid, in the order GlbListeDetailLoc chooses, each
    // article cell coloured by its sheets, then one prepared empty line, which ends current at
    // its Jours cell.
    void ChargeLignes();
    void CopieHotel(const PickedHotel& hotel);

    // Shows a period in the date fields, their weekday names and the days field.
    void montrePeriode(const common::Periode& p);

    // Recomputes every money figure from the lines and the rate and amount fields (the rule:
    // rental::totauxFiche); GrilleRow and Active get the grid's current cell, which stays where
    // it was.
    void CalculeTotauxFiche();

    // A dialog of the current line (the exchange, the line flags) on the record's lines: what
    // it confirms is shown, and the figures are recomputed when it closes. Nothing happens while
    // the opener is empty.
    void DialogueLigne(const Openers::OpenLines& ouvre);

    // The current line filled from an article: the still-out warning, insurance and poles by
    // type, description, price category, seller, the alternative price categories of a daily
    // line (offered whatever the article says when `forceChoix` is not 0) and the price. "+name"
    // takes the line from the availability criterion of that name; a number or name that nothing
    // has leads to the offer to create the article. GlbArticleTrouve says whether the line holds
    // an article. Every write goes to the grid row that is current at the call.
    void SaisieArticle(const QString& numero, qint16 forceChoix);
    // The current line's price and its insurance category (columns 20 and 21) from the tariff,
    // for the window's "Test" box; a category the tariff lacks is told to the clerk.
    QString PrixTarif(const QString& categorie, qint16 jours, qint16 joursAvant);
    void PrixAssuranceCategorie(const QString& categorie, qint16 jours, qint16 joursAvant);

    // Appends one line filled from the article number as it stands: a number shorter than 3
    // characters is passed over.
    void AjouteArticle(const QString& numero);

    // Runs the portable bar-code reader and adds a line for each scan (rental/barcodeimport.h);
    // the payment type takes the focus at the end. A missing program, and a scan file that is
    // missing or cannot be read after the reader ran, are "Erreur de fichier" naming the file,
    // and the import goes on; no earlier scan file to delete is no error. Nothing happens unless
    // the shop uses the reader (GlbBarMan 1).
    void ImportBarMan();

    // ComboEmploye's text for the employee GlbCleEmploye: "Prenom   Nom \Cle"; a key without row
    // leaves the text as it is.
    void AfficheEmploye();

    // Releases the open-record flag of GlbCleLocation (main database only).
    static void LibereFicheOuverte();

    // The main database, kept open while the window is loaded so that each line typed reuses the
    // connection and its prepared queries instead of opening the file again; the window is
    // modal, so nothing compacts or replaces the file meanwhile. Another main database named
    // meanwhile is opened in its place.
    db::Database& baseOuverte();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_Unload(int& Cancel) override;

private:
    void placeControls();
    // A main window taller than the design gives the rest of its height to the grid; run again,
    // it only follows a change of the main window's height.
    void growWithMainWindow();
    int grownBy_ = 0; // pixels
    void alignerEntete();
    void wireEvents();
    // The typing fields of the header: the client block with its searches, swipe and locality
    // look-up, the hotel field, the country field's client keys and the period.
    void wireHeaderEntry();
    void listeClients(const QString& requete);
    void chercheClientNoms(bool depuisNom);
    void entreeNom();
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_LostFocus();
    void Text4_LostFocus();
    void TextNumClient_Change();
    void adresseKeyDown(int& KeyCode, int Shift);
    void Combo1_KeyDown(int& KeyCode, int Shift);
    void Text9_KeyDown(int& KeyCode, int Shift);
    void pasPeriode(common::BoutPeriode bout, int pas);
    void Label9_Change();
    void pasDate(int& KeyAscii, common::BoutPeriode bout);
    static void verifieDate(const ui::MaskEdit* champ, const char* message);
    // The amount fields of the footer: recomputing, whole-text selection, adding a payment.
    void wireAmounts();
    void AjoutePaiement();
    void setCaptions();
    void ChargeTypesPaiement();
    void premiereLigne();
    void questionVendeur();
    void archiveSeule();

    // The pick lists of the header, filled once when the window opens from the reference data
    // of the main database and the program folder. Combo2 the client categories in the table's
    // order, Combo3 and Combo4 beside them their discount and cash discount (signed number
    // texts), so that entry i of each is one category.
    void ChargeCategories();
    // ComboEmploye "(Aucun) \0" then "Nom Prenom \Cle" per staff row; ComboVendeur "Nom Prenom"
    // per staff row, so that seller i is employee entry i + 1.
    void ChargeEmployes();
    // Combo1 the items of pays.dat, text2 those of prenom.dat (program folder). A missing file is
    // said in a message and leaves its list empty: the window opens without it.
    void ChargePays();
    void ChargePrenoms();
    // The three lists of the window's Load, before the record: countries, categories, employees.
    void ChargeListes();

    // "Hist. Enc.": the payment history of the window's record in a message box. A new record
    // before its first save has none: GlbCleLocation still names the record opened before, whose
    // rows are not this one's.
    void HistoriqueEncaissements();

    // F9 and Shift+F9 of a new record: the trace file, the questions (client, seller, open
    // credit), the record stored in one transaction, then the till or the automatic cash-in's
    // drawer, and the window closed (fermeture 0) or left open after a message. A failure
    // stores nothing and leaves the record on screen.
    void EnregistreFiche(qint16 fermeture);
    // F9 and Shift+F9 of a stored record, opened to change it or to return articles: the
    // refusals of its storing, told before anything is asked; the trace file, the seller, the
    // till (it opens once at most, for a chosen open credit or a payment, and the client row is
    // then left alone), the automatic cash-in's message, the archiving questions, the record
    // stored in one transaction, the cash drawer, and the window closed (fermeture 0) or left
    // open after a message. A failure stores nothing and leaves the record on screen.
    void MetAJourFiche(qint16 fermeture);
    // The end of a save: the window closed (fermeture 0), or left open after saying that the
    // record is stored.
    void finSauvegarde(qint16 fermeture);

    // Grid events.
    void Grid1_KeyDown(int& KeyCode, int Shift);
    void Grid1_KeyPress(int& KeyAscii);
    void Grid1_GotFocus();
    void Grid1_LostFocus();
    void Grid1_Click();
    void Command1_KeyDown(int& KeyCode, int Shift);
    void Combo2_Click();
    void pasLegende(common::BoutPeriode bout);

    // The cursor and the closing step of a typed key.
    void focusGrille();
    void etapeFermeture(int colonneSauvee);
    void repricing();
    void insuranceCategory();
    // `cle`, `nouvelle`: the sheet's hand-over globals; `enBase`: whether a stored sheet takes
    // the key.
    void ficheLigne(int colonne, double& cle, bool& nouvelle, const std::function<void()>& ouvre,
                    const std::function<bool(double)>& enBase);
    void enregistrement(int Shift, const QString& rienEncaisse, const QString& imprimer);
    // F9 and Shift+F9 save once per press.
    ui::OnePress uneSauvegarde;
    void enregistre(qint16 fermeture);

    // The contract of the record on screen, saved or not, on the rental printer: the language
    // and copies questions, then the copies (rental/contract.h). A failure ends the document
    // and says what failed; the caller goes on (a save that printed first still saves).
    void ImprimeFiche();
    rental::FicheContrat ficheContrat() const;
    // "Fiche mont." and "Fiche Cours": a mounting card for each line with a mounting sheet, a
    // page of two course cards for each line with a course sheet, on the card printer
    // (rental/sheetcards.h). A failure stops the cards and says what failed; those printed stand.
    void ImprimeFicheMontage();
    void ImprimeFicheCours();

    // Typing by column.
    void saisieTexte(int KeyAscii, int premier, int dernier);
    void saisieMontant(int KeyAscii);
    void saisieArticle(int KeyAscii);
    void entreeArticle();
    // Rental cards: a card groups the article numbers of a set of equipment under one number,
    // so that typing "WX" and the card number into a line's article column rents the whole
    // set, one line an article. The cards are rows of Articlez (Numfiche, NumArticle) in the
    // rental-card database GlbBaseArticleZ, which the shop keeps with another program. The
    // articles of the card typed as "WX..." (any case; the number is the leading number after
    // the two letters, 0 when there is none) are each appended as a line in the order the
    // database gives them. A card database that cannot be read is shown as an error and adds
    // nothing.
    void ListeCartes(const QString& carte);
    // Fills the grid's last line from the article number and appends the next empty line; the
    // grid's only line first takes the record's dates and days.
    void ligneArticle(const QString& numero);
    void prixSaison(const QString& numero, const QString& montantAvant);
    void saisieDu(int KeyAscii);
    void saisieAu(int KeyAscii);
    void saisieJours(int KeyAscii);
    void saisieJoursAvant(int KeyAscii);
    void saisieCategorie(int KeyAscii);
    void saisieRendu();
    void saisiePaye();
    void pasLigne(common::BoutPeriode bout, int pas, const QDate& debut, const QDate& fin);
    void finDepuisJours();

    std::shared_ptr<db::Database> base_;
    QString nomBase_; // GlbBase when base_ was opened

    QString cell(int col) const;
    void setCell(int col, const QString& text);
    // Every row of the grid with all its cells.
    QList<QStringList> lignesGrille() const;
    bool archive() const;
};
