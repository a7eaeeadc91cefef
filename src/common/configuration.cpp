#include "common/configuration.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/error.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QVariant>

namespace {

double numberOr0(db::Recordset& rs, const QString& field) {
    const QVariant value = rs.value(field);
    return value.isNull() ? 0 : value.toDouble();
}

QString textOr(db::Recordset& rs, const QString& field, const QString& ifNull) {
    const QVariant value = rs.value(field);
    return value.isNull() ? ifNull : value.toString();
}

void loadConfiguration(db::Recordset& rs) {
    GlbCoursDevise[0] = numberOr0(rs, QStringLiteral("Euro"));
    for (int k = 1; k <= 6; ++k)
        GlbCoursDevise[k] = numberOr0(rs, QStringLiteral("Crs%1").arg(k));
    for (int k = 0; k <= 6; ++k)
        GlbNomDevise[k] = textOr(rs, QStringLiteral("Devise%1").arg(k), QStringLiteral("-"));
    for (int k = 0; k < 3; ++k)
        GlbTextCommentCap[k] = textOr(rs, QStringLiteral("TextCommentCap%1").arg(k + 1), {});
    for (int k = 0; k < 9; ++k)
        GlbTextComment[k] = textOr(rs, QStringLiteral("TextComment%1").arg(k + 1), {});

    const std::pair<const char*, qint16*> slotFields[] = {
        {"CollAdAMdeb", &GlbCollAdAMdeb},           {"CollAdAMfin", &GlbCollAdAMfin},
        {"CollAdPMdeb", &GlbCollAdPMdeb},           {"CollAdPMfin", &GlbCollAdPMfin},
        {"CollKidAMdeb", &GlbCollKidAMdeb},         {"CollKidAMfin", &GlbCollKidAMfin},
        {"CollKidPMdeb", &GlbCollKidPMdeb},         {"CollKidPMfin", &GlbCollKidPMfin},
        {"CollMiniKidAMdeb", &GlbCollMiniKidAMdeb}, {"CollMiniKidAMfin", &GlbCollMiniKidAMfin},
        {"CollMiniKidPMdeb", &GlbCollMiniKidPMdeb}, {"CollMiniKidPMfin", &GlbCollMiniKidPMfin},
    };
    // The slot fields are 16-bit whole numbers in the database itself.
    for (const auto& [field, global] : slotFields)
        *global = qint16(numberOr0(rs, QString::fromLatin1(field)));
}

void loadDepartmentTypes(db::Recordset& rs) {
    for (; !rs.eof(); rs.moveNext()) {
        ++GlbNbreTypeArticle;
        // More types than the usual 30: the list grows, the numbers keep their meaning.
        if (GlbTypeArticle.size() <= GlbNbreTypeArticle)
            GlbTypeArticle.resize(GlbNbreTypeArticle + 1);
        GlbTypeArticle[GlbNbreTypeArticle] =
            textOr(rs, QStringLiteral("Description"), QStringLiteral("-"));
    }
}

} // namespace

void ChargeConfiguration(const std::function<void(const QString&)>& message) {
    try {
        const auto database = db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));

        db::Recordset configuration = database->openRecordset(QStringLiteral("Configuration"));
        if (configuration.eof())
            message(common::resourceText(599));
        else
            loadConfiguration(configuration); // only the first row counts

        db::Recordset types = database->openRecordset(QStringLiteral("TypeArticle"));
        if (types.eof())
            message(common::resourceText(600));
        else
            loadDepartmentTypes(types);
    } catch (const basic::Error& e) {
        throw basic::Error(e.number(),
                           GlbBaseDonneearticle + QStringLiteral(" : ") + e.description());
    }
}
