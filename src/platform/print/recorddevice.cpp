#include "platform/print/recorddevice.h"

#include "platform/basic/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <utility>

namespace print {

namespace {

// Twips to two decimals at most, without trailing zeros: positions computed as fractions of
// the page stay readable and comparable. Written from whole hundredths: a document logs
// thousands of them.
void putNumber(QByteArray& out, double value) {
    const qint64 hundredths = std::llround(value * 100);
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    if (hundredths < 0) out.append('-');
    char whole[24];
    out.append(whole, std::to_chars(whole, whole + sizeof whole, magnitude / 100).ptr - whole);
    const int fraction = int(magnitude % 100);
    if (fraction == 0) return;
    out.append('.').append(char('0' + fraction / 10));
    if (fraction % 10 != 0) out.append(char('0' + fraction % 10));
}

// One line of the log, appended to `out`: the event's kind, then its fields as "name=value",
// tab-separated.
class Line {
public:
    Line(QByteArray& out, const char* kind) : out_(out) { out_.append(kind); }
    Line& put(const char* name, QByteArrayView value) {
        field(name).append(value);
        return *this;
    }
    Line& operator()(const char* name, const QString& value) { return put(name, value.toUtf8()); }
    Line& operator()(const char* name, double twips) {
        putNumber(field(name), twips);
        return *this;
    }
    Line& operator()(const char* name, bool on) { return put(name, on ? "1" : "0"); }
    Line& operator()(const char* name, int whole) { return put(name, QByteArray::number(whole)); }
    Line& at(const Event& e) { return (*this)("x", e.at.x())("y", e.at.y()); }
    Line& corners(const Event& e) {
        return (*this)("x1", e.at.x())("y1", e.at.y())("x2", e.to.x())("y2", e.to.y());
    }
    void end() { out_.append('\n'); }

private:
    QByteArray& field(const char* name) { return out_.append('\t').append(name).append('='); }

    QByteArray& out_;
};

void logLine(QByteArray& out, const Event& e) {
    switch (e.kind) {
    case Event::Document:
        return Line(out, "document")("orientation", e.orientation).end();
    case Event::Text:
        return Line(out, "text")
            .at(e)("font", e.font.name)("size", e.font.size)("bold", e.font.bold)(
                "italic", e.font.italic)("underline", e.font.underline)("text", e.text)
            .end();
    case Event::Command:
        return Line(out, "command")
            .at(e)("letter", e.text)
            .put("bytes", e.bytes.toHex(' ').toUpper())
            .end();
    case Event::Line:
        return Line(out, "line").corners(e).end();
    case Event::Box:
        return Line(out, "box").corners(e).end();
    case Event::Picture:
        return Line(out, "picture")
            .at(e)("width", e.size.width())("height", e.size.height())("file", e.text)
            .end();
    case Event::NewPage:
        return Line(out, "newpage")("orientation", e.orientation).end();
    case Event::EndDoc:
        return Line(out, "enddoc").end();
    }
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
    if (failure_.isEmpty()) logLine(pending_, event);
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
