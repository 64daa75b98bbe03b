#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik::util {

/// The ISO-8859-15 `text` in UTF-8. Needs no Xerces.
std::string toUtf8(std::string_view text);

/// The reverse. Nothing where `text` is not UTF-8, or has a character that ISO-8859-15 lacks.
std::optional<std::string> fromUtf8(std::string_view text);

}  // namespace tarvik::util
