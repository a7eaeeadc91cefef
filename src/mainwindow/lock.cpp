/*
 * Checks a typed answer against the two management passwords and makes new setting values for
 * them. A stored value is split into scheme, iteration count, salt and key. The answer, in
 * capitals, is derived with PBKDF2 over SHA-256 using the same count and salt, and the result is
 * compared in constant time. whichPassword tries the management setting before the period one, and
 * each falls back to a built-in digest when its key is empty. passwordDigest builds a value in the
 * same format that matches accepts.
 */
#include "mainwindow/lock.h"

#include "common/globals.h"
#include "platform/basic/strings.h"
#include "platform/profile/profile.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace lock {

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
// New digests use 100000 rounds, a 16-byte salt and a 32-byte key, written as 32 and 64 hex
// digits.
constexpr int Iterations = 100000;
constexpr int SaltBytes = 16;
constexpr qsizetype KeyBytes = 32;
// A setting beyond these would hold the window up at each try.
constexpr int MostIterations = 10000000;
constexpr qsizetype LongestKey = 64;

// The digests of the shop's original passwords.
const char* const OriginalManagement =
    "pbkdf2-sha256:100000:f75a8517a64227ee08d86b2be872b82b:"
    "d6f4799a7c1b15508cdf7299687f27cf13aa8afce04105bdfa03e1f2d2422342";
const char* const OriginalPeriod =
    "pbkdf2-sha256:100000:5882d62196b8b44fe392e827e3ab7608:"
    "153251b433fa3a709ed0314823c8371e8b112e654de0fcc82425a032a476180c";

// The password is put in capitals before its UTF-8 encoding, so answers that differ only in letter
// case give the same key.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations,
                  qsizetype bytes) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              basic::UCase(password).toUtf8(), salt, iterations,
                                              quint64(bytes));
}

// Takes as long wherever the two differ, so that the time of a wrong try tells nothing.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    // Different lengths return at once; only keys of equal length are compared byte by byte.
    if (a.size() != b.size()) return false;
    int difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= a[i] ^ b[i];
    return difference == 0;
}

bool matches(const QString& answer, const QString& digest) {
    const QStringList parts = digest.split(u':');
    // A value needs exactly four colon-separated parts, the first being the scheme; anything else
    // matches nothing.
    if (parts.size() != 4 || parts[0] != Scheme) return false;
    bool number = false;
    const int iterations = parts[1].toInt(&number);
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromHex(parts[3].toLatin1());
    // A count outside 1 to 10000000, an empty salt or key, or a key over 64 bytes is refused
    // before the costly derivation.
    if (!number || iterations < 1 || iterations > MostIterations || salt.isEmpty() ||
        key.isEmpty() || key.size() > LongestKey)
        return false;
    // The derived length follows the stored key, so a 32-byte key is compared with 32 derived
    // bytes.
    return sameBytes(derive(answer, salt, iterations, key.size()), key);
}

QString setting(const char* key, const char* original) {
    const QString value = profile::GetPrivateProfileString(
        QStringLiteral("SERVICEPASS"), QLatin1String(key), QString(), GLBLOCCONF);
    // An empty or missing setting falls back to the built-in digest.
    return value.isEmpty() ? QLatin1String(original) : value;
}

} // namespace

Password whichPassword(const QString& answer) {
    if (matches(answer, setting("MotPasseGestion", OriginalManagement)))
        return Password::Management;
    if (matches(answer, setting("MotPassePeriode", OriginalPeriod))) return Password::Period;
    return Password::None;
}

QString passwordDigest(const QString& password) {
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // The salt is filled as 16 / 4 = 4 random 32-bit words, which covers all 16 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          SaltBytes / sizeof(quint32));
    return QStringLiteral("%1:%2:%3:%4")
        .arg(Scheme)
        .arg(Iterations)
        .arg(QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(derive(password, salt, Iterations, KeyBytes).toHex()));
}

} // namespace lock
