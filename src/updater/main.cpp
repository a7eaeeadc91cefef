#include "platform/ui/form.h"
#include "updater/window/bv.h"
#include "updater/window/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Gorvex");
    updater::applyInstallationLanguage();
    bv& window = ui::form<bv>();
    if (!window.isLoaded()) return 0; // its start-up ended the program
    // The program ends with its window, whether closed or unloaded by the update.
    QObject::connect(&window, &QObject::destroyed, &app, &QApplication::quit);
    window.Show();
    return app.exec();
}
