#pragma once

#include "common/fixedtext.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The program-wide globals: the settings read at start-up, the language state, the
// configuration tables, the list queries and the hand-over values that a window sets before it
// opens another. Each exists once, here; whole numbers keep the width the shop's data relies on
// (qint16 for the 16-bit ones, qint32 for keys of 32 bits).

// Settings files and the test mode, set by the start-up.
// The main settings file, "Locconf.ini" (a bare name: the Windows folder).
extern QString GLBLOCCONF;
// The database-location file: Locati.INI, or TEST.INI in test mode, in the program folder.
extern QString FICHIERINI;
// " TEST " in test mode, else empty; appended to the shop name on receipts and reports.
extern QString GlbMarqueTest;

// Settings of Locconf.ini, Stock.ini and Facture.ini, read once at start-up (see settings.h).
// 1 = till results ask for their printer.
extern qint16 GlbFixeImprimanteResCaisse;
// Caption of the till's record button.
extern QString GlbCaisseEnregistrer;
// Caption of the till's credit-slip button.
extern QString GlbCaisseCredit;
// 1 = a season line without amount asks for the season price.
extern qint16 GlbAucunMntSaison;
// 1 = a new client is recorded only with an identity, without asking.
extern qint16 GlbEnrClientIdentite;
// 1 = the exchange dialog looks the article up again.
extern qint16 GlbFlagCategorieZapping;
// 1 = each saved rental record writes a trace file.
extern qint16 GlbSuiviLog;
// 1 = each cash-in of a rental record goes to HistoEnc.
extern qint16 GlbHistoriqueEnc;
// 1 = the rental window asks for the seller; every save writes a history row.
extern qint16 GlbHistoriqueTotal;
// Font size of till receipts.
extern qint16 GlbFontCaisseSize;
// 1 = the article editor saves only while the management lock is open.
extern qint16 GlbCtrPassArt;
// 1 = each new rental line gets a seller.
extern qint16 GlbCtrNumVendeur;
// 1 = the contract prints card number and expiry.
extern qint16 GlbImpCarteCredit;
// 1 = the rental window starts in the name field.
extern qint16 GlbNomPosition;
// Page-break point of the contract, a fraction of the page height.
extern double GlbChangementPage;
// Not 0 = a new client is recorded only without a card number.
extern qint16 GlbEnregistreClientCarte;
// The program folder, without a closing backslash.
extern QString GlbEmplacementProgramme;
// The instructor planning database.
extern QString GlbBaseMoniteur;
// The instructor list text file.
extern QString GlbFichierMoniteur;
// Client identity codes saved without asking, entries 1 to GlbNbreCodeEnreg (0 unused).
extern QStringList GlbCodeEnreg;
// Number of entries of GlbCodeEnreg.
extern qint16 GlbNbreCodeEnreg;
// Department type of the grouped line of a credit slip.
extern qint16 GlobalTypeRayonGroupe;
// The stock database.
extern QString GlbBaseDonneeStock;
// The article-archive and settings database (archart.mdb).
extern QString GlbBaseDonneearticle;
// 1 = the contract prints only the last 5 characters of article numbers.
extern qint16 GlbChiffreCours;
// The client-search database; empty disables its copy menu.
extern QString GlbBaseClientRecherche;
// The reservation database.
extern QString GlbBaseDonneeRes;
// 1 = the rental window shows the barcode-reader import button.
extern qint16 GlbBarMan;
// 1 = contract printing asks the number of copies.
extern qint16 GlbCombienPage;
// 1 = the rental window upper-cases the surname.
extern qint16 GlbNomMaj;
// 1 = saving a new rental record checks its record number.
extern qint16 GlbControleCle;
// 1 = the credit search shows the credit database path.
extern qint16 GlbControle;
// Scale of the contract logo.
extern double GlbEchelleLogo;
// Scale of the invoice logo.
extern double GlbEchelleLogoFacture;
// Contract page orientation.
extern qint16 GlbOrientation;
// Article types tested by the article entry.
extern QString GlbTypeMatCtrl;
// Prefix put before a typed article number.
extern QString GlbPrefixeArticle;
// Font of the printed contract and sheets.
extern QString GlbPoliceFiche;
// 1 = rental payments also go to EncaissementLocation.
extern qint16 GlbEncUnivers;
// 1 = daily rental lines offer the alternative price categories.
extern qint16 GlbMultiCategorie;
// Order of the loaded rental lines.
extern qint16 GlbListeDetailLoc;
// 0 = the contract prints the price category line.
extern qint16 GlbImpCategorie;
// Default invoice print type.
extern QString GlbFormatDefaut;
// Number of invoice layouts.
extern qint16 GlbNbreType;
// Article types whose lines get insurance.
extern QString GlbTypeMatAss;
// Article types whose lines get poles.
extern QString GlbTypeMatBat;
// 1 = sold articles are archived without asking.
extern qint16 GlbArticleVenduAuto;
// Price categories without insurance.
extern QString GlbCatPasAss;
// Top margin of the contract in lines.
extern qint16 GlbNbreLigneHaut;
// Dot-matrix contract layout, copied into GlbMatricielle per contract.
extern qint16 GlbMatricielleFiche;
// 1 = the rental list keeps its remembered query.
extern qint16 GlbSaisonListe;
// 1 = contract printing asks the language.
extern qint16 GlbLangueFiche;
// Default price category of exchange lines.
extern FixedText<1> GlbCatZapping;
// Default payment type.
extern qint16 GlbNumTypePaiement;
// 1 = ask before saving the new client of a daily rental.
extern qint16 GlbQuestEnreClient;
// 1 = season archiving prints its list without asking.
extern qint16 GlbArchivageAuto;
// 1 = each completed rental line opens the line-flags dialog.
extern qint16 GlbConfirm;
// Shop e-mail on receipts.
extern QString GlbEmail;
// Shop telephone on receipts.
extern QString GlbTelephone;
// Not 0 = receipts print without asking.
extern qint16 GlbTicketAuto;
// After a rental save: 1 open the till, 2 book the amount at once.
extern qint16 GlbEncaisLocAuto;
// 1 = receipts print the total discount line.
extern qint16 GlbTotalDeduction;
// Place name before the date on receipts.
extern QString GlbLieu;
// Receipt font.
extern QString GlbPoliceTicket;
// Large receipt font.
extern QString GlbPoliceTicketBig;
// 1 = printing a receipt opens the cash drawer.
extern qint16 GlbOuvertureCaisse;
// 1 = the contract prints the mounting-sheet values per line.
extern qint16 GlbImprimeReglage;
// Debtor account of invoice journal entries.
extern qint16 GlbCptDebiteur;
// Goods account of invoice journal entries.
extern qint16 GlbCptMarchandise;
// Invoice description text.
extern QString GlbDescriptionTexte;
// Invoice chapter text 2.
extern QString GlbChapitre2;
// Invoice chapter text 3.
extern QString GlbChapitre3;
// Invoice chapter text 4.
extern QString GlbChapitre4;
// Invoice chapter text 5.
extern QString GlbChapitre5;
// Deposit text of invoices.
extern QString GlbTxtAcompte;
// Second deposit text of invoices.
extern QString GlbTxtAcompte2;
// VAT rate of invoices, in percent.
extern double GlbTauxTva;
// The invoice database.
extern QString GlbBaseDonneeFacture;
// Text added to the invoice description in the merge file.
extern FixedText<20> GlbPlaceTicketCaisse;
// Dot-matrix contract layout (0 = fonts and sizes are set).
extern qint16 GlbMatricielle;
// Device string of the rental (contract) printer.
extern QString GlbImprimanteLoc;
// Device string of the till printer.
extern QString GlbImprimanteCaisse;
// Device string of the card printer.
extern QString GlbImprimanteFicheMontage;
// Number of contract copies.
extern qint16 GlbNbrePage;
// 1 = till integrated with rentals; 0 hides the till.
extern qint16 GlbOptionCaisse;
// Size of the contract signature block.
extern qint16 GlbGrandeurSignature;
// Not 0 = the contract prints the logo.
extern qint16 GlbBoolImpressionLogo;
// Logo position across on the contract.
extern qint16 GlbPosXImpressionLogo;
// Logo position down on the contract.
extern qint16 GlbPosYImpressionLogo;
// Title font size of the contract.
extern qint16 GlbGrandeurTitre;
// Department name of daily-rental cash-ins.
extern QString GlbLocationJournaliere;
// Department name of season-rental cash-ins.
extern QString GlbLocationSaison;
// Department type number (as text) of daily-rental cash-ins.
extern QString GlbNumLocationJournaliere;
// Department type number (as text) of season-rental cash-ins.
extern QString GlbNumLocationSaison;
// Shop name on receipts and reports.
extern FixedText<25> GlbNomPlace;
// Till number written with each till row.
extern FixedText<20> GlbNumCaisse;
// Shop (stock) number written with each till row.
extern FixedText<20> GlbNumStock;
// Message line on receipts.
extern FixedText<20> GlbMsgCaisse;
// VAT number on receipts and invoices.
extern FixedText<20> GlbNumTVA;
// 1 = rental clients are saved automatically.
extern qint16 GlbClientRec;
// 1 = start and quit sounds are played.
extern qint16 GlbSon;
// Hhmm after which a new rental line starts the next day.
extern qint16 GlbHeureChgS;
// Hhmm before which a return counts for the day before.
extern qint16 GlbHeureChgP;

// Database paths of the database-location file FICHIERINI, section BASEDONNEE.
// The main database.
extern QString GlbBase;
// The season archive database in use; replaced while the program runs.
extern QString GlbBaseArchive;
// The credit database.
extern QString GlbBasePret;
// The rental-card database.
extern QString GlbBaseArticleZ;

// Language (see language.h).
// Resource text offset: 0 French, 1000 German, 2000 English; only the language menus change it.
extern qint16 GlbLangue;
// 1 French, 2 German, 3 English: weekday names and the default contract language.
extern qint16 GlbNumLangue;
// The current language text file.
extern QString GlbFichierLangue;
// The contract print-text file.
extern QString GlbFichierImpression;
// Not 0 while the language text file is open.
extern qint16 GlbNumFichierLangue;
// Yes in the current language; the yes/no cells of the rental grid hold it.
extern QString GlbOui;
// No in the current language.
extern QString GlbNon;

// The Configuration and TypeArticle tables of the article-archive database (see configuration.h).
// Currency rates: 0 Euro, 1 to 6 Crs1 to Crs6.
extern std::array<double, 8> GlbCoursDevise;
// Currency names Devise0 to Devise6.
extern std::array<QString, 7> GlbNomDevise;
// Course remark captions 1 to 3 in entries 0 to 2.
extern std::array<QString, 4> GlbTextCommentCap;
// Course remarks: entry 3k + l - 1 is line l of language k (0 French, 1 German, 2 English).
extern std::array<QString, 11> GlbTextComment;
// Quarter-hour slot indexes of the group courses: adults, morning, first.
extern qint16 GlbCollAdAMdeb;
extern qint16 GlbCollAdAMfin;
extern qint16 GlbCollAdPMdeb;
extern qint16 GlbCollAdPMfin;
extern qint16 GlbCollKidAMdeb;
extern qint16 GlbCollKidAMfin;
extern qint16 GlbCollKidPMdeb;
extern qint16 GlbCollKidPMfin;
extern qint16 GlbCollMiniKidAMdeb;
extern qint16 GlbCollMiniKidAMfin;
extern qint16 GlbCollMiniKidPMdeb;
extern qint16 GlbCollMiniKidPMfin;
// Number of department types loaded.
extern qint16 GlbNbreTypeArticle;
// Department type names: entry n is type n, from 1 (entries 0 to 30 at least).
extern QStringList GlbTypeArticle;

// List queries of the list windows.
// Remembered query of the season rental list.
extern QString GlbRequeteLocSaison;
// Remembered query of the daily rental list.
extern QString GlbRequeteLocJour;
// Query of the rental list window.
extern QString GlbRequeteLocation;
// Article list query; "D" until the main window's first activation.
extern QString GlbRequeteArticle;
extern QString GlbRequeteHotel;
extern QString GlbRequeteClient;
extern QString GlbRequeteCategorie;
extern QString GlbRequeteTarif;
extern QString GlbRequeteEmploye;
extern QString GlbRequeteReservation;
extern QString GlbRequeteCours;

// Hand-over globals: a window reads them when it opens (0 edit, 1 add, 2 delete for the editors'
// modes). Mode of the window opened next.
extern qint16 GlbModeAppel;
// Parameter of the window opened next.
extern qint16 GlbParametreAppel;
// Rental kind: 1 season, 0 daily (the mailing window also -1 and 3).
extern qint16 GlbTypeLoc;
// -1 exchange records, 0 normal records.
extern qint16 GlbZapping;
// Rental window: 0 edit, 1 new, 3 return.
extern qint16 GlbModeLocation;
// Location.Cle of the record to open, or just saved.
extern qint32 GlbCleLocation;
// PretClient.Cle of the credit slip the till loads; 0 none.
extern qint32 GlbClePret;
// LstCredit: 1 credit slips, 2 season rentals, 3 daily rentals.
extern qint16 GlbModeListeCredit;
// Tariff list: 0 rental rows, 1 insurance rows.
extern qint16 GlbTarifAssurance;
// Target of the client pick list: 1 till, 2 rental window.
extern qint16 GlbAppelClient;
// True (-1) when the last article entry filled its line.
extern qint16 GlbArticleTrouve;
// Size of the article last entered into a rental line.
extern qint16 GlbGrandeurArticle;
// Seller chosen when the rental window opened.
extern QString GlbVendeurFiche;
// Seller of the rental lines, "Aucun" while nobody was asked.
extern QString GlbVendeurLigne;
extern qint32 GlbCleArticle;
extern qint16 GlbModeArticle;
extern qint32 GlbCleClient;
extern qint16 GlbModeClient;
extern qint16 GlbCleHotel;
extern qint16 GlbModeHotel;
extern qint16 GlbCleCategorie;
extern qint16 GlbModeCategorie;
extern qint16 GlbCleTarif;
extern qint16 GlbModeTarif;
extern qint16 GlbCleEmploye;
extern qint16 GlbModeEmploye;
extern qint32 GlbCleRayon;
extern qint16 GlbModeRayon;
// Reference list editor: 1 add, 0 edit.
extern qint16 GlbModeListe;
// Cash float editor: 1 add, 0 edit.
extern qint16 GlbModeFondCaisse;
// Day number of the cash float to edit.
extern qint32 GlbDateFondCaisse;
extern qint16 GlbModeArticleDispo;
extern qint16 GlbCleArticleDispo;
extern qint16 GlbModeReservation;
extern qint32 GlbCleReservation;
// Date-time key of the mounting sheet to show.
extern double GlbDateFicheMontage;
// 1 = the mounting sheet is shown alone to compute a Z value.
extern qint16 GlbValeurZ;
// Default collection date of mounting sheets, a day number.
extern qint32 GlbDateLivraisonDefaut;
// Date-time key of the course sheet to show.
extern double GlbDateFicheCours;
// Operator counters of the criterion rows of the search windows.
extern qint16 GlbOperateur1;
extern qint16 GlbOperateur2;
extern qint16 GlbOperateur3;
extern qint16 GlbOperateur4;
extern qint16 GlbOperateur5;
extern qint16 GlbOperateur6;
extern qint16 GlbOperateur7;
extern qint16 GlbOperateur8;
extern qint16 GlbOperateur9;
extern qint16 GlbOperateur10;

// Run-time state shared between windows.
// Rate of the currency chosen in the till.
extern double GlbCoursActuel;
// Text of the last receipt, lines ended by CR, for the reprint.
extern QString GlbDernierTicket;
// Facture.ini section of the invoice layout in use.
extern QString GlbSectionImpression;
// Set by the invoicing window.
extern qint32 GlbNumTirage;

// Puts every global back to its value at program start (0, empty, blanks for fixed-length
// texts), so that each test starts from a fresh program.
void resetGlobals();
