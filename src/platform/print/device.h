#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

// What a printer hands to the thing that prints: a device takes the events of a document and
// gives the metrics that the position rules of the printer need. All sizes are twips
// (1/1440 inch); positions are relative to the top left corner of the printable area.
namespace print {

// Error numbers of the printer, as the shop's code expects them from the language runtime.
namespace err {
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
constexpr int PrinterError = 482;
} // namespace err

constexpr int Portrait = 1;
constexpr int Landscape = 2;

struct Font {
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Letters printed in this font are device commands (the cash drawer of the till printer).
bool isControlFont(const QString& fontName);
// The printer's fixed-pitch fonts "8 cpi", "16 cpi", ...: characters per inch, 0 for any other.
double charactersPerInch(const QString& fontName);

struct Event {
    enum Kind { Document, Text, Command, Line, Box, Picture, NewPage, EndDoc };
    Kind kind = Document;
    QPointF at;        // text, command, picture: top left; line, box: first corner; page end
    QPointF to;        // line, box: second corner
    QSizeF size;       // picture
    Font font;         // text, command
    QString text;      // text: one line; command: the letter; picture: the file
    QByteArray bytes;  // command: what goes to the printer
    QImage image;      // picture
    int orientation{}; // document, new page: orientation of the page that starts
};

struct PrinterInfo {
    QString DeviceName;
    QString DriverName;
    QString Port;
};

class Device {
public:
    virtual ~Device() = default;

    virtual PrinterInfo info() const = 0;
    // The whole sheet and its printable part.
    virtual QSizeF pageSize(int orientation) const = 0;
    virtual QSizeF printableSize(int orientation) const = 0;
    // One line of text (no line end inside).
    virtual double textWidth(const Font& font, const QString& line) const = 0;
    virtual double lineHeight(const Font& font) const = 0;

    // Whether a line that would pass the bottom of the page starts a new page; not on the
    // endless paper of a receipt printer.
    virtual bool breaksPages() const { return true; }
    // Whether a text can be printed in any size of its font; not on a text printer, which
    // prints in its own.
    virtual bool scalesText() const { return true; }

    // Events arrive in printing order: Document, then output and NewPage, then EndDoc.
    virtual void send(const Event& event) = 0;
};

// Metrics that do not depend on the machine's fonts: an A4 sheet without margins; every
// character is 0.6 em wide and a line 1.2 em high (12 and 24 twips per point of font size);
// the "N cpi" fonts have characters 1440/N wide and lines 2880/N high; commands take no width.
class FixedMetrics : public Device {
public:
    QSizeF pageSize(int orientation) const override;
    QSizeF printableSize(int orientation) const override;
    double textWidth(const Font& font, const QString& line) const override;
    double lineHeight(const Font& font) const override;
};

// A printer without a driver (a receipt printer on a raw queue) prints text as bytes: these
// are its code page and what ends a document that printed text.
struct TextPrinter {
    int codePage = 850;
    QByteArray end; // the paper cut or form feed, none by default
};
// Makes a queue a text printer whatever its driver says; error 380 for a code page other than
// 850, 858 or 1252.
void setTextPrinter(const QString& queue, const TextPrinter& options);
// The options of a queue, the defaults for one never set.
TextPrinter textPrinter(const QString& queue);

// What the printers tell the user beside errors: where a document went (for the status text)
// and what could not be done (for a message). Without a receiver they go to the log.
struct Notices {
    std::function<void(const QString&)> status;
    std::function<void(const QString&)> message;
};
void setNotices(const Notices& notices);
void noticeStatus(const QString& text);
void noticeMessage(const QString& text);

// The device behind a device name: "record:<log file>" records, a name ending in ".pdf" is a
// PDF file, a queue set as a text printer or one that CUPS reports without a driver is a text
// printer, any other name is an installed printer. An unknown printer is error 482. A Windows
// path after "record:" or of a PDF file names a file below the installation root.
std::unique_ptr<Device> openDevice(const QString& deviceName);

// Forgets the queues set as text printers, the notice receivers and the jobs followed, for
// tests.
void resetDevices();

} // namespace print
