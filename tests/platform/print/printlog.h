#pragma once

#include <QFile>
#include <QStringList>

// The lines of a record log; none when nothing was printed.
inline QStringList logLines(const QString& path) {
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    lines.removeLast();
    return lines;
}

// One log line from its tab-separated fields.
inline QString logLine(const QStringList& fields) {
    return fields.join('\t');
}
