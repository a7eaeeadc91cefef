#pragma once

#include <QString>

namespace sys {

// The login name of the user running the program.
QString GetUserName();

// For the About window: "Debian GNU/Linux 12 (bookworm)", "12", "linux 6.1.0-18-amd64".
struct OperatingSystem {
    QString name;
    QString version;
    QString kernel;
};
OperatingSystem operatingSystem();

// The battery state in the codes the About window names.
enum BatteryStatus : int {
    BatteryHigh = 1,     // 33 % or more
    BatteryLow = 2,      // below 33 %
    BatteryCritical = 4, // below 5 %
    BatteryCharging = 8,
    NoBattery = 128,
    BatteryUnknown = 255, // a battery that tells neither its charge nor its level
};

// The first battery of the computer among the kernel's power supplies; batteries of devices
// (mouse, headset) do not count.
BatteryStatus
batteryStatus(const QString& powerSupplies = QStringLiteral("/sys/class/power_supply"));

} // namespace sys
