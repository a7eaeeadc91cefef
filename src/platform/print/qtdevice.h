#pragma once

#include "platform/print/device.h"

#include <QList>

class QFont;
class QPagedPaintDevice;
class QPrinter;

namespace print {

// Prints through Qt: on an installed printer (a CUPS queue) or into a PDF file. A document is
// kept until its end and then printed whole. On a printer, a document that holds device
// commands goes out as a raw job (text and commands as bytes, see rawjob.h): such documents are
// for receipt and card printers, which print text in their own fonts and take the commands as
// they come; any other document goes as PDF through the printer's driver. Either job is then
// followed until CUPS has printed it (cupsjob.h). A PDF file has no device
// behind it: device commands are left out there, with a message, and each document written
// names its file in the status text (device.h, Notices).
class QtDevice : public Device {
public:
    // A document goes to the file itself or, when that exists, to the first free name of
    // "<name>-2.pdf", "-3" ..., so that no document replaces another, of this run or of an
    // earlier one. The folder is made when missing. The device name is the one the printer
    // was chosen by, the path by default.
    static std::unique_ptr<QtDevice> pdfFile(const QString& path, const QString& deviceName = {});
    // Error 482 when no printer of that name is installed.
    static std::unique_ptr<QtDevice> installedPrinter(const QString& name);
    ~QtDevice() override;

    PrinterInfo info() const override;
    QSizeF pageSize(int orientation) const override;
    QSizeF printableSize(int orientation) const override;
    double textWidth(const Font& font, const QString& line) const override;
    double lineHeight(const Font& font) const override;
    void send(const Event& event) override;

private:
    QtDevice(const PrinterInfo& info, std::unique_ptr<QPrinter> printer, const QString& pdf);

    QFont qfont(const Font& font) const;
    double pixels(double twips) const;
    double twips(double pixels) const;
    void drawFile(const QList<Event>& document);
    void drawJob(const QList<Event>& document);
    // Whether the painter ended well; a device that cannot be painted on is error 482.
    bool draw(QPagedPaintDevice& device, const QList<Event>& document, const QString& target);

    PrinterInfo info_;
    std::unique_ptr<QPrinter> printer_;
    QString pdf_; // the file of a PDF printer, empty for an installed printer
    int documents_ = 0;
    QList<Event> document_;
};

} // namespace print
