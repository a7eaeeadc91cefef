#pragma once

class MENU1;

// The main window's commands that look after the database files as files. None asks for a
// confirmation; each reports a failure in a message box and leaves the program running.
//
// They open their own connections and let them go before they return: the main window holds no
// database open between commands, so that the compaction finds the main database free.

// basemnu: prints every table of the main database with its fields (type code, size,
// attributes) on the current printer, the status text and the hourglass on `menu`.
void basemnu_Click(MENU1& menu);

// Command1 (test mode): copies the real main and credit databases (Base and BasePret of the
// program folder's Locati.ini) over the test ones (those of its Test.ini), the credit database
// after the report box is closed. Copies go through the database engine's backup, so a file in
// use is copied whole and consistent.
void Command1_Click();

// Command3d4 and Sauvemnu: starts the backup program (Sauvegarde of FICHIERINI, or UpdateExe
// of Locconf.ini with the path of UpdateFile), without a shell and without waiting; a program
// that cannot be started is a message.
void FunctionSauvegardeBase1();

// MnuOptimise: compacts the main database file in place of the old one, which stays as
// "<file>.bak" (see db::compactDatabase); refused with a message while the file is in use. The
// status text, the hourglass on `menu` and the steps in a progress dialog.
void MnuOptimise_Click(MENU1& menu);

// UpClientRech: copies the main database to the client-search database GlbBaseClientRecherche,
// replacing it, after a box that names the target.
void UpClientRech_Click();
