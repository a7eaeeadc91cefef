/*
 * Declares the main window as a ui::Form that also implements common::MainTextDisplay, so one
 * object is both the form the rest of the program reaches through mainForm() and the display
 * behind the shared texts and the management lock. Every control is a raw pointer member built in
 * its default member initializer, with its parent passed in: the form for menus, frames and free
 * buttons, a menu for its items, and a frame for its buttons. C++ runs member initializers in
 * declaration order, so each parent is declared above its children and is already built when they
 * are. Behaviour lives in the protected event overrides and the private helpers; only mainForm()
 * and addons() are defined inline here.
 */
#pragma once

#include "common/maintexts.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QAction>
#include <array>

// The main window: the start-up of the program runs in its Load event, and it stays open for
// the whole run with the menus and buttons that open every other window, the status labels
// and caption that the other windows write through common::setMainText, the management lock
// that they ask through common::managementUnlocked, and the clock.
class MENU1 : public ui::Form, public common::MainTextDisplay {
public:
    // By the time the constructor body runs, every control below already exists, because all
    // member initializers run before it.
    MENU1();

    // The three overrides fulfil common::MainTextDisplay; `which` selects one of the
    // common::MainText slots, and shownMainText reads back the same slot that showMainText wrote.
    void showMainText(common::MainText which, const QString& text) override;
    QString shownMainText(common::MainText which) const override;
    bool isManagementUnlocked() const override;
    // Returns the window itself, so code that holds only the MainTextDisplay interface can still
    // reach the form.
    ui::Form* mainForm() override { return this; }

    // Top band with the title and the version.
    ui::Shape* Shape1 = new ui::Shape(this, "Shape1");
    ui::Label* Label1 = new ui::Label(this, "Label1", "Quenalto");
    ui::Label* Label3 = new ui::Label(this, "Label3");

    // Menus, in the order of the menu bar. The captions are set in the current language at
    // start-up; the menu bar's own are the design's.
    ui::Menu* MnuLocation = new ui::Menu(this, "MnuLocation", "&Location");
    // Each item() call takes the menu pointer declared above it, which is already set because
    // members initialize in declaration order; moving an item above its menu would hand it an
    // uninitialized pointer.
    ui::MenuItem* MnuLocationSaison = item(MnuLocation, "MnuLocationSaison", "Ctrl+S");
    ui::MenuItem* MnuLocJounr = item(MnuLocation, "MnuLocJounr", "Ctrl+J");
    ui::MenuItem* MNUARCHIVAGE = item(MnuLocation, "MNUARCHIVAGE");
    // separated() takes and returns the menu, so it nests in the item() call; as an argument, it
    // runs just before this item is made and after the item declared above.
    ui::MenuItem* MnuConfigLoc = item(separated(MnuLocation), "MnuConfigLoc", "Ctrl+F");
    ui::MenuItem* mnuConfImp = item(MnuLocation, "mnuConfImp", "Ctrl+I");

    ui::Menu* MnuCaisses = new ui::Menu(this, "MnuCaisses", "&Caisse");
    // A {} shortcut is a null const char*, so this item gets no key sequence, and the fourth
    // argument gives it a caption at construction.
    ui::MenuItem* MnuDernierTicket = item(MnuCaisses, "MnuDernierTicket", {}, "&Dernier ticket");
    ui::MenuItem* FondDeCaisse = item(MnuCaisses, "FondDeCaisse");
    ui::MenuItem* MnuCaisse = item(MnuCaisses, "MnuCaisse", "F8");
    ui::MenuItem* MnuTotalCaisse = item(MnuCaisses, "MnuTotalCaisse");
    ui::MenuItem* MnuResultat = item(MnuCaisses, "MnuResultat");
    ui::MenuItem* MnuResultarperiode = item(MnuCaisses, "MnuResultarperiode");
    ui::MenuItem* MnuResPerProg = item(MnuCaisses, "MnuResPerProg");
    ui::MenuItem* MnuImprimeFacture = item(MnuCaisses, "MnuImprimeFacture");
    ui::MenuItem* MnuOuvTiroirCaisse = item(MnuCaisses, "MnuOuvTiroirCaisse");
    // The same nesting as above: separated() runs on MnuCaisses just before Record is built, so
    // its effect falls between MnuOuvTiroirCaisse and this item.
    ui::MenuItem* MnuRecord = item(separated(MnuCaisses), "MnuRecord", {}, "Record");
    ui::MenuItem* MnuCredit = item(MnuCaisses, "MnuCredit");
    ui::MenuItem* MnuListeCodeBarre = item(MnuCaisses, "MnuListeCodeBarre");

    ui::Menu* mnudonneeperm = new ui::Menu(this, "mnudonneeperm", "&Données permanentes");
    ui::MenuItem* Article = item(mnudonneeperm, "Article", "Ctrl+A");
    ui::MenuItem* Hotel = item(mnudonneeperm, "Hotel", "Ctrl+H");
    ui::MenuItem* Client = item(mnudonneeperm, "Client", "Ctrl+C");
    ui::MenuItem* Categorie = item(mnudonneeperm, "Categorie");
    ui::MenuItem* Tarif = item(mnudonneeperm, "Tarif", "Ctrl+T");
    ui::MenuItem* MnuEmploye = item(mnudonneeperm, "MnuEmploye", "Ctrl+E");
    ui::MenuItem* MnuPays = item(mnudonneeperm, "MnuPays");
    ui::MenuItem* ProvClient = item(mnudonneeperm, "ProvClient", {}, "&Provenance client");
    ui::MenuItem* MnuActivite = item(mnudonneeperm, "MnuActivite", {}, "Act&ivités clients");
    ui::MenuItem* MnuMarques = item(mnudonneeperm, "MnuMarques");
    ui::MenuItem* MnuType = item(mnudonneeperm, "MnuType");
    ui::MenuItem* MnuPrenom = item(mnudonneeperm, "MnuPrenom");
    ui::MenuItem* MnuTypePaiement = item(mnudonneeperm, "MnuTypePaiement");
    ui::MenuItem* MnuTypeRayon = item(mnudonneeperm, "MnuTypeRayon");

    ui::Menu* MnuStat = new ui::Menu(this, "MnuStat", "&Statistiques");
    ui::MenuItem* MnuBaseDonneeArchivage =
        item(MnuStat, "MnuBaseDonneeArchivage", {}, "Base de donnée d'archivage");
    ui::MenuItem* MotPasse = item(MnuStat, "MotPasse");
    ui::MenuItem* MNUCACAT = item(MnuStat, "MNUCACAT");
    ui::MenuItem* MNUCACLIENT = item(MnuStat, "MNUCACLIENT");
    ui::MenuItem* MNUCAHOTEL = item(MnuStat, "MNUCAHOTEL", {}, "CA par &Hotel (Archive)");
    ui::MenuItem* CANationalite = item(MnuStat, "CANationalite");
    ui::MenuItem* CaPaiement = item(MnuStat, "CaPaiement");
    ui::MenuItem* MNUSKITAILLE = item(MnuStat, "MNUSKITAILLE");
    ui::MenuItem* MNUCASNOTAILLE = item(MnuStat, "MNUCASNOTAILLE");
    ui::MenuItem* CATOTALJOURNALIERE = item(MnuStat, "CATOTALJOURNALIERE");
    ui::MenuItem* CATOTALLOCATIONSAISON = item(MnuStat, "CATOTALLOCATIONSAISON");
    ui::MenuItem* CaisseJour = item(MnuStat, "CaisseJour");
    ui::MenuItem* MnuAssurance = item(MnuStat, "MnuAssurance");
    ui::MenuItem* NbreArtLoue = item(MnuStat, "NbreArtLoue");
    ui::MenuItem* MNUNBRESAISON = item(separated(MnuStat), "MNUNBRESAISON");
    ui::MenuItem* MNUNBREJOURN = item(MnuStat, "MNUNBREJOURN");
    ui::MenuItem* MnuNbreFicheSaisEnCrs = item(MnuStat, "MnuNbreFicheSaisEnCrs");
    ui::MenuItem* MnuNbreFicheJourEnCrs = item(MnuStat, "MnuNbreFicheJourEnCrs");

    ui::Menu* MnuOutils = new ui::Menu(this, "MnuOutils", "O&utils");
    ui::MenuItem* ExportCredit =
        item(MnuOutils, "ExportCredit", {}, "Export Adresse Client Credit");
    ui::MenuItem* ListeAdLocVente =
        item(MnuOutils, "ListeAdLocVente", {}, "Liste Adresse Location Vente");
    ui::MenuItem* ImportClient =
        item(MnuOutils, "ImportClient", {}, "Importe client depuis fichier");
    ui::MenuItem* MnMatLocStock = item(MnuOutils, "MnMatLocStock");
    ui::MenuItem* MnuInventaireLocationSaison = item(MnuOutils, "MnuInventaireLocationSaison");
    ui::MenuItem* MnuCalc = item(MnuOutils, "MnuCalc", "F7");
    ui::MenuItem* MNUVENTEOCCA = item(MnuOutils, "MNUVENTEOCCA");
    ui::MenuItem* MnuArtJourEnloc = item(MnuOutils, "MnuArtJourEnloc");
    ui::MenuItem* MnuRechercheArt = item(MnuOutils, "MnuRechercheArt");
    ui::MenuItem* MnuTaillePourcentage = item(MnuOutils, "MnuTaillePourcentage");
    ui::MenuItem* MenuEssai = item(MnuOutils, "MenuEssai");
    ui::MenuItem* Changmodelloc = item(MnuOutils, "Changmodelloc");
    ui::MenuItem* MnuListeFacLoc = item(separated(MnuOutils), "MnuListeFacLoc", {},
                                        "Liste des factures locations (A facturer)");
    ui::MenuItem* MnuListLocJour =
        item(MnuOutils, "MnuListLocJour", {}, "Liste des locations journalières");
    ui::MenuItem* MnuListSaison =
        item(MnuOutils, "MnuListSaison", {}, "Liste des location saisons");
    ui::MenuItem* MNUARTICLENONRENDU = item(MnuOutils, "MNUARTICLENONRENDU");
    ui::MenuItem* MnuFactuFicheCredit =
        item(MnuOutils, "MnuFactuFicheCredit", {}, "Factureation des locations (Fiche de crédit)");
    ui::MenuItem* MNULOCNONPAYE = item(MnuOutils, "MNULOCNONPAYE");
    ui::MenuItem* MailingClientVIP = item(MnuOutils, "MailingClientVIP");
    ui::MenuItem* MailingCAJournalier = item(MnuOutils, "MailingCAJournalier");
    ui::MenuItem* MnuMailintCACaisse = item(MnuOutils, "MnuMailintCACaisse");
    ui::MenuItem* MnuPaques = item(separated(MnuOutils), "MnuPaques");
    ui::MenuItem* MnListCartLoc = item(separated(MnuOutils), "MnListCartLoc");
    ui::MenuItem* UpClientRech =
        item(MnuOutils, "UpClientRech", {}, "Mise a jours base client recherche");

    ui::Menu* Optionmnu = new ui::Menu(this, "Optionmnu", "&Options");
    ui::MenuItem* Sauvemnu = item(Optionmnu, "Sauvemnu");
    ui::MenuItem* MnuOptimise = item(Optionmnu, "MnuOptimise");
    ui::MenuItem* basemnu = item(Optionmnu, "basemnu");
    // A submenu, not a top-level menu: its parent is Optionmnu, so it must stay declared after
    // Optionmnu, and its three language items follow it for the same reason.
    ui::Menu* Languemnu = new ui::Menu(Optionmnu, "Languemnu", {});
    ui::MenuItem* Francaismnu = item(Languemnu, "Francaismnu");
    ui::MenuItem* Allemandmnu = item(Languemnu, "Allemandmnu");
    ui::MenuItem* AnglaisMnu = item(Languemnu, "AnglaisMnu", {}, "&Anglais");

    // Commands of the menu bar itself.
    ui::MenuItem* MnuAide = new ui::MenuItem(this, "MnuAide", "&A propos");
    ui::MenuItem* quittermnu = new ui::MenuItem(this, "quittermnu", "!&Quitter");

    // Buttons, in five rows.
    ui::Frame* Frame1 = new ui::Frame(this, "Frame1");
    ui::CommandButton* Command3d1 = new ui::CommandButton(Frame1, "Command3d1");
    ui::CommandButton* Command3d2 = new ui::CommandButton(Frame1, "Command3d2");
    ui::CommandButton* Command3d9 = new ui::CommandButton(Frame1, "Command3d9");
    ui::CommandButton* boutonCaisse = new ui::CommandButton(Frame1, "boutonCaisse");
    ui::Frame* Frame2 = new ui::Frame(this, "Frame2");
    ui::CommandButton* Command3d3 = new ui::CommandButton(Frame2, "Command3d3");
    ui::CommandButton* Command3d5 = new ui::CommandButton(Frame2, "Command3d5");
    ui::CommandButton* Command3d6 = new ui::CommandButton(Frame2, "Command3d6");
    ui::CommandButton* Command3d7 = new ui::CommandButton(Frame2, "Command3d7");
    ui::Frame* Frame3 = new ui::Frame(this, "Frame3");
    ui::CommandButton* Command3d10 = new ui::CommandButton(Frame3, "Command3d10");
    ui::CommandButton* Command3d12 = new ui::CommandButton(Frame3, "Command3d12");
    ui::CommandButton* Command3d11 = new ui::CommandButton(Frame3, "Command3d11");
    ui::CommandButton* Command3d15 = new ui::CommandButton(Frame3, "Command3d15");
    ui::CommandButton* Command3d16 = new ui::CommandButton(Frame3, "Command3d16");
    ui::Frame* Frame4 = new ui::Frame(this, "Frame4");
    ui::CommandButton* Command3d13 = new ui::CommandButton(Frame4, "Command3d13");
    ui::CommandButton* Command3d14 = new ui::CommandButton(Frame4, "Command3d14");
    ui::CommandButton* Command3d4 = new ui::CommandButton(Frame4, "Command3d4");
    // One of the few buttons built with a fixed caption; the others receive theirs from code
    // outside this declaration.
    ui::CommandButton* Command3 =
        new ui::CommandButton(Frame4, "Command3", "Ouverture de la caisse");
    ui::CommandButton* Command4 = new ui::CommandButton(Frame4, "Command4");
    ui::Frame* Frame5 = new ui::Frame(this, "Frame5");
    ui::CommandButton* Command5 = new ui::CommandButton(Frame5, "Command5");
    ui::CommandButton* BtnMiseEnLoc = new ui::CommandButton(Frame5, "BtnMiseEnLoc");
    ui::CommandButton* Command6 = new ui::CommandButton(Frame5, "Command6");
    ui::CommandButton* Command1 = new ui::CommandButton(Frame5, "Command1");
    // Placed in the rows but outside the frames.
    ui::CommandButton* Command7 = new ui::CommandButton(this, "Command7", "Cours");
    ui::CommandButton* Command2 = new ui::CommandButton(this, "Command2");
    // The six Addon buttons are also reachable as a group through addons(), which returns them in
    // declaration order.
    ui::CommandButton* Addon1 = new ui::CommandButton(this, "Addon1");
    ui::CommandButton* Addon2 = new ui::CommandButton(this, "Addon2");
    ui::CommandButton* Addon3 = new ui::CommandButton(this, "Addon3");
    ui::CommandButton* Addon4 = new ui::CommandButton(this, "Addon4");
    ui::CommandButton* Addon5 = new ui::CommandButton(this, "Addon5");
    ui::CommandButton* Addon6 = new ui::CommandButton(this, "Addon6");
    // Season exchange list: no place on the window, only its caption is kept up to date.
    ui::CommandButton* Command3d8 = new ui::CommandButton(this, "Command3d8");

    // Status bar: the current function or a key help (Panel3D2), the clock or a record count
    // (Panel3D4).
    ui::Frame* FrameStatus = new ui::Frame(this, "FrameStatus");
    ui::Label* Panel3D2 = new ui::Label(FrameStatus, "Panel3D2");
    ui::Label* Panel3D4 = new ui::Label(FrameStatus, "Panel3D4");

    // Hidden: the password prompt hands its text over here for the management lock.
    ui::TextBox* TextReponse = new ui::TextBox(this, "TextReponse");

    ui::Timer* Timer1 = new ui::Timer(this, "Timer1");

    // Returns the six pointers by value, Addon1 at index 0 through Addon6 at index 5, so a loop
    // covers each add-on button once; changing the returned array leaves the members untouched.
    std::array<ui::CommandButton*, 6> addons() const {
        return {Addon1, Addon2, Addon3, Addon4, Addon5, Addon6};
    }

protected:
    // Protected, so these events can be reached from the form framework through the ui::Form
    // overrides and from derived classes, but not from outside code.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    // Ends the program at once: no further event runs in any window.
    virtual void End();

private:
    // It is static, so it reads no member of the window; this matters because it runs from member
    // initializers, while the members declared after the current one are not yet built.
    static ui::MenuItem* item(ui::Menu* menu, const char* name, const char* shortcut = {},
                              const char* caption = {});
    // Also static, for the same reason as item(); it returns the menu it received so the call can
    // nest inside item().
    static ui::Menu* separated(ui::Menu* menu);
    void placeControls();
    void wireCommands();
    // What the management password opens, besides the period result of the other password.
    std::array<ui::MenuItem*, 19> managementMenus() const;
    void closeManagementLock();
    void MotPasse_Click();
    void applyTillOnlyLayout();
    void applyTillOption();
    void makeWorkingFolders();
    void refuseStart(const QString& what, const QString& file, const QString& reason);
    void setCaption(const QString& control, const QString& caption);
    void selectLanguage(qint16 numLangue);
    void Timer1_Timer();
    void quittermnu_Click();
};
