#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "util/xml/DeclarationNul.h"
#include "util/xml/DocumentEncoding.h"

/// Where a unit that the parser has reported stands in the document, for a fault that a handler finds in it.
/// Each looks back from `end`, the offset just behind what is reported, to the "<" before it, and reads that
/// part of `xml` (where `encoding` is encodingOf(xml)) again. Nothing where the part does not spell what was
/// reported, as within an entity's replacement text, or where no decoder of ours reads it.
namespace tarvik::util::xml {

/// The unit at `index` of `text`, a piece of character data that ends at `end`. Written as a reference, it
/// stands at its "&".
std::optional<TextPlace> placeInText(std::string_view xml, const DocumentEncoding& encoding, std::size_t end,
                                     std::u16string_view text, std::size_t index);

/// What a start tag that ends at `end` spells: its element's name, or an attribute's name or value.
enum class TagPart { ELEMENT_NAME, ATTRIBUTE_NAME, ATTRIBUTE_VALUE };

/// The unit at `index` of a part of that tag: of the attribute `attribute` (its name as the tag spells it),
/// or of the element's name, where `attribute` is empty. An index in a value counts its units after the
/// parser has replaced references and blanks.
std::optional<TextPlace> placeInTag(std::string_view xml, const DocumentEncoding& encoding, std::size_t end,
                                    TagPart part, std::u16string_view attribute, std::size_t index);

}  // namespace tarvik::util::xml
