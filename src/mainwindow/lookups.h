#pragma once

#include <QString>
#include <QtGlobal>

// The main window's quick answers at the counter: they read the main database (GlbBase) and
// never write to it; their answers are message boxes, the clipboard or one text file.

// MnuInventaireLocationSaison: the articles on season rental lines (not returned only, or
// all), in a box and on the clipboard.
void MnuInventaireLocationSaison_Click();

// MnuListeCodeBarre: writes the departments with their default amounts and positions to
// "c:\userdat\magasin\location\Liste des codes barres.txt" (Windows-1252, CR LF).
void MnuListeCodeBarre_Click();

// MnuRechercheArt: who rented an article whose brand and model contain the typed text.
void MnuRechercheArt_Click();

// NbreArtLoue: the number of rental lines of skis and snowboards.
void NbreArtLoue_Click();

// MnuPaques: asks a year and shows its Easter date.
void MnuPaques_Click();
// The Easter date of the year as "dd.mm.yyyy" (Gauss, for the Gregorian calendar); the empty
// text for a year of 0 or below.
QString DatePaques(qint16 annee);

// Command3: opens the cash drawer of the till printer GlbImprimanteCaisse.
void Command3_Click();
