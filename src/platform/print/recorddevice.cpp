#include "platform/print/recorddevice.h"

#include "platform/basic/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace print {

namespace {

// Twips to two decimals at most, without trailing zeros: positions computed as fractions of
// the page stay readable and comparable.
QString number(double value) {
    const double rounded = std::round(value * 100) / 100;
    QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString field(const QString& name, const QString& value) {
    return name + '=' + value;
}

QStringList corners(const Event& e) {
    return {field("x1", number(e.at.x())), field("y1", number(e.at.y())),
            field("x2", number(e.to.x())), field("y2", number(e.to.y()))};
}

QStringList fields(const Event& e) {
    const QString x = field("x", number(e.at.x()));
    const QString y = field("y", number(e.at.y()));
    switch (e.kind) {
    case Event::Document:
        return {"document", field("orientation", QString::number(e.orientation))};
    case Event::Text:
        return {"text",
                x,
                y,
                field("font", e.font.name),
                field("size", number(e.font.size)),
                field("bold", flag(e.font.bold)),
                field("italic", flag(e.font.italic)),
                field("underline", flag(e.font.underline)),
                field("text", e.text)};
    case Event::Command:
        return {"command", x, y, field("letter", e.text),
                field("bytes", QString::fromLatin1(e.bytes.toHex(' ').toUpper()))};
    case Event::Line:
        return QStringList{"line"} + corners(e);
    case Event::Box:
        return QStringList{"box"} + corners(e);
    case Event::Picture:
        return {"picture",
                x,
                y,
                field("width", number(e.size.width())),
                field("height", number(e.size.height())),
                field("file", e.text)};
    case Event::NewPage:
        return {"newpage", field("orientation", QString::number(e.orientation))};
    case Event::EndDoc:
        return {"enddoc"};
    }
    return {};
}

} // namespace

RecordDevice::RecordDevice(const QString& logFile, const QString& deviceName)
    : logFile_(logFile),
      deviceName_(deviceName.isEmpty() ? QStringLiteral("record:") + logFile : deviceName) {}

PrinterInfo RecordDevice::info() const {
    return {deviceName_, QStringLiteral("record"), logFile_};
}

void RecordDevice::send(const Event& event) {
    QFile log(logFile_);
    if (event.kind == Event::Document) QDir().mkpath(QFileInfo(logFile_).absolutePath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append) ||
        log.write(fields(event).join('\t').toUtf8() + '\n') < 0)
        throw basic::Error(err::PrinterError,
                           QCoreApplication::translate("print", "Cannot write the print log %1: %2")
                               .arg(logFile_, log.errorString()));
}

} // namespace print
