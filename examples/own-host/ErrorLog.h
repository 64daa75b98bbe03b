// The smallest useful log: the library's errors go to standard error, and nothing else is asked for.

#pragma once

#include <iostream>
#include <string_view>

#include <tarvik/host/Display.h>
#include <tarvik/host/Host.h>

class ErrorLog final : public tarvik::iface::ILogger {
public:
    // A line may quote a value of the declaration, control characters and all.
    void error(std::string_view text) override { std::cerr << tarvik::host::blankControls(text) << '\n'; }
    void fatal(std::string_view text) override { error(text); }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    // Every operation must be written. Those of the debug level come only where it is enabled; info and
    // warn come without a test, so the log drops them itself.
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    void debug(std::string_view /*text*/) override {}
    void infoMeldung(std::string_view /*text*/) override {}
    void info(std::string_view /*text*/, int /*nummer*/, std::string_view /*zusatz*/,
              int /*zusatzNummer*/) override {}
    void warn(std::string_view /*text*/) override {}
    void traceMethodeBeginn(std::string_view /*name*/) override {}
    void traceMethodeEnde(std::string_view /*name*/) override {}
    void traceKonstruktorBeginn(std::string_view /*name*/) override {}
    void traceKonstruktorEnde(std::string_view /*name*/) override {}
    void traceDestruktorBeginn(std::string_view /*name*/) override {}
    void traceDestruktorEnde(std::string_view /*name*/) override {}
};
