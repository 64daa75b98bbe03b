#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvik::host {

/// One finding of a result document, in ISO-8859-15. Those about the header have no field and no row.
struct Befund {
    std::string id;
    std::string feld;
    std::string zeile;
    std::string text;
};

/// In the document's order. Throws util::xml::XmlParseError where it is not well formed.
std::vector<Befund> leseBefunde(std::string_view ergebnisXml);

}  // namespace tarvik::host
