#pragma once

#include <string_view>

namespace vaduravozu_22_0 {

/// The rules library's log. Callers ask whether a level is enabled before they build a text for it.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(std::string_view text) = 0;
    virtual void info(std::string_view text) = 0;
    virtual void trace(std::string_view text) = 0;
    virtual void warn(std::string_view text) = 0;
    virtual void error(std::string_view text) = 0;
    virtual void fatal(std::string_view text) = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

}  // namespace vaduravozu_22_0
