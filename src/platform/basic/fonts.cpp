#include "platform/basic/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace basic {

QString fontFamily(const QString& name) {
    static const QHash<QString, QString> standIns{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    const auto standIn = standIns.constFind(name.trimmed().toLower());
    if (standIn == standIns.constEnd()) return name;
    // Asked for every control and every printed line: the font database is asked once.
    static QHash<QString, bool> installed;
    auto known = installed.constFind(*standIn);
    if (known == installed.constEnd())
        known = installed.insert(*standIn, QFontDatabase::hasFamily(*standIn));
    return *known ? *standIn : name;
}

} // namespace basic
