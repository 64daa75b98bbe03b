#pragma once

#include <xercesc/util/XercesDefs.hpp>

namespace XERCES_CPP_NAMESPACE {
class XMLTranscoder;
}

namespace tarvik::util::xml {

/// Call this before any use of Xerces, on any thread; all calls but the first cost next to nothing. Xerces
/// counts its users, and this one is given back when the library is unloaded, but not where the process
/// ends, so that threads still at work then may go on. A static object that owns something of Xerces must
/// be a util::ProcessWide and call this before its own construction ends, so that it is destroyed in time.
/// Throws XercesUnusable (XmlParser.h) where memory runs out while Xerces makes its static data, and at
/// every later call in the life of the library: what Xerces made half-way can neither be given back nor
/// finished.
void initializeXerces();

/// Xerces' own transcoder, borrowed until the library is unloaded. Throws `std::runtime_error` when it
/// cannot be made. It silently drops some characters, such as U+200B: for input use Transcoding.h.
xercesc::XMLTranscoder* getIso885915Transcoder();

}  // namespace tarvik::util::xml
