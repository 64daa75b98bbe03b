#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include <xercesc/dom/DOMDocument.hpp>

#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {

struct XercesRelease {
    void operator()(auto* object) const { object->release(); }
};

/// Owns an object of the Xerces DOM.
template <typename T>
using XercesPtr = std::unique_ptr<T, XercesRelease>;

/// Whatever walks a tree recurses, and so does Xerces when it writes one.
inline constexpr std::size_t MAX_DOCUMENT_DEPTH = 256;

/// The tree of `xml`, with namespaces, read as safely as by parseXml. It has a root element. Throws
/// XmlParseError, also for elements nested deeper than MAX_DOCUMENT_DEPTH, and xercesc::DOMException.
XercesPtr<xercesc::DOMDocument> parseXmlDocument(std::string_view xml, const char* name);

}  // namespace tarvik::util::xml
