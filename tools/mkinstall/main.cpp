// Lays out a complete installation under $VELLORA_ROOT, or adds what is missing to one; with
// --demo, fills an installation without data with the demo shop.
#include "mkinstall/install.h"
#include "shop/shop.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"
#include "platform/translations/translations.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments().mid(1);
    const bool demo = arguments == QStringList{QStringLiteral("--demo")};
    if (!arguments.isEmpty() && !demo) {
        err << "usage: mkinstall [--demo]\n"
               "  lays out an installation under VELLORA_ROOT (default ~/vellora); files that\n"
               "  exist are left as they are\n"
               "  --demo  fills an installation without articles and records with a demo shop\n"
               "          and copies its main database to the client-search database\n";
        return 2;
    }
    // What goes wrong with the shop's files is told in the shop's language; a new installation
    // speaks the default settings' French.
    translations::setLanguageNumber(install::languageNumber());
    try {
        const QDate today = QDate::currentDate();
        const QStringList made = install::layOut(today);
        for (const QString& path : made)
            out << "made " << path << '\n';
        out << "installation " << sys::root() << ": "
            << (made.isEmpty() ? QStringLiteral("complete, nothing added")
                               : QStringLiteral("%1 folders and files added").arg(made.size()))
            << '\n';
        if (demo && !shop::isEmpty()) {
            out << "the main database holds articles or records: no demo shop added\n";
        } else if (demo) {
            const shop::Plan plan = shop::demo(today);
            shop::fill(plan, [&out](const shop::Written& w) {
                if (w.copy) out << "client-search copy " << w.file << '\n';
            });
            out << "demo shop: " << plan.season.articles << " articles, "
                << plan.season.clients * plan.seasons << " clients, " << plan.season.records
                << " rental records, " << plan.season.records * (plan.seasons - 1)
                << " more of the seasons before in their archives\n";
        }
    } catch (const basic::Error& e) {
        err << "mkinstall: error " << e.number() << ": " << e.description() << '\n';
        return 1;
    }
    return 0;
}
