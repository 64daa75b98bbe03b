#pragma once

#include "platform/plugin2/ILogger.h"
#include "util/text/Concat.h"

/// Lines for a host logger that may be null. The pieces are joined only if the line is written.
namespace tarvik::plugin2::iface {

template <typename... Pieces>
void logDebug(ILogger* logger, const Pieces&... pieces) {
    if (logger != nullptr && logger->isDebugEnabled()) {
        logger->debug(concat(pieces...));
    }
}

template <typename... Pieces>
void logInfoMeldung(ILogger* logger, const Pieces&... pieces) {
    if (logger != nullptr && logger->isInfoEnabled()) {
        logger->infoMeldung(concat(pieces...));
    }
}

/// Goes to ILogger::info without a level test.
inline void logInfo(ILogger* logger, std::string_view text) {
    if (logger != nullptr) {
        logger->info(text, KEINE_NUMMER, "", KEINE_NUMMER);
    }
}

/// As logInfo, behind "WARNUNG: ".
template <typename... Pieces>
void logWarnung(ILogger* logger, const Pieces&... pieces) {
    if (logger != nullptr) {
        logInfo(logger, concat("WARNUNG: ", pieces...));
    }
}

template <typename... Pieces>
void logError(ILogger* logger, const Pieces&... pieces) {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(concat(pieces...));
    }
}

/// As logError, behind "FEHLER: ".
template <typename... Pieces>
void logFehler(ILogger* logger, const Pieces&... pieces) {
    logError(logger, "FEHLER: ", pieces...);
}

}  // namespace tarvik::plugin2::iface
