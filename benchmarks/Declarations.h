#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::bench {

/// The content of examples/<name>.xml.
std::string readExample(std::string_view name);

/// The declaration with at most `rows` rows in each field. The amounts of the rows that go are added to the
/// last one that stays, so every sum still holds. Requires the layout of the examples: one Feld to a line,
/// the rows of a field in order, and no negative amount among them.
std::string limitRows(std::string_view xml, int rows);

/// The declaration with `rows` rows in each field that has rows, each row a copy of the first, and every
/// amount among them written with a thousands separator, which the formal check reports. Requires the layout
/// of the examples, as limitRows does.
std::string faultyRows(std::string_view xml, int rows);

std::size_t countValues(std::string_view xml);

}  // namespace tarvik::bench
