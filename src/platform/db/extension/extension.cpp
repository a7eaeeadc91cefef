#include "platform/db/query/sqlfunctions.h"

#include <sqlite3.h>

#include <new>

// The entry point that ".load libvellora" looks for. The extension links the system's SQLite
// library, the one the sqlite3 command itself runs on.
extern "C" int sqlite3_vellora_init(sqlite3* db, char** errorMessage, const sqlite3_api_routines*) {
    try {
        db::registerSqlFunctions(db);
    } catch (const std::bad_alloc&) {
        *errorMessage = sqlite3_mprintf("out of memory registering the collation VNOCASE");
        return SQLITE_NOMEM;
    }
    return SQLITE_OK;
}
