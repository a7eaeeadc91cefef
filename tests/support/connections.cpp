/*
 * Tracks every SQLite connection the process opens: an auto-extension adds each new one to a set
 * and hangs a function on it whose destroy callback, run when the connection closes, drops it from
 * both sets. So transactionOpen only inspects open connections not marked as another
 * workstation's.
 */
#include "support/connections.h"

#include "support/writefailures.h"

#include <QSet>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

namespace {

QSet<sqlite3*>& live() {
    static QSet<sqlite3*> connections;
    return connections;
}

QSet<sqlite3*>& others() {
    static QSet<sqlite3*> connections;
    return connections;
}

// A function without use whose destructor tells that its connection closes.
void unused(sqlite3_context*, int, sqlite3_value**) {}
void closed(void* connection) {
    live().remove(static_cast<sqlite3*>(connection));
    others().remove(static_cast<sqlite3*>(connection));
}

int opened(sqlite3* connection, const char**, const void*) {
    live().insert(connection);
    // The connection is passed as the function's user data, so closed learns which connection is
    // going.
    sqlite3_create_function_v2(connection, "vellora_test_watch", 0, SQLITE_UTF8, connection, unused,
                               nullptr, nullptr, closed);
    registerWriteFailure(connection);
    return SQLITE_OK;
}

} // namespace

void watchConnections() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(opened));
}

void otherWorkstation(sqlite3* connection) {
    others().insert(connection);
}

bool transactionOpen() {
    for (sqlite3* connection : live()) {
        // Autocommit is off while a BEGIN or savepoint is pending.
        if (!others().contains(connection) && !sqlite3_get_autocommit(connection)) return true;
    }
    return false;
}

void expectNoTransaction(const QString& what) {
    EXPECT_FALSE(transactionOpen()) << what.toStdString() << " inside a transaction";
}

} // namespace testsupport
