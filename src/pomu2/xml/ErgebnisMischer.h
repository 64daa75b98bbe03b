#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pomu2/xml/ErgebnisXml.h"

namespace tarvik::pomu2 {

/// As schreibeErgebnisXml, in one pass over `bisher` and in time and memory linear in it: the bytes are
/// those that the pretty printer of Xerces writes for the merged tree; only the prolog of a document with
/// an internal DOCTYPE subset is read into a tree. Nothing for a document with a character beyond the BMP,
/// or in an encoding that is not a superset of ASCII with such a subset, which only the tree gives back.
/// Throws PomuErgebnis::XmlError, util::xml::XmlOutOfMemory and what `inhalt.fehler` throws.
std::optional<std::string> mischeErgebnisXml(std::string_view bisher, const ErgebnisInhalt& inhalt);

}  // namespace tarvik::pomu2
