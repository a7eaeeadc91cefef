#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The small routines every window uses. Character codes are those of Windows-1252, the code
// page of the shop's files. A routine that changes the caller's own variable takes it by
// reference; the others leave their arguments alone.

// The letters A to Z of either case, in their order and case; accented letters, digits, blanks
// and signs are dropped ("Jean-Luc 2" gives "JeanLuc").
QString FiltreLettresAZ(const QString& text);
// The characters whose code is above 64 ("Müller 3a" gives "Müllera").
QString FiltreLettres(const QString& text);
// Each character followed by one blank ("0412" gives "0 4 1 2 "), to spread a slip number.
QString EspaceCaracteres(const QString& text);
// The text before its first NUL character; the whole text when it holds none.
QString CoupeAuNul(const QString& text);

// A text as one field of a line of a ";"-separated file, which has no quoting: each ";" and
// each line break (CR LF, CR or LF) one blank, so that no field shifts the ones after it.
QString ChampFichier(QString text);

// The name in lower case with a capital first letter; with mode 1 also a capital after each
// blank or "-", unless the word there is "et" ("dupont et durand" gives "Dupont et Durand",
// "saint-etienne" gives "Saint-Etienne"). The caller's name holds the result too.
QString MajusculeNom(QString& nom, qint16 mode);

// An amount text as "#0.00" ("12.5" gives "12.50", " 3" gives "3.00"); a text that is no
// number, the empty text included, comes back unchanged.
QString FormatMontant(const QString& montant);
QString FormatMontant(double montant);
// Rounded to 0.05: 20 times the amount plus 0.05, to the nearest whole number with halves to
// even, divided by 20 (12.34 gives 12.35, 12.32 gives 12.30).
double Arrondi5Centimes(double montant);
// The whole number written after the first backslash, or at the start of the text when it has
// none ("Durand Paul\12" gives 12); 0 when nothing readable is there.
qint16 NumeroApresBarre(const QString& text);

// Bounds of a name-prefix search (name between the two, lower bound taken first): the last
// character replaced by the one a code below ("DUP" gives "DUO") or above ("DUP" gives "DUQ"),
// or further where the database's text order needs it, so that every name beginning with the
// text lies between them whatever its characters ("Z" gives "Y" and "Ā", the first code that
// sorts above every letter). BorneSuperieure also shortens the caller's text by its last
// character ("DU"). An empty text gives an empty bound and stays as it is.
QString BorneInferieure(const QString& text);
QString BorneSuperieure(QString& text);

// Splits the text at the separator into parts[0], parts[1] ... and returns the index of the
// last part. Elements 0 to 89 are emptied first (the list grows to 90 and beyond as needed;
// later elements keep what they held); the separator is appended to the caller's text when it
// does not end with it. "a;;b" gives "a", "" and "b" and 2; an empty text one empty part and 0.
int DecoupeChaine(QStringList& parts, QString& text, const QString& separator);

// The 44 quarter-hour slots of the ski-school courses, 08:00 (index 0) to 18:45 (index 43); any
// other index gives the empty text.
constexpr int NombreQuartsHeure = 44;
QString TexteQuartHeure(int index);
// Adds the 44 slot times after the present entries of a list or combo box (any control with
// AddItem).
template <class List> void RempliQuartHeure(List& list) {
    for (int i = 0; i < NombreQuartsHeure; ++i)
        list.AddItem(TexteQuartHeure(i));
}

// The weekday name of the date in a language: 1 French, 2 German, any other English.
QString NomJour(const QDate& date, qint16 langue);
// The weekday name of the date in the language GlbNumLangue.
QString NomJourSemaine(const QDate& date);

// Whether the folder (a Windows path) holds a sub-folder of that name, in any letter case.
bool ExisteRepertoire(const QString& path, const QString& name);

// The program's own reader of its ini-style text files (locati.ini, TEST.INI, the print-text
// files): read item by item as Input # reads them, from the item "[section]" on (exact case)
// the first item whose text before its first "=" is exactly the key gives the text after that
// "="; the empty text when none does. A missing file is basic::Error 53 (76 when its folder is
// missing) for the caller.
QString LitFichierIni(const QString& file, const QString& section, const QString& key);
