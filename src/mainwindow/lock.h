#pragma once

#include <QString>

// The two passwords of the management lock. They are kept in Locconf.ini, section SERVICEPASS,
// read at each try, as digests and never as the password itself: MotPasseGestion opens the
// statistics and the daily till results, MotPassePeriode the period result. A value reads
// "pbkdf2-sha256:<iterations>:<salt>:<key>", salt and key in hexadecimal, made from the password
// in capitals; "Vellora --password-digest" prints one for a password read from its input. A
// missing or empty key stands for the shop's original password.

namespace lock {

enum class Password { None, Management, Period };

// Which password the typed answer is, compared in capitals, the management one first. Nothing
// is trimmed: an answer with a trailing blank is neither. A setting that is no digest matches
// nothing.
Password whichPassword(const QString& answer);

// The setting value of a password, with a fresh random salt.
QString passwordDigest(const QString& password);

} // namespace lock
