/*
 * Keeps a pen position, a font and an orientation over a Device, and turns each drawing call into
 * Events sent to it. The first output after EndDoc (or the first ever) opens a document, and
 * output() also starts any waiting page. Text is split at line ends and measured by the device. A
 * line too wide for the rest of the printable width is shrunk with fittingSize and then cut with
 * cut before it is sent, so the device gets no text past the right edge. FitText and WrapText use
 * the same measuring without printing. NewPage only marks a page as waiting, and EndDoc sends an
 * end only when a document was opened.
 */
#include "platform/print/printer.h"

#include "platform/basic/error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace print {

namespace {

// A picture's natural size: its pixels as the screen shows them (96 per inch).
constexpr double TwipsPerPixel = 15;

// CR LF is tried before a lone CR or LF, so "a\r\nb" gives two lines, not three with an empty one
// between. A text without line ends, including an empty one, returns as one line, which makes an
// empty Print a blank line.
QStringList linesOf(const QString& text) {
    // Most texts are one line: no expression to run for them.
    if (!text.contains(u'\r') && !text.contains(u'\n')) return {text};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

// Where a text may be cut without splitting a character (an accent with its letter, an emoji
// with its two halves): after each whole character.
QList<qsizetype> characterEnds(const QString& text) {
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The start 0 is never returned and -1 ends the loop, so ends holds the end offset of each
    // grapheme in order: for "e" plus a combining accent plus "x" it is 2, 3. An empty text gives
    // an empty list.
    while (finder.toNextBoundary() > 0)
        ends << finder.position();
    return ends;
}

// Only kind and position are set; every other field keeps its Event default until the caller fills
// it.
Event event(Event::Kind kind, QPointF at = {}) {
    Event e;
    e.kind = kind;
    e.at = at;
    return e;
}

} // namespace

Printer::Printer(const QString& deviceName) : Printer(openDevice(deviceName)) {}

// The explicit length 5 keeps the bytes after the embedded zero byte, where a C-string constructor
// would stop. setDeviceCommand may replace this entry or add others.
Printer::Printer(std::unique_ptr<Device> device)
    : device_(std::move(device)), commands_{{'B', QByteArray("\x1B\x70\x00\x19\xFA", 5)}} {}

Printer::~Printer() = default;

QString Printer::DeviceName() const {
    return device_->info().DeviceName;
}
QString Printer::DriverName() const {
    return device_->info().DriverName;
}
QString Printer::Port() const {
    return device_->info().Port;
}

double Printer::Width() const {
    return device_->pageSize(orientation_).width();
}
double Printer::Height() const {
    return device_->pageSize(orientation_).height();
}
// ScaleWidth and ScaleHeight are the bounds that print fits and breaks text against. They follow
// orientation_ at once, while the device only sees a new orientation in the next Document or
// NewPage event.
double Printer::ScaleWidth() const {
    return device_->printableSize(orientation_).width();
}
double Printer::ScaleHeight() const {
    return device_->printableSize(orientation_).height();
}

void Printer::setOrientation(int orientation) {
    if (orientation != Portrait && orientation != Landscape)
        throw basic::Error(err::InvalidPropertyValue,
                           QCoreApplication::translate("print", "Invalid printer orientation %1")
                               .arg(orientation));
    orientation_ = orientation;
}

void Printer::setFontSize(double points) {
    font_.size = points > 0 ? points : 1;
}

// Each line is measured on its own, so a two-line text is as wide as its wider line, not the sum
// of both.
double Printer::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, device_->textWidth(font_, line));
    return widest;
}

double Printer::TextHeight(const QString& text) const {
    // The line count times one line step: an empty text is one line, so it is one step high.
    return linesOf(text).size() * device_->lineHeight(font_);
}

// A pitch font (charactersPerInch above 0) and the control font keep their size even on a device
// that scales text.
bool Printer::scalable() const {
    return device_->scalesText() && charactersPerInch(font_.name) <= 0 &&
           !isControlFont(font_.name);
}

double Printer::fittingSize(const QString& text, double width) const {
    // A font already at or below SmallestFontSize is never made smaller.
    if (!scalable() || font_.size <= SmallestFontSize) return font_.size;
    const double natural = device_->textWidth(font_, text);
    if (natural <= width) return font_.size;
    // Without positive room nothing can fit, so the smallest size is returned without measuring.
    if (width <= 0) return SmallestFontSize;
    // Sizes in tenths of a point below the font's own: a width grows about as the size does, so
    // the search starts at the proportional size and steps from there.
    const qint64 smallest = qRound64(SmallestFontSize * 10);
    // The font's own size already measured too wide, so the search stops one tenth below it: 10 pt
    // gives 99 tenths, 10.05 pt gives ceil(100.5) - 1 = 100.
    const qint64 largest = qint64(std::ceil(font_.size * 10)) - 1;
    Font font = font_;
    const auto fits = [&](qint64 tenths) {
        font.size = double(tenths) / 10;
        return device_->textWidth(font, text) <= width;
    };
    // Example: a 10 pt line of 2000 twips in 1500 twips starts at floor(100 * 1500 / 2000) = 75,
    // so 7.5 pt, kept within 60..99.
    qint64 tenths = std::clamp<qint64>(qint64(std::floor(font_.size * 10 * width / natural)),
                                       smallest, largest);
    // The first loop steps down to a size that fits, or stops at the smallest. The second climbs
    // while the next tenth still fits, so the result is the largest fitting size, assuming widths
    // grow with size. If not even 6 pt fits, 6 is returned.
    while (tenths > smallest && !fits(tenths))
        --tenths;
    while (tenths < largest && fits(tenths + 1))
        ++tenths;
    return double(tenths) / 10;
}

Printer::Fit Printer::FitText(const QString& text, double width) const {
    Font font = font_;
    font.size = fittingSize(text, width);
    // A line is wrapped only when the fitting size still overflows, which happens only at
    // SmallestFontSize or a font set smaller than that. An unscalable font returns the whole text
    // on one line even when it is too wide.
    if (!scalable() || device_->textWidth(font, text) <= width) return {font.size, {text}};
    return {font.size, wrap(font, text, width)};
}

double Printer::SmallestTextWidth(const QString& text) const {
    Font font = font_;
    // This is the size FitText falls back to: SmallestFontSize, or the font's own size if that is
    // smaller. Unscalable fonts keep their size.
    if (scalable()) font.size = std::min(font_.size, SmallestFontSize);
    return device_->textWidth(font, text);
}

QStringList Printer::WrapText(const QString& text, double width) const {
    return wrap(font_, text, width);
}

QString Printer::cut(const Font& font, const QString& text, double width) const {
    if (device_->textWidth(font, text) <= width) return text;
    const QList<qsizetype> ends = characterEnds(text);
    // The widest start that fits, found by halves: a line is measured a few times, not once
    // per character.
    qsizetype low = 0; // starts of `low` characters fit
    qsizetype high = ends.size();
    while (low + 1 < high) {
        const qsizetype middle = (low + high) / 2;
        if (device_->textWidth(font, text.left(ends[middle - 1])) <= width)
            low = middle;
        else
            high = middle;
    }
    // Empty when not even the first character fits; wrap then takes one character anyway.
    return low == 0 ? QString() : text.left(ends[low - 1]);
}

QStringList Printer::wrap(const Font& font, const QString& text, double width) const {
    QStringList lines;
    QString rest = text;
    // Example: "ab cd" where only "ab c" fits gives head "ab c". The next character 'd' is not a
    // blank, so the break moves back to the blank at 2: the line is "ab" and the rest is "cd". A
    // head that ends right before a blank breaks there without splitting a word.
    while (device_->textWidth(font, rest) > width) {
        QString head = cut(font, rest, width);
        // A line holds one character at least, so that the text comes to an end.
        if (head.isEmpty()) head = rest.left(characterEnds(rest).value(0, rest.size()));
        qsizetype at = head.size();
        if (rest.at(at) != u' ') {
            const qsizetype blank = head.lastIndexOf(u' ');
            // A blank at 0 is not used as a break, so a leading blank cannot produce an empty
            // line; the word is cut instead.
            if (blank > 0) at = blank;
        }
        const QString line = rest.left(at);
        qsizetype end = line.size();
        // Blanks before the break are dropped from the line, and the loop below skips those after
        // it, so no line starts or ends with blanks.
        while (end > 0 && line.at(end - 1) == u' ')
            --end;
        lines << line.left(end);
        qsizetype next = at;
        while (next < rest.size() && rest.at(next) == u' ')
            ++next;
        rest = rest.mid(next);
        // A text that ends in blanks is finished here, with no empty last line.
        if (rest.isEmpty()) return lines;
    }
    // The piece that fits is the last line; an empty text gives one empty line.
    lines << rest;
    return lines;
}

void Printer::Print(const QString& text) {
    print(text, false);
}

void Printer::PrintKeep(const QString& text) {
    print(text, true);
}

void Printer::print(const QString& text, bool keep) {
    // Called first so that the Document and any waiting NewPage event reach the device before this
    // text.
    output();
    const bool control = isControlFont(font_.name);
    const QStringList lines = linesOf(text);
    const double height = device_->lineHeight(font_);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Commands take no paper; a page that holds nothing yet has no better place for a line.
        if (!control && y_ > 0 && y_ + height > ScaleHeight() && device_->breaksPages()) {
            // The new page carries the y where text on the old one stopped.
            startPage(y_);
            x_ = 0;
            y_ = 0;
        }
        if (control) {
            // Each letter becomes its own Command event with the bytes stored for it. A letter
            // without an entry gets empty bytes, and the position does not move for commands.
            for (QChar letter : line) {
                Event command = event(Event::Command, {x_, y_});
                command.font = font_;
                command.text = letter;
                command.bytes = commands_.value(letter);
                device_->send(command);
            }
        } else if (!line.isEmpty()) {
            // A line that would pass the printable area is made smaller, or cut at its edge, here
            // and not by the device, so that every printer and the record log show the same.
            Event t = event(Event::Text, {x_, y_});
            t.font = font_;
            t.text = line;
            // When x_ is already past the right edge the room is negative. fittingSize then gives
            // the smallest size, cut gives an empty text, and nothing is sent.
            const double room = ScaleWidth() - x_;
            if (device_->textWidth(font_, line) > room) {
                t.font.size = fittingSize(line, room);
                t.text = cut(t.font, line, room);
            }
            if (!t.text.isEmpty()) device_->send(t);
        }
        if (keep && i == lines.size() - 1) {
            // Only the last line of a PrintKeep keeps the position. It advances by the width at
            // the font's own size, even when the line was printed smaller or cut.
            x_ += device_->textWidth(font_, line);
        } else {
            x_ = 0;
            y_ += height;
        }
    }
}

void Printer::Line(double x1, double y1, double x2, double y2) {
    output();
    Event line = event(Event::Line, {x1, y1});
    line.to = {x2, y2};
    device_->send(line);
    // The pen position ends at the second point, as for Box below.
    x_ = x2;
    y_ = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2) {
    output();
    Event box = event(Event::Box, {x1, y1});
    box.to = {x2, y2};
    device_->send(box);
    x_ = x2;
    y_ = y2;
}

void Printer::PaintPicture(const QString& file, double x, double y) {
    paint(file, x, y, nullptr);
}

void Printer::PaintPicture(const QString& file, double x, double y, double width, double height) {
    const QSizeF size(width, height);
    paint(file, x, y, &size);
}

void Printer::PaintPicture(const QImage& image, double x, double y) {
    if (!image.isNull()) paint(image, {}, x, y, nullptr);
}

void Printer::paint(const QString& file, double x, double y, const QSizeF* size) {
    // Checked before reading so that a missing file and an unreadable one give different errors.
    if (!QFileInfo(file).isFile())
        throw basic::Error(basic::err::FileNotFound,
                           QCoreApplication::translate("print", "Picture file not found: %1")
                               .arg(basic::shownPath(file)));
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull())
        throw basic::Error(err::InvalidPicture,
                           QCoreApplication::translate("print", "Invalid picture %1: %2")
                               .arg(basic::shownPath(file), reader.errorString()));
    paint(image, file, x, y, size);
}

void Printer::paint(const QImage& image, const QString& file, double x, double y,
                    const QSizeF* size) {
    Event picture = event(Event::Picture, {x, y});
    picture.image = image;
    picture.text = file;
    // Natural size is pixels times 15 twips: a 200 by 100 image becomes 3000 by 1500 twips.
    picture.size = size ? *size : QSizeF(image.size()) * TwipsPerPixel;
    // output comes before send so that the document and any waiting page precede the picture.
    output();
    device_->send(picture);
}

void Printer::NewPage() {
    output(); // a page that was already waiting stays empty
    pageWaiting_ = true;
    // pageEnd_ is what the NewPage event will carry once output finally sends it.
    pageEnd_ = y_;
    x_ = 0;
    y_ = 0;
}

void Printer::EndDoc() {
    // With a page still waiting, its start is never sent, so a NewPage right before EndDoc adds no
    // sheet and the end carries where the last real page stopped.
    const double end = pageWaiting_ ? pageEnd_ : y_;
    const bool open = std::exchange(open_, false);
    pageWaiting_ = false;
    x_ = 0;
    y_ = 0;
    // EndDoc goes out only when output opened a document, so a second EndDoc in a row sends
    // nothing.
    if (open) device_->send(event(Event::EndDoc, {0, end}));
}

void Printer::setDeviceCommand(QChar letter, const QByteArray& bytes) {
    commands_[letter] = bytes;
}

void Printer::output() {
    // The Document event is sent lazily with the orientation current at the first output.
    if (!open_) {
        open_ = true;
        Event document = event(Event::Document);
        document.orientation = orientation_;
        device_->send(document);
    }
    if (pageWaiting_) {
        pageWaiting_ = false;
        startPage(pageEnd_);
    }
}

void Printer::startPage(double previousEnd) {
    Event page = event(Event::NewPage, {0, previousEnd});
    page.orientation = orientation_;
    device_->send(page);
}

} // namespace print
