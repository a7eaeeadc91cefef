#pragma once

#include "common/globals.h"
#include "platform/print/printers.h"
#include "support/installroot.h"

#include <QFile>
#include <QList>
#include <QMap>

namespace testsupport {

// The till and rental printers as recording devices writing into the installation
// ("Caisse.log" and "Location.log"), the drawer option on and the receipt font set.
inline void recordTillPrinters(const InstallRoot& root) {
    print::resetPrinters();
    print::addDevice("record:" + root.path("Caisse.log"));
    print::addDevice("record:" + root.path("Location.log"));
    GlbImprimanteCaisse = QStringLiteral("Caisse.log");
    GlbImprimanteLoc = QStringLiteral("Location.log");
    GlbOuvertureCaisse = 1;
    GlbPoliceTicket = QStringLiteral("Courier New");
}

// One event of a recording log: its kind ("document", "text", "line", "picture", "newpage",
// "enddoc" ...) and its fields by name; a text or a file is the rest of its line.
struct PrintEvent {
    QString kind;
    QMap<QString, QString> fields;
    QString operator[](const QString& field) const { return fields.value(field); }
    double number(const QString& field) const { return fields.value(field).toDouble(); }
};

// The events of a recording log, none when it is missing.
inline QList<PrintEvent> printLog(const QString& path) {
    QList<PrintEvent> events;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly)) return events;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        PrintEvent event;
        event.kind = line.section(u'\t', 0, 0);
        QString rest = line.section(u'\t', 1);
        while (!rest.isEmpty()) {
            const QString name = rest.section(u'=', 0, 0);
            const bool last = name == QLatin1String("text") || name == QLatin1String("file");
            const QString field = last ? rest : rest.section(u'\t', 0, 0);
            event.fields[name] = field.mid(name.size() + 1);
            rest = last ? QString() : rest.section(u'\t', 1);
        }
        events << event;
    }
    return events;
}

} // namespace testsupport
