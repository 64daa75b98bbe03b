#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::host {

/// One finding of a result document, in UTF-8. Those about the header have no field and no row.
struct Befund {
    std::string id;
    std::string feld;
    std::string zeile;
    std::string text;
};

/// In the document's order. Throws HostError, with the parser's reason, where it is not well formed.
TARVIK_EXPORT std::vector<Befund> leseBefunde(std::string_view ergebnisXml);

}  // namespace tarvik::host
