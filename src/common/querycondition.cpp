#include "common/querycondition.h"

#include "platform/basic/strings.h"

#include <QRegularExpression>

namespace common {

QString conditionRequete(const QString& requete) {
    static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression order(QStringLiteral("\\bORDER\\s+BY\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch w = where.match(requete);
    if (!w.hasMatch()) return {};
    const QRegularExpressionMatch o = order.match(requete, w.capturedEnd());
    const qsizetype fin = o.hasMatch() ? o.capturedStart() : requete.size();
    return basic::Trim(requete.mid(w.capturedEnd(), fin - w.capturedEnd()));
}

} // namespace common
