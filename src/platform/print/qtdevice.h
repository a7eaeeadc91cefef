#pragma once

#include "platform/print/device.h"

#include <QList>

class QFont;
class QPrinter;

namespace print {

// Prints through Qt: on an installed printer (a CUPS queue) or into a PDF file. A document is
// kept until its end and then printed whole. On a printer, a document that holds device
// commands goes out as a raw job (text and commands as bytes, see rawjob.h): such documents are
// for receipt and card printers, which print text in their own fonts and take the commands as
// they come; any other document is drawn through the printer's driver. A PDF file has no device
// behind it, so device commands are left out there.
class QtDevice : public Device {
public:
    // The first document goes to the file itself, the next ones to "<name>-2.pdf", "-3" ...,
    // so that no document of this run replaces another.
    static std::unique_ptr<QtDevice> pdfFile(const QString& path);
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
    QtDevice(const PrinterInfo& info, std::unique_ptr<QPrinter> printer, bool pdf);

    QFont qfont(const Font& font) const;
    double pixels(double twips) const;
    double twips(double pixels) const;
    void draw(const QList<Event>& document);

    PrinterInfo info_;
    std::unique_ptr<QPrinter> printer_;
    bool pdf_;
    int documents_ = 0;
    QList<Event> document_;
};

} // namespace print
