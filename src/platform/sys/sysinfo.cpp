/*
 * Reports the login user, the operating system's names and the battery state, read from the
 * kernel's power supply folders.
 */
#include "platform/sys/sysinfo.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace sys {

namespace {

// An empty text when the attribute cannot be read, so a missing attribute equals none of the
// expected values.
QString readValue(const QString& folder, const char* name) {
    QFile file(folder + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QString();
}

} // namespace

QString GetUserName() {
    // The effective user's passwd entry; USER only when there is none.
    if (const passwd* entry = getpwuid(geteuid())) return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

OperatingSystem operatingSystem() {
    return {QSysInfo::prettyProductName(), QSysInfo::productVersion(),
            QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion()};
}

BatteryStatus batteryStatus(const QString& powerSupplies) {
    const QDir folder(powerSupplies);
    // Supplies are taken in name order, and the first computer battery decides.
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString supply = folder.filePath(name);
        if (readValue(supply, "type") != u"Battery" || readValue(supply, "scope") == u"Device")
            continue;
        if (readValue(supply, "status") == u"Charging") return BatteryCharging;
        bool known = false;
        const int capacity = readValue(supply, "capacity").toInt(&known);
        // Capacity 4 gives Critical, 20 Low, 33 High.
        if (known) return capacity < 5 ? BatteryCritical : capacity < 33 ? BatteryLow : BatteryHigh;
        // Used only when capacity is absent or not a number.
        const QString level = readValue(supply, "capacity_level");
        if (level == u"Critical") return BatteryCritical;
        if (level == u"Low") return BatteryLow;
        if (level == u"Normal" || level == u"High" || level == u"Full") return BatteryHigh;
        return BatteryUnknown;
    }
    return NoBattery;
}

} // namespace sys
