/*
 * Tests how sys::toLinuxPath maps Windows-style paths to paths below the install root, finding
 * each name in whatever case it has on disk. It also tests how that call refuses any path that
 * ends outside the root, whether by .., an absolute path or a symbolic link. Further tests cover
 * the reverse mapping sys::toWindowsPath and show that sys::root reads VELLORA_ROOT at every call.
 * Refusals are checked by the number and the description of the basic::Error thrown.
 */
#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "support/installroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace VELLORA_TEST_FILE {

// One case: a Windows path and the path, with / separators, that it should map to below the root.
struct Mapping {
    const char* windows;
    const char* linux; // below the root
};

class Paths : public ::testing::Test {
protected:
    testsupport::InstallRoot root;
};

TEST_F(Paths, MapsWindowsPathsBelowTheRootFindingNamesInAnyCase) {
    // Files are written in mixed case, so each case must find the existing name rather than keep
    // the case it was given.
    root.write("c/USERDAT/Magasin/location/Francais.TXT", "x");
    root.write("c/WINDOWS/LOCCONF.ini", "");
    root.write("c/vellora/son/intro.wav", "");
    root.write("unc/Poste2/C/userdat/x.mdb", "");
    const Mapping cases[] = {
        {"c:\\userdat\\magasin\\location\\francais.txt", "c/USERDAT/Magasin/location/Francais.TXT"},
        {"C:\\USERDAT\\Magasin\\Location\\", "c/USERDAT/Magasin/location"},
        {"C:/userdat/MAGASIN/location/Nouveau dossier/Neu.txt",
         "c/USERDAT/Magasin/location/Nouveau dossier/Neu.txt"},
        {"c:\\userdat\\.\\magasin\\..\\MAGASIN\\location", "c/USERDAT/Magasin/location"},
        {"c:\\windows\\Locconf.ini", "c/WINDOWS/LOCCONF.ini"},
        {"c:", "c"},
        {"D:\\Data\\x.mdb", "d/Data/x.mdb"},
        {"\\Locati.INI", "c/Locati.INI"},
        {"Son\\INTRO.WAV", "c/vellora/son/intro.wav"},
        {"..\\userdat", "c/USERDAT"},
        {"\\\\poste2\\c\\userdat\\X.MDB", "unc/Poste2/C/userdat/x.mdb"},
        {"//poste3/d/y", "unc/poste3/d/y"},
    };
    for (const Mapping& c : cases)
        EXPECT_EQ(sys::toLinuxPath(c.windows), root.path(c.linux)) << c.windows;

    // A path already below the root is mapped too, its case corrected, even when it goes on with
    // backslashes.
    EXPECT_EQ(sys::toLinuxPath(root.path("c/userdat/magasin")), root.path("c/USERDAT/Magasin"));
    EXPECT_EQ(sys::toLinuxPath(root.path("c/vellora") + "\\son\\intro.wav"),
              root.path("c/vellora/son/intro.wav"));
    // The path stops at the embedded NUL, so the text after it is dropped.
    EXPECT_EQ(sys::toLinuxPath(QStringLiteral("c:\\userdat") + QChar(0) + "\\old"),
              root.path("c/USERDAT"));
}

TEST_F(Paths, RefusesPathsThatLeaveTheRoot) {
    // Each ends outside the root once .. is resolved, is an absolute path elsewhere, or only
    // shares the root's name as a prefix (root-other); the empty path is refused too.
    const QString refused[] = {
        "..\\..\\etc\\passwd",
        "c:\\..\\etc\\passwd",
        "c:\\userdat\\..\\..\\x",
        "\\\\server\\share\\..\\x",
        "/etc/passwd",
        root.path() + "/../x",
        root.path() + "\\..\\x",
        root.path() + "-other/x",
        "",
    };
    for (const QString& path : refused) {
        try {
            const QString mapped = sys::toLinuxPath(path);
            ADD_FAILURE() << path.toStdString() << " gave " << mapped.toStdString();
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), basic::err::FileAccess) << path.toStdString();
        }
    }
}

// A refused path is named as it was given, also when nothing of it is printable.
TEST_F(Paths, ARefusedPathIsNamedReadably) {
    // Control characters, NUL included, appear in the message as \\xNN escapes, and an empty path
    // is named (empty path).
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {"", "Path/File access error: (empty path)"},
        {QString(QChar(0)) + "c:\\x", "Path/File access error: \\x00c:\\x"},
        {"/\x01\x1b"
         "etc",
         "Path/File access error: /\\x01\\x1betc"},
        {"/etc/passwd", "Path/File access error: /etc/passwd"},
    };
    for (const auto& c : cases) {
        try {
            sys::toLinuxPath(c.path);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.description(), c.message);
        }
    }
}

// A link below the root counts where it leads: to a file or folder outside, existing or not,
// the path is refused for reading and writing alike; inside, it is followed.
TEST_F(Paths, FollowsSymbolicLinksBeforeTheRootCheck) {
    testsupport::TempDir outside;
    const QString outsideFile = outside.file("passwd");
    QFile(outsideFile).open(QIODevice::WriteOnly);
    root.write("c/data/Locati.MDB", "");
    QDir().mkpath(root.path("c/userdat"));
    // Refused: links to the outside folder or file, to a missing target outside, by a relative
    // path climbing out, and two links pointing at each other. Followed: links to c/data, whether
    // absolute or relative.
    const struct {
        const char* link;
        QString target;
        const char* windows;
        bool allowed;
    } cases[] = {
        {"c/userdat/dehors", outside.path(), "c:\\userdat\\dehors\\nouveau.txt", false},
        {"c/userdat/dehors2", outside.path(), "c:\\userdat\\DEHORS2\\passwd", false},
        {"c/userdat/liste.txt", outsideFile, "c:\\userdat\\liste.txt", false},
        {"c/userdat/rien.txt", outside.file("absent/rien.txt"), "c:\\userdat\\rien.txt", false},
        {"c/userdat/relatif", "../../../" + QFileInfo(outside.path()).fileName(),
         "c:\\userdat\\relatif\\x", false},
        {"c/userdat/boucle", root.path("c/userdat/boucle2"), "c:\\userdat\\boucle\\x", false},
        {"c/userdat/boucle2", root.path("c/userdat/boucle"), "c:\\userdat\\boucle2", false},
        {"c/userdat/donnees", root.path("c/data"), "c:\\userdat\\donnees\\locati.mdb", true},
        {"c/userdat/ailleurs", "../data", "c:\\userdat\\ailleurs\\Nouveau.mdb", true},
    };
    // Every link is made before any mapping, so boucle and boucle2 both exist when either is
    // checked.
    for (const auto& c : cases)
        ASSERT_TRUE(QFile::link(c.target, root.path(c.link))) << c.link;
    for (const auto& c : cases) {
        if (c.allowed) {
            // An allowed path only has to map without throwing; where it maps to is not compared.
            EXPECT_NO_THROW(sys::toLinuxPath(c.windows)) << c.windows;
            continue;
        }
        try {
            const QString mapped = sys::toLinuxPath(c.windows);
            ADD_FAILURE() << c.windows << " gave " << mapped.toStdString();
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), basic::err::FileAccess) << c.windows;
        }
    }
}

TEST_F(Paths, ShowsPathsBelowTheRootInWindowsForm) {
    // The first folder below the root gives the drive in upper case (d becomes D:\\), and unc
    // gives \\\\host\\share; the rest keeps its case with / turned into \\.
    const Mapping cases[] = {
        {"C:\\userdat\\Locati.MDB", "c/userdat/Locati.MDB"},
        {"D:\\", "d"},
        {"\\\\poste2\\c\\x", "unc/poste2/c/x"},
    };
    for (const Mapping& c : cases)
        EXPECT_EQ(sys::toWindowsPath(root.path(c.linux)), c.windows) << c.linux;
    // A path below the root but not under a one-letter drive or unc folder, and a path outside the
    // root, both come back unchanged.
    EXPECT_EQ(sys::toWindowsPath(root.path("other/x")), root.path("other/x"));
    EXPECT_EQ(sys::toWindowsPath("/etc/passwd"), "/etc/passwd");
}

TEST(Root, IsReadAtEveryCallAndDefaultsToVelloraInTheHomeFolder) {
    testsupport::TempDir first;
    testsupport::TempDir second;
    // Changing VELLORA_ROOT between calls moves the mapping at once, so the root is not kept
    // between calls; once it is unset, root() falls back to vellora in the home folder.
    qputenv("VELLORA_ROOT", first.path().toLocal8Bit());
    EXPECT_EQ(sys::toLinuxPath("c:\\x"), first.path() + "/c/x");
    qputenv("VELLORA_ROOT", second.path().toLocal8Bit());
    EXPECT_EQ(sys::toLinuxPath("c:\\x"), second.path() + "/c/x");
    qunsetenv("VELLORA_ROOT");
    EXPECT_EQ(sys::root(), QDir::homePath() + "/vellora");
}

} // namespace
