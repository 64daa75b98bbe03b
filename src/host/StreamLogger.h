/*
 * Logs to a stream that can be exchanged while the logger is in use. Each kind of message is given
 * a level and a prefix and goes through log, which compares that level with the logger's own; the
 * numbered info first becomes a single text and then takes the way of infoMeldung. The isEnabled
 * answers use the same comparison, so a caller that asks first skips just the lines that would be
 * dropped.
 */
#pragma once

#include <iosfwd>
#include <string_view>
#include <utility>

#include "platform/plugin2/ILogger.h"

namespace tarvik::host {

/// Each level includes those after it. Warnings belong to INFO.
enum class LogLevel { DEBUG, INFO, ERROR, OFF };

/// Writes lines such as "[error] text" of the UTF-8 texts that a Host passes on.
class StreamLogger final : public iface::ILogger {
public:
    // The stream is not owned and must outlive the logger, or its use until redirect names
    // another.
    StreamLogger(std::ostream& stream, LogLevel level) : stream_(&stream), level_(level) {}

    LogLevel getLevel() const { return level_; }
    void setLevel(LogLevel level) { level_ = level; }
    /// Lines go to `stream` from now on; answers where they went before.
    std::ostream& redirect(std::ostream& stream) { return *std::exchange(stream_, &stream); }

    void debug(std::string_view text) override { log(LogLevel::DEBUG, "[debug] ", text); }
    void infoMeldung(std::string_view text) override { log(LogLevel::INFO, "[info] ", text); }
    void info(std::string_view text, int nummer, std::string_view zusatz, int zusatzNummer) override;
    // Shares the level of info, so a logger set to ERROR drops warnings too.
    void warn(std::string_view text) override { log(LogLevel::INFO, "[warning] ", text); }
    void error(std::string_view text) override { log(LogLevel::ERROR, "[error] ", text); }
    void fatal(std::string_view text) override { log(LogLevel::ERROR, "[fatal] ", text); }

    bool isDebugEnabled() const override { return level_ <= LogLevel::DEBUG; }
    bool isInfoEnabled() const override { return level_ <= LogLevel::INFO; }
    // False only at OFF, which stands after ERROR and so silences fatal lines as well.
    bool isErrorEnabled() const override { return level_ <= LogLevel::ERROR; }
    bool isFatalEnabled() const override { return isErrorEnabled(); }

    void traceMethodeBeginn(std::string_view name) override { log(LogLevel::DEBUG, "[debug] begin ", name); }
    void traceMethodeEnde(std::string_view name) override { log(LogLevel::DEBUG, "[debug] end ", name); }
    // Constructors and destructors are traced in the same words as methods; only the name passed
    // in can tell them apart.
    void traceKonstruktorBeginn(std::string_view name) override { traceMethodeBeginn(name); }
    void traceKonstruktorEnde(std::string_view name) override { traceMethodeEnde(name); }
    void traceDestruktorBeginn(std::string_view name) override { traceMethodeBeginn(name); }
    void traceDestruktorEnde(std::string_view name) override { traceMethodeEnde(name); }

private:
    void log(LogLevel level, std::string_view prefix, std::string_view text);

    // A pointer rather than a reference, so that redirect can change it; it is never null.
    std::ostream* stream_;
    LogLevel level_;
};

}  // namespace tarvik::host
