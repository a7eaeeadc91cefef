// What goes wrong with a file is told in the shop's language, naming the file as the settings do.
#include "helpers.h"

#include "platform/translations/translations.h"
#include "schema/schema.h"
#include "support/installroot.h"
#include "updater/window/startup.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>

namespace VELLORA_TEST_FILE {

// Each case makes a file operation fail while French is active and checks the number and the whole
// text. The path in the message has a capital drive letter and backslashes, even though the
// archive was passed as a root path.
TEST(FileErrors, AreFrenchAndNameTheFileAsTheSettings) {
    testsupport::InstallRoot root;
    const QString archive = root.write("c/userdat/magasin/location/Archive/2031.mdb", "kept");
    const struct {
        const char* kind;
        std::function<void()> work;
        int number;
        QString text;
    } cases[] = {
        {"a database that cannot be made",
         [&] { schema::createDatabase(schema::Kind::SeasonArchive, archive); }, 58,
         "C:\\userdat\\magasin\\location\\Archive\\2031.mdb : Le fichier existe déjà."},
        {"a missing file",
         [] {
             updater::iniInfo("c:\\userdat\\magasin\\location\\absent.ini", "BASEDONNEE", "Base");
         },
         53, "Fichier introuvable : C:\\userdat\\magasin\\location\\absent.ini"},
    };
    translations::setLanguage("fr");
    // The guard restores English even when an assertion returns early, so later tests do not run
    // in French.
    const auto english = qScopeGuard([] { translations::setLanguage("en"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto error = updatertest::errorOf(c.work);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), c.number);
        EXPECT_EQ(error->description(), c.text);
    }
    // Failing to create a database over an existing file must leave that file's content untouched.
    EXPECT_EQ(root.read("c/userdat/magasin/location/Archive/2031.mdb"), "kept");
}

} // namespace VELLORA_TEST_FILE
