#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "host/CommandLine.h"

namespace {

int run(int argc, char** argv) {
    using namespace tarvik::host;
    try {
        const std::optional<Invocation> invocation = parseCommandLine(argc, argv);
        return static_cast<int>(invocation ? runCommand(*invocation) : ExitStatus::SUCCESS);
    } catch (const std::exception& error) {
        report(error.what());
        return static_cast<int>(ExitStatus::FAILURE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe or a file size limit is to fail the write, not to kill the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const int status = run(argc, argv);
    // Products and messages are written as they come; only help and version texts wait in a buffer. What the
    // destructors would do after them is give back memory, which the end of the process does at once.
    std::cout.flush();
    std::_Exit(status);
}
