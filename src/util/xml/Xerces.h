#pragma once

#include <xercesc/util/XercesDefs.hpp>

namespace XERCES_CPP_NAMESPACE {
class XMLTranscoder;
}

namespace tarvik::util::xml {

/// Call this before any use of Xerces, on any thread; all calls but the first cost next to nothing. Xerces
/// counts its users, and this one is given back when the library is unloaded. A static object that owns
/// something of Xerces must call this before its own construction ends, so that it is destroyed in time.
/// Throws std::bad_alloc where memory runs out while Xerces makes its static data, and from then on in this
/// process.
void initializeXerces();

/// Xerces' own transcoder, borrowed until the library is unloaded. Throws `std::runtime_error` when it
/// cannot be made. It silently drops some characters, such as U+200B: for input use Transcoding.h.
xercesc::XMLTranscoder* getIso885915Transcoder();

}  // namespace tarvik::util::xml
