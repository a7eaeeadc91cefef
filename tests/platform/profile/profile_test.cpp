#include "platform/profile/profile.h"
#include "support/installroot.h"

namespace VELLORA_TEST_FILE {

using profile::GetPrivateProfileString;
using profile::WritePrivateProfileString;

// Each test gets its own installation root, so files written in one test are gone in the next.
class Profile : public ::testing::Test {
protected:
    testsupport::InstallRoot root;
};

TEST_F(Profile, ReadsValuesAsTheWindowsFunctionDoes) {
    // "Orphan" comes before any section, and "[BROKEN" is never closed, so neither key belongs to
    // a section that can be read.
    root.write("c/WINDOWS/LOCCONF.ini",
               "Orphan=1\r\n"
               "; settings of the workstation\r\n"
               "[CONFIGURATION]\r\n"
               "Langue=1\r\n"
               "  emplacementProgramme =  c:\\userdat\\magasin\\location \t\r\n"
               ";Son=9\r\n"
               "Vide=\r\n"
               "Quoted=\"  spaced  \"\r\n"
               "Half=\"open\r\n"
               "Devise=\x80 \xe9\r\n"
               "Long=" +
                   QByteArray(10000, 'x') +
                   "\r\n"
                   "a line without an equals sign\r\n"
                   "[configuration]\r\n"
                   "Langue=2\r\n"
                   "Extra=second\r\n"
                   "[BROKEN\r\n"
                   "Lost=1\r\n"
                   "[ Impression ]\r\n"
                   "Bytes=\x81\x8d\xff\r\n"
                   "Nul=abc" +
                   QByteArray(1, '\0') + "def\r\n");

    const struct {
        const char* section;
        const char* key;
        const char* defaultValue;
        QString expected;
    } cases[] = {
        {"CONFIGURATION", "Langue", "d", "1"},
        {" configuration ", "LANGUE\t", "d", "1"},
        {"Configuration", "EmplacementProgramme", "d", "c:\\userdat\\magasin\\location"},
        {"CONFIGURATION", "Vide", "d", ""},
        {"CONFIGURATION", "Quoted", "d", "  spaced  "},
        {"CONFIGURATION", "Half", "d", "\"open"},
        {"CONFIGURATION", "Devise", "d", "€ é"},
        {"CONFIGURATION", "Long", "d", QString(254, 'x')},
        {"CONFIGURATION", "Extra", "d", "second"},
        {"Impression", "Bytes", "d", QString::fromUtf16(u"\u0081\u008d\u00ff")},
        {"Impression", "Nul", "d", "abc"},
        {"CONFIGURATION", "Son", "d", "d"},
        {"CONFIGURATION", "Orphan", "d", "d"},
        {"CONFIGURATION", "Lost", "d", "d"},
        {"BROKEN", "Lost", "d", "d"},
        {"CONFIGURATION", "Missing", "d  \t", "d"},
        {"MISSING", "Langue", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.defaultValue, "Locconf.ini"),
                  c.expected)
            << c.section << " " << c.key;

    // A full Windows path matches too, whatever the letter case of its folder and file names.
    EXPECT_EQ(GetPrivateProfileString("configuration", "langue", "d", "C:\\windows\\LOCCONF.INI"),
              "1");
    // The default is cut to 254 characters just like a value.
    EXPECT_EQ(GetPrivateProfileString("A", "B", QString(300, 'd'), "Locconf.ini"),
              QString(254, 'd'));
}

TEST_F(Profile, ReadsTheDefaultWhenTheFileCannotBeRead) {
    // Writing a file inside it makes "folder.ini" a directory.
    root.write("c/userdat/folder.ini/x", "");
    // A missing file, a directory, a path that climbs out of the root and an empty name all give
    // the default.
    for (const char* file : {"missing.ini", "c:\\userdat\\missing.ini", "c:\\userdat\\folder.ini",
                             "..\\..\\..\\etc\\passwd", ""})
        EXPECT_EQ(GetPrivateProfileString("A", "x", "d", file), "d") << file;
}

TEST_F(Profile, ReadsFilesWithAnyLineEndOrAByteOrderMark) {
    root.write("c/lf.ini", "[A]\nx=1\ny=\xe9\n");
    root.write("c/cr.ini", "[A]\rx=1\ry=\xe9\r");
    root.write("c/mixed.ini", "[A]\r\nx=1\ry=\xe9\r\r\n");
    // With a UTF-8 BOM the bytes are read as UTF-8; without one, 0xE9 is read as é in code page
    // 1252.
    root.write("c/bom.ini", "\xEF\xBB\xBF[A]\r\nx=1\r\ny=\xC3\xA9\r\n");
    for (const char* file : {"c:\\lf.ini", "c:\\cr.ini", "c:\\mixed.ini", "c:\\bom.ini"}) {
        EXPECT_EQ(GetPrivateProfileString("A", "x", "d", file), "1") << file;
        EXPECT_EQ(GetPrivateProfileString("A", "y", "d", file), "é") << file;
    }
}

TEST_F(Profile, WritesOneLineAndKeepsEveryOtherByte) {
    const struct {
        const char* what;
        const char* before; // nullptr: no file
        const char* section;
        const char* key;
        QString value;
        QByteArray after;
    } cases[] = {
        {"replace", "; top\r\n[A]\r\n x = 1 \r\n\r\n[B]\r\nx=2\r\n", "a", "X", "new",
         "; top\r\n[A]\r\n x =new\r\n\r\n[B]\r\nx=2\r\n"},
        {"first of two keys", "[A]\r\nx=1\r\nX=2\r\n", "A", "x", "3", "[A]\r\nx=3\r\nX=2\r\n"},
        {"empty value", "[A]\r\nx=1\r\n", "A", "x", "", "[A]\r\nx=\r\n"},
        {"new key after the section's last key", "[A]\r\nx=1\r\n\r\n; B\r\n[B]\r\ny=2\r\n", "a",
         "Neu", "v", "[A]\r\nx=1\r\nNeu=v\r\n\r\n; B\r\n[B]\r\ny=2\r\n"},
        {"new key in an empty section", "[A]\r\n[B]\r\n", "A", "x", "1", "[A]\r\nx=1\r\n[B]\r\n"},
        {"new key at an unfinished end", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"new section", "[A]\r\nx=1", "B", "y", "", "[A]\r\nx=1\r\n[B]\r\ny=\r\n"},
        {"key before any section", "x=0\r\n[A]\r\n", "A", "x", "1", "x=0\r\n[A]\r\nx=1\r\n"},
        {"new file", nullptr, "windows", "device",
         "PDF,winspool,Ne00:", "[windows]\r\ndevice=PDF,winspool,Ne00:\r\n"},
        {"code page", "[A]\r\nx=1\r\n", "A", "x", "€é ü ß 中", "[A]\r\nx=\x80\xe9 \xfc \xdf ?\r\n"},
        {"other bytes", "[A]\r\nraw=\x81\xff\r\nx=1\r\n", "A", "x", "2",
         "[A]\r\nraw=\x81\xff\r\nx=2\r\n"},
        {"line feeds", "[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"byte-order mark", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x", "é",
         "\xEF\xBB\xBF[A]\r\nx=\xC3\xA9\r\n"},
        {"NUL", "[A]\r\n", "A", "x", QStringLiteral("abc") + QChar(0) + "def", "[A]\r\nx=abc\r\n"},
    };
    for (const auto& c : cases) {
        // Removes the file from the last case, so that the "new file" case starts without one.
        QFile::remove(root.path("c/userdat/set.ini"));
        if (c.before) root.write("c/userdat/set.ini", c.before);
        // The folder has to exist when no file is written into it.
        QDir().mkpath(root.path("c/userdat"));
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "c:\\USERDAT\\set.ini"))
            << c.what;
        EXPECT_EQ(root.read("c/userdat/set.ini"), c.after) << c.what;
    }
}

TEST_F(Profile, ReadsBackWhatItWrote) {
    const struct {
        QString written;
        QString read;
    } cases[] = {
        {"€é ü ß", "€é ü ß"},
        {"  padded  ", "padded"},
        {"", ""},
        {QString(10000, 'x'), QString(254, 'x')},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WritePrivateProfileString("CONFIGURATION", "Valeur", c.written, "Locconf.ini"));
        EXPECT_EQ(GetPrivateProfileString("configuration", "valeur", "d", "LOCCONF.INI"), c.read);
    }
    // Both spellings of the name point to one file, created with the spelling of the first write,
    // and no temporary file stays behind.
    EXPECT_EQ(QDir(root.path("c/WINDOWS")).entryList(QDir::Files), QStringList{"Locconf.ini"});
}

TEST_F(Profile, RefusesAWriteThatWouldBreakTheFileOrLeaveTheRoot) {
    const QByteArray before = "[A]\r\nx=1\r\n";
    root.write("c/userdat/set.ini", before);
    const struct {
        const char* section;
        const char* key;
        const char* value;
        const char* file;
    } cases[] = {
        {"", "x", "1", "c:\\userdat\\set.ini"},
        {"A", " ", "1", "c:\\userdat\\set.ini"},
        {"A]", "x", "1", "c:\\userdat\\set.ini"},
        {"A\r\nB", "x", "1", "c:\\userdat\\set.ini"},
        {"A", "x=y", "1", "c:\\userdat\\set.ini"},
        {"A", "[B]", "1", "c:\\userdat\\set.ini"},
        {"A", ";x", "1", "c:\\userdat\\set.ini"},
        {"A", "x", "1\r\n[ADDON]\r\nBTN1PROG=rm", "c:\\userdat\\set.ini"},
        {"A", "x", "1", "c:\\userdat\\missing\\set.ini"},
        {"A", "x", "1", "..\\..\\..\\set.ini"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, c.file))
            << c.section << " " << c.key << " " << c.value << " " << c.file;
    EXPECT_EQ(root.read("c/userdat/set.ini"), before);
    // Nothing was created outside "c", and no stray file is left in the folder.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"c"});
    EXPECT_EQ(QDir(root.path("c/userdat")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"set.ini"});
}

// A write that fails halfway (here: the file may not grow beyond 64 KB) leaves the old file.
TEST_F(Profile, AFailedWriteLeavesTheOldFile) {
    const QByteArray before = "; kept\r\n[A]\r\nx=1\r\n";
    root.write("c/userdat/set.ini", before);

    bool written = true;
    {
        // The limit holds only inside this block, so the reads below are not affected.
        testsupport::FileSizeLimit limit(64 * 1024);
        written = WritePrivateProfileString("A", "x", QString(100000, 'y'), "c:\\userdat\\set.ini");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(root.read("c/userdat/set.ini"), before);
    // The aborted replacement leaves no temporary file next to the original.
    EXPECT_EQ(QDir(root.path("c/userdat")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"set.ini"});
}

// Several keys go in with one replacement of the file, each as the one-key write puts it; one
// refused key, or a file that cannot be written, leaves the file as it was.
TEST_F(Profile, WritesSeveralKeysAtOnceOrNone) {
    const QByteArray before = "; kept\r\n[A]\r\nx=1\r\n[PRINTERS]\r\nP=a.pdf\r\n";
    root.write("c/userdat/set.ini", before);
    // In each list, one bad entry rejects the valid one that comes before it.
    const QList<profile::ProfileEntry> refused[] = {
        {{"A", "x", "2"}, {"A", "y=z", "3"}},
        {{"A", "x", "2"}, {"B", "y", "3\r\n[ADDON]"}},
    };
    for (const auto& entries : refused) {
        EXPECT_FALSE(profile::WritePrivateProfileStrings(entries, "c:\\userdat\\set.ini"));
        EXPECT_EQ(root.read("c/userdat/set.ini"), before);
    }
    // A small file as a large one: the write fails on the disk, not on the way.
    for (const int length : {100, 100000}) {
        // With the limit at the old size plus half the new value, even the 100-character write
        // cannot fit.
        testsupport::FileSizeLimit limit(before.size() + length / 2);
        EXPECT_FALSE(profile::WritePrivateProfileStrings(
            {{"A", "x", "2"}, {"A", "y", QString(length, 'y')}}, "c:\\userdat\\set.ini"));
    }
    EXPECT_EQ(root.read("c/userdat/set.ini"), before);

    // The entries are applied in order: "X" replaces x under its old spelling, y is added as 3 and
    // then set to 4, and B is added as a new section at the end of the file.
    EXPECT_TRUE(profile::WritePrivateProfileStrings(
        {{"a", "X", "2"}, {"A", "y", "3"}, {"B", "z", ""}, {"A", "y", "4"}},
        "c:\\userdat\\set.ini"));
    EXPECT_EQ(root.read("c/userdat/set.ini"),
              "; kept\r\n[A]\r\nx=2\r\ny=4\r\n[PRINTERS]\r\nP=a.pdf\r\n[B]\r\nz=\r\n");
    EXPECT_EQ(QDir(root.path("c/userdat")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"set.ini"});
}


// Reads are served from the parsed file while it is unchanged; a change by another program, even
// to the same size, is read again, and so is a file that appears in another letter case.
TEST(ProfileCache, SeesEveryChangeOnDisk) {
    testsupport::InstallRoot root;
    const QString file = "c:\\userdat\\shop.ini";
    root.write("c/userdat/shop.ini", "[A]\r\nKey=1\r\n");
    EXPECT_EQ(GetPrivateProfileString("A", "Key", "", file), "1");
    // The new content has the same size as the old, so a check by size alone would miss the
    // change.
    root.write("c/userdat/shop.ini", "[A]\r\nKey=2\r\n"); // rewritten in place, same size
    EXPECT_EQ(GetPrivateProfileString("A", "Key", "", file), "2");
    ASSERT_TRUE(WritePrivateProfileString("A", "Key", "3", file));
    EXPECT_EQ(GetPrivateProfileString("a", "key", "", file), "3");
    QFile::remove(root.path("c/userdat/shop.ini"));
    EXPECT_EQ(GetPrivateProfileString("A", "Key", "gone", file), "gone");
    // The file comes back under an uppercase name and is still found through the lowercase path.
    root.write("c/userdat/SHOP.INI", "[A]\r\nKey=4\r\n");
    EXPECT_EQ(GetPrivateProfileString("A", "Key", "", file), "4");
}

} // namespace
