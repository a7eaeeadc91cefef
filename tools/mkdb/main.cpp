// Creates a database file of one kind from the schema lists, or brings an existing one up to
// them, without a word: the installation and the tests make every database this way.
#include "platform/basic/error.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr std::pair<const char*, schema::Kind> Kinds[] = {
    {"main", schema::Kind::Main},
    {"credit", schema::Kind::Credit},
    {"archart", schema::Kind::ArticleArchive},
    {"reservation", schema::Kind::Reservation},
    {"season", schema::Kind::SeasonArchive},
    {"stock", schema::Kind::Stock},
    {"invoice", schema::Kind::Invoice},
    {"instructor", schema::Kind::Instructor},
    {"clientsearch", schema::Kind::ClientSearch},
    {"rentalcards", schema::Kind::RentalCards},
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    const auto kind = std::ranges::find_if(
        Kinds, [&](const auto& k) { return args.size() == 3 && args[1] == k.first; });
    if (kind == std::end(Kinds)) {
        QStringList names;
        for (const auto& k : Kinds)
            names << k.first;
        err << "usage: mkdb KIND FILE\n  KIND: " << names.join(", ") << '\n';
        return 2;
    }
    const QString file = args[2];
    try {
        if (QFileInfo::exists(file)) {
            schema::UpgradeObserver silent;
            schema::upgradeDatabase(kind->second, file, silent);
        } else {
            schema::createDatabase(kind->second, file);
        }
    } catch (const basic::Error& e) {
        err << "mkdb: error " << e.number() << ": " << e.description() << '\n';
        return 1;
    }
    return 0;
}
