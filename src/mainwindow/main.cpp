// The main program: its main window runs the start-up and stays open for the whole run.
#include "courses/registration.h"
#include "invoicing/registration.h"
#include "mainwindow/lock.h"
#include "mainwindow/menu1.h"
#include "mainwindow/registration.h"
#include "masterdata/registration.h"
#include "rental/registration.h"
#include "rentallists/registration.h"
#include "reports/registration.h"
#include "settings/registration.h"
#include "till/registration.h"

#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <cstring>

#include <malloc.h>

#include <optional>

namespace {

// For measuring the start-up (VELLORA_QUIT_WHEN_SHOWN=1): the program ends once the main window
// is on screen, and the start-up's message boxes are answered OK without being shown. A start-up
// that asks a question (the test switch) is not measured that way.
class QuietStart : public ui::QtDialogs {
public:
    int message(const QString& prompt, int buttons, const QString& title) override {
        return (buttons & 0xF) == ui::vbOKOnly ? ui::vbOK
                                               : ui::QtDialogs::message(prompt, buttons, title);
    }
};

} // namespace

int main(int argc, char** argv) {
    // "Vellora --password-digest": the setting value of a management password, read from the
    // input so that it shows neither on the command line nor in the shell's history.
    if (argc == 2 && std::strcmp(argv[1], "--password-digest") == 0) {
        QCoreApplication tool(argc, argv);
        QTextStream(stdout) << lock::passwordDigest(QTextStream(stdin).readLine()) << '\n';
        return 0;
    }

    // A list of a whole shop fills and frees megabytes at each opening. Memory freed stays
    // with the program, so that the next opening reuses it rather than taking fresh pages from
    // the system, each of which costs a fault when first written.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vellora"));

    const bool measuring = qEnvironmentVariableIntValue("VELLORA_QUIT_WHEN_SHOWN") == 1;
    QuietStart quiet;
    std::optional<ui::UseDialogs> quietDialogs;
    if (measuring) quietDialogs.emplace(quiet);

    // Each part of the program fills the openers of its windows, once, before the main window
    // greys the commands whose window no part has.
    registerMainWindowOpeners();
    registerRentalOpeners();
    registerRentalListsOpeners();
    registerTillOpeners();
    registerMasterDataOpeners();
    registerSettingsOpeners();
    registerCoursesOpeners();
    registerReportsOpeners();
    registerInvoicingOpeners();

    MENU1& menu = ui::form<MENU1>();
    if (!menu.isLoaded()) return 1; // the start-up said why
    reprendVentesStock();
    ui::setMainForm(&menu);
    menu.Show();
    if (measuring) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
