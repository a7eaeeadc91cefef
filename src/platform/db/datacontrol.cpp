/*
 * Holds a connection to the named file and a record set on its record source; refresh() reopens
 * both, and the accessors raise error 91 until a refresh has run.
 */
#include "platform/db/datacontrol.h"

#include "platform/db/errors.h"

#include <QCoreApplication>
namespace db {

void DataControl::refresh() {
    database_ = Database::open(databaseName);
    // A blank or whitespace-only source leaves an empty Recordset, so the control reaches the
    // database alone.
    recordset_ =
        recordSource.trimmed().isEmpty() ? Recordset() : database_->openRecordset(recordSource);
}

Database& DataControl::database() const {
    if (!database_)
        throw basic::Error(err::NotOpened,
                           QCoreApplication::translate("db", "Object variable not set: the data "
                                                             "control has no database yet."));
    return *database_;
}

Recordset& DataControl::recordset() {
    database(); // the same error before the first refresh
    return recordset_;
}

} // namespace db
