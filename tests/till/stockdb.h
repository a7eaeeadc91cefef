#pragma once

#include "common/settings.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "support/installed.h"

#include <QFile>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace tilltest {

using Values = QList<std::pair<const char*, QVariant>>;

// An installation with the settings of the stock database and the program folder read as the
// start-up reads them; the stock database is the empty one the installation made.
class StockInstalled : public testsupport::Installed {
protected:
    void SetUp() override {
        testsupport::Installed::SetUp();
        GLBLOCCONF = QStringLiteral("Locconf.ini");
        common::readFirstSettings();
        common::selectDatabaseFile(false);
        common::readDatabasePaths();
    }

public:
    static std::shared_ptr<db::Database> stockDatabase() {
        return db::Database::open(sys::toLinuxPath(GlbBaseDonneeStock));
    }

    // A file below the root named by its Windows path, empty when it does not exist.
    static QByteArray bytes(const QString& windowsPath) {
        QFile file(sys::toLinuxPath(windowsPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A row added to a table of the stock database; fields not named stay Null.
    static void addRow(const char* table, const Values& values) {
        db::Recordset rs = stockDatabase()->openRecordset(QLatin1String(table));
        rs.addNew();
        for (const auto& [field, value] : values)
            rs[field] = value;
        rs.update();
    }

    // The named fields of the first row that the query gives, Null as an invalid QVariant.
    static QVariantList fields(const QString& query, std::initializer_list<const char*> names) {
        db::Recordset rs = stockDatabase()->openRecordset(query);
        QVariantList values;
        if (rs.eof()) return values;
        for (const char* name : names)
            values << rs.value(name);
        return values;
    }
};

} // namespace tilltest
