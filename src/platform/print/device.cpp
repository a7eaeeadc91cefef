/*
 * Turns a device name into the device that prints it and keeps the process-wide printing settings.
 * A single Settings instance holds the queues set as text printers and the receivers of status and
 * message notices; setTextPrinter, setNotices and resetDevices change it, and openDevice and the
 * notice functions read it. FixedMetrics gives font-independent sizes on an A4 sheet, using the "N
 * cpi" pitch read by charactersPerInch.
 */
#include "platform/print/device.h"

#include "platform/basic/error.h"
#include "platform/print/codepage.h"
#include "platform/print/cupsjob.h"
#include "platform/print/qtdevice.h"
#include "platform/print/recorddevice.h"
#include "platform/print/textdevice.h"
#include "platform/sys/paths.h"

#include <QCoreApplication>
#include <QMap>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace print {

namespace {

// A4 in twips: 210 mm / 25.4 × 1440 ≈ 11906 wide and 297 mm / 25.4 × 1440 ≈ 16838 high.
constexpr QSizeF A4{11906, 16838};

struct Settings {
    QMap<QString, TextPrinter> textPrinters;
    Notices notices;
};

// Created on first use and shared by every caller in the process.
Settings& settings() {
    static Settings instance;
    return instance;
}

// A file named in the settings is a Windows path below the installation; any other path is
// taken as it is.
QString filePath(const QString& path) {
    return sys::isAbsoluteWindowsPath(path) ? sys::toLinuxPath(path) : path;
}

// CUPS names a queue without a driver so.
bool isRawQueue(const QPrinterInfo& installed) {
    // Compared case-insensitively against the whole make and model, so a driver name that merely
    // contains it does not match.
    return installed.makeAndModel().compare(QLatin1String("Local Raw Printer"),
                                            Qt::CaseInsensitive) == 0;
}

} // namespace

bool isControlFont(const QString& fontName) {
    // Surrounding spaces and letter case are ignored: " Control " is the control font.
    return fontName.trimmed().compare(QLatin1String("control"), Qt::CaseInsensitive) == 0;
}

double charactersPerInch(const QString& fontName) {
    // Asked for every printed line: a font's name is told apart before the pattern is tried.
    if (!QStringView(fontName).trimmed().endsWith(u"cpi", Qt::CaseInsensitive)) return 0;
    // The number is required: "16 cpi" gives 16, "12.5CPI" gives 12.5, "x cpi" gives 0.
    static const QRegularExpression pitch(QStringLiteral(R"(^\s*(\d+(?:\.\d+)?)\s*cpi\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pitch.match(fontName);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

QSizeF FixedMetrics::pageSize(int orientation) const {
    // Landscape swaps width and height.
    return orientation == Landscape ? A4.transposed() : A4;
}

QSizeF FixedMetrics::printableSize(int orientation) const {
    // No margins, so the whole sheet is printable.
    return pageSize(orientation);
}

double FixedMetrics::textWidth(const Font& font, const QString& line) const {
    if (isControlFont(font.name)) return 0;
    const double cpi = charactersPerInch(font.name);
    // Ten characters in "16 cpi" take 10 × 90 = 900 twips; in a 10-point font without a pitch, 10
    // × 120 = 1200.
    return line.size() * (cpi > 0 ? 1440 / cpi : 12 * font.size);
}

double FixedMetrics::lineHeight(const Font& font) const {
    const double cpi = charactersPerInch(font.name);
    // "8 cpi" gives 360-twip lines, a 10-point font 240.
    return cpi > 0 ? 2880 / cpi : 24 * font.size;
}

void setTextPrinter(const QString& queue, const TextPrinter& options) {
    // Checked before storing, so a rejected code page leaves the queue's earlier options in place.
    if (!isKnownCodePage(options.codePage))
        throw basic::Error(err::InvalidPropertyValue,
                           QCoreApplication::translate(
                               "print", "The code page %1 of the printer %2 is not supported")
                               .arg(options.codePage)
                               .arg(queue));
    settings().textPrinters.insert(queue, options);
}

TextPrinter textPrinter(const QString& queue) {
    // A queue never set gets a default TextPrinter: code page 850 and no end bytes.
    return settings().textPrinters.value(queue);
}

void setNotices(const Notices& notices) {
    settings().notices = notices;
}

void noticeStatus(const QString& text) {
    // An empty receiver sends the text to the log instead.
    if (const auto& status = settings().notices.status)
        status(text);
    else
        qInfo("%s", qUtf8Printable(text));
}

void noticeMessage(const QString& text) {
    if (const auto& message = settings().notices.message)
        message(text);
    else
        qWarning("%s", qUtf8Printable(text));
}

std::unique_ptr<Device> openDevice(const QString& deviceName) {
    static const QString record = QStringLiteral("record:");
    // The prefix is checked first, so "record:x.pdf" records to a file rather than making a PDF.
    if (deviceName.startsWith(record)) {
        if (deviceName.size() == record.size())
            throw basic::Error(err::PrinterError, QCoreApplication::translate(
                                                      "print", "The printer %1 names no log file")
                                                      .arg(deviceName));
        return std::make_unique<RecordDevice>(filePath(deviceName.mid(record.size())), deviceName);
    }
    if (deviceName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return QtDevice::pdfFile(filePath(deviceName), deviceName);
    // A queue set as a text printer is one even when it is not installed (yet): the spooler
    // then refuses the job, naming the printer.
    if (settings().textPrinters.contains(deviceName))
        return std::make_unique<TextDevice>(deviceName, textPrinter(deviceName));
    // A name CUPS does not know gives a null info and is left to installedPrinter.
    const QPrinterInfo installed = QPrinterInfo::printerInfo(deviceName);
    if (!installed.isNull() && isRawQueue(installed))
        return std::make_unique<TextDevice>(deviceName, textPrinter(deviceName));
    return QtDevice::installedPrinter(deviceName);
}

void resetDevices() {
    // Clears the text printer options and the notice receivers together.
    settings() = {};
    forgetJobs();
}

} // namespace print
