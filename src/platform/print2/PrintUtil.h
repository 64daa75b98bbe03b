#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin2/ILogger.h"

namespace tarvik::print2 {

/// The logger of the printout that runs on this thread. May be null.
TARVIK_EXPORT iface::ILogger* PrintUtil_getLogger();

/// "ERROR File.cpp:12 text", with the file's name but not its folder.
TARVIK_EXPORT std::string PrintUtil_getLogString(std::string_view level, std::string_view file, int line,
                                                 std::string_view text);

/// The parts between any of the `separators`, each trimmed, without the empty ones.
TARVIK_EXPORT std::vector<std::string> PrintUtil_splitStringX(std::string_view text,
                                                              std::string_view separators);

/// While it lives, PrintUtil_getLogger answers `logger` on this thread.
class TARVIK_EXPORT PrintLoggerScope {
public:
    explicit PrintLoggerScope(iface::ILogger* logger);
    ~PrintLoggerScope();
    PrintLoggerScope(const PrintLoggerScope&) = delete;
    PrintLoggerScope& operator=(const PrintLoggerScope&) = delete;

private:
    iface::ILogger* previous_;
};

}  // namespace tarvik::print2
