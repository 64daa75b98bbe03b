#pragma once

#include <string>
#include <string_view>

#include "pomu2/xml/ErgebnisXml.h"

namespace tarvik::pomu2 {

/// As schreibeErgebnisXml, through the tree of Xerces and its pretty printer. It costs many times the
/// document in memory and, for many comments side by side, time that grows with their square: it is
/// left for what the streaming writer cannot give back, a document with an internal DOCTYPE subset or a
/// character beyond the BMP. Throws PomuErgebnis::XmlError and the exceptions of Xerces.
std::string schreibeErgebnisXmlMitDom(std::string_view bisher, const ErgebnisInhalt& inhalt);

}  // namespace tarvik::pomu2
