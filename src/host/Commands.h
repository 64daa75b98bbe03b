#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/Host.h"
#include "host/StreamLogger.h"

/// What the program does, apart from reading its command line.
namespace tarvik::host {

enum class Command { PROCESS, WRITE, PRINT, SELECT_LISTS, INFO };

/// FILED_UNLISTED: print wrote its files, but standard output could not take their names.
enum class ExitStatus { SUCCESS = 0, FINDINGS = 1, FAILURE = 2, FILED_UNLISTED = 3 };

struct Invocation {
    Command command = Command::INFO;
    std::filesystem::path plugin;
    Einstellungen einstellungen;
    LogLevel logLevel = LogLevel::ERROR;

    /// The declaration; "-" is standard input.
    std::string file;
    Dialekt dialekt = Dialekt::ENTRY;
    Anfrageparameter parameter;
    bool noProcess = false;
    std::filesystem::path outputDir;
    /// Where print also writes the payload, from the same check; empty for none.
    std::filesystem::path payload;
    /// Whose select list is wanted.
    std::string feld;
};

/// Runs one command with the standard streams. Throws HostError. Where it returns, the plugin stays loaded
/// and the process is to end with std::_Exit, which leaves out the plugin's destructors.
ExitStatus runCommand(const Invocation& invocation);

/// Writes the UTF-8 `message` to standard error, under the program's name, as one line: its ASCII control
/// characters become blanks.
void report(std::string_view message);

}  // namespace tarvik::host
