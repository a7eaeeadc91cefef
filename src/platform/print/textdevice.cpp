/*
 * Collects a document's events from Document to EndDoc, then builds a raw job from them with
 * rawJob, using this device's fixed metrics and code page, adds the printer's end sequence when
 * text was printed, and sends the job to the CUPS queue with "-o raw".
 */
#include "platform/print/textdevice.h"

#include "platform/print/cupsjob.h"
#include "platform/print/rawjob.h"

#include <algorithm>

namespace print {

TextDevice::TextDevice(const QString& queue, const TextPrinter& options)
    : queue_(queue), options_(options) {}

PrinterInfo TextDevice::info() const {
    return {queue_, QStringLiteral("raw"), QStringLiteral("CUPS")};
}

void TextDevice::send(const Event& event) {
    // A new Document drops anything left from an unfinished one.
    if (event.kind == Event::Document) document_.clear();
    document_.append(event);
    if (event.kind != Event::EndDoc) return;
    // Emptied before the job is built, so a throw from rawJob or sendJob still leaves the device
    // ready for the next document.
    const QList<Event> document = std::exchange(document_, {});
    QByteArray job = rawJob(document, *this, options_.codePage);
    // A document that only opens the drawer cuts no paper.
    if (std::any_of(document.begin(), document.end(),
                    [](const Event& e) { return e.kind == Event::Text; }))
        job += options_.end;
    sendJob(queue_, job, {QStringLiteral("-o"), QStringLiteral("raw")}, documentName(document));
}

} // namespace print
