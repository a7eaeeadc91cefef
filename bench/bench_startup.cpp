// Start-up time: from starting the process until the main window is on screen, for Vellora on a
// freshly laid-out installation against an empty Qt Widgets program that shows one maximised
// window. Both run as child processes under the offscreen platform and end as soon as their
// window is shown (VELLORA_QUIT_WHEN_SHOWN=1), so the time is that of the whole process, its end
// included. The switch also answers OK to Vellora's two start-up message boxes; the installation
// keeps the test switch off (no question to answer) and its sounds off (no player started on a
// machine that has sound).
#include "ratio.h"

#include "mkinstall/install.h"
#include "platform/profile/profile.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* RawSwitch = "--raw-window";

QTemporaryDir& installation() {
    static QTemporaryDir dir;
    return dir;
}

QProcessEnvironment childEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VELLORA_QUIT_WHEN_SHOWN", "1");
    env.insert("VELLORA_ROOT", installation().path());
    return env;
}

void runChild(benchmark::State& state, const QString& program, const QStringList& arguments) {
    const QProcessEnvironment env = childEnvironment();
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(program, arguments);
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            const QString error = program + " did not start and end cleanly: " +
                                  QString::fromLocal8Bit(child.readAllStandardError());
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
}

void startupOurs(benchmark::State& state) {
    runChild(state, QStringLiteral(VELLORA_BINARY), {});
}

void startupRaw(benchmark::State& state) {
    runChild(state, QCoreApplication::applicationFilePath(), {QString::fromLatin1(RawSwitch)});
}

// The reference program: one maximised window, ended once shown.
int rawWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.showMaximized();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], RawSwitch) == 0) return rawWindow(argc, argv);

    QCoreApplication app(argc, argv);
    if (!installation().isValid()) {
        std::fprintf(stderr, "bench_startup: no temporary folder\n");
        return 1;
    }
    qputenv("VELLORA_ROOT", installation().path().toLocal8Bit());
    install::layOut(QDate::currentDate());
    profile::WritePrivateProfileString("CONFIGURATION", "Son", "0", "LOCCONF.ini");

    registerPair("startup", startupOurs, startupRaw, [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
    });
    return runAndPrintRatios(argc, argv);
}
