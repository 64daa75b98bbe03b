#pragma once

#include <string_view>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::plugin2::iface {

/// Stands in ILogger::info where there is no number to report.
inline constexpr int KEINE_NUMMER = 99;

/// The host's log. Plugins hold it by pointer, and null means no logging: see Log.h. It is called within the
/// host's operations, while every other operation of the process waits, so it must not wait for a thread that
/// calls the host. Each operation must be written: debug and the traces come only where isDebugEnabled,
/// infoMeldung where isInfoEnabled, error and fatal where their tests answer true, and info and warn always.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(std::string_view text) = 0;
    virtual void infoMeldung(std::string_view text) = 0;
    /// One line at the info level, from two texts that may each be empty and each have a number.
    /// Like warn, it is called without a level test, so the host filters.
    virtual void info(std::string_view text, int nummer, std::string_view zusatz, int zusatzNummer) = 0;
    virtual void warn(std::string_view text) = 0;
    virtual void error(std::string_view text) = 0;
    virtual void fatal(std::string_view text) = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;

    /// The traces belong to the debug level, and take the qualified name of the operation.
    virtual void traceMethodeBeginn(std::string_view name) = 0;
    virtual void traceMethodeEnde(std::string_view name) = 0;
    virtual void traceKonstruktorBeginn(std::string_view name) = 0;
    virtual void traceKonstruktorEnde(std::string_view name) = 0;
    virtual void traceDestruktorBeginn(std::string_view name) = 0;
    virtual void traceDestruktorEnde(std::string_view name) = 0;
};

}  // namespace tarvik::plugin2::iface
