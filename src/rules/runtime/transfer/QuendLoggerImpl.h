#pragma once

#include "rules/base/ILogger.h"

namespace vaduravozu_22_0 {

/// Passes every message on to a delegate. Without one it writes warnings and worse to standard error.
class QuendLoggerImpl final : public ILogger {
public:
    /// `delegate` is borrowed and may be null. It is asked for its levels once, here.
    explicit QuendLoggerImpl(ILogger* delegate);

    void debug(std::string_view text) override { log(&ILogger::debug, debug_, "DEBUG::", text); }
    void info(std::string_view text) override { log(&ILogger::info, info_, "INFO::", text); }
    void trace(std::string_view text) override { log(&ILogger::trace, trace_, "TRACE::", text); }
    void warn(std::string_view text) override { log(&ILogger::warn, warn_, "WARN::", text); }
    void error(std::string_view text) override { log(&ILogger::error, error_, "ERROR::", text); }
    void fatal(std::string_view text) override { log(&ILogger::fatal, fatal_, "FATAL::", text); }

    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return info_; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return warn_; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return fatal_; }

private:
    void log(void (ILogger::*level)(std::string_view), bool enabled, std::string_view prefix,
             std::string_view text);

    ILogger* delegate_;
    bool debug_ = false;
    bool info_ = false;
    bool trace_ = false;
    bool warn_ = true;
    bool error_ = true;
    bool fatal_ = true;
};

}  // namespace vaduravozu_22_0
