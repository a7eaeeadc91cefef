/*
 * Forks a child to run the writer, blocks on a pipe until the child writes one byte after its
 * first piece, then waits a random time under 40 ms, kills the child and reaps it.
 */
#include "support/killmidway.h"

#include <QRandomGenerator>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

bool killMidway(const std::function<void(const std::function<void()>& firstDone)>& writer) {
    int first[2];
    if (pipe(first) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(first[0]);
        try {
            writer([&] {
                if (write(first[1], "w", 1) != 1) _exit(1);
            });
        } catch (...) {
        }
        _exit(1);
    }
    close(first[1]);
    char signal = 0;
    // This gets end of file, not a byte, when the child ends before writing, because the parent
    // closed its write end.
    const bool said = read(first[0], &signal, 1) == 1;
    close(first[0]);
    usleep(QRandomGenerator::global()->bounded(40000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return said;
}

} // namespace testsupport
