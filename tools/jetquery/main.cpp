// Runs one query text of the program's query dialect against a database file through the
// database layer and prints the result as tab-separated lines, field names first.
#include "platform/basic/error.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: jetquery DATABASE \"QUERY\"\n";
        return 2;
    }
    try {
        auto database = db::Database::open(args[1]);
        db::Recordset rs = database->openRecordset(args[2]);
        QStringList line;
        for (int i = 0; i < rs.fieldCount(); ++i)
            line << rs.field(i).name();
        out << line.join('\t') << '\n';
        for (; !rs.eof(); rs.moveNext()) {
            line.clear();
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const QVariant v = rs.field(i).value();
                line << (v.typeId() == QMetaType::QDateTime
                             ? v.toDateTime().toString("dd.MM.yyyy hh:mm:ss")
                             : rs.field(i).text());
            }
            out << line.join('\t') << '\n';
        }
    } catch (const basic::Error& e) {
        err << "Error " << e.number() << ": " << e.description() << '\n';
        return 1;
    }
    return 0;
}
