#pragma once

#include "platform/print/device.h"

#include <QList>
#include <QStringList>

namespace print {

// How a document is named in the status text and in messages: its first line of text, or the
// device commands it holds when it prints no text (a drawer opened alone).
QString documentName(const QList<Event>& document);

// Hands the bytes to the CUPS queue: `lp -d <queue>` with the options given ("-o raw" for a raw
// job) started without a shell, the bytes on its standard input. A refusal is error 482 naming
// the printer, with what lp said.
//
// CUPS takes a job at once and prints it later, so the job is then followed for a few seconds
// without blocking (`lpstat` run in the background while the event loop goes on): the status
// text says that the document went to the printer, then that it printed; a job aborted,
// cancelled, stopped or held, or a stopped printer, gives a message naming the document and the
// printer, and the status text says that it was not printed. A message waits until the
// hourglass is down, so that it never comes in the middle of a long job.
void sendJob(const QString& queue, const QByteArray& bytes, const QStringList& options,
             const QString& document);

// Stops following the jobs sent, for tests.
void forgetJobs();

} // namespace print
