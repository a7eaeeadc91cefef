#pragma once

#include <QDate>
#include <QString>

#include <functional>

// A shop's data written into an installation: master data (tariffs, articles, clients, hotels,
// staff, client categories, payment types, departments, postal codes) and its seasons (rental
// records with their lines and payment history, the till journal, credit slips of stock goods
// with their deposits, half as many as records), the earlier seasons in their season archives
// with what their lines added to the articles' running totals.
// Everything comes from one seeded generator, so the same plan gives the same rows, and everything
// goes through the record sets, one transaction per table.
namespace shop {

// What one season brings; its records hold three lines each on average, exactly three times
// as many lines as records in all.
struct Counts {
    int records = 0;  // rental records
    int articles = 0; // the rental fleet (the same articles every season)
    int clients = 0;  // clients added
    int tillRows = 0; // till journal rows
    int archived = 0; // sold articles of earlier fleets, in the article archive
};

// A season of `records` rental records in the proportions of a busy shop: three lines a record,
// an article for four records, two and a half clients and five till rows a record, and as many
// sold articles in the article archive as records.
Counts seasonOf(int records);

struct Plan {
    quint64 seed = 1;
    int seasons = 1; // the current season and the archived ones before it
    Counts season;
    QDate today;
    // The current season's records start within these last days (0: from the season's first
    // day), so that a small shop's records show in the lists of today.
    int recentDays = 0;
    // An open credit slip, with a deposit paid, for the client of the last record, so that the
    // till can be tried on one.
    bool creditSlip = false;
};

// The demo shop: a few dozen articles of each type, clients, a few daily and season records of
// the last days around `today`, some returned, an open credit slip, and the season before
// in its season archive.
Plan demo(const QDate& today);

// One table written and committed, or the client-search copy made.
struct Written {
    QString table;
    QString file; // Windows path of its database
    int rows = 0;
    double seconds = 0;
    bool copy = false; // the main database copied whole into `file`; no table, no rows
};

// Whether the installation under VELLORA_ROOT (laid out) holds no article and no rental record.
bool isEmpty();

// Writes the plan into the laid-out installation under VELLORA_ROOT (the sold articles into the
// article archive of Locconf.ini, ARCHIVEARTICLE, BaseDonneearticle), each table reported when
// its transaction commits, and ends by copying the main database to the client-search database
// of the settings (Locconf.ini, ARCHIVEARTICLE, BaseClientRecherche), as the main window's
// maintenance command does, so that the client searches find the shop's clients. An
// installation whose main database, article archive or an earlier season's archive already holds
// rows is refused (error 58) before anything is written.
void fill(const Plan& plan, const std::function<void(const Written&)>& report = {});

// The 12-character stock code of the shop's stock good at position `good` (from 0) in `size`
// (1 to 6), as the credit slips' lines hold it.
QString stockCode(int good, int size);

// The number of the article at position `index` (from 0) of the fleet.
QString articleNumber(int index);

} // namespace shop
