#pragma once

#include <QString>

namespace schema {

// The kinds of database files. The first five are defined by the updater's own lists; the
// others belong to outside programs and are known here so that an installation can create them
// empty.
enum class Kind {
    Main,           // Locati.MDB
    Credit,         // Pret.MDB
    ArticleArchive, // archart.mdb: archived articles and the settings record
    Reservation,    // resarti.mdb
    SeasonArchive,  // Archive\<first year of the season>.mdb
    Stock,          // the stock program's database
    Invoice,        // the invoice database
    Instructor,     // the instructor planning
    ClientSearch,   // a copy of the main database for the client pick list
    RentalCards,    // the rental-card database
};

// What an upgrade shows while it works: the caption of what it does now, the end of one
// database's upgrade (a step of the update's progress), and OK-only message boxes (the upgrade
// goes on when message() returns). The base shows nothing, which is what the tools and the
// installation want.
class UpgradeObserver {
public:
    virtual ~UpgradeObserver() = default;
    virtual void caption(const QString& text);
    // By default the caption.
    virtual void done(const QString& text);
    virtual void message(const QString& text);
};

// Brings an existing database file up to its kind's list: every missing table is created whole
// and every missing field appended, in the list's order, each change complete in the file
// before the next one starts; our own indexes are added in the same pass. Nothing that exists
// is changed, except that text fields of the main and article-archive files are made to accept
// the empty text. The article archive also gets its department types when it has none.
// `path` is a file of this machine; `shownName` is how the file is named in an error (the path
// as the window shows it), the path itself when empty. Errors are basic::Error with the
// engine's number and a description that names the file.
void upgradeDatabase(Kind kind, const QString& path, UpgradeObserver& observer,
                     const QString& shownName = {});

// The file of this machine that a path of the settings or of the updater window names (a
// Windows path, found as sys::toLinuxPath finds it); an error names the path as given.
QString localPath(const QString& shownPath);

// Creates a new database file of the kind, exactly as the upgrade of an empty file leaves it.
// The file appears complete or not at all; 58 when it exists already, also once a compaction's
// interrupted run has put it back, and when a compaction kept copies of it (db/maintenance.h).
void createDatabase(Kind kind, const QString& path, const QString& shownName = {});

} // namespace schema
