/*
 * Tests the free helpers in common/helpers.h: letter filters and spacing, amount formatting and
 * rounding, number parsing, bounds for prefix searches, splitting, quarter-hour slots, weekday
 * names, folder checks and ini reading. Most tests are tables of input and expected output. Those
 * touching files use an InstallRoot so C: paths reach a temporary tree. NomJourSemaine needs
 * FreshGlobals because it reads GlbNumLangue. Several helpers also change their argument, and the
 * tests check that too.
 */
#include "common/helpers.h"

#include "common/globals.h"
#include "platform/basic/error.h"
#include "support/installroot.h"
#include "testing.h"

#include <QDir>

#include <cmath>

#include <gtest/gtest.h>

// FiltreLettresAZ keeps only ASCII A-Z and a-z. FiltreLettres also keeps accented letters and, in
// these cases, '[', ']', '_', '`', '{' and '}', while dropping '@', '-', blanks and digits.
// EspaceCaracteres puts a blank after every character.
TEST(Helpers, LetterFiltersAndSpacing) {
    const struct {
        QString text, az, letters, spaced;
    } cases[] = {
        {"Jean-Luc 2", "JeanLuc", "JeanLuc", "J e a n - L u c   2 "},
        {"Zoé", "Zo", "Zoé", "Z o é "},
        {"Müller 3a", "Mllera", "Müllera", "M ü l l e r   3 a "},
        {"Le Gall-2", "LeGall", "LeGall", "L e   G a l l - 2 "},
        {"0412", "", "", "0 4 1 2 "},
        {"a[b]_`{}@A", "abA", "a[b]_`{}A", "a [ b ] _ ` { } @ A "},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FiltreLettresAZ(c.text), c.az) << s(c.text);
        EXPECT_EQ(FiltreLettres(c.text), c.letters) << s(c.text);
        EXPECT_EQ(EspaceCaracteres(c.text), c.spaced) << s(c.text);
    }
}

// The 255-character area ends at its first nul even when older text follows it; text without a nul
// comes back whole.
TEST(Helpers, CoupeAuNulEndsAtTheFirstNul) {
    QString area = QStringLiteral("abc");
    area += QChar(0);
    area += QStringLiteral("older text");
    area += QString(255 - area.size(), QChar(0));
    EXPECT_EQ(CoupeAuNul(area), "abc");
    EXPECT_EQ(CoupeAuNul("no nul"), "no nul");
    EXPECT_EQ(CoupeAuNul(QString(1, QChar(0))), "");
}

// Each ';' and each line break becomes one blank, and a CR LF pair counts as one break, so
// ";\r\n\n" gives three blanks.
TEST(Helpers, ChampFichierBlanksSeparatorsAndLineBreaks) {
    EXPECT_EQ(ChampFichier("Rey;Anne"), "Rey Anne");
    EXPECT_EQ(ChampFichier("a\r\nb\rc\nd"), "a b c d");
    EXPECT_EQ(ChampFichier(";\r\n\n"), "   ");
    EXPECT_EQ(ChampFichier("Müller"), "Müller");
}

// In mode 1 the name is lowered and then each first character after a blank or '-' is raised,
// except the word "et". Trace: "jean-pierre et fils" gives "Jean-Pierre et Fils". Modes 0 and 2
// raise only the first character. The result is also written back into the argument.
TEST(Helpers, MajusculeNomCapitalisesAndWritesBack) {
    const struct {
        QString name;
        qint16 mode;
        QString result;
    } cases[] = {
        {"JEAN-ETIENNE", 1, "Jean-Etienne"}, // only the word "et" stays in lower case
        {"saint-etienne", 1, "Saint-Etienne"},
        {"jean-pierre et fils", 1, "Jean-Pierre et Fils"},
        {"dupont-et", 1, "Dupont-et"},
        {"jean  paul", 1, "Jean  paul"}, // the second blank is passed over as the letter
        {"de la tour", 1, "De La Tour"},
        {"dupont et durand", 1, "Dupont et Durand"},
        {"jean-pierre", 1, "Jean-Pierre"},
        {"jean-pierre", 0, "Jean-pierre"},
        {"jean-pierre", 2, "Jean-pierre"},
        {"ÉLODIE ÉTÉ", 1, "Élodie Été"},
        {"paul-", 1, "Paul-"}, // a separator at the end has nothing after it
        {"x", 1, "X"},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        QString name = c.name;
        EXPECT_EQ(MajusculeNom(name, c.mode), c.result) << s(c.name);
        EXPECT_EQ(name, c.result) << s(c.name);
    }
}

// Text that reads wholly as a number, leading blanks allowed, gets two decimals, so 2.675 gives
// 2.68 and -0.001 gives 0.00 without a sign. Any other text comes back unchanged.
TEST(Helpers, FormatMontantAndArrondi5Centimes) {
    const struct {
        QString text, formatted;
    } amounts[] = {
        {"12.5", "12.50"},
        {"0", "0.00"},
        {"-3", "-3.00"},
        {"1234.5", "1234.50"},
        {" 12.5", "12.50"},
        {"2.675", "2.68"},
        {"-0.001", "0.00"},
        {"", ""},
        {"abc", "abc"},
        {"12,5", "12,5"},
        {"12 francs", "12 francs"},
    };
    for (const auto& c : amounts)
        EXPECT_EQ(FormatMontant(c.text), c.formatted) << s(c.text);
    EXPECT_EQ(FormatMontant(1234.5), "1234.50");

    // Rounds to the nearest 0.05. For 12.34, 20 times the amount is 246.8, which rounds to 247,
    // giving 12.35. The halfway 1.025 goes up to 1.05, and negatives round by size: -1.03 gives
    // -1.05.
    const struct {
        double amount, rounded;
    } roundings[] = {
        {12.34, 12.35}, {12.32, 12.30}, {0, 0},         {1.0224, 1.00}, {1.0226, 1.05},
        {1.025, 1.05},  {-1.02, -1.00}, {-1.03, -1.05}, {3e9, 3e9}, // beyond 32 bits: still
                                                                    // rounded, no overflow
    };
    for (const auto& c : roundings)
        EXPECT_DOUBLE_EQ(Arrondi5Centimes(c.amount), c.rounded) << c.amount;
    EXPECT_FALSE(std::signbit(Arrondi5Centimes(-0.01))); // no "-0" in the till's texts
}

TEST(Helpers, NumeroApresBarre) {
    const struct {
        QString text;
        qint16 number;
    } cases[] = {
        {"Durand Paul\\12", 12},
        {"Durand Paul", 0},
        {"(Aucun) / 0 ", 0},
        {"42 abc", 42},
        {"a\\b\\7", 0},
        {"x\\ 2.5", 2},
        {"x\\3.5", 4},
        {"x\\-7", -7},
        {"x\\99999", 32767},
        {"x\\-99999", -32768},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumeroApresBarre(c.text), c.number) << s(c.text);
}

// BorneInferieure steps the last character one code down. BorneSuperieure steps it up past the
// codes that sort with or below it, and cuts it off its argument. A character beyond the Basic
// Multilingual Plane steps as one code point, and a trailing nul is dropped rather than stepped
// down.
TEST(Helpers, PrefixSearchBounds) {
    const struct {
        QString text, lower, upper, shortened;
    } cases[] = {
        {"DUP", "DUO", "DUQ", "DU"},
        {"Dupont", "Dupons", "Duponu", "Dupon"},
        {"B", "A", "C", ""},
        // The upper bound passes the codes that sort equal or lower ("ê" is "e", "[" sorts
        // below the letters), so that "Zébra" and "Dupuiz" lie below it.
        {"Zé", "Zè", "Zì", "Z"},
        {"Dupuiz", "Dupuiy", "DupuiĀ", "Dupui"},
        {"Aÿ", "Aþ", "AĀ", "A"},
        // Digits sort above punctuation: ":" steps down past them, "9" up to the first letter.
        {"Room :", "Room /", "Room ;", "Room "},
        {"Room 9", "Room 8", "Room A", "Room "},
        {"[Müller]", "[Müller\\", "[Müller^", "[Müller"},
        {"Иванов Пётр", "Иванов Пётп", "Иванов Пётс", "Иванов Пёт"},
        {"Team 😀", "Team 🗿", "Team 😁", "Team "},
        {QStringLiteral("A") + QChar(0), "A", QStringLiteral("A") + QChar(1), "A"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(BorneInferieure(text), c.lower) << s(c.text);
        // BorneInferieure leaves its argument as it was.
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(BorneSuperieure(text), c.upper) << s(c.text);
        // BorneSuperieure has removed the last character from its argument, leaving the prefix
        // both bounds share.
        EXPECT_EQ(text, c.shortened) << s(c.text);
    }
}

// DecoupeChaine appends the separator to the text if it is missing, splits on it and returns the
// index of the last part; empty parts are kept. The parts fill the list from 0 and the remaining
// entries up to 89 are cleared. With an empty separator the text stays one part and nothing is
// appended.
TEST(Helpers, DecoupeChaineSplitsAndAppendsTheSeparator) {
    const struct {
        QString text, separator;
        int last;
        QStringList parts;
        QString textAfter;
    } cases[] = {
        {"a;b;c", ";", 2, {"a", "b", "c"}, "a;b;c;"},
        {"a;;b", ";", 2, {"a", "", "b"}, "a;;b;"},
        {"x;y", ";", 1, {"x", "y"}, "x;y;"},
        {"x;y;", ";", 1, {"x", "y"}, "x;y;"},
        {"", ";", 0, {""}, ";"},
        {"un\tdeux", "\t", 1, {"un", "deux"}, "un\tdeux\t"},
        {"a<>b", "<>", 1, {"a", "b"}, "a<>b<>"},
        {"abc", "", 0, {"abc"}, "abc"},
    };
    for (const auto& c : cases) {
        // The 101 'old' entries show which ones the call clears.
        QStringList parts(101, QStringLiteral("old"));
        QString text = c.text;
        EXPECT_EQ(DecoupeChaine(parts, text, c.separator), c.last) << s(c.text);
        EXPECT_EQ(text, c.textAfter) << s(c.text);
        for (int i = 0; i < 90; ++i)
            EXPECT_EQ(parts[i], i < c.parts.size() ? c.parts[i] : QString()) << s(c.text) << i;
        EXPECT_EQ(parts[90], "old"); // beyond 89 nothing is cleared
    }

    // More parts than the caller's list holds: the list grows.
    QStringList small;
    // 120 parts into an empty list: the returned index is 119 and the list grows to hold them all.
    QString many = QStringList(120, QStringLiteral("p")).join(u';');
    EXPECT_EQ(DecoupeChaine(small, many, ";"), 119);
    EXPECT_EQ(small.size(), 120);
    EXPECT_EQ(small[119], "p");
}

// Slot i is 08:00 plus i quarter hours, for i from 0 to 43. For example, 42 quarters is 10 h 30,
// giving 18:30. Any other index gives empty text.
TEST(Helpers, QuarterHourSlots) {
    const struct {
        int index;
        QString text;
    } cases[] = {{0, "08:00"},  {1, "08:15"}, {3, "08:45"}, {16, "12:00"}, {42, "18:30"},
                 {43, "18:45"}, {44, ""},     {100, ""},    {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TexteQuartHeure(c.index), c.text) << c.index;

    // RempliQuartHeure only needs an AddItem member; it appends all 44 slots after what the list
    // already holds.
    struct List {
        QStringList items{"first"};
        void AddItem(const QString& item) { items.append(item); }
    } list;
    RempliQuartHeure(list);
    ASSERT_EQ(list.items.size(), 45);
    EXPECT_EQ(list.items[0], "first"); // not cleared
    EXPECT_EQ(list.items[1], "08:00");
    EXPECT_EQ(list.items[44], "18:45");
}

// French for GlbNumLangue 1, German for 2, and English for 3 and for 0.
TEST(Helpers, NomJourSemaineFollowsTheLanguageNumber) {
    const FreshGlobals fresh;
    const QDate sunday(2024, 1, 7);
    const struct {
        qint16 langue;
        QStringList names; // Sunday to Saturday
    } cases[] = {
        {1, {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"}},
        {2, {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}},
        {3, {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
        {0, {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
    };
    for (const auto& c : cases) {
        GlbNumLangue = c.langue;
        for (int day = 0; day < 7; ++day)
            EXPECT_EQ(NomJourSemaine(sunday.addDays(day)), c.names[day]) << c.langue << day;
    }
}

// The case of the path and the name does not matter; a file with the name does not count, and an
// empty path looks in the root of drive C:.
TEST(Helpers, ExisteRepertoireIgnoresLetterCaseAndFiles) {
    const testsupport::InstallRoot root;
    QDir().mkpath(root.path("c/VELLORA/Rappel"));
    root.write("c/VELLORA/Importe", "a file, not a folder");
    const struct {
        QString path, name;
        bool exists;
    } cases[] = {
        {"C:\\VELLORA", "Rappel", true},   {"c:\\vellora", "RAPPEL", true},
        {"C:\\VELLORA", "Importe", false}, {"C:\\VELLORA", "Historique", false},
        {"C:\\Missing", "Rappel", false},  {"", "VELLORA", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExisteRepertoire(c.path, c.name), c.exists) << s(c.path) << " " << s(c.name);
}

// Keys count only after the header of their section, and the search runs to the end of the file,
// later sections included. Section and key must match in case, though the file name need not, and
// the first match wins. A value ends at its first comma unless the whole line is quoted, and an
// opening quote on the value is kept.
TEST(Helpers, LitFichierIniReadsItemsFromTheSection) {
    const testsupport::InstallRoot root;
    root.write("c/VELLORA/locati.ini", "Base=before the section\r\n"
                                       "[BASEDONNEE]\r\n"
                                       "Base=d:\\data\\Locati.MDB\r\n"
                                       "Base = d:\\x\r\n"
                                       "BaseArchive=d:\\a,rest after a comma\r\n"
                                       "Quoted=\"d:\\q,with comma\"\r\n"
                                       "\"Whole=line, in quotes\"\r\n"
                                       "Twice=first\r\n"
                                       "Twice=second\r\n"
                                       "Empty=\r\n"
                                       "Equals=a=b\r\n"
                                       "[PREFERENCES]\r\n"
                                       "Langue=2\r\n"
                                       "Later=found in a later section\r\n");
    const struct {
        QString section, key, value;
    } cases[] = {
        {"BASEDONNEE", "Base", "d:\\data\\Locati.MDB"},
        {"BASEDONNEE", "base", ""}, // exact case
        {"basedonnee", "Base", ""},
        {"BASEDONNEE", "Base ", " d:\\x"}, // untrimmed
        {"BASEDONNEE", "BaseArchive", "d:\\a"},
        {"BASEDONNEE", "rest after a comma", ""},
        {"BASEDONNEE", "Quoted", "\"d:\\q"},
        {"BASEDONNEE", "Whole", "line, in quotes"},
        {"BASEDONNEE", "Twice", "first"},
        {"BASEDONNEE", "Empty", ""},
        {"BASEDONNEE", "Equals", "a=b"},
        {"BASEDONNEE", "Later", "found in a later section"},
        {"PREFERENCES", "Langue", "2"},
        {"PREFERENCES", "Base", ""}, // only before its header
        {"MISSING", "Base", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LitFichierIni("C:\\VELLORA\\Locati.INI", c.section, c.key), c.value)
            << s(c.section) << "/" << s(c.key);

    // A missing file throws FileNotFound rather than giving empty text.
    try {
        LitFichierIni("C:\\VELLORA\\TEST.INI", "BASEDONNEE", "Base");
        ADD_FAILURE() << "a missing file was read";
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), basic::err::FileNotFound);
    }
}
