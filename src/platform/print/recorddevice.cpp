#include "platform/print/recorddevice.h"

#include "platform/basic/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <utility>

namespace print {

namespace {

// Twips to two decimals at most, without trailing zeros: positions computed as fractions of
// the page stay readable and comparable.
QByteArray number(double value) {
    const double hundredths = std::round(value * 100);
    if (std::fmod(hundredths, 100) == 0) return QByteArray::number(qint64(hundredths / 100));
    QByteArray text = QByteArray::number(hundredths / 100, 'f', 2);
    if (text.endsWith('0')) text.chop(1);
    return text;
}

// One line of the log: the event's kind, then its fields as "name=value", tab-separated.
class Line {
public:
    explicit Line(const char* kind) : bytes_(kind) {}
    Line& put(const char* name, QByteArrayView value) {
        bytes_.append('\t').append(name).append('=').append(value);
        return *this;
    }
    Line& operator()(const char* name, const QString& value) { return put(name, value.toUtf8()); }
    Line& operator()(const char* name, double twips) { return put(name, number(twips)); }
    Line& operator()(const char* name, bool on) { return put(name, on ? "1" : "0"); }
    Line& operator()(const char* name, int whole) { return put(name, QByteArray::number(whole)); }
    Line& at(const Event& e) { return (*this)("x", e.at.x())("y", e.at.y()); }
    Line& corners(const Event& e) {
        return (*this)("x1", e.at.x())("y1", e.at.y())("x2", e.to.x())("y2", e.to.y());
    }
    QByteArray end() { return bytes_.append('\n'); }

private:
    QByteArray bytes_;
};

QByteArray logLine(const Event& e) {
    switch (e.kind) {
    case Event::Document:
        return Line("document")("orientation", e.orientation).end();
    case Event::Text:
        return Line("text")
            .at(e)("font", e.font.name)("size", e.font.size)("bold", e.font.bold)(
                "italic", e.font.italic)("underline", e.font.underline)("text", e.text)
            .end();
    case Event::Command:
        return Line("command")
            .at(e)("letter", e.text)
            .put("bytes", e.bytes.toHex(' ').toUpper())
            .end();
    case Event::Line:
        return Line("line").corners(e).end();
    case Event::Box:
        return Line("box").corners(e).end();
    case Event::Picture:
        return Line("picture")
            .at(e)("width", e.size.width())("height", e.size.height())("file", e.text)
            .end();
    case Event::NewPage:
        return Line("newpage")("orientation", e.orientation).end();
    case Event::EndDoc:
        return Line("enddoc").end();
    }
    return {};
}

} // namespace

RecordDevice::RecordDevice(const QString& logFile, const QString& deviceName)
    : logFile_(logFile),
      deviceName_(deviceName.isEmpty() ? QStringLiteral("record:") + logFile : deviceName),
      whole_([this] { writePending(); }) {}

RecordDevice::~RecordDevice() {
    // A printer left in the middle of a document: its lines so far stay in the log. Nobody is
    // left to tell of a failure.
    writePending();
}

PrinterInfo RecordDevice::info() const {
    return {deviceName_, QStringLiteral("record"), logFile_};
}

void RecordDevice::writePending() {
    if (pending_.isEmpty()) return;
    if (!log_.isOpen() || log_.write(pending_) != pending_.size()) {
        failure_ = log_.errorString();
        log_.close();
    }
    pending_.clear();
}

void RecordDevice::send(const Event& event) {
    // Opening the log for each event, or writing each line at once, would cost a document of a
    // thousand lines most of its time: the log stays open and its lines wait for the page's end.
    if (event.kind == Event::Document) {
        writePending();
        log_.close();
        QDir().mkpath(QFileInfo(logFile_).absolutePath());
    }
    if (!log_.isOpen() && failure_.isEmpty()) {
        log_.setFileName(logFile_);
        if (!log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            failure_ = log_.errorString();
    }
    if (failure_.isEmpty()) pending_.append(logLine(event));
    if (event.kind == Event::NewPage || event.kind == Event::EndDoc) writePending();
    if (event.kind == Event::EndDoc) log_.close();
    if (!failure_.isEmpty()) {
        log_.close();
        pending_.clear();
        throw basic::Error(err::PrinterError,
                           QCoreApplication::translate("print", "Cannot write the print log %1: %2")
                               .arg(logFile_, std::exchange(failure_, {})));
    }
}

} // namespace print
