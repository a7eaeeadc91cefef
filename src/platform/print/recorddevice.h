#pragma once

#include "platform/print/device.h"

namespace print {

// Writes one line per event to a log file, so that tests and testers can read from outside the
// program what was printed. Fields are separated by tabs; a printed text comes last:
//   document  orientation=1
//   text      x=0  y=240  font=Arial  size=10  bold=0  italic=0  underline=0  text=Total
//   command   x=0  y=0  letter=B  bytes=1B 70 00 19 FA
//   line|box  x1=  y1=  x2=  y2=
//   picture   x=  y=  width=  height=  file=/path/logo.bmp
//   newpage   orientation=1
//   enddoc
// Lines are appended (UTF-8, LF), so the log keeps every document until someone removes it.
// The metrics are fixed, whatever fonts the machine has: an A4 sheet without margins; every
// character is 0.6 em wide and a line 1.2 em high (12 and 24 twips per point of font size);
// the "N cpi" fonts have characters 1440/N wide and lines 2880/N high; commands take no width.
class RecordDevice : public Device {
public:
    explicit RecordDevice(const QString& logFile);

    PrinterInfo info() const override;
    QSizeF pageSize(int orientation) const override;
    QSizeF printableSize(int orientation) const override;
    double textWidth(const Font& font, const QString& line) const override;
    double lineHeight(const Font& font) const override;
    void send(const Event& event) override;

private:
    QString logFile_;
};

} // namespace print
