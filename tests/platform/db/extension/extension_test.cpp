#include "mkinstall/install.h"
#include "support/installroot.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

// The SQLite files below a folder, found by their header whatever their names.
QStringList databasesBelow(const QString& folder) {
    QStringList found;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16))
            found << path;
    }
    return found;
}

// What the sqlite3 command prints for `commands` on a file, errors included.
QString sqlite3(const QString& file, const QString& commands) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("sqlite3", {"-batch", file});
    process.write(commands.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) return "sqlite3 did not finish";
    return QString::fromUtf8(process.readAll()).trimmed();
}


// A shop's administrator checks and queries the files with the sqlite3 command and the
// program's extension.
TEST(SqliteExtension, EveryDatabaseOfAFreshInstallationPassesTheIntegrityCheck) {
    testsupport::InstallRoot root;
    install::layOut(QDate(2024, 3, 5));
    const QStringList databases = databasesBelow(root.path());
    ASSERT_GE(databases.size(), 10);
    const QString load = QStringLiteral(".load %1\n").arg(VELLORA_EXTENSION);
    int needingIt = 0;
    for (const QString& database : databases) {
        SCOPED_TRACE(qPrintable(database));
        EXPECT_EQ(sqlite3(database, load + "PRAGMA integrity_check;"), "ok");
        // Without the extension the collation of the text columns is missing.
        needingIt += sqlite3(database, "PRAGMA integrity_check;").contains("VNOCASE");
    }
    EXPECT_GE(needingIt, databases.size() / 2);
    // With it, the texts compare and the functions of the query dialect run.
    EXPECT_EQ(sqlite3(databases.first(), load + "SELECT 'Élan' = 'elan' COLLATE VNOCASE,"
                                                " vformat(1234.5, '#,###,##0.00'), vucase('é');"),
              "1|1,234.50|É");
}

} // namespace
