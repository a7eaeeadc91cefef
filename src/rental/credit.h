#pragma once

#include <QString>
#include <QtGlobal>

namespace rental {

// The open credit slips (credit database) of clients whose name begins with the client's name,
// still owing more than 0.03, offered to the clerk; the key typed (the last slip's by
// default), 0 for none, for a cancel or when no slip is open. A credit database that cannot be
// read is a message and no slip. The first name is not looked at.
qint32 ChoixCredit(const QString& nom, const QString& prenom);
// The query of those slips.
QString requeteChoixCredit(const QString& nom);

} // namespace rental
