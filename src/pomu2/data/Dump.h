#pragma once

#include <string_view>

#include "platform/plugin2/ILogger.h"

namespace tarvik::pomu2 {

/// Logs one line of a dump under the name of the class that it describes. The logger may be null.
inline void dumpZeile(iface::ILogger* logger, std::string_view klasse, std::string_view zeile) {
    if (logger != nullptr) {
        logger->info(klasse, iface::KEINE_NUMMER, zeile, iface::KEINE_NUMMER);
    }
}

}  // namespace tarvik::pomu2
