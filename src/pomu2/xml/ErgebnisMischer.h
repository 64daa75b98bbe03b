#pragma once

#include <string>
#include <string_view>

#include "pomu2/xml/ErgebnisXml.h"

namespace tarvik::pomu2 {

/// As schreibeErgebnisXml, in one pass over `bisher` and in time and memory linear in it: the bytes are
/// those that the pretty printer of Xerces writes for the merged tree, for a document of any shape.
/// Throws PomuErgebnis::XmlError, util::xml::XmlOutOfMemory and what `inhalt.fehler` throws.
std::string mischeErgebnisXml(std::string_view bisher, const ErgebnisInhalt& inhalt);

}  // namespace tarvik::pomu2
