#pragma once

#include "platform/print/device.h"

#include <QList>

namespace print {

// A printer without a driver (a receipt printer on a raw CUPS queue): a document goes to the
// queue as a raw job of its printed lines (rawjob.h) in the printer's code page, with the
// device commands inline and the printer's end of document after a document that printed
// text. Its paper is endless: no page ends by itself. The metrics are fixed (FixedMetrics), so
// that positions become the same columns on every machine.
class TextDevice : public FixedMetrics {
public:
    TextDevice(const QString& queue, const TextPrinter& options);

    PrinterInfo info() const override;
    bool breaksPages() const override { return false; }
    bool scalesText() const override { return false; }
    void send(const Event& event) override;

private:
    QString queue_;
    TextPrinter options_;
    QList<Event> document_;
};

} // namespace print
