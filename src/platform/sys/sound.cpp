#include "platform/sys/sound.h"

#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

namespace sys {

namespace {

// The player started by the last call, so that the next sound can end it.
qint64 player = 0;

bool hasPlaybackDevice() {
    return !QDir(QStringLiteral("/dev/snd"))
                .entryList({QStringLiteral("pcmC*D*p")}, QDir::System)
                .isEmpty();
}

void stopPlayer() {
    // Only while the id still names a player: once ours has ended the id may be reused.
    QFile name(QStringLiteral("/proc/%1/comm").arg(player));
    if (player > 0 && name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "aplay")
        ::kill(static_cast<pid_t>(player), SIGTERM);
    player = 0;
}

} // namespace

bool playSound(const QString& path) {
    stopPlayer();
    QString file;
    try {
        file = toLinuxPath(path);
    } catch (const basic::Error&) {
        return false;
    }
    if (!QFileInfo(file).isFile() || !hasPlaybackDevice()) return false;
    return QProcess::startDetached(QStringLiteral("aplay"), {QStringLiteral("-q"), file}, {},
                                   &player);
}

} // namespace sys
