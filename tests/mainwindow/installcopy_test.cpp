// Each case's installation is a copy of the one laid out once for the test program.
#include "platform/db/recordset.h"
#include "support/installed.h"

namespace VELLORA_TEST_FILE {

using testsupport::Installed;

// What a case changes in its copy (a settings file, a database row, a new file) is not in the
// copy that the next case gets.
TEST_F(Installed, ACaseThatChangesItsCopyLeavesTheNextCopyAsLaidOut) {
    const QString settings = QStringLiteral("c/WINDOWS/LOCCONF.ini");
    const QString database = QStringLiteral("c/userdat/magasin/location/Locati.MDB");
    const QByteArray settingsBytes = root.read(settings);
    const QByteArray databaseBytes = root.read(database);
    ASSERT_FALSE(settingsBytes.isEmpty());
    ASSERT_FALSE(databaseBytes.isEmpty());

    set("Locconf.ini", "LOCATION", "Changed", QStringLiteral("1"));
    {
        const auto base = db::Database::open(root.path(database));
        db::Recordset client = base->openRecordset(QStringLiteral("Client"));
        client.addNew();
        client["Nom"] = QStringLiteral("Muster");
        client.update();
    }
    root.write(QStringLiteral("added.txt"), "x");
    ASSERT_NE(root.read(settings), settingsBytes);
    ASSERT_NE(root.read(database), databaseBytes);

    testsupport::InstallRoot next;
    testsupport::copyInstallation(next.path(), testsupport::testNow().date());
    EXPECT_EQ(next.read(settings), settingsBytes);
    EXPECT_EQ(next.read(database), databaseBytes);
    EXPECT_FALSE(QFile::exists(next.path(QStringLiteral("added.txt"))));
}

} // namespace
