#include <csignal>
#include <exception>

#include "host/CommandLine.h"

int main(int argc, char** argv) {
    using namespace tarvik::host;

    // A closed pipe or a file size limit is to fail the write, not to kill the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const std::optional<Invocation> invocation = parseCommandLine(argc, argv);
        return static_cast<int>(invocation ? runCommand(*invocation) : ExitStatus::SUCCESS);
    } catch (const std::exception& error) {
        report(error.what());
        return static_cast<int>(ExitStatus::FAILURE);
    }
}
