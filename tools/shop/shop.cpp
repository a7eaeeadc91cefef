/*
 * Generates a whole shop into the databases that the installation's settings name, drawing every
 * ordinary row from one seeded stream so that the same Plan gives the same rows. Generator::run
 * first refuses an installation whose main database or archives already hold data. It then writes
 * the master data, the fleet and the clients, then each season's rental records, with the current
 * season going to the main database and earlier ones to yearly archives under shifted keys. After
 * that come the article totals, cash-ins, till rows, ski-school lists, sold articles, credit slips
 * and reservations, and last the client-search copy. Later steps read the fleet, clients, records
 * and season spans that earlier steps built, and the order of the draws decides every value, so
 * reordering the steps changes the rows. Each table is written through TableWriter in one
 * transaction and reported to the caller's callback.
 */
#include "shop/shop.h"

#include "shop/catalogue.h"

#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"
#include "platform/db/maintenance.h"
#include "platform/db/recordset.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "reports/archivage.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <vector>

namespace shop {

namespace {

using namespace catalogue;

// A small generator of our own (splitmix64), so that a seed gives the same rows with any
// standard library.
class Random {
public:
    explicit Random(quint64 seed) : state_(seed) {}

    // Each call advances the state by a fixed step and mixes it, so the sequence depends only on
    // the seed and on how many draws came before.
    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform over 0 to n − 1 by remainder. For n of 0 or less it returns 0 without drawing, so
    // the stream does not advance.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % quint64(n)); }
    // Both ends are included: between(1, 4) gives 1, 2, 3 or 4.
    int between(int low, int high) { return low + below(high - low + 1); }
    // chance(30) is true for the 30 values 0 to 29 out of 100.
    bool chance(int percent) { return below(100) < percent; }
    // C arrays need the type named, as in pick<const char*>(Colours), because an array cannot
    // deduce T for span<const T>.
    template <typename T> const T& pick(std::span<const T> items) {
        return items[below(int(items.size()))];
    }

private:
    quint64 state_;
};

// A tariff's price for a number of days (0: half a day), whole francs, cheaper by the day.
int dayPrice(const Category& c, int days) {
    // Half a day costs 70% of one day: 38 × 0.7 = 26.6, rounded to 27.
    if (days == 0) return static_cast<int>(std::lround(c.oneDay * 0.7));
    // Raising the days to the power 0.8 makes each extra day cheaper. With 38 a day, 2 days cost
    // 38 × 2^0.8 ≈ 66.2, rounded to 66, and 7 days cost about 180.2, rounded to 180.
    return static_cast<int>(std::lround(c.oneDay * std::pow(days, 0.8)));
}

// A linear search by letter; an unknown letter yields the first tariff rather than an error.
const Category& category(const QString& letter) {
    for (const Category& c : Categories)
        if (letter == QLatin1String(c.letter)) return c;
    return Categories[0];
}

// The in-memory copy of an article row, kept in the fleet so that lines can be priced without
// reading the table back.
struct Article {
    QString number;
    Type type;
    QString typeText;
    QString brand;
    QString model;
    int size = 0;
    // Can differ from the fleet type's letter for junior, child and test skis.
    QString category;
    double seasonPrice = 0;
};

// People ---------------------------------------------------------------------------------------

struct Member {
    // A family member. The weight and sole length fill the numbered Prenom, Poids and Sem columns
    // of the client and of each of the client's records.
    QString firstName;
    int weight = 0;
    int sole = 0;
};

struct Client {
    // The Cle read from the new row before it is saved; records and slips write it as the client
    // number.
    qint32 key = 0;
    QString title;
    QString surname;
    QString firstName;
    QString address;
    // An index into Places.
    int place = 0;
    QString telephone;
    QString email;
    // Holds at most four members.
    std::vector<Member> family;
};

// Rental records -------------------------------------------------------------------------------

struct Line {
    // The article's position in the fleet, not its article number.
    int article = 0;
    QDate from;
    QDate to;
    // An inclusive count: a line from 10 to 12 January has 3 days, and a same-day line has 1.
    int days = 0;
    bool returned = false;
    bool paid = false;
    bool insured = false;
    bool poles = false;
    double amount = 0;
    // Stays 0 unless the line is insured, its tariff has an insurance letter and the hotel is not
    // free.
    double insurance = 0;
    QString renter;
};

struct Record {
    qint32 key = 0; // the live record number
    int client = 0;
    int employee = 0;
    // -1 means no hotel; any other value is an index into Hotels.
    int hotel = -1;
    int clientCategory = 0;
    int payment = 0;
    bool season = false;
    QDate start;
    QDate end;
    std::vector<Line> lines;
    // The total after the client category's discount, in whole francs.
    double total = 0;
    double cashed = 0;
    // 100 for an unpaid day record, otherwise 0.
    double deposit = 0;
};

// Decomposes the text and drops combining marks, so "Léa" becomes "Lea"; this is used for the
// e-mail addresses.
QString withoutAccents(const QString& text) {
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

// The first day of the season that `day` belongs to: seasons run from 1 June.
int seasonYear(const QDate& day) {
    // For example, 15 March 2024 belongs to season 2023, and 1 June 2024 to season 2024.
    return day.month() >= 6 ? day.year() : day.year() - 1;
}

// Writes rows into one table of a database in one transaction, and says how fast.
class TableWriter {
public:
    // Members are initialised in declaration order, so the table is opened before the transaction
    // starts.
    TableWriter(db::Database& database, const QString& table)
        : database_(database), table_(table), rows_(database.openRecordset(table)),
          transaction_(database) {
        timer_.start();
    }

    // Returns the same recordset every time, positioned on the new row; fill in the row, then call
    // save.
    db::Recordset& add() {
        rows_.addNew();
        return rows_;
    }
    // The table's rows in the order written, to edit them in turn.
    db::Recordset& rows() { return rows_; }
    // Only saved rows are counted in the report.
    void save() {
        rows_.update();
        ++count_;
    }
    // The report carries the database's path in Windows form and the seconds since construction,
    // which include opening the table.
    Written commit() {
        transaction_.commit();
        rows_.close();
        return {table_, sys::toWindowsPath(database_.path()), count_,
                double(timer_.nsecsElapsed()) / 1e9};
    }

private:
    db::Database& database_;
    QString table_;
    db::Recordset rows_;
    db::Transaction transaction_;
    QElapsedTimer timer_;
    int count_ = 0;
};

class Generator {
public:
    // The stream seeded here serves every table except the credit slips and reservations, which
    // seed their own. fill makes a fresh Generator for each run.
    Generator(const Plan& plan, std::function<void(const Written&)> report)
        : plan_(plan), report_(std::move(report)), random_(plan.seed) {}

    void run();

private:
    // Commits the table, then tells the caller; when there is no callback, nothing is reported.
    void done(TableWriter& writer) {
        const Written written = writer.commit();
        if (report_) report_(written);
    }
    void masterData(db::Database& main);
    // One article's row of the fleet's kind at `index`, put in service in one of the three
    // seasons from `bought`.
    Article article(db::Recordset& row, int index, const QDate& bought);
    void articles(db::Database& main);
    void soldArticles(db::Database& archive);
    void clients(db::Database& main);
    std::vector<Record> season(int index, qint32 firstKey);
    Line line(const Record& record, int article, const QString& renter);
    void settle(Record& record);
    void writeRecords(db::Database& database, const std::vector<Record>& records, int keyOffset);
    void addToTotals(const std::vector<Record>& records);
    void articleTotals(db::Database& main);
    void courseSheets(db::Database& database, const std::vector<Record>& records,
                      const std::map<qint32, double>& keys);
    void courseLists(db::Database& archive);
    void history(db::Database& main);
    void till(db::Database& main);
    void creditSlip(db::Database& credit);
    void creditSlips(db::Database& credit);
    void reservations(db::Database& reservation);
    void clientSearchCopy(const QString& main, const QString& clientSearch);
    // Braced initialisers draw in the order written, where function arguments might not.
    QDateTime at(const QDate& day) {
        return basic::dateTime(day, QTime{8 + random_.below(10), random_.below(60)});
    }

    Plan plan_;
    std::function<void(const Written&)> report_;
    Random random_;
    // Kept in article order, so entry i is the article numbered articleNumber(i).
    std::vector<Article> fleet_;
    // Kept in Client table order; records and slips refer to clients by index here.
    std::vector<Client> clients_;
    std::vector<Record> records_; // every season's, for the payment history
    // One (first, last) pair per season, oldest first, filled by season(). The till and the credit
    // slips read it, so they must run after all seasons.
    std::vector<std::pair<QDate, QDate>> seasonDays_;
    // What the archived seasons' lines added to each article's running totals, by the
    // article's place in the fleet.
    struct Totals {
        double earned = 0;
        int days = 0;
    };
    // Keyed by fleet position; only the archived seasons add to it.
    std::map<int, Totals> archivedTotals_;
};

// Writes the reference tables, each in its own transaction and in a fixed order. It makes no
// random draws, so it never shifts the generator's stream.
void Generator::masterData(db::Database& main) {
    {
        TableWriter w(main, QStringLiteral("Tarif"));
        int key = 0;
        for (const Category& c : Categories) {
            db::Recordset& row = w.add();
            // Keys run from 1 upward in Categories order.
            row["Cle"] = ++key;
            row["NomCat"] = QString::fromUtf8(c.name);
            row["CategoriePrix"] = QLatin1String(c.letter);
            // Writes the columns "0jour" and "1jour", then "2jours" to "31jours", where 0 is the
            // half day.
            for (int days = 0; days <= 31; ++days)
                row[days <= 1 ? QStringLiteral("%1jour").arg(days)
                              : QStringLiteral("%1jours").arg(days)] = dayPrice(c, days);
            row["CatAssurance"] = c.insuranceRow ? 1 : 0;
            row["TextCatAssurance"] = QLatin1String(c.insurance);
            w.save();
        }
        done(w);
    }
    {
        TableWriter w(main, QStringLiteral("Hotel"));
        int key = 0;
        for (const Hotel& h : Hotels) {
            db::Recordset& row = w.add();
            row["Cle"] = ++key;
            row["Residence"] = QString::fromUtf8(h.residence);
            row["Telephone"] = QLatin1String(h.telephone);
            row["Adresse"] = QString::fromUtf8(h.address);
            row["Npa"] = QLatin1String(h.npa);
            row["Localite"] = QString::fromUtf8(h.locality);
            row["MontantNull"] = h.free;
            w.save();
        }
        done(w);
    }
    {
        TableWriter w(main, QStringLiteral("Employe"));
        for (const auto& [surname, firstName] : Staff) {
            db::Recordset& row = w.add();
            row["Nom"] = QString::fromUtf8(surname);
            row["Prenom"] = QString::fromUtf8(firstName);
            w.save();
        }
        done(w);
    }
    {
        TableWriter w(main, QStringLiteral("Categorie"));
        for (const ClientCategory& c : ClientCategories) {
            db::Recordset& row = w.add();
            row["Nom"] = QString::fromUtf8(c.name);
            row["Complement"] = QString::fromUtf8(c.complement);
            row["Rabais"] = c.discount;
            row["Escompte"] = 0.0;
            w.save();
        }
        done(w);
    }
    {
        TableWriter w(main, QStringLiteral("TypePaiement"));
        for (const auto& [name, surcharge] : PaymentTypes) {
            db::Recordset& row = w.add();
            row["TypePaiement"] = QString::fromUtf8(name);
            row["Pourcent"] = surcharge;
            w.save();
        }
        done(w);
    }
    {
        TableWriter w(main, QStringLiteral("Rayon"));
        for (const Department& d : Departments) {
            db::Recordset& row = w.add();
            row["Rayons"] = QString::fromUtf8(d.name);
            row["MontantDefaut"] = d.defaultAmount;
            row["TypeRayon"] = d.type;
            w.save();
        }
        done(w);
    }
    {
        TableWriter w(main, QStringLiteral("Tableloc"));
        for (const Place& p : Places) {
            // Only the Swiss places are written.
            if (QLatin1String(p.country) != QLatin1String("Suisse")) continue;
            db::Recordset& row = w.add();
            // The NPA is written as a number: "1997" becomes 1997.
            row["NPA"] = QString::fromLatin1(p.npa).toInt();
            row["Localite"] = QString::fromUtf8(p.locality);
            w.save();
        }
        done(w);
    }
}

Article Generator::article(db::Recordset& row, int index, const QDate& bought) {
    Article a;
    a.number = articleNumber(index);
    // Index 13 takes FleetMix[3], a pair of boots.
    a.type = FleetMix[index % std::size(FleetMix)];
    const FleetType& kind = FleetTypes[int(a.type)];
    a.typeText = QLatin1String(kind.text);
    const Model& m = random_.pick(kind.models);
    a.brand = QString::fromUtf8(m.brand);
    a.model = QString::fromUtf8(m.model);
    // A ski that draws 13 has size 100 + 5 × 13 = 165.
    a.size = kind.smallest + kind.step * random_.below(kind.sizes);
    a.category = QLatin1String(kind.category);
    double sale = kind.sale;
    a.seasonPrice = kind.seasonPrice;
    // Junior and child skis: sizes 130 to 145 take tariff B with a season price of 180, sizes 100
    // to 125 take tariff C with 130, and both have a sale value of 390.
    if (a.type == Type::Ski && a.size < 150) {
        a.category = a.size >= 130 ? QStringLiteral("B") : QStringLiteral("C");
        sale = 390;
        a.seasonPrice = a.size >= 130 ? 180 : 130;
    } else if (a.type == Type::Ski && random_.chance(10)) {
        a.category = QStringLiteral("T"); // the test skis
    }

    row["NumArticle"] = a.number;
    row["Type"] = a.typeText;
    row["marque"] = a.brand;
    row["Modele"] = a.model;
    row["Grandeur"] = a.size;
    row["Couleur"] = QString::fromUtf8(random_.pick<const char*>(Colours));
    row["CatPrix"] = a.category;
    // The serial number is "SN" followed by seven zero-padded digits; values can repeat.
    row["NumSerie"] = QStringLiteral("SN%1").arg(random_.below(10000000), 7, 10, QLatin1Char('0'));
    if (a.type == Type::Ski) {
        row["Fixation"] = QString::fromUtf8(random_.pick<const char*>(Bindings));
        row["PrixVenteFix"] = 190.0;
    }
    row["ValAchat"] = sale * 0.55;
    row["ValVente"] = sale;
    row["PrixVenteSki"] = sale;
    // The article goes into service 0, 1 or 2 years (of 365 days) after `bought`.
    row["MiseEnService"] = basic::dateTime(bought.addDays(365 * random_.below(3)));
    row["EtatArticle"] = random_.chance(80) ? QStringLiteral("Bon") : QStringLiteral("Neuf");
    row["PrixLocSaisFrs"] = static_cast<int>(a.seasonPrice);
    return a;
}

void Generator::articles(db::Database& main) {
    const int count = plan_.season.articles;
    // In service before the winter of the oldest season, so that every line counts towards its
    // article's earnings.
    const QDate bought(seasonYear(plan_.today) - plan_.seasons - 1, 11, 15);
    TableWriter w(main, QStringLiteral("Article"));
    for (int i = 0; i < count; ++i) {
        fleet_.push_back(article(w.add(), i, bought));
        w.save();
    }
    done(w);
}

// The rental articles of earlier fleets, sold at the end of a season to a client: numbers after
// the fleet's, a sale price, date and the buyer in the sale remark.
void Generator::soldArticles(db::Database& archive) {
    const int count = plan_.season.archived;
    // Fixed at six season-years back, whatever the number of seasons.
    const QDate bought(seasonYear(plan_.today) - 6, 11, 15);
    TableWriter w(archive, QStringLiteral("Article"));
    for (int i = 0; i < count; ++i) {
        db::Recordset& row = w.add();
        // The index continues after the fleet, so the numbers never clash with it: with 5000 fleet
        // articles, the first sold one is 105001.
        const Article a = article(row, plan_.season.articles + i, bought);
        row["EtatArticle"] = QStringLiteral("Vendu");
        // Written as text and worth 40% of the sale value: 690 gives "276".
        row["VentePrix"] = QString::number(std::lround(row["ValVente"].value().toDouble() * 0.4));
        // A day from 1 to 30 May in one of the last four season-years.
        row["VenteDate"] = basic::dateTime(
            QDate(seasonYear(plan_.today) - random_.below(4), 5, random_.between(1, 30)));
        // run calls this after clients(), so a buyer is named whenever clients exist; otherwise
        // the remark stays empty.
        if (!clients_.empty()) {
            const Client& buyer = clients_[random_.below(int(clients_.size()))];
            row["VenteRemarques"] = buyer.firstName + u' ' + buyer.surname;
        }
        w.save();
    }
    done(w);
}

void Generator::clients(db::Database& main) {
    // Clients for all seasons are made at once. Season s draws only among the first clients × (s +
    // 1), so each later season reaches more of them.
    const int count = plan_.season.clients * plan_.seasons;
    TableWriter w(main, QStringLiteral("Client"));
    for (int i = 0; i < count; ++i) {
        Client c;
        const bool woman = random_.chance(50);
        c.title = woman ? QStringLiteral("Madame") : QStringLiteral("Monsieur");
        c.surname = QString::fromUtf8(random_.pick<const char*>(Surnames));
        c.firstName = QString::fromUtf8(woman ? random_.pick<const char*>(WomenFirstNames)
                                              : random_.pick<const char*>(MenFirstNames));
        c.address = QStringLiteral("%1 %2")
                        .arg(QString::fromUtf8(random_.pick<const char*>(Streets)))
                        .arg(random_.between(1, 80));
        c.place = random_.below(int(std::size(Places)));
        const Place& p = Places[c.place];
        // At most 15 characters: "+49 711 1234567".
        c.telephone = QStringLiteral("%1 %2")
                          .arg(QLatin1String(p.phone))
                          .arg(random_.between(1000000, 9999999));
        c.email =
            withoutAccents(
                QStringLiteral("%1.%2@example.ch").arg(c.firstName.toLower(), c.surname.toLower()))
                .remove(QLatin1Char(' '));
        // A family: partner and children, each with weight and sole length for the bindings.
        const int members = random_.chance(40) ? random_.between(1, 4) : 0;
        for (int m = 0; m < members; ++m) {
            const bool child = m > 0 || random_.chance(50);
            c.family.push_back(
                {QString::fromUtf8(child ? random_.pick<const char*>(ChildFirstNames)
                                         : (woman ? random_.pick<const char*>(MenFirstNames)
                                                  : random_.pick<const char*>(WomenFirstNames))),
                 child ? random_.between(18, 55) : random_.between(55, 95),
                 child ? random_.between(200, 280) : random_.between(270, 330)});
        }

        db::Recordset& row = w.add();
        // Read after addNew and before the row is saved; the row's own Cle supplies the client
        // number.
        c.key = row["Cle"].value().toInt();
        row["Titre"] = c.title;
        row["nom"] = c.surname;
        row["Prenom"] = c.firstName;
        row["Adresse"] = c.address;
        row["Npa"] = QLatin1String(p.npa);
        row["Localite"] = QString::fromUtf8(p.locality);
        row["Pays"] = QString::fromUtf8(p.country);
        row["Telephon"] = c.telephone;
        row["Identite"] = QStringLiteral("ID %1").arg(random_.between(1000000, 9999999));
        row["Email"] = c.email;
        row["DateNaissance"] = basic::dateTime(
            QDate{random_.between(1950, 2005), random_.between(1, 12), random_.between(1, 28)});
        // Members are numbered from 1, as in Prenom1, Poids1 and Sem1, up to 4.
        for (int m = 0; m < int(c.family.size()); ++m) {
            const QString n = QString::number(m + 1);
            row[QStringLiteral("Prenom") + n] = c.family[m].firstName;
            row[QStringLiteral("Poids") + n] = c.family[m].weight;
            row[QStringLiteral("Sem") + n] = c.family[m].sole;
        }
        w.save();
        clients_.push_back(std::move(c));
    }
    done(w);
}

// Prices one line of the record for the article at `article` in the fleet. Poles and insurance are
// drawn before the price is decided, so lines at the free hotel consume the same draws as the
// others.
Line Generator::line(const Record& record, int article, const QString& renter) {
    const Article& a = fleet_[article];
    Line l;
    l.article = article;
    l.from = record.start;
    l.to = record.end;
    l.days = int(record.start.daysTo(record.end)) + 1;
    l.renter = renter;
    // Ski lines take poles 70% of the time; poles and helmets are never insured.
    l.poles = a.type == Type::Ski && random_.chance(70);
    l.insured = a.type != Type::Poles && a.type != Type::Helmet && random_.chance(60);
    // Guests of the free hotel pay nothing, insurance included.
    if (record.hotel >= 0 && Hotels[record.hotel].free) return l;
    if (record.season) {
        // A season line pays the article's season price whatever its length.
        l.amount = a.seasonPrice;
    } else {
        const Category& c = category(a.category);
        // Capped at 31 days, the tariff's last column.
        l.amount = dayPrice(c, std::min(l.days, 31));
        // Insurance is priced only when the tariff has an insurance letter; an empty letter gives
        // none.
        if (l.insured && *c.insurance)
            l.insurance = dayPrice(category(QLatin1String(c.insurance)), std::min(l.days, 31));
    }
    return l;
}

// The record's total after its client's discount, whole francs, and what was cashed of it.
void Generator::settle(Record& record) {
    double sum = 0;
    for (const Line& l : record.lines)
        sum += l.amount + l.insurance;
    const int discount = ClientCategories[record.clientCategory].discount;
    // Lines summing to 150 with a 15% discount give 150 × 85 / 100 = 127.5, which rounds to 128.
    record.total = double(std::lround(sum * (100 - discount) / 100));
    const bool allBack = std::all_of(record.lines.begin(), record.lines.end(),
                                     [](const Line& l) { return l.returned; });
    // A record whose lines are all returned is always paid; any other is paid half the time, and
    // all of its lines share that state.
    const bool paid = allBack || random_.chance(50);
    record.cashed = paid ? record.total : 0;
    for (Line& l : record.lines)
        l.paid = paid;
    // An unpaid day record carries a deposit of 100; season records carry none.
    if (!paid && !record.season) record.deposit = 100;
}

// The records of season `index` (0 the oldest, the last the current one), numbered from
// `firstKey` in the order they started.
std::vector<Record> Generator::season(int index, qint32 firstKey) {
    const bool current = index == plan_.seasons - 1;
    // With current season-year Y and three seasons, index 0 is season Y−2 and index 2 is Y.
    const int year = seasonYear(plan_.today) - (plan_.seasons - 1 - index);
    // The winter runs from 1 December to 20 April.
    QDate first(year, 12, 1);
    QDate last(year + 1, 4, 20);
    if (current) {
        // The current season never runs past today.
        last = std::min(last, plan_.today);
        // A recentDays above 0 keeps the starts within the last recentDays days, today included: 4
        // gives today−3 to today.
        if (plan_.recentDays > 0)
            first = plan_.today.addDays(1 - plan_.recentDays);
        else if (first.daysTo(last) < 14) // out of the winter: the last two months
            first = plan_.today.addDays(-59);
    }
    seasonDays_.emplace_back(first, last);
    // Season records run until 30 April.
    const QDate seasonEnd(year + 1, 4, 30);
    const int span = int(first.daysTo(last));
    const int clientCount = plan_.season.clients * (index + 1);

    std::vector<Record> records(plan_.season.records);
    for (int r = 0; r < int(records.size()); ++r) {
        Record& record = records[r];
        // 15% of records are season records. Day records last 1 to 3 days, or 5 to 7 days in 30%
        // of cases.
        record.season = random_.chance(15);
        record.start = first.addDays(random_.below(span + 1));
        record.end = record.season
                         ? seasonEnd
                         : record.start.addDays(random_.chance(30) ? random_.between(4, 6)
                                                                   : random_.between(0, 2));
        record.client = random_.below(clientCount);
        record.employee = random_.below(int(std::size(Staff)));
        record.hotel = random_.chance(30) ? random_.below(int(std::size(Hotels))) : -1;
        record.clientCategory =
            random_.chance(75) ? 0 : random_.below(int(std::size(ClientCategories)));
        record.payment = random_.chance(60) ? 0 : random_.below(int(std::size(PaymentTypes)));
    }
    // The sort is stable, so ties keep their draw order; the keys given below then follow the
    // start order.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.start < b.start; });

    // Lines: one to five a record, three on average, in pairs that add up to six, so a
    // season holds exactly three lines a record.
    int previous = 3;
    for (int r = 0; r < int(records.size()); ++r) {
        Record& record = records[r];
        record.key = firstKey + r;
        // With an odd number of records, the last one is unpaired and takes 3 lines. For example,
        // 5 records might take 2, 4, 5, 1 and 3 lines, which is 15.
        const bool lastAlone = r % 2 == 0 && r + 1 == int(records.size());
        const int count = lastAlone ? 3 : r % 2 == 0 ? random_.between(1, 5) : 6 - previous;
        previous = count;
        const Client& client = clients_[record.client];
        // Archived seasons' lines are all returned; in the current season, only records that ended
        // before today are.
        const bool returned = !current || record.end < plan_.today;
        for (int n = 0; n < count; ++n) {
            const QString renter = n == 0 || client.family.empty()
                                       ? client.firstName
                                       : client.family[(n - 1) % client.family.size()].firstName;
            // Any fleet article can be drawn, including one already out on an overlapping record.
            Line l = line(record, random_.below(int(fleet_.size())), renter);
            l.returned = returned;
            record.lines.push_back(std::move(l));
        }
        settle(record);
    }
    return records;
}

// Writes the records' Location rows and DetaiLoc lines; with a keyOffset of 0 (the main database)
// it also writes the course sheets and mounting sheets.
void Generator::writeRecords(db::Database& database, const std::vector<Record>& records,
                             int keyOffset) {
    {
        TableWriter w(database, QStringLiteral("Location"));
        for (const Record& r : records) {
            const Client& c = clients_[r.client];
            const Place& p = Places[c.place];
            db::Recordset& row = w.add();
            // Archived records get their live number plus 30000.
            row["Cle"] = r.key + keyOffset;
            if (r.hotel >= 0) row["Hotel"] = QString::fromUtf8(Hotels[r.hotel].residence);
            // The staff member's position plus 1.
            row["Employe"] = r.employee + 1;
            row["Nom"] = c.surname;
            row["Prenom"] = c.firstName;
            row["Adresse"] = c.address;
            row["Npa"] = QLatin1String(p.npa);
            row["Localite"] = QString::fromUtf8(p.locality);
            row["Telephon"] = c.telephone;
            row["pays"] = QString::fromUtf8(p.country);
            row["Categorie"] = QString::fromUtf8(ClientCategories[r.clientCategory].name);
            row["DateD"] = basic::dateTime(r.start);
            row["DateF"] = basic::dateTime(r.end);
            row["NbreArtL"] = int(r.lines.size());
            row["NbreArtR"] = int(std::count_if(r.lines.begin(), r.lines.end(),
                                                [](const Line& l) { return l.returned; }));
            row["Rabais"] = ClientCategories[r.clientCategory].discount;
            row["Encaissement"] = r.cashed;
            row["TypeLoc"] = r.season;
            // What is still owed: the total when the record is unpaid, otherwise 0.
            row["AEncaisse"] = r.total - r.cashed;
            row["TypePaiement"] = QString::fromUtf8(PaymentTypes[r.payment].first);
            row["DEPOT"] = r.deposit;
            for (int m = 0; m < int(c.family.size()); ++m) {
                const QString n = QString::number(m + 1);
                row[QStringLiteral("Prenom") + n] = c.family[m].firstName;
                row[QStringLiteral("Sem") + n] = c.family[m].sole;
                row[QStringLiteral("Poids") + n] = c.family[m].weight;
            }
            row["MontantNull"] = r.hotel >= 0 && Hotels[r.hotel].free;
            row["Titre"] = c.title;
            row["NumClient"] = c.key;
            row["DateModification"] = basic::dateTime(r.start);
            row["Email"] = c.email;
            w.save();
        }
        done(w);
    }
    // A mounting sheet for every third ski line of the current season (the main database holds
    // the sheets), keyed by the record's first day at 08:00 and one second more for each sheet
    // of that day. Its values come from the line's place, not from the generator's sequence, so
    // the other rows stay as they were.
    struct Sheet {
        double key;
        int seed;
        QString renter;
    };
    std::vector<Sheet> sheets;
    std::map<QDate, int> sheetsOfDay;
    // A course sheet for every fourth record of the current season, keyed by the record's first
    // day at 09:00 and ten seconds more for each course of that day, so that no sheet lies in
    // another's load window; every second one is the first line's course.
    std::map<qint32, double> courses;
    std::map<QDate, int> coursesOfDay;
    for (const Record& r : records) {
        // Only the current season (offset 0) gets course sheets, for records whose key is a
        // multiple of 4.
        if (keyOffset != 0 || r.key % 4 != 0) continue;
        const QDateTime at =
            basic::dateTime(r.start, QTime(9, 0)).addSecs(10 * coursesOfDay[r.start]++);
        // The key is the date-time's serial number taken through CStr and Val; DetaiLoc and
        // FichesCours both receive this same value.
        courses[r.key] = basic::Val(basic::CStr(basic::toSerial(at)));
    }
    TableWriter w(database, QStringLiteral("DetaiLoc"));
    for (const Record& r : records) {
        for (int n = 0; n < int(r.lines.size()); ++n) {
            const Line& l = r.lines[n];
            const Article& a = fleet_[l.article];
            double sheetKey = 0;
            // Ski lines whose record key plus line position is a multiple of 3 get a sheet; other
            // lines keep DateFiche 0.
            if (keyOffset == 0 && a.type == Type::Ski && (r.key + n) % 3 == 0) {
                const QDateTime at =
                    basic::dateTime(r.start, QTime(8, 0)).addSecs(sheetsOfDay[r.start]++);
                sheetKey = basic::Val(basic::CStr(basic::toSerial(at)));
                sheets.push_back({sheetKey, r.key * 7 + n, l.renter});
            }
            db::Recordset& row = w.add();
            row["CleLoc"] = r.key + keyOffset;
            row["Rendu"] = l.returned;
            // Paid, poles, sold and insured are kept inverted.
            row["Loc"] = !l.paid;
            row["Du"] = basic::dateTime(l.from);
            row["Au"] = basic::dateTime(l.to);
            row["Article"] = a.number;
            // The text is the type's first two letters, the brand, the size and the model, cut to
            // 40 characters.
            row["MarquesMod"] = QStringLiteral("%1 %2 %3 %4")
                                    .arg(a.typeText.left(2), a.brand)
                                    .arg(a.size)
                                    .arg(a.model)
                                    .left(40);
            row["Cat"] = a.category;
            row["NbreJours"] = std::min(l.days, 366);
            row["Montant"] = l.amount;
            row["Loueur"] = l.renter.left(20);
            row["Baton"] = !l.poles;
            // Because of that inversion, true marks the line as not sold.
            row["Vendu"] = true;
            row["Assurance"] = !l.insured;
            row["DateFiche"] = sheetKey;
            if (l.insurance > 0) {
                row["CatAss"] = QLatin1String(category(a.category).insurance);
                row["MontantCatAss"] = l.insurance;
            }
            // Only records whose key is a multiple of 8 link their first line to the course.
            // Courses exist for every multiple of 4, so every second course is linked.
            row["DateFicheCours"] =
                n == 0 && r.key % 8 == 0 && courses.count(r.key) ? courses[r.key] : 0.0;
            row["Consigne"] = QString::fromUtf8(Staff[r.employee].second);
            row["MontantLocVente"] = 0.0;
            w.save();
        }
    }
    done(w);
    courseSheets(database, records, courses);
    // Archived seasons make no mounting sheets, so nothing more is written for them.
    if (sheets.empty()) return;
    TableWriter f(database, QStringLiteral("FicheMontage"));
    for (const Sheet& sheet : sheets) {
        const int v = sheet.seed;
        db::Recordset& row = f.add();
        row["Prenom"] = sheet.renter;
        // Seed 63 gives weight 88, boots "303", level 0, ImpressionReste 1, height 193 and age 11.
        row["Poids"] = 25 + v % 70;
        row["Chaussures"] = QString::number(240 + v % 100);
        row["Niveau"] = v % 3;
        // The delivery date is the sheet key's whole day.
        row["DateLivraison"] = basic::fromSerial(std::floor(sheet.key));
        row["ImpressionReste"] = v % 2;
        row["DateFiche"] = sheet.key;
        row["Taille"] = 130 + v % 70;
        row["Age"] = 8 + v % 60;
        f.save();
    }
    done(f);
}

// The season archiving adds every line it moves to its article's running totals: the amount
// earned (none of these lines is a test rental) and the days.
void Generator::addToTotals(const std::vector<Record>& records) {
    // Called only for archived seasons. Amounts leave out insurance, and each line's days are
    // capped at 366, as in DetaiLoc.
    for (const Record& r : records)
        for (const Line& l : r.lines) {
            Totals& t = archivedTotals_[l.article];
            t.earned += l.amount;
            t.days += std::min(l.days, 366);
        }
}

// The articles' running totals as the archived seasons left them; an article never rented in
// them keeps its empty totals.
void Generator::articleTotals(db::Database& main) {
    // Reopens the Article table and walks it from its first row, taking row i as fleet article i,
    // in the order articles() wrote them.
    TableWriter w(main, QStringLiteral("Article"));
    db::Recordset& row = w.rows();
    for (int i = 0; !row.eof(); ++i, row.moveNext()) {
        const auto t = archivedTotals_.find(i);
        if (t == archivedTotals_.end()) continue;
        row.edit();
        row["Montantrap"] = t->second.earned;
        row["MontantTest"] = 0.0;
        // The days are capped at reports::JoursLocMax.
        row["JoursLoc"] = std::min(t->second.days, reports::JoursLocMax);
        w.save();
    }
    done(w);
}

// The course sheets of the records in `keys`: group and private lessons, mornings and
// afternoons, paid, half paid and owing, from the record's first day. Their values come from the
// record's number, not from the generator's sequence, so the other rows stay as they were.
void Generator::courseSheets(db::Database& database, const std::vector<Record>& records,
                             const std::map<qint32, double>& keys) {
    if (keys.empty()) return;
    TableWriter w(database, QStringLiteral("FichesCours"));
    for (const Record& r : records) {
        const auto key = keys.find(r.key);
        if (key == keys.end()) continue;
        // Key 12 gives v = 3: a private afternoon course of 4 days at 360, fully paid.
        const int v = r.key / 4;
        const Client& c = clients_[r.client];
        const bool prive = v % 3 == 0;
        const bool afternoon = v % 2 == 1;
        const int days = 1 + v % 6;
        const double price = prive ? 90.0 * days : 40.0 * days;
        db::Recordset& row = w.add();
        row["DateFiche"] = key->second;
        row["Nom"] = c.surname;
        // When the client has a family, the pupil is one of its members.
        row["Prenom"] = c.family.empty() ? c.firstName : c.family[v % c.family.size()].firstName;
        row["Niveau"] = QString::fromUtf8(CourseLevels[v % std::size(CourseLevels)]);
        row["Moniteur"] = QString::fromUtf8(Instructors[v % std::size(Instructors)]);
        row["Langues"] = QString::fromUtf8(CourseLanguages[v % std::size(CourseLanguages)]);
        row["RendezVous"] = QString::fromUtf8(MeetingPoints[v % std::size(MeetingPoints)]);
        row["TypeCours"] = QString::fromUtf8(CourseTypes[v % std::size(CourseTypes)]);
        row["HeureD"] = afternoon ? 24 : 4;
        row["HeureF"] = afternoon ? 35 : 15;
        row["Age"] = 5 + v % 50;
        row["Telephone"] = c.telephone.left(25);
        // Private courses are for 1 to 3 persons, group courses for 1.
        row["NombrePersonne"] = prive ? 1 + v % 3 : 1;
        row["DateDebut"] = basic::dateTime(r.start);
        // The course's last day is days − 1 after its first.
        row["DateFin"] = basic::dateTime(r.start.addDays(days - 1));
        row["TypeCoursPrive"] = prive;
        row["Attribue"] = false;
        row["Prix"] = price;
        // By v % 4: 0 means nothing paid, 1 means half paid, and 2 or 3 mean fully paid.
        row["DejaEncaisse"] = v % 4 == 0 ? 0.0 : v % 4 == 1 ? price / 2 : price;
        row["Remarques"] = prive ? QStringLiteral("Cours privé") : QString();
        w.save();
    }
    done(w);
}

// The ski school's reference lists in the article archive.
void Generator::courseLists(db::Database& archive) {
    // Each table has a single column named after the table itself.
    const std::pair<const char*, std::span<const char* const>> lists[] = {
        {"TypeCours", CourseTypes},
        {"Langues", CourseLanguages},
        {"Niveau", CourseLevels},
        {"Rendezvous", MeetingPoints}};
    for (const auto& [table, names] : lists) {
        TableWriter w(archive, QLatin1String(table));
        for (const char* name : names) {
            w.add()[QLatin1String(table)] = QString::fromUtf8(name);
            w.save();
        }
        done(w);
    }
}

// A cash-in for every record paid, on its first day.
void Generator::history(db::Database& main) {
    TableWriter w(main, QStringLiteral("HistoEnc"));
    // Covers all seasons in records_: each cashed record gets one cash-in, under its live number
    // even when it is archived.
    for (const Record& r : records_) {
        if (r.cashed <= 0) continue;
        db::Recordset& row = w.add();
        // The time is drawn from the main stream, so this step's place in run affects every later
        // table.
        row["Date"] = at(r.start);
        row["TypePaiement"] = QString::fromUtf8(PaymentTypes[r.payment].first);
        row["Montant"] = r.cashed;
        row["Qui"] = QStringLiteral("%1 %2").arg(QString::fromUtf8(Staff[r.employee].second),
                                                 QString::fromUtf8(Staff[r.employee].first));
        row["NumFiche"] = r.key;
        w.save();
    }
    done(w);
}

// The till journal: sales of one to four lines, every season.
void Generator::till(db::Database& main) {
    TableWriter w(main, QStringLiteral("Caisse"));
    // Each season gets exactly tillRows lines, grouped into sales of one to four lines; the last
    // sale is cut to what is left.
    for (const auto& [first, last] : seasonDays_) {
        const int span = int(first.daysTo(last));
        int left = plan_.season.tillRows;
        while (left > 0) {
            const int lines = std::min(left, random_.between(1, 4));
            left -= lines;
            const QDateTime when = at(first.addDays(random_.below(span + 1)));
            const int payment =
                random_.chance(60) ? 0 : random_.below(int(std::size(PaymentTypes)));
            const double surcharge = PaymentTypes[payment].second;
            struct Sold {
                int department;
                int pieces;
                double price;
                int discount;
            };
            std::vector<Sold> sold;
            double total = 0;
            for (int n = 0; n < lines; ++n) {
                const int department = random_.below(int(std::size(Departments)));
                // One or two pieces at 10 to 300 francs in steps of 5, with 10% off in 15% of
                // lines.
                Sold s{department, random_.chance(80) ? 1 : 2, double(random_.between(2, 60) * 5),
                       random_.chance(85) ? 0 : 10};
                total += s.pieces * s.price * (100 - s.discount) / 100;
                sold.push_back(s);
            }
            // The surcharge is a percentage and the fee is rounded to centimes: 200 at 3.5 gives
            // round(700) / 100 = 7.00.
            const double fee = std::round(total * surcharge) / 100;
            for (const Sold& s : sold) {
                const Department& d = Departments[s.department];
                const double gross = s.pieces * s.price;
                db::Recordset& row = w.add();
                row["Date"] = basic::dateTime(when.date());
                // The time alone, placed on the serial epoch's day.
                row["Heure"] = basic::dateTime(basic::serialEpoch(), when.time());
                row["TypePaiement"] = QString::fromUtf8(PaymentTypes[payment].first);
                // Every line of a sale carries the whole sale's total and fee.
                row["EncaissementTotal"] = total + fee;
                row["Nbrepce"] = s.pieces;
                row["Rayon"] = QString::fromUtf8(d.name);
                row["Prixpce"] = s.price;
                row["rabaisPourcent"] = double(s.discount);
                row["RabaisFr"] = gross * s.discount / 100;
                row["PrixTotalPce"] = gross * (100 - s.discount) / 100;
                row["FraisCaisse"] = fee;
                row["NumCaisse"] = 1;
                row["NumMagasin"] = QStringLiteral("1");
                // The department's position plus 1.
                row["CleRayon"] = s.department + 1;
                row["TypeRayon"] = d.type;
                w.save();
            }
        }
    }
    done(w);
}

// A till line's text: quantity, the department in its width, unit price, discount % and line
// total in their columns, as the till writes it.
QString tillLine(int pieces, const QString& department, int width, double price, int discount,
                 double total) {
    const auto amount = [](double value) { return QString::number(value, 'f', 2); };
    // Arguments (2, "Gants Thermo", 20, 45, 0, 90) give "02 ", the text padded to 20, then "
    // 45.00", "   0", " " and "   90.00". A longer text is cut to the width, and the discount
    // follows the price with no space.
    return QStringLiteral("%1 %2 %3%4 %5")
        .arg(pieces, 2, 10, QLatin1Char('0'))
        .arg(department.leftJustified(width, QLatin1Char(' '), true))
        .arg(amount(price), 8)
        .arg(discount, 4)
        .arg(amount(total), 8);
}

// A credit slip's line as the till stores it; a deposit has "Acompte" as its text and a blank
// as buyer and stock code.
struct CreditLine {
    QString text;
    double price = 0;
    int pieces = 1;
    int discount = 0;
    QString buyer;
    QString stock;
    int type = 0;
    bool deposit = false;
    // Goods of 389 with a 10% discount give 350.10.
    double total() const { return pieces * price * (100 - discount) / 100; }
};

struct CreditSlip {
    const Client* client = nullptr;
    QDate day;
    std::vector<CreditLine> lines;
    QString comment;
    bool active = true;
    bool writtenOff = false;
    QVariant prints = 0; // Null: never counted
    QDate printed;       // none when never printed
};

// One piece with no discount, in the first department's type, flagged as a deposit.
CreditLine deposit(double amount) {
    return {QStringLiteral("Acompte"), amount, 1, 0, QStringLiteral(" "), QStringLiteral(" "),
            Departments[0].type,       true};
}

// The header of a slip, its totals summed from its lines as the till sums them.
void writeSlipHeader(db::Recordset& slip, const CreditSlip& s) {
    // The slip must have its client set.
    const Client& c = *s.client;
    const Place& p = Places[c.place];
    double net = 0, sum = 0, deposits = 0;
    // Goods add to the net total (before discount) and to the sum (after discount); deposits are
    // kept apart and do not reduce either.
    for (const CreditLine& l : s.lines) {
        if (l.deposit) {
            deposits += l.total();
        } else {
            net += l.pieces * l.price;
            sum += l.total();
        }
    }
    slip["Titre"] = c.title;
    slip["Nom"] = c.surname;
    slip["Prenom"] = c.firstName;
    slip["Adresse"] = c.address;
    slip["Npa"] = QLatin1String(p.npa);
    slip["Localite"] = QString::fromUtf8(p.locality);
    slip["Telephone"] = c.telephone;
    slip["Pays"] = QString::fromUtf8(p.country);
    slip["NumeroClient"] = c.key;
    slip["Commentaire"] = s.comment;
    slip["NbreImpression"] = s.prints;
    if (s.printed.isValid()) slip["DateDerniereImpression"] = basic::dateTime(s.printed);
    slip["Rabais"] = 0;
    slip["Actif"] = s.active;
    slip["PerteDeb"] = s.writtenOff;
    slip["TotalNet"] = net;
    // A ski at 389 with 10% off and two gloves at 45 give a net of 479, a sum of 440.10 and a
    // discount of 38.90.
    slip["TotalRabais"] = net - sum;
    slip["TotalFrs"] = sum;
    // The same amount as the francs total, with no conversion.
    slip["TotalEuro"] = sum;
    // A settled slip's deposits equal its goods exactly, as the settle writes them.
    slip["TotalAcompte"] = !s.active && std::abs(deposits - sum) < 0.005 ? sum : deposits;
}

void writeSlipLine(db::Recordset& lines, qint32 key, const CreditLine& l, const QDate& day) {
    const double total = l.total();
    lines["CleClient"] = key;
    lines["DetailMarqMod"] = l.text;
    // Amounts are written as text with two decimals.
    lines["DetailPrixNet"] = QString::number(total, 'f', 2);
    lines["DetailRabais"] = QString::number(l.pieces * l.price - total, 'f', 2);
    lines["ListNet"] = QString::number(l.price, 'f', 2);
    lines["ListStock"] = l.stock;
    // Short and long forms of the line, at widths 20 and 50.
    lines["DetailRubrique"] = tillLine(l.pieces, l.text, 20, l.price, l.discount, total);
    lines["ListDate"] = basic::dateTime(day);
    lines["DetailRubriqueLng"] = tillLine(l.pieces, l.text, 50, l.price, l.discount, total);
    lines["Acheteur"] = l.buyer;
    lines["TypeRayon"] = l.type;
}

// Goods taken on approval by the client of the last record, and a deposit paid on them: one
// slip with its lines, in one transaction.
void Generator::creditSlip(db::Database& credit) {
    // Needs at least one record, which run checks. It uses the client of the last record, the
    // latest start of the current season.
    const Record& r = records_.back();
    CreditSlip s;
    s.client = &clients_[r.client];
    s.day = plan_.today.addDays(-3);
    s.comment = QStringLiteral("A choix, retour possible dans les 10 jours");
    const QString buyer = s.client->firstName.left(15);
    s.lines = {
        {QStringLiteral("Ski de fond Classic"), 389, 1, 10, buyer, QString(), Departments[0].type},
        {QStringLiteral("Gants Thermo"), 45, 2, 0, buyer, QString(), Departments[1].type},
        deposit(100)};

    db::Transaction transaction(credit);
    db::Recordset slip = credit.openRecordset(QStringLiteral("PretClient"));
    slip.addNew();
    // Read after addNew and before the slip is saved, to tie the lines to the slip.
    const qint32 key = slip["Cle"].value().toInt();
    writeSlipHeader(slip, s);
    slip.update();
    db::Recordset lines = credit.openRecordset(QStringLiteral("DetailPretClient"));
    for (const CreditLine& l : s.lines) {
        lines.addNew();
        writeSlipLine(lines, key, l, s.day);
        lines.update();
    }
    transaction.commit();
    // Reported as one row with no timing.
    if (report_) report_({QStringLiteral("PretClient"), sys::toWindowsPath(credit.path()), 1, 0});
}

// Half as many credit slips as records every season, of three to five lines: stock goods and
// deposits. A fifth are open, a few written off with their balance, the others settled and
// closed; most were printed, some several times.
void Generator::creditSlips(db::Database& credit) {
    // A stream of its own, so that the other tables stay as the same seed always made them.
    Random random(plan_.seed ^ 0xC4ED17C4ED17ULL);
    // All slips are built in memory first, so that the headers and the lines can each be written
    // to their own table in one transaction.
    std::vector<CreditSlip> slips;
    for (const auto& [first, last] : seasonDays_) {
        const int span = int(first.daysTo(last));
        // records / 2 slips per season, rounded down when the number of records is odd.
        for (int i = 0; i < plan_.season.records / 2; ++i) {
            CreditSlip s;
            s.client = &clients_[std::size_t(random.below(int(clients_.size())))];
            s.day = first.addDays(random.below(span + 1));
            // n counts slips over all seasons, so the pattern of open and written-off slips runs
            // across seasons.
            const int n = static_cast<int>(slips.size());
            // Slips 3, 28, 53 and so on are written off and stay open, and slips 0, 5, 10 and so
            // on are open; that makes 6 open slips in every 25.
            s.writtenOff = n % 25 == 3;
            s.active = n % 5 == 0 || s.writtenOff;
            const int count = random.between(3, 5);
            // An open slip holds at most one deposit, short of its goods; a settled one one or
            // two, the last paying the rest.
            const int deposits = s.active ? random.below(2) : random.between(1, 2);
            double goods = 0;
            for (int l = 0; l < count - deposits; ++l) {
                const int g = random.below(int(std::size(StockGoods)));
                const StockGood& good = StockGoods[g];
                CreditLine line{
                    QString::fromUtf8(good.text),     good.price,
                    random.chance(85) ? 1 : 2,        random.chance(80) ? 0 : 10,
                    s.client->firstName.left(15),     stockCode(g, random.between(1, 6)),
                    Departments[good.department].type};
                goods += line.total();
                s.lines.push_back(line);
            }
            double paid = 0;
            for (int d = 0; d < deposits; ++d) {
                const bool rest = !s.active && d + 1 == deposits;
                // A partial deposit is 10% to 50% of the goods, rounded down to tens and at least
                // 10: goods of 549 with a draw of 30 give 549 × 30 / 1000 = 16.47, floored to 16,
                // so 160.
                const double amount =
                    rest ? goods - paid
                         : std::max(10.0, std::floor(goods * random.between(10, 50) / 1000) * 10);
                paid += amount;
                s.lines.push_back(deposit(amount));
            }
            const int prints = random.below(4);
            // One slip in ten stores a Null count, but the drawn count still decides whether a
            // print date is set.
            s.prints = random.chance(10) ? QVariant() : QVariant(prints);
            if (prints > 0)
                s.printed = std::min(s.day.addDays(random.between(10, 60)), plan_.today);
            slips.push_back(std::move(s));
        }
    }

    std::vector<qint32> keys;
    {
        TableWriter w(credit, QStringLiteral("PretClient"));
        for (const CreditSlip& s : slips) {
            db::Recordset& row = w.add();
            // Keys are kept in slip order, and the lines below use keys[i] for slips[i].
            keys.push_back(row["Cle"].value().toInt());
            writeSlipHeader(row, s);
            w.save();
        }
        done(w);
    }
    TableWriter w(credit, QStringLiteral("DetailPretClient"));
    for (std::size_t i = 0; i < slips.size(); ++i) {
        for (const CreditLine& l : slips[i].lines) {
            writeSlipLine(w.add(), keys[i], l, slips[i].day);
            w.save();
        }
    }
    done(w);
}

// Where the installation keeps its databases: the main one of locati.ini, the season archives
// in the folder "Archive" beside it, and the client-search copy of Locconf.ini (none when empty).
struct Files {
    // Paths in Windows form, as the settings hold them; the optional ones are empty when not set.
    QString main;
    QString credit;
    QString archiveFolder;
    QString clientSearch;
    QString articleArchive;
    QString reservation;
};

Files files() {
    // LOCCONF.ini names the program folder; without that entry, the installation's program
    // directory is used.
    QString program = profile::GetPrivateProfileString(QStringLiteral("CONFIGURATION"),
                                                       QStringLiteral("EmplacementProgramme"), {},
                                                       QStringLiteral("LOCCONF.ini"));
    if (program.isEmpty()) program = sys::programDirectory();
    const QString main =
        profile::GetPrivateProfileString(QStringLiteral("BASEDONNEE"), QStringLiteral("Base"), {},
                                         program + QStringLiteral("\\locati.ini"));
    // Only the main database is required; the other entries may be empty, and run then skips their
    // steps.
    if (main.isEmpty())
        throw basic::Error(basic::err::FileNotFound,
                           QCoreApplication::translate(
                               "install", "No main database in the installation's locati.ini"));
    const QString clientSearch = profile::GetPrivateProfileString(
        QStringLiteral("ARCHIVEARTICLE"), QStringLiteral("BaseClientRecherche"), {},
        QStringLiteral("LOCCONF.ini"));
    const QString articleArchive = profile::GetPrivateProfileString(
        QStringLiteral("ARCHIVEARTICLE"), QStringLiteral("BaseDonneearticle"), {},
        QStringLiteral("LOCCONF.ini"));
    const QString credit =
        profile::GetPrivateProfileString(QStringLiteral("BASEDONNEE"), QStringLiteral("BasePret"),
                                         {}, program + QStringLiteral("\\locati.ini"));
    const QString reservation = profile::GetPrivateProfileString(QStringLiteral("ARCHIVEARTICLE"),
                                                                 QStringLiteral("BaseDonneeRes"),
                                                                 {}, QStringLiteral("LOCCONF.ini"));
    // The archive folder sits beside the main database: "D:\Data\loc.mdb" gives
    // "D:\Data\Archive\".
    return {main,
            credit,
            main.left(main.lastIndexOf(QLatin1Char('\\'))) + QStringLiteral("\\Archive\\"),
            clientSearch,
            articleArchive,
            reservation};
}

bool holdsRows(db::Database& database, const QString& table) {
    // True when the table holds at least one row.
    return !database.openRecordset(QStringLiteral("Select Top 1 * from ") + table).eof();
}

void Generator::run() {
    const Files where = files();
    const auto main = db::Database::open(sys::toLinuxPath(where.main));
    const auto refuse = [](const QString& file) {
        throw basic::Error(
            basic::err::FileAlreadyExists,
            QCoreApplication::translate("install", "%1 holds a shop already").arg(file));
    };
    // A main database with articles or records is refused before anything is written.
    if (holdsRows(*main, QStringLiteral("Article")) || holdsRows(*main, QStringLiteral("Location")))
        refuse(where.main);
    // The article archive is checked only when sold articles are to be written.
    if (plan_.season.archived > 0 && !where.articleArchive.isEmpty() &&
        holdsRows(*db::Database::open(sys::toLinuxPath(where.articleArchive)),
                  QStringLiteral("Article")))
        refuse(where.articleArchive);
    const int currentYear = seasonYear(plan_.today);
    QStringList archives;
    // Archives are named by season-year: with current season-year Y and three seasons, they are
    // Y−2.mdb and Y−1.mdb in the archive folder.
    for (int s = 0; s + 1 < plan_.seasons; ++s) {
        const QString archive = where.archiveFolder +
                                QString::number(currentYear - (plan_.seasons - 1 - s)) +
                                QStringLiteral(".mdb");
        const QString path = sys::toLinuxPath(archive);
        // An existing archive with no records is reused, but one with records refuses the whole
        // run.
        if (QFileInfo::exists(path) &&
            holdsRows(*db::Database::open(path), QStringLiteral("Location")))
            refuse(archive);
        archives << archive;
    }

    // The order is fixed. Articles and clients come before the seasons, which index them, and
    // records come before the history, till and credit slips. The main stream's draws in this
    // order decide every value.
    masterData(*main);
    articles(*main);
    clients(*main);
    for (int s = 0; s < plan_.seasons; ++s) {
        // Keys continue across seasons: with 1000 records, season 0 has keys 1 to 1000 and season
        // 1 has 1001 to 2000.
        std::vector<Record> records = season(s, 1 + s * plan_.season.records);
        const bool current = s + 1 == plan_.seasons;
        if (current) {
            writeRecords(*main, records, 0);
        } else {
            // An archived record keeps its live number plus 30000.
            const QString path = sys::toLinuxPath(archives[s]);
            if (!QFileInfo::exists(path))
                schema::createDatabase(schema::Kind::SeasonArchive, path, archives[s]);
            writeRecords(*db::Database::open(path), records, 30000);
            addToTotals(records);
        }
        // Every season's records are kept for the cash-in history and the approval slip.
        records_.insert(records_.end(), std::make_move_iterator(records.begin()),
                        std::make_move_iterator(records.end()));
    }
    // Runs only when there are archived seasons.
    if (!archivedTotals_.empty()) articleTotals(*main);
    history(*main);
    till(*main);
    if (!where.articleArchive.isEmpty())
        courseLists(*db::Database::open(sys::toLinuxPath(where.articleArchive)));
    // Sold articles need the article archive; its missing setting is an error only here.
    if (plan_.season.archived > 0) {
        if (where.articleArchive.isEmpty())
            throw basic::Error(basic::err::FileNotFound,
                               QCoreApplication::translate(
                                   "install", "No article archive in the installation's settings"));
        soldArticles(*db::Database::open(sys::toLinuxPath(where.articleArchive)));
    }
    if (!where.credit.isEmpty()) {
        const auto credit = db::Database::open(sys::toLinuxPath(where.credit));
        // The single approval slip is added only when the plan asks for it and a record exists.
        if (plan_.creditSlip && !records_.empty()) creditSlip(*credit);
        creditSlips(*credit);
    }
    if (!where.reservation.isEmpty())
        reservations(*db::Database::open(sys::toLinuxPath(where.reservation)));
    // Made last, so the copy holds everything written to the main database.
    if (!where.clientSearch.isEmpty()) clientSearchCopy(where.main, where.clientSearch);
}

void Generator::reservations(db::Database& reservation) {
    // A stream of its own, so that the other tables stay as the same seed always made them.
    Random random(plan_.seed ^ 0x5E5E5E5EULL);
    // Always in the current season-year's winter, 1 December to 20 April, whatever today is.
    const int year = seasonYear(plan_.today);
    const QDate first(year, 12, 1);
    const int span = int(first.daysTo(QDate(year + 1, 4, 20)));
    TableWriter w(reservation, QStringLiteral("ResArticle"));
    // Every tenth article from the first: articles 0, 10, 20 and so on.
    for (std::size_t a = 0; a < fleet_.size(); a += 10) {
        const Article& article = fleet_[a];
        const Client& client = clients_[std::size_t(random.below(int(clients_.size())))];
        const QDate from = first.addDays(random.below(span + 1));
        db::Recordset& row = w.add();
        row["Article1"] = article.number;
        row["DateDu"] = basic::dateTime(from);
        // Ends 0 to 6 days after it starts.
        row["DateAu"] = basic::dateTime(from.addDays(random.below(7)));
        row["Nom"] = client.surname + u' ' + client.firstName;
        row["Description"] = article.brand + QStringLiteral(", ") + article.model +
                             QStringLiteral(", ") + QString::number(article.size);
        w.save();
    }
    done(w);
}

void Generator::clientSearchCopy(const QString& main, const QString& clientSearch) {
    QElapsedTimer timer;
    timer.start();
    // The copy the main window's maintenance command makes: the client searches read it.
    db::copyDatabase(sys::toLinuxPath(main), sys::toLinuxPath(clientSearch));
    // Reported with no table and no rows, with the copy flag set; the file is the path as the
    // settings hold it.
    if (report_) report_({{}, clientSearch, 0, double(timer.nsecsElapsed()) / 1e9, true});
}

} // namespace

Counts seasonOf(int records) {
    // With 20000 records, this gives 5000 fleet articles, 50000 clients and 100000 till rows.
    // Fewer than 40 records still give a fleet of 10, and 3 records give 7 clients by integer
    // division.
    return {records, std::max(records / 4, 10), records * 5 / 2, 5 * records, records};
}

Plan demo(const QDate& today) {
    Plan plan;
    plan.seed = 2002;
    // The last season is archived, so that the archive's statistics and charts and the
    // second-hand analysis have a season to read; 20 clients a season make 40.
    plan.seasons = 2;
    // Per-season counts, in the order seasonOf returns them, and fixed so that the demo shop
    // differs only in its dates.
    plan.season = {24, 250, 20, 60, 30};
    plan.today = today;
    // The current season's records start in the last four days, today included.
    plan.recentDays = 4;
    // Adds the single approval slip.
    plan.creditSlip = true;
    return plan;
}

QString stockCode(int good, int size) {
    // "1", then 1001 plus the good's index in nine digits, then the size in two: good 2 with size
    // 4 gives "100000100304".
    return QStringLiteral("1%1%2")
        .arg(1001 + good, 9, 10, QChar(u'0'))
        .arg(size, 2, 10, QChar(u'0'));
}

QString articleNumber(int index) {
    // Index 0 gives "100001"; sold articles continue the same sequence after the fleet.
    return QString::number(100001 + index);
}

bool isEmpty() {
    // The same test that run uses to refuse an installation.
    const auto main = db::Database::open(sys::toLinuxPath(files().main));
    return !holdsRows(*main, QStringLiteral("Article")) &&
           !holdsRows(*main, QStringLiteral("Location"));
}

void fill(const Plan& plan, const std::function<void(const Written&)>& report) {
    // Builds a fresh Generator for each call, so nothing carries over between fills; errors thrown
    // by run reach the caller.
    Generator(plan, report).run();
}

} // namespace shop
