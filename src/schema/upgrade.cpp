#include "schema/schemalist.h"

#include "platform/basic/error.h"
#include "platform/db/maintenance.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace schema {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

bool named(const char* name) {
    return name && *name;
}

db::FieldDef fieldDef(const FieldSlot& slot) {
    db::FieldDef field;
    field.name = text(slot.name);
    field.type = slot.type;
    field.size = slot.size;
    field.required = slot.required != 0;
    // The flag means something for text only; other types keep the engine's default.
    field.allowZeroLength = slot.type == db::dbText && slot.zeroLength != 0;
    field.attributes = slot.attributes;
    return field;
}

// The named field slots that the upgrade visits.
template <typename F> void forEachField(const TableSlot& table, F f) {
    const int last = std::min<int>(LastFieldSlot, int(table.fields.size()) - 1);
    for (int slot = 0; slot <= last; ++slot)
        if (named(table.fields[slot].name)) f(table.fields[slot]);
}

db::TableDef tableDef(const TableSlot& table) {
    db::TableDef def;
    def.name = text(table.name);
    forEachField(table, [&](const FieldSlot& field) { def.fields << fieldDef(field); });
    return def;
}

// A user table of the file as the scan found it.
struct ScannedTable {
    QString name;
    QStringList fields;
};

QList<ScannedTable> scan(db::Database& database, const SchemaList& list,
                         UpgradeObserver& observer) {
    QList<ScannedTable> snapshot;
    for (const db::TableDef& table : database.tableDefs()) {
        observer.caption(table.name);
        // The engine's own tables; a name spelled "msys…" is a user table.
        if (table.name.startsWith(QLatin1String("MSys"))) continue;
        ScannedTable scanned{table.name, {}};
        for (const db::FieldDef& field : table.fields) {
            scanned.fields << field.name;
            if (list.zeroLength == ZeroLengthStep::None || field.type != db::dbText ||
                field.allowZeroLength)
                continue;
            if (list.zeroLength == ZeroLengthStep::Announced)
                observer.message("Permet une longeur de 0 caractère pour le champ : " + field.name);
            database.setAllowZeroLength(table.name, field.name, true);
        }
        snapshot << scanned;
    }
    return snapshot;
}

// The department types that an empty article archive receives. The rows go in together, so
// that a failure never leaves a table that a later run would take as filled.
void seedDepartmentTypes(db::Database& database, UpgradeObserver& observer) {
    if (!database.openRecordset("TypeArticle").eof()) return;
    observer.message("Creation des types de rayons");
    db::Transaction transaction(database);
    db::Recordset types = database.openRecordset("TypeArticle");
    if (!types.eof()) return; // another workstation filled it meanwhile
    for (const char* description : departmentTypes()) {
        types.addNew();
        types["Description"] = text(description);
        types.update();
    }
    transaction.commit();
}

void upgradeOpen(Kind kind, db::Database& database, UpgradeObserver& observer) {
    upgradeWithList(database, schemaList(kind), observer);
    if (kind == Kind::ArticleArchive) seedDepartmentTypes(database, observer);
}

// Runs `work`; an error it throws names the file.
template <typename F> void namingFile(const QString& file, F work) {
    try {
        work();
    } catch (const basic::Error& e) {
        if (file.isEmpty()) throw;
        throw basic::Error(e.number(), file + " : " + e.description());
    }
}

} // namespace

void UpgradeObserver::caption(const QString&) {}
void UpgradeObserver::done(const QString& text) {
    caption(text);
}
void UpgradeObserver::message(const QString&) {}

const SchemaList& schemaList(Kind kind) {
    switch (kind) {
    case Kind::Main:
    case Kind::ClientSearch:
        return mainList();
    case Kind::Credit:
        return creditList();
    case Kind::ArticleArchive:
        return articleArchiveList();
    case Kind::Reservation:
        return reservationList();
    case Kind::SeasonArchive:
        return seasonArchiveList();
    case Kind::Stock:
        return stockList();
    case Kind::Invoice:
        return invoiceList();
    case Kind::Instructor:
        return instructorList();
    case Kind::RentalCards:
        return rentalCardsList();
    }
    throw basic::Error(basic::err::InvalidCall,
                       QCoreApplication::translate("schema", "Unknown kind of database"));
}

void upgradeWithList(db::Database& database, const SchemaList& list, UpgradeObserver& observer) {
    observer.caption("Contrôle de la base de donnée");
    const QList<ScannedTable> snapshot = scan(database, list, observer);

    observer.caption("Comparaison et mise à jour de la base");
    for (const TableSlot& table : list.tables) {
        if (table.slot > list.lastTableSlot) break;
        if (!named(table.name)) continue;
        const QString name = text(table.name);
        // Names are matched without regard to letter case: the file holds one table or field
        // of a name in any spelling, so another spelling is the same one and is never added.
        const auto found = std::ranges::find_if(snapshot, [&](const ScannedTable& scanned) {
            return scanned.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == snapshot.end()) {
            observer.message("Creation de : " + name);
            database.createTable(tableDef(table));
            continue;
        }
        forEachField(table, [&](const FieldSlot& slot) {
            const db::FieldDef field = fieldDef(slot);
            if (found->fields.contains(field.name, Qt::CaseInsensitive)) return;
            database.appendField(found->name, field);
            observer.message("Creation du champ : " + field.name);
        });
    }

    for (const IndexDef& index : list.indexes) {
        QStringList fields;
        for (const char* field : index.fields)
            if (named(field)) fields << text(field);
        database.ensureIndex(text(index.table), fields);
    }
}

QString localPath(const QString& shownPath) {
    QString path;
    namingFile(shownPath, [&] { path = sys::toLinuxPath(shownPath); });
    return path;
}

void upgradeDatabase(Kind kind, const QString& path, UpgradeObserver& observer,
                     const QString& shownName) {
    namingFile(shownName.isEmpty() ? basic::shownPath(path) : shownName, [&] {
        const auto database = db::Database::open(path);
        upgradeOpen(kind, *database, observer);
    });
}

void createDatabase(Kind kind, const QString& path, const QString& shownName) {
    namingFile(shownName.isEmpty() ? basic::shownPath(path) : shownName, [&] {
        // A file that a compaction left aside is put back; copies it kept are the shop's data,
        // which a new empty file must not hide.
        db::recoverCompaction(path);
        if (QFileInfo::exists(path))
            throw basic::Error(basic::err::FileAlreadyExists,
                               QCoreApplication::translate("schema", "The file already exists."));
        if (const QStringList kept = db::compactionLeftovers(path); !kept.isEmpty()) {
            QStringList copies;
            for (const QString& copy : kept)
                copies << basic::shownPath(copy);
            throw basic::Error(basic::err::FileAlreadyExists,
                               QCoreApplication::translate(
                                   "schema", "The database is missing but copies of it are there "
                                             "(%1): put the right one back under its name or "
                                             "remove them.")
                                   .arg(copies.join(QStringLiteral(", "))));
        }
        // Built under another name and renamed when complete, so that the file is never seen
        // half made, not even after a crash.
        const QString partial = path + ".new";
        const auto discard = [&] {
            // A journal left by a crash would otherwise be played into the new file.
            QFile::remove(partial + "-journal");
            QFile::remove(partial);
        };
        discard();
        try {
            UpgradeObserver silent;
            upgradeOpen(kind, *db::Database::create(partial), silent);
        } catch (...) {
            discard();
            throw;
        }
        if (!QFile::rename(partial, path)) {
            discard();
            throw basic::Error(
                basic::err::FileAccess,
                QCoreApplication::translate("schema", "The file cannot be created."));
        }
    });
}

} // namespace schema
