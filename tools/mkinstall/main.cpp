// Lays out a complete installation under $VELLORA_ROOT, or adds what is missing to one.
#include "mkinstall/install.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (app.arguments().size() > 1) {
        err << "usage: mkinstall\n"
               "  lays out an installation under VELLORA_ROOT (default ~/vellora); files that\n"
               "  exist are left as they are\n";
        return 2;
    }
    try {
        const QStringList made = install::layOut(QDate::currentDate());
        for (const QString& path : made)
            out << "made " << path << '\n';
        out << "installation " << sys::root() << ": "
            << (made.isEmpty() ? QStringLiteral("complete, nothing added")
                               : QStringLiteral("%1 folders and files added").arg(made.size()))
            << '\n';
    } catch (const basic::Error& e) {
        err << "mkinstall: error " << e.number() << ": " << e.description() << '\n';
        return 1;
    }
    return 0;
}
