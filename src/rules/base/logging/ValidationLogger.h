#pragma once

#include <chrono>
#include <string_view>

#include "rules/base/IDaten.h"
#include "rules/base/ILogger.h"

namespace vaduravozu_22_0 {

/// Adds the rule and timing messages of a validation run to a borrowed logger. Unless trace is enabled
/// these messages build no text and read no clock.
class ValidationLogger {
public:
    using Zeitpunkt = std::chrono::steady_clock::time_point;

    explicit ValidationLogger(ILogger& logger) : logger_(&logger) {}

    ILogger& getLogger() const { return *logger_; }

    /// The two rule messages go to the info level.
    void logRegelNichtAusgewertet(std::string_view regel, std::string_view grund) const;
    void logRegelFeuert(std::string_view regel, const IIdentifier& feld, const IDaten& daten) const;

    /// The start for the two timing messages, which go to the trace level. Zeitpunkt{} without trace.
    Zeitpunkt getStartzeit() const;
    void logLaufzeit(std::string_view text, Zeitpunkt start) const;
    /// An index other than 1 follows the rule's name in parentheses.
    void logRegelLaufzeit(std::string_view regel, int index, Zeitpunkt start) const;

    void debug(std::string_view text) const { logger_->debug(text); }
    void info(std::string_view text) const { logger_->info(text); }
    void trace(std::string_view text) const { logger_->trace(text); }
    void warn(std::string_view text) const { logger_->warn(text); }
    void error(std::string_view text) const { logger_->error(text); }
    void fatal(std::string_view text) const { logger_->fatal(text); }

    bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
    bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
    bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
    bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
    bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
    bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

private:
    ILogger* logger_;
};

}  // namespace vaduravozu_22_0
