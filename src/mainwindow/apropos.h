#pragma once

#include "platform/sys/sysinfo.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <optional>

// The About window: the program line in the current language, a notice of the maker, and the
// operating system and battery state of the computer. Its one button, or Esc, closes it.
class APROPOS : public ui::Form {
public:
    APROPOS();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::Label* OS = new ui::Label(this, "OS");
    ui::Label* Bat = new ui::Label(this, "Bat", "Bat");
    ui::CommandButton* Command3d1 = new ui::CommandButton(this, "Command3d1", "&Ok");

protected:
    void Form_Load() override;
};

// The two system lines, English in every language. An operating system without a name is
// "Unidentified"; a battery status that is none of the codes of sys::BatteryStatus gives no
// line (the label keeps its text).
QString operatingSystemLine(const sys::OperatingSystem& system);
std::optional<QString> batteryLine(int status);
