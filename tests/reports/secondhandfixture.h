#pragma once

#include "platform/sys/paths.h"
#include "reportsfixture.h"
#include "statisticsfixture.h"
#include "schema/schema.h"

#include <QFile>

namespace secondhandtest {

using statisticstest::Champs;
using statisticstest::ecrit;

// The year file of a season beside the archive in use.
inline QString fichierAnnee(int annee) {
    return QStringLiteral("c:\\userdat\\magasin\\location\\Archive\\%1.mdb").arg(annee);
}

// The second-hand tools over the main database of an installation and its year files, in
// French; `annee` makes a year file when it is missing.
class SecondHand : public reportstest::TillReports {
protected:
    void SetUp() override {
        TillReports::SetUp();
        GlbFichierLangue = FichierFrancais;
        base_ = common::mainDatabase();
    }

    db::Database& base() { return *base_; }

    static std::shared_ptr<db::Database> annee(int a) {
        const QString local = sys::toLinuxPath(fichierAnnee(a));
        if (!QFile::exists(local))
            schema::createDatabase(schema::Kind::SeasonArchive, local, fichierAnnee(a));
        return db::Database::open(local);
    }

    // A year file that is no database.
    static void illisible(int a) {
        QFile f(sys::toLinuxPath(fichierAnnee(a)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }

    std::shared_ptr<db::Database> base_;
};

} // namespace secondhandtest
