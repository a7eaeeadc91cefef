/*
 * Tests sys::batteryStatus against folders of power-supply files laid out as supply/file, and
 * checks that sys::playSound declines missing or out-of-root files.
 */
#include "support/installroot.h"
#include "platform/sys/sound.h"
#include "platform/sys/sysinfo.h"

namespace VELLORA_TEST_FILE {

TEST(Battery, ReadsTheComputersBatteryFromThePowerSupplies) {
    // A battery whose scope is Device is ignored, and Charging wins over any capacity. Capacity 33
    // and up is High, 5 to 32 Low and below 5 Critical. capacity_level alone gives Low here, and
    // with neither value the status is Unknown.
    const struct {
        const char* what;
        QStringList files; // "supply/file=value"
        sys::BatteryStatus status;
    } cases[] = {
        {"desktop", {"AC/type=Mains"}, sys::NoBattery},
        {"a mouse's battery",
         {"AC/type=Mains", "hid0/type=Battery", "hid0/scope=Device", "hid0/capacity=80"},
         sys::NoBattery},
        {"charging",
         {"BAT0/type=Battery", "BAT0/status=Charging", "BAT0/capacity=3"},
         sys::BatteryCharging},
        {"half full",
         {"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=50"},
         sys::BatteryHigh},
        {"33 %", {"BAT0/type=Battery", "BAT0/capacity=33"}, sys::BatteryHigh},
        {"32 %", {"BAT0/type=Battery", "BAT0/capacity=32"}, sys::BatteryLow},
        {"5 %", {"BAT0/type=Battery", "BAT0/capacity=5"}, sys::BatteryLow},
        {"4 %", {"BAT0/type=Battery", "BAT0/capacity=4"}, sys::BatteryCritical},
        {"level only", {"BAT0/type=Battery", "BAT0/capacity_level=Low"}, sys::BatteryLow},
        {"nothing told", {"BAT0/type=Battery", "BAT0/status=Unknown"}, sys::BatteryUnknown},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so no file from one case is seen by the next.
        testsupport::TempDir supplies;
        for (const QString& line : c.files) {
            // The text before = is the file's path, such as BAT0/capacity, and the text after it
            // is written as its content followed by a newline.
            const QString file = supplies.file(line.section('=', 0, 0));
            QDir().mkpath(QFileInfo(file).path());
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(line.section('=', 1).toUtf8() + "\n");
        }
        EXPECT_EQ(sys::batteryStatus(supplies.path()), c.status) << c.what;
    }
    // A folder that does not exist counts as no battery rather than an error.
    EXPECT_EQ(sys::batteryStatus("/no/such/folder"), sys::NoBattery);
}

TEST(Sound, AMissingFileIsSkippedSilently) {
    testsupport::InstallRoot root;
    // Returns false without raising, both for a missing file and for a path that leaves the root.
    EXPECT_FALSE(sys::playSound("son\\missing.wav"));
    EXPECT_FALSE(sys::playSound("..\\..\\..\\x.wav"));
}

} // namespace
