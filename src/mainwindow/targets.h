#pragma once

#include <functional>

// What the main window's commands open or run that belongs to the other parts of the program:
// their windows, each shown modally by its function, and the commands whose whole work is
// theirs. The main program fills in what it holds before the main window is made, for example
//     targets().locationSS = [] { ui::form<locationSS>().Show(ui::vbModal); };
// and a command whose target is empty stays greyed.
struct Targets {
    using Open = std::function<void()>;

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
    Open Caisse;              // the till
    Open ListePrereservation; // article reservations, by GlbRequeteReservation
    Open FicheMontage;        // the mounting sheet, alone while GlbValeurZ is 1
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
};

// The program's one set of targets.
Targets& targets();
