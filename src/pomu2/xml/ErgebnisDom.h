#pragma once

#include <string>
#include <string_view>

#include "pomu2/xml/ErgebnisXml.h"

namespace tarvik::pomu2 {

/// As schreibeErgebnisXml, through the tree of Xerces and its pretty printer. It costs many times the
/// document in memory and, for many comments side by side, time that grows with their square, so nothing
/// in the product calls it: it tells the tests and the fuzzer what the streaming writer must give back.
/// Throws PomuErgebnis::XmlError and the exceptions of Xerces.
std::string schreibeErgebnisXmlMitDom(std::string_view bisher, const ErgebnisInhalt& inhalt);

}  // namespace tarvik::pomu2
