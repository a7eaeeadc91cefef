/*
 * Forks `count` child processes that block on a shared pipe until the parent closes both its ends.
 * Each child then runs `work` with its index and exits with 0, or with 1 when `work` throws. The
 * parent meanwhile runs `meanwhile`, then waits for every child. It returns true only when all
 * `count` children were forked and each one exited normally with status 0.
 */
#include "support/workstations.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace testsupport {

bool otherWorkstations(int count, const std::function<void(int number)>& work,
                       const std::function<void()>& meanwhile) {
    int start[2];
    if (pipe(start) != 0) return false;
    std::vector<pid_t> children;
    for (int n = 0; n < count; ++n) {
        const pid_t child = fork();
        // A failed fork stops further forks; the size check below then makes the result false.
        if (child < 0) break;
        if (child == 0) {
            close(start[1]);
            char go;
            // All of them begin when the case closes the pipe.
            if (read(start[0], &go, 1) != 0) _exit(2);
            try {
                work(n);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    if (meanwhile) meanwhile();
    bool done = int(children.size()) == count;
    for (const pid_t child : children) {
        int status = 0;
        done &=
            waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return done;
}

} // namespace testsupport
