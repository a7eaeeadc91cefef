// Makes a shop of realistic size under an installation folder: the installation is laid out
// where it is missing, then filled with seasons of generated rows through the record sets, and
// the client-search copy of the main database is made.
#include "mkinstall/install.h"
#include "shop/shop.h"

#include "platform/basic/error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include <optional>

namespace {

// A whole number option of at least `least`, or nothing.
std::optional<int> number(const QCommandLineParser& parser, const QString& name, int least) {
    // Returns nothing when the text is not a whole number or is below `least`, so "0" or "x" given
    // for --seasons both end in the help text.
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    return ok && value >= least ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Makes a shop under FOLDER (its installation root): the current season in the main "
        "database and the earlier ones in their season archives. A season of M records brings "
        "3M lines, 2.5M clients and 5M till rows; the fleet is M/4 articles. The same options "
        "on the same day give the same rows. The client-search database is then a copy of the main "
        "one.");
    parser.addHelpOption();
    parser.addOption({"seasons", "Seasons, the current one included (default 1).", "N", "1"});
    parser.addOption({"records", "Rental records a season (default 20000).", "M", "20000"});
    parser.addOption({"seed", "Seed of the generator (default 1).", "S", "1"});
    parser.addOption({"today", "The day the shop is made on (default today).", "yyyy-MM-dd"});
    parser.addPositionalArgument("FOLDER", "The installation root; made when missing.");
    parser.process(app);

    // Both must be at least 1; the parser's defaults "1" and "20000" apply when an option is
    // absent.
    const auto seasons = number(parser, "seasons", 1);
    const auto records = number(parser, "records", 1);
    bool seedOk = false;
    // Any unsigned 64-bit number is a valid seed. The same seed, records, seasons and day give the
    // same rows.
    const quint64 seed = parser.value("seed").toULongLong(&seedOk);
    // Only an ISO day such as 2024-02-15 parses; anything else yields an invalid date, which leads
    // to the help text.
    const QDate today = parser.isSet("today")
                            ? QDate::fromString(parser.value("today"), Qt::ISODate)
                            : QDate::currentDate();
    // A bad option, a missing FOLDER or more than one FOLDER prints the help and exits with 2
    // before anything is made.
    if (!seasons || !records || !seedOk || !today.isValid() ||
        parser.positionalArguments().size() != 1) {
        err << parser.helpText();
        return 2;
    }
    const QString folder = QDir(parser.positionalArguments().first()).absolutePath();
    // mkpath also succeeds when the folder already exists, so an existing installation root is
    // filled in place.
    if (!QDir().mkpath(folder)) {
        err << "mkshop: cannot make " << folder << '\n';
        return 1;
    }
    // Set before layOut and fill, so that both work below this folder rather than below the
    // default root.
    qputenv("VELLORA_ROOT", folder.toLocal8Bit());

    shop::Plan plan;
    plan.seed = seed;
    plan.seasons = *seasons;
    plan.season = shop::seasonOf(*records);
    plan.today = today;
    QElapsedTimer timer;
    timer.start();
    qint64 rows = 0;
    double writing = 0;
    try {
        // The list of added folders and files is ignored here; only the tables' rows are reported.
        install::layOut(today);
        shop::fill(plan, [&](const shop::Written& w) {
            // The copy reports no rows, so it is printed with its time alone and kept out of both
            // sums.
            if (w.copy) {
                out << QStringLiteral("%1 %2 s  %3\n")
                           .arg(QStringLiteral("client-search copy"), -26)
                           .arg(w.seconds, 6, 'f', 2)
                           .arg(w.file);
                out.flush();
                return;
            }
            rows += w.rows;
            writing += w.seconds;
            out << QStringLiteral("%1 %2 rows %3 s %4 rows/s  %5\n")
                       .arg(w.table, -12)
                       .arg(w.rows, 8)
                       .arg(w.seconds, 6, 'f', 2)
                       .arg(w.seconds > 0 ? qint64(w.rows / w.seconds) : 0, 9)
                       .arg(w.file);
            out.flush();
        });
    } catch (const basic::Error& e) {
        err << "mkshop: error " << e.number() << ": " << e.description() << '\n';
        return 1;
    }
    // The rate divides by the writing seconds summed over the tables. The last figure is the whole
    // run, which includes the layout and the client-search copy.
    out << QStringLiteral("shop %1: %2 rows in %3 s (%4 rows/s while writing), %5 s in all\n")
               .arg(folder)
               .arg(rows)
               .arg(writing, 0, 'f', 2)
               .arg(writing > 0 ? qint64(rows / writing) : 0)
               .arg(timer.elapsed() / 1000.0, 0, 'f', 2);
    return 0;
}
