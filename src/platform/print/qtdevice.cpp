/*
 * Implements a Device on Qt printing: text is measured with font metrics of its QPrinter, and
 * twips convert to device pixels at that printer's resolution. send collects Events from a
 * Document event up to EndDoc and then handles the whole document at once. It either draws a
 * numbered PDF file, hands the queue an in-memory PDF through sendJob, or, when device commands
 * carry bytes, builds a raw job with rawJob. draw replays the events on any QPagedPaintDevice,
 * page by page.
 */
#include "platform/print/qtdevice.h"

#include "platform/basic/error.h"
#include "platform/basic/fonts.h"
#include "platform/print/cupsjob.h"
#include "platform/print/rawjob.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace print {

namespace {

// Sizes from page layouts come in points, which are 20 twips each.
constexpr double TwipsPerPoint = 20;
// About the thinnest line that every printer shows.
constexpr double PenInches = 1.0 / 300;

QPageLayout::Orientation qtOrientation(int orientation) {
    return orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Number 1 keeps the path; 3 turns "out/doc.pdf" into "out/doc-3.pdf".
QString numberedFile(const QString& path, int number) {
    if (number == 1) return path;
    const QFileInfo file(path);
    return file.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(file.completeBaseName()).arg(number).arg(file.suffix()));
}

// Only commands that carry bytes are listed, in document order, for the skipped-command notice.
QString commandLetters(const QList<Event>& document) {
    QString letters;
    for (const Event& e : document)
        if (e.kind == Event::Command && !e.bytes.isEmpty()) letters += e.text;
    return letters;
}

} // namespace

// An A4 PDF whose device name is the path unless one is given; a non-empty pdf_ marks a file
// device.
std::unique_ptr<QtDevice> QtDevice::pdfFile(const QString& path, const QString& deviceName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // A file has no edge that cannot be printed: the whole sheet is the printable area.
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    return std::unique_ptr<QtDevice>(
        new QtDevice({deviceName.isEmpty() ? path : deviceName, QStringLiteral("PDF"), path},
                     std::move(printer), path));
}

// Throws when no queue has that name; pdf_ stays empty, which marks a queue device.
std::unique_ptr<QtDevice> QtDevice::installedPrinter(const QString& name) {
    const QPrinterInfo installed = QPrinterInfo::printerInfo(name);
    if (installed.isNull())
        throw basic::Error(
            err::PrinterError,
            QCoreApplication::translate("print", "No printer named \"%1\" is installed").arg(name));
    auto printer = std::make_unique<QPrinter>(installed, QPrinter::HighResolution);
    return std::unique_ptr<QtDevice>(new QtDevice(
        {name, installed.makeAndModel(), QStringLiteral("CUPS")}, std::move(printer), {}));
}

QtDevice::QtDevice(const PrinterInfo& info, std::unique_ptr<QPrinter> printer, const QString& pdf)
    : info_(info), printer_(std::move(printer)), pdf_(pdf) {}

QtDevice::~QtDevice() = default;

PrinterInfo QtDevice::info() const {
    return info_;
}

QSizeF QtDevice::pageSize(int orientation) const {
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(qtOrientation(orientation));
    // A4 portrait is about 595 by 842 points, so about 11906 by 16838 twips.
    return layout.fullRectPoints().size() * TwipsPerPoint;
}

QSizeF QtDevice::printableSize(int orientation) const {
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(qtOrientation(orientation));
    // Without the margins; for pdfFile they are zero, so this equals pageSize.
    return layout.paintRectPoints().size() * TwipsPerPoint;
}

double QtDevice::pixels(double twips) const {
    // At 600 dpi, 1440 twips (one inch) is 600 pixels.
    return twips * printer_->resolution() / 1440.0;
}

double QtDevice::twips(double pixels) const {
    return pixels * 1440.0 / printer_->resolution();
}

QFont QtDevice::qfont(const Font& font) const {
    const double cpi = charactersPerInch(font.name);
    QFont qt = cpi > 0 ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    // Only ordinary fonts get a family; the control font keeps the default QFont.
    if (cpi <= 0 && !isControlFont(font.name)) qt.setFamily(basic::fontFamily(font.name));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    qt.setPointSizeF(font.size);
    if (cpi > 0) {
        // A printer's pitch font keeps its pitch: scale a fixed-pitch font until a character
        // is 1/cpi inch wide, and make up for the rounding of its size with letter spacing.
        const double pitch = pixels(1440 / cpi);
        const double advance = QFontMetricsF(qt, printer_.get()).horizontalAdvance('0');
        if (advance > 0) qt.setPointSizeF(font.size * pitch / advance);
        const double scaled = QFontMetricsF(qt, printer_.get()).horizontalAdvance('0');
        if (scaled > 0) qt.setLetterSpacing(QFont::PercentageSpacing, 100 * pitch / scaled);
    }
    return qt;
}

double QtDevice::textWidth(const Font& font, const QString& line) const {
    // Command letters take no width, so they never move text or make it shrink.
    if (isControlFont(font.name)) return 0;
    return twips(QFontMetricsF(qfont(font), printer_.get()).horizontalAdvance(line));
}

double QtDevice::lineHeight(const Font& font) const {
    return twips(QFontMetricsF(qfont(font), printer_.get()).lineSpacing());
}

void QtDevice::send(const Event& event) {
    // A Document event drops any half-collected one. Every event is kept, but only EndDoc leads to
    // output.
    if (event.kind == Event::Document) document_.clear();
    document_.append(event);
    if (event.kind != Event::EndDoc) return;
    const QList<Event> document = std::exchange(document_, {});
    // A command letter without bytes (one the printer was given none for) sends nothing: the
    // document is drawn as any other, and a file loses nothing by skipping it.
    const bool commands = std::any_of(document.begin(), document.end(), [](const Event& e) {
        return e.kind == Event::Command && !e.bytes.isEmpty();
    });
    // Any text, line, box, picture or page break counts as drawn.
    const bool drawn = std::any_of(document.begin(), document.end(), [](const Event& e) {
        return e.kind != Event::Document && e.kind != Event::Command && e.kind != Event::EndDoc;
    });
    if (!pdf_.isEmpty()) {
        if (commands)
            noticeMessage(QCoreApplication::translate(
                              "print", "No printer takes the device command %1: it was skipped.")
                              .arg(commandLetters(document)));
        // A document of nothing but device commands has nothing to show in a file.
        if (!drawn) return;
    }
    // A document of nothing sends nothing to a queue either.
    if (!drawn && !commands) return;
    // A queue removed while the program runs would take the document without a word.
    if (pdf_.isEmpty() && QPrinterInfo::printerInfo(info_.DeviceName).isNull())
        throw basic::Error(err::PrinterError,
                           QCoreApplication::translate(
                               "print", "The printer %1 is no longer installed: the document "
                                        "was not printed.")
                               .arg(info_.DeviceName));
    // A queue document with any command bytes goes wholly as a raw job, in the text printer's code
    // page, even when it also draws.
    if (!pdf_.isEmpty())
        drawFile(document);
    else if (commands)
        sendJob(info_.DeviceName, rawJob(document, *this, textPrinter(info_.DeviceName).codePage),
                {QStringLiteral("-o"), QStringLiteral("raw")}, documentName(document));
    else
        drawJob(document);
}

void QtDevice::drawFile(const QList<Event>& document) {
    QString file;
    // The first number whose file is free is taken, counting on from the last document, so no
    // earlier file is overwritten.
    do
        file = numberedFile(pdf_, ++documents_);
    while (QFileInfo::exists(file));
    QDir().mkpath(QFileInfo(file).absolutePath());
    printer_->setOutputFileName(file);
    // A failed end of painting or a printer in its error state both count as not printed.
    if (!draw(*printer_, document, file) || printer_->printerState() == QPrinter::Error)
        throw basic::Error(
            err::PrinterError,
            QCoreApplication::translate("print", "The document could not be printed on %1")
                .arg(file));
    noticeStatus(
        QCoreApplication::translate("print", "Document printed into the file %1").arg(file));
}

// The document is drawn as Qt draws for a CUPS queue, into PDF at the printer's page layout and
// resolution, and handed to the queue by lp, so that the job it becomes can be followed.
void QtDevice::drawJob(const QList<Event>& document) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // The writer takes the printer's resolution and layout, so the pixels() coordinates that draw
    // computes from printer_ fit it too.
    QPdfWriter writer(&pdf);
    writer.setResolution(printer_->resolution());
    writer.setPageLayout(printer_->pageLayout());
    if (!draw(writer, document, info_.DeviceName))
        throw basic::Error(
            err::PrinterError,
            QCoreApplication::translate("print", "The document could not be printed on %1")
                .arg(info_.DeviceName));
    pdf.close();
    sendJob(
        info_.DeviceName, pdf.data(),
        {QStringLiteral("-o"), QStringLiteral("media=") + printer_->pageLayout().pageSize().key()},
        documentName(document));
}

bool QtDevice::draw(QPagedPaintDevice& device, const QList<Event>& document,
                    const QString& target) {
    // The first event is the Document event, since send clears the list on it; its orientation
    // applies to the first page.
    device.setPageOrientation(qtOrientation(document.front().orientation));
    QPainter painter;
    if (!painter.begin(&device))
        throw basic::Error(err::PrinterError,
                           QCoreApplication::translate("print", "Cannot print on %1").arg(target));
    // 1440 / 300 = 4.8 twips, 2 pixels at 600 dpi.
    painter.setPen(QPen(Qt::black, pixels(1440 * PenInches)));
    for (const Event& e : document) {
        const QPointF at(pixels(e.at.x()), pixels(e.at.y()));
        const QPointF to(pixels(e.to.x()), pixels(e.to.y()));
        switch (e.kind) {
        case Event::Text: {
            const QFont font = qfont(e.font);
            painter.setFont(font);
            // The position is the top of the text, Qt draws on the base line.
            const double ascent = QFontMetricsF(font, printer_.get()).ascent();
            painter.drawText(at + QPointF(0, ascent), e.text);
            break;
        }
        case Event::Line:
            painter.drawLine(at, to);
            break;
        case Event::Box:
            // Normalized so that the two corners may be given in any order.
            painter.drawRect(QRectF(at, to).normalized());
            break;
        case Event::Picture:
            painter.drawImage(QRectF(at, QSizeF(pixels(e.size.width()), pixels(e.size.height()))),
                              e.image);
            break;
        case Event::NewPage:
            // The orientation is set before newPage so that it applies to the page being started.
            device.setPageOrientation(qtOrientation(e.orientation));
            device.newPage();
            break;
        case Event::Document:
        case Event::Command:
        case Event::EndDoc:
            break;
        }
    }
    // painter.end() reports whether painting finished; false makes the callers throw.
    return painter.end();
}

} // namespace print
