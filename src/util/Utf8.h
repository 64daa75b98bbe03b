#pragma once

#include <string>
#include <string_view>

namespace tarvik::util {

/// The ISO-8859-15 `text` in UTF-8. Needs no Xerces.
std::string toUtf8(std::string_view text);

}  // namespace tarvik::util
