#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/plugin2/ILogger.h"
#include "platform/print2/Druckauftrag.h"
#include "platform/print2/IPrintEngine.h"

namespace tarvik::print2 {

/// Where Debian's package fonts-liberation2 puts the fonts that the printouts embed.
inline constexpr std::string_view STANDARD_SCHRIFTORDNER = "/usr/share/fonts/truetype/liberation2";

/// `logger` may be null, and must outlive the engine. `schriftordner` holds LiberationSans-Regular.ttf,
/// -Bold.ttf and -Italic.ttf; where one of them is missing, every print fails with druckfehler::SCHRIFT.
TARVIK_EXPORT std::unique_ptr<IPrintEngine> createPrintEngine(
    iface::ILogger* logger, std::filesystem::path schriftordner = STANDARD_SCHRIFTORDNER);

}  // namespace tarvik::print2
