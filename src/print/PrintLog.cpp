#include "print/PrintLog.h"

#include "platform/print2/PrintUtil.h"

namespace tarvik::print2::printlog {
namespace {

using iface::ILogger;

struct Channel {
    std::string_view word;
    /// Null where the logger has no test for the level.
    bool (ILogger::*isEnabled)() const;
    void (ILogger::*write)(std::string_view);
};

/// In the order of Level.
constexpr Channel CHANNELS[] = {
    {"DEBUG", &ILogger::isDebugEnabled, &ILogger::debug},
    {"INFO ", &ILogger::isInfoEnabled, &ILogger::infoMeldung},
    {"WARN ", nullptr, &ILogger::warn},
    {"ERROR", &ILogger::isErrorEnabled, &ILogger::error},
    {"FATAL", &ILogger::isFatalEnabled, &ILogger::fatal},
};

const Channel& channelOf(Level level) {
    return CHANNELS[static_cast<std::size_t>(level)];
}

}  // namespace

ILogger* loggerFor(Level level) {
    ILogger* logger = PrintUtil_getLogger();
    const auto isEnabled = channelOf(level).isEnabled;
    return logger != nullptr && (isEnabled == nullptr || (logger->*isEnabled)()) ? logger : nullptr;
}

void writeLine(ILogger& logger, Level level, std::string_view file, int line, std::string_view text) {
    const Channel& channel = channelOf(level);
    (logger.*channel.write)(PrintUtil_getLogString(channel.word, file, line, text));
}

void Trace::begin(std::string_view className, std::string_view operation) {
    name_ = concat(className, "::", operation);
    logger_->traceMethodeBeginn(name_);
}

void Trace::end() const noexcept {
    try {
        logger_->traceMethodeEnde(name_);
    } catch (...) {
        // Tracing must not disturb what it traces.
    }
}

}  // namespace tarvik::print2::printlog
