#include "platform/print/rawjob.h"

#include "platform/print/codepage.h"

#include <algorithm>
#include <map>

namespace print {

namespace {

// What was printed at one height of a page, in printing order.
struct Row {
    double height = 0;
    QList<const Event*> events;
};
using Page = std::map<qint64, Row>;

void feed(QByteArray& out, double lines) {
    for (int i = qRound(lines); i > 0; --i)
        out += "\r\n";
}

// The texts of a row on one line; a later text overwrites an earlier one where they meet.
QString lineOf(const Row& row, const Device& metrics) {
    QString line;
    for (const Event* e : row.events) {
        if (e->kind != Event::Text) continue;
        const double cell = metrics.textWidth(e->font, QStringLiteral("0"));
        const qsizetype column = cell > 0 ? std::max<qint64>(0, qRound64(e->at.x() / cell)) : 0;
        if (line.size() < column) line += QString(column - line.size(), ' ');
        line = line.left(column) + e->text + line.mid(column + e->text.size());
    }
    return line;
}

void appendPage(QByteArray& out, const Page& page, double end, const Device& metrics,
                int codePage) {
    double paper = 0; // the height on the page where the paper stands
    double step = 0;  // height of the last line: the step of the empty lines after it
    for (const auto& [y, row] : page) {
        feed(out, (y - paper) / (step > 0 ? step : row.height));
        bool text = false;
        for (const Event* e : row.events) {
            if (e->kind == Event::Command)
                out += e->bytes;
            else
                text = true;
        }
        if (text) out += encode(lineOf(row, metrics), codePage) + "\r\n";
        paper = y + row.height;
        step = row.height;
    }
    if (step > 0) feed(out, (end - paper) / step);
}

} // namespace

QByteArray rawJob(const QList<Event>& document, const Device& metrics, int codePage) {
    QByteArray out;
    Page page;
    for (const Event& e : document) {
        if (e.kind == Event::Text || e.kind == Event::Command) {
            Row& row = page[qRound64(e.at.y())];
            row.height = std::max(row.height, metrics.lineHeight(e.font));
            row.events.append(&e);
        } else if (e.kind == Event::NewPage || e.kind == Event::EndDoc) {
            appendPage(out, page, e.at.y(), metrics, codePage);
            page.clear();
            if (e.kind == Event::NewPage) out += '\f';
        }
    }
    return out;
}

} // namespace print
