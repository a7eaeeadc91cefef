#pragma once

#include "platform/print/device.h"

#include <QMap>
#include <QStringList>

namespace print {

// The printer as the shop's print code knows it. Units are twips, positions relative to the
// top left corner of the printable area. A document starts with the first output and ends
// with EndDoc; fonts, orientation and device commands stay with the printer across documents.
//
// Position rules: Print draws the text at (CurrentX, CurrentY) and ends the line: CurrentY
// moves down by the height of a line of the font, CurrentX goes back to 0. An empty Print is a
// blank line. A line end inside the text (CR LF, CR or LF) starts a new line at x 0. PrintKeep
// (the trailing ";") does not end the last line: CurrentX stays after its text. Line and Box
// leave the position at their end point; NewPage and EndDoc put it back to 0, 0. A line of text
// that would pass the bottom of the printable area starts a new page by itself, at 0, 0 (not
// on a printer with endless paper, see Device::breaksPages). No text is printed beyond the right
// edge of the printable area: a line of text that would pass it is printed in a smaller size of
// its font, just small enough to fit (FitText), and only a line that does not fit even at the
// smallest size is cut there between two characters. A printer without sizes (a pitch font, a
// text printer) cuts at the edge at once. Line steps keep the font's own size either way.
class Printer {
public:
    // The smallest size a text is made to fit in; a font set smaller keeps its own size.
    static constexpr double SmallestFontSize = 6;

    // A one-line text fitted into a room, as FitText gives it: the size it is printed at and
    // its lines, one unless it was wrapped.
    struct Fit {
        double size = 0;
        QStringList lines;
    };

    // The printer behind a device name (see openDevice); error 482 for an unknown printer.
    explicit Printer(const QString& deviceName);
    explicit Printer(std::unique_ptr<Device> device);
    // A document not ended by then is dropped; the program's printers (printers.h) send theirs
    // when the program quits.
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString DeviceName() const;
    QString DriverName() const;
    QString Port() const;

    // The sheet and its printable part, in the current orientation.
    double Width() const;
    double Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Portrait (1) or Landscape (2), error 380 otherwise; a change inside a document applies
    // from the next page.
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);

    double CurrentX() const { return x_; }
    void setCurrentX(double x) { x_ = x; }
    double CurrentY() const { return y_; }
    void setCurrentY(double y) { y_ = y; }

    // Any name: a font of the system (a missing one is substituted), the printer's pitch fonts
    // "8 cpi", "16 cpi" ... (a fixed-pitch font of that many characters per inch), or
    // "control", whose letters are device commands (setDeviceCommand).
    QString FontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    double FontSize() const { return font_.size; }
    // 0 or less is taken as 1.
    void setFontSize(double points);
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool on) { font_.bold = on; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool on) { font_.italic = on; }
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool on) { font_.underline = on; }

    // Of the widest line, and of all lines (an empty text is one line).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // A one-line text in a room `width` wide: in the current font when it fits there, else in
    // the largest smaller size of it that fits (in tenths of a point), down to SmallestFontSize;
    // only a text that does not fit even then is broken at that size into lines at most `width`
    // wide (WrapText). A printer without sizes keeps the text whole on one line in its font.
    Fit FitText(const QString& text, double width) const;
    // The width of a one-line text at the smallest size FitText may give it.
    double SmallestTextWidth(const QString& text) const;
    // A one-line text broken into lines at most `width` wide, at blanks where it can be; a word
    // wider than that is cut between characters. An empty text is one empty line.
    QStringList WrapText(const QString& text, double width) const;

    void Print(const QString& text = {});
    void PrintKeep(const QString& text);
    void Line(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2);
    // A picture file (BMP or any format Qt reads) at its natural size, 15 twips a pixel as on
    // screen, or at the given size. A missing file is error 53, an unreadable one error 481.
    void PaintPicture(const QString& file, double x, double y);
    void PaintPicture(const QString& file, double x, double y, double width, double height);
    // A picture already loaded (a picture box's) at its natural size; an empty one, like an
    // empty picture box, draws nothing. The record log names no file for it.
    void PaintPicture(const QImage& image, double x, double y);
    // The next page starts with the next output, so that a NewPage right before EndDoc adds
    // no empty sheet.
    void NewPage();
    // Sends the document; without a document nothing happens. The next output starts a new one.
    void EndDoc();

    // The bytes that a letter printed in the font "control" sends. By default "B" opens the
    // cash drawer (ESC p 0 with pulse times 25 and 250: 1B 70 00 19 FA); a letter without
    // bytes sends nothing.
    void setDeviceCommand(QChar letter, const QByteArray& bytes);

private:
    // Whether the current font can be printed in other sizes.
    bool scalable() const;
    // The size a one-line text is printed at in a room `width` wide: the font's own when it fits
    // or has no smaller sizes, else the largest smaller one that fits, in tenths of a point, down
    // to SmallestFontSize.
    double fittingSize(const QString& text, double width) const;
    QString cut(const Font& font, const QString& text, double width) const;
    QStringList wrap(const Font& font, const QString& text, double width) const;
    void print(const QString& text, bool keep);
    void output();
    void startPage(double previousEnd);
    void paint(const QString& file, double x, double y, const QSizeF* size);
    void paint(const QImage& image, const QString& file, double x, double y, const QSizeF* size);

    std::unique_ptr<Device> device_;
    Font font_{QStringLiteral("Arial"), 10};
    int orientation_ = Portrait;
    double x_ = 0;
    double y_ = 0;
    bool open_ = false;        // a document has started
    bool pageWaiting_ = false; // NewPage was called, the page starts with the next output
    double pageEnd_ = 0;       // where the page before the waiting one ended
    QMap<QChar, QByteArray> commands_;
};

} // namespace print
