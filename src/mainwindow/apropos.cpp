/*
 * Builds the About dialog and fills its system lines. The constructor lays the controls out in
 * twips on a fixed-size dark grey window with white text and makes the button close it. Form_Load
 * then sets the program line from the language resources and the operating system and battery
 * lines. operatingSystemLine and batteryLine only format text, so they can be used apart from the
 * window.
 */
#include "mainwindow/apropos.h"

#include "common/dialogstyle.h"
#include "common/language.h"

APROPOS::APROPOS() : Form(QStringLiteral("APROPOS")) {
    setWindowTitle(QStringLiteral("A Propos"));
    common::fixedDialog(*this);
    // The window is placed at its design size and then fixed to that size, so it cannot be
    // resized.
    ui::placeTwips(this, 0, 0, 6240, 3240);
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(64, 64, 64));
    grey.setColor(QPalette::WindowText, Qt::white);
    setPalette(grey);

    ui::placeTwips({
        // The English program line takes two lines of the larger font: the label reaches down
        // to the notice, its first line where the design has it.
        {Label1, 240, 240, 5760, 600},
        {Label2, 240, 840, 5760, 615},
        {OS, 240, 1620, 5760, 255},
        {Bat, 240, 1980, 5760, 255},
        {Command3d1, 2460, 2520, 1335, 375},
    });
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 12, true));
    Label2->setWordWrap(true);
    Label2->setText(QStringLiteral("Vellora : la location, la caisse et l'école de ski du "
                                   "magasin de sport."));
    // The four labels are set to white so that they read on the grey background.
    for (ui::Label* label : {Label1, Label2, OS, Bat})
        label->setForeColor(Qt::white);
    // As the cancel button it also answers Esc, and both close the form through Unload.
    Command3d1->setCancel(true);
    Command3d1->onClick = [this] { Unload(); };
}

void APROPOS::Form_Load() {
    Label1->setText(common::resourceText(310));
    const QString system = operatingSystemLine(sys::operatingSystem());
    // Bat keeps its earlier text when the status gives no line.
    if (const std::optional<QString> battery = batteryLine(sys::batteryStatus()))
        Bat->setText(*battery);
    OS->setText(system);
}

QString operatingSystemLine(const sys::OperatingSystem& system) {
    // An empty name gives the "Unidentified" line whatever the version. A version is appended only
    // when present: name X with version 10 gives "Operating system : X, ver. 10".
    if (system.name.isEmpty()) return QStringLiteral("Operating system : Unidentified");
    QString line = QStringLiteral("Operating system : ") + system.name;
    if (!system.version.isEmpty()) line += QStringLiteral(", ver. ") + system.version;
    return line;
}

std::optional<QString> batteryLine(int status) {
    const char* state = nullptr;
    switch (status) {
    case sys::BatteryHigh:
        state = "Battery OK";
        break;
    case sys::BatteryLow:
        state = "Battery Low";
        break;
    case sys::BatteryCritical:
        state = "Battery Critical";
        break;
    case sys::BatteryCharging:
        state = "Battery Charging";
        break;
    // No battery and an unknown status share the same text.
    case sys::NoBattery:
    case sys::BatteryUnknown:
        state = "No Battery Status";
        break;
    default:
        // Any other code gives no line.
        return std::nullopt;
    }
    return QStringLiteral("Battery state : ") + QLatin1String(state);
}
