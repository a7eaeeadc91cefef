#include "platform/basic/error.h"
#include "platform/sys/files.h"
#include "support/installroot.h"

#include <functional>

namespace VELLORA_TEST_FILE {

class Files : public ::testing::Test {
protected:
    testsupport::InstallRoot root;
};

TEST_F(Files, ListsTheNamesThatMatchAPatternInAnyCase) {
    // The names mix upper and lower case and include one with brackets and one starting with a
    // dot; .old.mdb is absent from every expected list below, even for *.*, so dot names are not
    // listed.
    for (const char* name : {"1998.MDB", "2005.mdb", "notes.txt", "[x].txt", "x.txt", ".old.mdb"})
        root.write(QStringLiteral("c/userdat/Archive/") + name, "");
    // A folder, so the Files cases show that folders are left out of file listings and the Folders
    // cases that they are found.
    QDir().mkpath(root.path("c/userdat/Archive/Old"));

    const struct {
        const char* pattern;
        sys::Entries entries;
        QStringList names;
    } cases[] = {
        {"c:\\USERDAT\\archive\\*.mdb", sys::Entries::Files, {"1998.MDB", "2005.mdb"}},
        {"c:\\userdat\\archive\\????.MDB", sys::Entries::Files, {"1998.MDB", "2005.mdb"}},
        {"c:\\userdat\\archive\\*.*",
         sys::Entries::Files,
         {"1998.MDB", "2005.mdb", "[x].txt", "notes.txt", "x.txt"}},
        {"c:\\userdat\\archive\\[x].txt", sys::Entries::Files, {"[x].txt"}},
        {"c:\\userdat\\archive\\1998.mdb", sys::Entries::Files, {"1998.MDB"}},
        {"c:\\userdat\\archive\\old", sys::Entries::Folders, {"Old"}},
        {"c:\\userdat\\archive\\", sys::Entries::Folders, {"Old"}},
        {"c:\\userdat\\missing\\*.mdb", sys::Entries::Files, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::listDirectory(c.pattern, c.entries), c.names) << c.pattern;
}

TEST_F(Files, ReportsFailuresWithTheirErrorNumbers) {
    // Both files are read back at the end to show that no failing case changed them.
    root.write("c/data/a.txt", "a");
    root.write("c/data/b.txt", "b");
    // Each operation must throw basic::Error with the listed number. The rename onto B.TXT shows
    // that names differing only in case count as the same existing file, and a target climbing out
    // of the root is refused like copying a folder.
    const struct {
        const char* what;
        std::function<void()> operation;
        int number;
    } cases[] = {
        {"copy a missing file", [] { sys::copyFile("c:\\data\\none.txt", "c:\\data\\c.txt"); }, 53},
        {"copy into a missing folder",
         [] { sys::copyFile("c:\\data\\a.txt", "c:\\nowhere\\a.txt"); }, 76},
        {"copy a folder", [] { sys::copyFile("c:\\data", "c:\\data2"); }, 75},
        {"copy out of the root", [] { sys::copyFile("c:\\data\\a.txt", "..\\..\\a.txt"); }, 75},
        {"rename a missing file", [] { sys::renameFile("c:\\data\\none", "c:\\data\\x"); }, 53},
        {"rename onto a file", [] { sys::renameFile("c:\\data\\a.txt", "c:\\DATA\\B.TXT"); }, 58},
        {"rename into a missing folder",
         [] { sys::renameFile("c:\\data\\a.txt", "c:\\nowhere\\a.txt"); }, 76},
        {"remove a missing file", [] { sys::removeFile("c:\\data\\none.txt"); }, 53},
        {"remove a folder", [] { sys::removeFile("c:\\data"); }, 75},
        {"create an existing folder", [] { sys::makeDirectory("c:\\DATA"); }, 75},
        {"create below a missing folder", [] { sys::makeDirectory("c:\\x\\y"); }, 76},
    };
    for (const auto& c : cases) {
        try {
            c.operation();
            // Reached only if the operation returns normally; an exception of another type escapes
            // the catch and fails the test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
        }
    }
    EXPECT_EQ(root.read("c/data/a.txt"), "a");
    EXPECT_EQ(root.read("c/data/b.txt"), "b");
}

TEST_F(Files, CopyReplacesTheTargetAndKeepsTheSourcePermissions) {
    const QString source = root.write("c/update/vellora", QByteArray(3 << 20, 'n'));
    // Only the owner's execute bit is added, and the test checks that this bit reaches the target.
    QFile::setPermissions(source, QFile::permissions(source) | QFile::ExeOwner);
    root.write("c/VELLORA/Vellora", "old version");

    // Both paths are given in other cases than on disk, so the copy must find c/update/vellora and
    // replace c/VELLORA/Vellora.
    sys::copyFile("c:\\UPDATE\\Vellora", "c:\\vellora\\vellora");

    EXPECT_EQ(root.read("c/VELLORA/Vellora"), QByteArray(3 << 20, 'n'));
    EXPECT_TRUE(QFile::permissions(root.path("c/VELLORA/Vellora")) & QFile::ExeOwner);
    // Exactly one name is left: no second file differing in case and nothing left behind by the
    // copy.
    EXPECT_EQ(QDir(root.path("c/VELLORA")).entryList(QDir::Files), QStringList{"Vellora"});
}

TEST_F(Files, AFailedCopyLeavesTheOldTarget) {
    root.write("c/update/vellora", QByteArray(3 << 20, 'n'));
    root.write("c/vellora/vellora", "old version");
    {
        // The 1 MiB limit makes writing the 3 MiB copy fail partway; the scope ends the limit
        // before the checks read files.
        testsupport::FileSizeLimit limit(1 << 20);
        EXPECT_THROW(sys::copyFile("c:\\update\\vellora", "c:\\vellora\\vellora"), basic::Error);
    }
    EXPECT_EQ(root.read("c/vellora/vellora"), "old version");
    // The old target is intact and no partial file was left beside it.
    EXPECT_EQ(QDir(root.path("c/vellora")).entryList(QDir::Files), QStringList{"vellora"});
}

TEST_F(Files, NeverWritesThroughALinkThatLeadsOutOfTheRoot) {
    testsupport::TempDir outside;
    const QString victim = outside.file("victim.txt");
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("outside");
    file.close();
    root.write("c/update/vellora", "new version");
    QDir().mkpath(root.path("c/userdat"));
    // The link lies inside the root but leads to the file outside it, which each of the three
    // calls below must refuse to touch.
    ASSERT_TRUE(QFile::link(victim, root.path("c/userdat/liste.txt")));

    for (const std::function<void()>& write : std::initializer_list<std::function<void()>>{
             [] { sys::copyFile("c:\\update\\vellora", "c:\\userdat\\liste.txt"); },
             [] { sys::removeFile("c:\\userdat\\liste.txt"); },
             [] { sys::renameFile("c:\\update\\vellora", "c:\\userdat\\Liste.txt"); },
         })
        EXPECT_THROW(write(), basic::Error);
    // Reopened after all three calls: unchanged text shows that none of them wrote, removed or
    // replaced through the link.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "outside");
}

TEST_F(Files, ReplacesADatabaseByRenamingItsCompactedCopy) {
    root.write("c/userdat/LOCATI.MDB", "old");
    root.write("c/temp.mdb", "compacted");

    // Names are given in other cases than on disk. The renamed file takes the case given to the
    // rename (Locati.mdb), not that of the removed LOCATI.MDB, and temp.mdb is gone.
    sys::removeFile("c:\\userdat\\locati.mdb");
    sys::renameFile("c:\\temp.mdb", "c:\\userdat\\Locati.mdb");
    sys::makeDirectory("c:\\userdat\\Rappel");

    EXPECT_EQ(QDir(root.path("c/userdat")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"Locati.mdb", "Rappel"}));
    EXPECT_EQ(root.read("c/userdat/Locati.mdb"), "compacted");
    EXPECT_FALSE(QFile::exists(root.path("c/temp.mdb")));
}

} // namespace
