#pragma once

#include "platform/plugin2/Log.h"
#include "rules/base/ILogger.h"

namespace tarvik::pomu2 {

/// Lets the rules library write into the host's log, which may be null. Its trace level is the host's debug
/// level, and its warnings are info lines.
class PomuLoggerAdapter final : public vaduravozu_22_0::ILogger {
public:
    explicit PomuLoggerAdapter(iface::ILogger* host) : host_(host) {}

    void debug(std::string_view text) override { iface::logDebug(host_, text); }
    void info(std::string_view text) override { iface::logInfo(host_, text); }
    void trace(std::string_view text) override { iface::logDebug(host_, text); }
    void warn(std::string_view text) override { iface::logWarnung(host_, text); }
    void error(std::string_view text) override { iface::logError(host_, text); }
    void fatal(std::string_view text) override {
        if (isFatalEnabled()) {
            host_->fatal(text);
        }
    }

    bool isDebugEnabled() const override { return host_ != nullptr && host_->isDebugEnabled(); }
    bool isInfoEnabled() const override { return host_ != nullptr; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return host_ != nullptr; }
    bool isErrorEnabled() const override { return host_ != nullptr && host_->isErrorEnabled(); }
    bool isFatalEnabled() const override { return host_ != nullptr && host_->isFatalEnabled(); }

private:
    iface::ILogger* host_;
};

}  // namespace tarvik::pomu2
