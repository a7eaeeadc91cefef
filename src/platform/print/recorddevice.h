#pragma once

#include "platform/basic/userwait.h"
#include "platform/print/device.h"

#include <QFile>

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
// Lines are appended (UTF-8, LF), so the log keeps every document until someone removes it; its
// folder is made when missing. The log stays open from a document's start to its end; its lines
// are written at each new page, at the document's end and whenever the program is about to wait
// on the user, so that the log is whole at any moment someone can look at it.
// The metrics are fixed, whatever fonts the machine has (FixedMetrics).
class RecordDevice : public FixedMetrics {
public:
    // The device name is the one the printer was chosen by, "record:<log file>" by default.
    explicit RecordDevice(const QString& logFile, const QString& deviceName = {});
    ~RecordDevice() override;

    PrinterInfo info() const override;
    void send(const Event& event) override;

private:
    void writePending();

    QString logFile_;
    QString deviceName_;
    QFile log_;
    QByteArray pending_; // lines not yet written
    QString failure_;    // why the log refused them, told with the next event
    basic::BeforeUserWait whole_;
};

} // namespace print
