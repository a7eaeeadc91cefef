#pragma once

#include "common/rentalline.h"

#include <QString>

#include <functional>
#include <optional>

// How the windows of one part of the program open the windows of another, and run the commands
// whose whole work is another part's: one slot a window or command, each opening its window
// modally (the caller sets the hand-over globals first). A window never includes another part's
// form: each part's library fills the slots of its own windows in its registration function,
// for example
//     void registerRentalOpeners() {
//         openers().Location = [] { ui::form<Location>().Show(ui::vbModal); };
//     }
// and the main program calls every part's registration once at start. A slot that no part has
// filled yet is empty: the command or key that would use it does nothing, and the main window
// greys its command.
struct Openers {
    using Open = std::function<void()>;
    // A dialog of the rental window's current line: the record's lines in, and out the lines as
    // the clerk confirmed them, or nothing when the dialog closed otherwise.
    using OpenLines =
        std::function<std::optional<common::ligne::LignesFiche>(const common::ligne::LignesFiche&)>;

    // Windows, by form name.
    Open locationSS;          // rental record lists, current or archived
    Open statistiques;        // statistics, by GlbModeAppel
    Open Liste;               // reference list files, by GlbParametreAppel
    Open Rayons;              // departments or payment types, by GlbParametreAppel
    Open LstCredit;           // credit and rental accounts, by GlbModeListeCredit
    Open MailingCA;           // client mailings, by GlbTypeLoc
    Open ArticleSS;           // articles, live or archived by GlbModeAppel
    Open ClientSS;            // clients
    Open HotelSS;             // hotels and chalets
    Open CategorieSS;         // client discount categories
    Open TarifSS;             // tariffs, by GlbTarifAssurance
    Open EmployeSS;           // staff
    Open Caisse;              // the till, by GlbParametreAppel and GlbClePret
    Open ListePrereservation; // article reservations, by GlbRequeteReservation
    Open FicheMontage;        // the mounting sheet GlbDateFicheMontage, alone while GlbValeurZ is 1
    Open MiseEnlocation;      // stock items put into rental service
    Open ModeleChange;        // brand and model clean-up
    Open VenteMatos;          // sale and archiving of used rental equipment
    Open FormInvArtLoc;       // inventory of rental articles
    Open SelectArchive;       // choice of the season archive
    Open ArticleDisponible;   // available articles
    Open Occasion;            // second-hand sale analysis
    Open FicheCoursSS;        // course sheets
    Open FondCaisseSS;        // cash floats
    Open ConfigLoc;           // rental settings
    Open ConfImp;             // print settings
    Open ImpressionFacture;   // invoice printing
    Open Facturation;         // invoicing of the till's sale to a debtor
    Open APROPOS;             // the About window
    // The password prompt of the management lock: the text typed when closed by "Ok", nothing
    // when closed otherwise.
    std::function<std::optional<QString>()> FormPassword;

    // Windows that the rental record window opens.
    Open Location;          // the rental record window, by GlbModeLocation and GlbCleLocation
    Open FicheCours;        // the course sheet GlbDateFicheCours of the current line
    OpenLines Zapping;      // the exchange of the current line's article
    OpenLines Confirmation; // the line flags of the current line, while GlbConfirm is 1
    Open ArticleED;         // the article editor, by GlbModeArticle (1 adds GlbNumArticleNouveau)
    Open LocClient;         // the client pick list, by GlbRequeteClient and GlbAppelClient
    Open LocHotel;          // the hotel pick list

    // Windows that the availability criteria open.
    Open ArticleRE; // the article search, which leaves its query in GlbRequeteArticle

    // Windows that the rental list opens.
    Open RECHLOC; // the rental search, which leaves its query in GlbRequeteLocation

    // Commands, by the menu item whose click runs them.
    Open MNUARCHIVAGE; // season archiving, also the button Command3d10
    Open MnuDernierTicket;
    Open MnuTotalCaisse;
    Open MnuResultat;
    Open MnuResultarperiode;
    Open MnuResPerProg;
    Open MnuRecord;
    Open MenuEssai;
    Open MnuArtJourEnloc;
    Open ExportCredit;
    Open ListeAdLocVente;
    Open ImportClient;
    Open MNUARTICLENONRENDU;
    Open MnListCartLoc;
    Open MNULOCNONPAYE;       // rentals still to be paid invoiced to debtors
    Open MnuListeFacLoc;      // the list of the rentals to invoice
    Open MnuFactuFicheCredit; // rentals still to be paid put on credit slips
};

// The program's one set of openers.
Openers& openers();
