/*
 * Gathers log calls in memory for later inspection: the six level methods share one private helper
 * that appends to a public vector, while the enabled queries answer from public flags that a
 * caller may change at any time.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/base/ILogger.h"
#include "util/text/Concat.h"

namespace vaduravozu_22_0 {

/// A rules logger that keeps every line as "level: text", also those of a level that it calls disabled.
class RecordingLogger : public ILogger {
public:
    void debug(std::string_view text) override { record("debug", text); }
    void info(std::string_view text) override { record("info", text); }
    void trace(std::string_view text) override { record("trace", text); }
    void warn(std::string_view text) override { record("warn", text); }
    void error(std::string_view text) override { record("error", text); }
    void fatal(std::string_view text) override { record("fatal", text); }

    // The queries only report the flags, which `record` never consults, so a flag affects `lines`
    // only through callers that ask before logging.
    bool isDebugEnabled() const override { return debugEnabled; }
    bool isInfoEnabled() const override { return infoEnabled; }
    bool isTraceEnabled() const override { return traceEnabled; }
    bool isWarnEnabled() const override { return warnEnabled; }
    bool isErrorEnabled() const override { return errorEnabled; }
    bool isFatalEnabled() const override { return fatalEnabled; }

    bool debugEnabled = false;
    bool traceEnabled = false;
    bool infoEnabled = true;
    bool warnEnabled = true;
    bool errorEnabled = true;
    bool fatalEnabled = true;
    // In call order across the levels, duplicates included. Nothing here empties it or locks it,
    // so a logger shared between runs keeps the earlier lines, and concurrent calls need outside
    // synchronisation.
    std::vector<std::string> lines;

private:
    // Stores an owned string, so `text` need not outlive the call: warn("x") appends "warn: x".
    void record(std::string_view level, std::string_view text) {
        lines.push_back(tarvik::concat(level, ": ", text));
    }
};

}  // namespace vaduravozu_22_0
