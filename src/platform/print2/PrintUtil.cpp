/*
 * Keeps one current logger per thread and offers small text helpers. A PrintLoggerScope swaps its
 * logger in and puts the previous one back when it ends, so nested scopes must end in reverse
 * order, on the thread that began them.
 */
#include "platform/print2/PrintUtil.h"

#include <utility>

#include "util/Strings.h"
#include "util/text/Concat.h"

namespace tarvik::print2 {
namespace {

thread_local iface::ILogger* currentLogger = nullptr;

}  // namespace

iface::ILogger* PrintUtil_getLogger() {
    return currentLogger;
}

std::string PrintUtil_getLogString(std::string_view level, std::string_view file, int line,
                                   std::string_view text) {
    // Without a slash, rfind answers npos, and npos + 1 wraps to 0, so the whole name is kept.
    return concat(level, " ", file.substr(file.rfind('/') + 1), ":", line, " ", text);
}

std::vector<std::string> PrintUtil_splitStringX(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    for (const auto& piece : util::split(text, separators)) {
        if (const auto part = util::trimView(piece); !part.empty()) {
            parts.emplace_back(part);
        }
    }
    return parts;
}

PrintLoggerScope::PrintLoggerScope(iface::ILogger* logger)
    : previous_(std::exchange(currentLogger, logger)) {}

PrintLoggerScope::~PrintLoggerScope() {
    currentLogger = previous_;
}

}  // namespace tarvik::print2
