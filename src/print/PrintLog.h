#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/plugin2/ILogger.h"
#include "util/text/Concat.h"

/// Lines for the logger of the running printout: `printlog::error().write("Feld ", id, " fehlt")`.
/// The pieces are joined only if the line's level is enabled.
namespace tarvik::print2::printlog {

enum class Level { DEBUG, INFO, WARN, ERROR, FATAL };

/// One line, which knows the statement that made it.
template <Level level>
class Line {
public:
    /// A text of more than `maxLength` + 1 bytes is written as an empty one, as by util::formatString.
    explicit Line(unsigned maxLength = std::numeric_limits<unsigned>::max(),
                  const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : maxLength_(maxLength), file_(file), line_(line) {}

    template <typename... Pieces>
    void write(const Pieces&... pieces) const;

private:
    unsigned maxLength_;
    const char* file_;
    int line_;
};

using debug = Line<Level::DEBUG>;
using info = Line<Level::INFO>;
using warn = Line<Level::WARN>;
using error = Line<Level::ERROR>;
using fatal = Line<Level::FATAL>;

/// The printout's logger if it wants lines of that level, else null.
iface::ILogger* loggerFor(Level level);
void writeLine(iface::ILogger& logger, Level level, std::string_view file, int line, std::string_view text);

template <Level level>
template <typename... Pieces>
void Line<level>::write(const Pieces&... pieces) const {
    if (iface::ILogger* logger = loggerFor(level)) {
        const std::string text = concat(pieces...);
        writeLine(*logger, level, file_, line_, text.size() > maxLength_ + 1UL ? std::string_view() : text);
    }
}

/// Traces the entry to an operation and every way out of it, at the debug level.
class Trace {
public:
    Trace(std::string_view className, std::string_view operation) : logger_(loggerFor(Level::DEBUG)) {
        if (logger_ != nullptr) {
            begin(className, operation);
        }
    }
    ~Trace() {
        if (logger_ != nullptr) {
            end();
        }
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

private:
    void begin(std::string_view className, std::string_view operation);
    void end() const noexcept;

    iface::ILogger* logger_;
    std::string name_;
};

}  // namespace tarvik::print2::printlog
