/*
 * Runs the editor of one reference list file. Form_Load picks the file from GlbParametreAppel,
 * fills the sorted list box from it and keeps the entries it read in charges_. Insert or a double
 * click opens Text1, and GlbModeListe records which one did it: 1 adds a new entry on Enter, 0
 * edits the chosen entry as the clerk types. Text1_Change and Text1_KeyDown rely on GlbModeListe
 * having been set by Ajoute or List1_DblClick. The save checks that every entry reads back, then
 * compares the file with charges_, and only then rewrites the file and keeps the written entries
 * as the new charges_.
 */
#include "settings/listeed.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/listfile.h"
#include "platform/basic/error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>

namespace {

// The messages of this file are translated in the "settingsfiles" context.
QString message(const char* texte) {
    return QCoreApplication::translate("settingsfiles", texte);
}

// The file's entries as they stand; none when it is missing.
QStringList entreesDuFichier(const QString& fichier) {
    try {
        return entreesListe(fichier);
    } catch (const basic::Error& erreur) {
        // Only a missing file counts as having no entries; any other error goes on to the caller,
        // so an unreadable file is never compared as if it were empty.
        if (erreur.number() != basic::err::FileNotFound) throw;
        return {};
    }
}

} // namespace

// Lays the window out in twips at a fixed size. Text1 stays hidden until Insert or a double click
// opens it, and no button becomes the default when it takes the focus.
Liste::Liste() : Form(QStringLiteral("Liste")) {
    common::fixedDialog(*this);
    ui::placeTwips(this, 0, 0, 5040, 4560);
    setFixedSize(size());
    ui::placeTwips({
        {List1, 120, 120, 4800, 2535},
        {Text1, 120, 2760, 4800, 285},
        {Label1, 120, 3150, 4800, 255},
        {Label2, 120, 3420, 4800, 255},
        {Command1, 120, 3840, 1560, 375},
        {Command2, 3360, 3840, 1560, 375},
    });
    // Sorted, so an added entry takes its alphabetical place; the save writes the entries in this
    // order.
    List1->setSorted(true);
    Text1->setVisible(false);
    for (ui::CommandButton* bouton : {Command1, Command2})
        bouton->setAutoDefault(false);
    setFocusOrder({List1, Text1, Command1, Command2});

    List1->onKeyDown = [this](int& KeyCode, int) { List1_KeyDown(KeyCode); };
    List1->onDblClick = [this] { List1_DblClick(); };
    Text1->onChange = [this] { Text1_Change(); };
    Text1->onKeyDown = [this](int& KeyCode, int) { Text1_KeyDown(KeyCode); };
    // Insert on the save button starts an entry, as it does in the list.
    Command1->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyInsert) Ajoute();
    };
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Unload(); };
}

// Index parametre − 2: 2 gives "pays.dat" and 7 gives "Activites.dat"; 1, 8 or any other number
// gives an empty name, which Form_Load refuses.
QString Liste::fichierListe(int parametre) {
    static const char* const fichiers[] = {"pays.dat",   "marques.dat",     "type.dat",
                                           "prenom.dat", "Provenances.dat", "Activites.dat"};
    return parametre >= 2 && parametre <= 7 ? QString::fromLatin1(fichiers[parametre - 2])
                                            : QString();
}

void Liste::Form_Load() {
    fichier_ = fichierListe(GlbParametreAppel);
    if (fichier_.isEmpty())
        throw basic::Error(basic::err::InvalidCall,
                           message("No reference list has the number %1.").arg(GlbParametreAppel));
    Command1->setText(common::resourceText(260));
    Command2->setText(common::resourceText(329));
    try {
        charges_ = entreesListe(fichier_);
        for (const QString& entree : *charges_)
            List1->AddItem(entree);
    } catch (const basic::Error& erreur) {
        // Any read error other than a missing file is only shown, and charges_ stays empty, so a
        // later save writes without comparing.
        if (erreur.number() != basic::err::FileNotFound) {
            ui::MsgBox(erreur.description());
            return;
        }
        // A missing list starts as the readers expect one: a single "-", not shown here.
        try {
            ecritListe(fichier_, {QStringLiteral("-")});
            charges_ = QStringList{QStringLiteral("-")};
        } catch (const basic::Error& ecriture) {
            ui::MsgBox(ecriture.description(), ui::vbExclamation);
        }
    }
}

void Liste::Ajoute() {
    // Mode 1: Enter in Text1 adds its text as a new entry.
    GlbModeListe = 1;
    Text1->clear();
    Text1->setVisible(true);
    Text1->setFocus();
}

void Liste::List1_KeyDown(int KeyCode) {
    if (KeyCode == ui::vbKeyInsert)
        Ajoute();
    else if (KeyCode == ui::vbKeyDelete && List1->ListIndex() >= 0)
        List1->RemoveItem(List1->ListIndex());
}

void Liste::List1_DblClick() {
    Text1->setText(List1->Text());
    // Mode 0: Text1 starts with the chosen entry, and Text1_Change copies each change into it.
    GlbModeListe = 0;
    Text1->setVisible(true);
    Text1->setFocus();
}

// The first entry (usually "-") changes only by deleting it.
void Liste::Text1_Change() {
    // Row −1, with nothing chosen, is left out as well as row 0.
    if (GlbModeListe == 0 && List1->ListIndex() >= 1)
        List1->setList(List1->ListIndex(), Text1->Text());
}

// Enter after an edit only closes the box: the entry has taken the text already.
void Liste::Text1_KeyDown(int KeyCode) {
    if (KeyCode != ui::vbKeyReturn) return;
    const QString texte = Text1->Text();
    // In mode 1, empty text adds nothing and keeps the box open; in mode 0 empty text still goes
    // to relue.
    if (GlbModeListe == 1 && texte.isEmpty()) return;
    // A refused text keeps the box open. In mode 0 the entry already holds that text, so the save
    // refuses it again.
    if (!relue(texte)) return;
    if (GlbModeListe == 1) List1->AddItem(texte);
    Text1->setVisible(false);
}

bool Liste::relue(const QString& entree) {
    if (entreeRelue(entree)) return true;
    ui::MsgBox(
        message("The entry \"%1\" is refused: the readers of the list would not read it back as "
                "it stands (a comma splits it; a double quote first, blanks at its ends or a "
                "character the file cannot hold change it). Nothing was written.")
            .arg(entree),
        ui::vbExclamation);
    return false;
}

void Liste::Command1_Click() {
    unePression_.run([this] {
        QStringList entrees;
        for (int i = 0; i < List1->ListCount(); ++i) {
            // Every entry is checked before the file is read, so a single refused entry stops the
            // save before anything is written.
            if (!relue(List1->List(i))) return;
            entrees << List1->List(i);
        }
        try {
            // Another workstation may have saved the list since it was loaded here.
            if (charges_ && entreesDuFichier(fichier_) != *charges_) {
                ui::MsgBox(message("The list file %1 was changed at another workstation since "
                                   "this list was loaded: nothing was saved. Open the list again "
                                   "to see the changes.")
                               .arg(cheminListe(fichier_)),
                           ui::vbExclamation);
                return;
            }
            ecritListe(fichier_, entrees);
            // Only after a successful write: the next save expects to find these entries in the
            // file.
            charges_ = entrees;
        } catch (const basic::Error& erreur) {
            // A read failure during the comparison lands here as well as a write failure; charges_
            // then keeps its old value.
            ui::MsgBox(message("The list file %1 cannot be written: nothing was saved. %2")
                           .arg(cheminListe(fichier_), erreur.description()),
                       ui::vbExclamation);
            return;
        }
        ui::MsgBox(TexteLangue(GlbFichierLangue, QStringLiteral("CODELANGUE"),
                               QStringLiteral("MsgFichEnr")),
                   ui::vbInformation, QStringLiteral("Info"));
    });
}
