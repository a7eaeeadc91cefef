#pragma once

#include <QString>

struct sqlite3;

namespace testsupport {

// Every SQLite connection that the test program opens, whoever opens it, is known from its
// opening to its closing. The test mains call watchConnections() before anything else.
void watchConnections();

// A connection that a case opens to stand for another workstation: its transactions are not the
// program's.
void otherWorkstation(sqlite3* connection);

// Whether a connection of the program is inside a transaction (BEGIN or a savepoint).
bool transactionOpen();

// Fails the case when a transaction is open: `what` (a dialog, a window) names what came
// inside it. A transaction never waits on a window.
void expectNoTransaction(const QString& what);

} // namespace testsupport
