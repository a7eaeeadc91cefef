#include "platform/print/device.h"

#include "platform/basic/error.h"
#include "platform/print/qtdevice.h"
#include "platform/print/recorddevice.h"

#include <QRegularExpression>

namespace print {

bool isControlFont(const QString& fontName) {
    return fontName.trimmed().compare(QLatin1String("control"), Qt::CaseInsensitive) == 0;
}

double charactersPerInch(const QString& fontName) {
    static const QRegularExpression pitch(QStringLiteral(R"(^\s*(\d+(?:\.\d+)?)\s*cpi\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pitch.match(fontName);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

std::unique_ptr<Device> openDevice(const QString& deviceName) {
    static const QString record = QStringLiteral("record:");
    if (deviceName.startsWith(record)) {
        if (deviceName.size() == record.size())
            throw basic::Error(err::PrinterError,
                               QStringLiteral("The printer %1 names no log file").arg(deviceName));
        return std::make_unique<RecordDevice>(deviceName.mid(record.size()));
    }
    if (deviceName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return QtDevice::pdfFile(deviceName);
    return QtDevice::installedPrinter(deviceName);
}

} // namespace print
