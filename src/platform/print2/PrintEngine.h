#pragma once

#include <memory>

#include "platform/plugin2/ILogger.h"
#include "platform/print2/Druckauftrag.h"
#include "platform/print2/IPrintEngine.h"

namespace tarvik::print2 {

/// `logger` may be null, and must outlive the engine.
TARVIK_EXPORT std::unique_ptr<IPrintEngine> createPrintEngine(iface::ILogger* logger);

}  // namespace tarvik::print2
