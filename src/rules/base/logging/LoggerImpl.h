/*
 * Provides a logger without output or state: each message is dropped, and each level reports
 * itself as disabled.
 */
#pragma once

#include "rules/base/ILogger.h"

namespace vaduravozu_22_0 {

/// The logger that swallows everything.
class LoggerImpl final : public ILogger {
public:
    void debug(std::string_view /*text*/) override {}
    void info(std::string_view /*text*/) override {}
    void trace(std::string_view /*text*/) override {}
    void warn(std::string_view /*text*/) override {}
    void error(std::string_view /*text*/) override {}
    void fatal(std::string_view /*text*/) override {}

    // Since all levels answer false, a caller that asks first can skip building its text, which
    // the empty methods above would discard anyway.
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace vaduravozu_22_0
