#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::host {

/// One finding of a result document, in UTF-8. Those about the header have no field, no row and no form.
struct Befund {
    std::string id;
    /// The field's `nr`, `index` and `lfdNr` in the declaration.
    std::string feld;
    std::string zeile;
    std::string text;
    std::string lfdNr{};
    /// The field's `alias`, where the declaration gave it one.
    std::string alias{};
    /// The rule's path, or "formalePruefung" for a value's format or position.
    std::string regelName{};
};

/// In the document's order. Throws HostError, with the parser's reason, where it is not well formed.
TARVIK_EXPORT std::vector<Befund> leseBefunde(std::string_view ergebnisXml);

}  // namespace tarvik::host
