#pragma once

// Runs a function in a child process and collects what it answers, so that a crash, a hang or what the
// function leaves behind in the process stays out of the caller's.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "util/text/Concat.h"

namespace tarvik::test {

/// What a child wrote, and how it ended: `tod` is empty where it ended by itself with status 0, else
/// "signal N" or "status N".
struct Kind {
    std::string tod;
    std::string antwort;
};

/// What `lauf` answers in a child of its own, which ends after `sekunden` at the latest. The child leaves
/// by _exit, past the caller's handlers and buffers: with status 1 where its answer cannot be written, 2
/// where `lauf` throws. Throws std::runtime_error where no child can be made.
inline Kind laufImKind(unsigned sekunden, const std::function<std::string()>& lauf) {
    int rohr[2];
    if (pipe(rohr) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t kind = fork();
    if (kind < 0) {
        close(rohr[0]);
        close(rohr[1]);
        throw std::runtime_error("no child process");
    }
    if (kind == 0) {
        close(rohr[0]);
        alarm(sekunden);
        std::string antwort;
        try {
            antwort = lauf();
        } catch (...) {
            _exit(2);
        }
        for (std::size_t geschrieben = 0; geschrieben < antwort.size();) {
            const ssize_t anzahl = write(rohr[1], antwort.data() + geschrieben, antwort.size() - geschrieben);
            if (anzahl <= 0) {
                _exit(1);
            }
            geschrieben += static_cast<std::size_t>(anzahl);
        }
        _exit(0);
    }
    close(rohr[1]);
    std::string antwort;
    char puffer[4096];
    for (ssize_t anzahl = 0; (anzahl = read(rohr[0], puffer, sizeof puffer)) > 0;) {
        antwort.append(puffer, static_cast<std::size_t>(anzahl));
    }
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (WIFSIGNALED(status)) {
        return {concat("signal ", WTERMSIG(status)), antwort};
    }
    return {WEXITSTATUS(status) == 0 ? "" : concat("status ", WEXITSTATUS(status)), antwort};
}

/// What `lauf` answers in a child of its own, as `laufImKind` runs it: nothing where the child did not end
/// by itself with status 0, after a hang or a crash.
inline std::optional<std::string> imKind(unsigned sekunden, const std::function<std::string()>& lauf) {
    Kind kind = laufImKind(sekunden, lauf);
    if (!kind.tod.empty()) {
        return std::nullopt;
    }
    return std::move(kind.antwort);
}

}  // namespace tarvik::test
