#pragma once

#include "platform/db/recordset.h"

namespace db {

// A window's data control: a database file and a record source (a table name or a query
// text, or nothing to reach the database alone). refresh() (re)opens both; bound grids show
// its record set.
class DataControl {
public:
    QString databaseName;
    QString recordSource;

    void refresh();
    // Error 91 before the first refresh.
    Database& database() const;
    Recordset& recordset();

private:
    std::shared_ptr<Database> database_;
    Recordset recordset_;
};

} // namespace db
