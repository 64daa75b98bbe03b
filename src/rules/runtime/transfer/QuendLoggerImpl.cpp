/*
 * Sends log lines to a borrowed logger or, where there is none, to stderr.
 */
#include "rules/runtime/transfer/QuendLoggerImpl.h"

#include <cstdio>
#include <string>

#include "util/text/Concat.h"

namespace vaduravozu_22_0 {

QuendLoggerImpl::QuendLoggerImpl(ILogger* delegate) : delegate_(delegate) {
    // The levels are read once, so a later change in the delegate does not show in these flags.
    if (delegate != nullptr) {
        debug_ = delegate->isDebugEnabled();
        info_ = delegate->isInfoEnabled();
        trace_ = delegate->isTraceEnabled();
        warn_ = delegate->isWarnEnabled();
        error_ = delegate->isErrorEnabled();
        fatal_ = delegate->isFatalEnabled();
    }
}

void QuendLoggerImpl::log(void (ILogger::*level)(std::string_view), bool enabled, std::string_view prefix,
                          std::string_view text) {
    // A delegate gets the bare text, and `enabled` is not consulted for it. Both flag and prefix
    // matter only for stderr.
    if (delegate_ != nullptr) {
        (delegate_->*level)(text);
    } else if (enabled) {
        const std::string line = tarvik::concat(prefix, text, '\n');
        static_cast<void>(std::fwrite(line.data(), 1, line.size(), stderr));
        static_cast<void>(std::fflush(stderr));
    }
}

}  // namespace vaduravozu_22_0
