#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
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

    // Events arrive in printing order: Document, then output and NewPage, then EndDoc.
    virtual void send(const Event& event) = 0;
};

// The device behind a device name: "record:<log file>" records, a name ending in ".pdf" is a
// PDF file, any other name is an installed printer. An unknown printer is error 482.
std::unique_ptr<Device> openDevice(const QString& deviceName);

} // namespace print
