#include "util/xml/Xerces.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"

namespace tarvik::util::xml {

static_assert(std::is_same_v<XMLCh, char16_t>, "the headers of this folder spell XMLCh as char16_t");

namespace {

constexpr XMLSize_t TRANSCODER_BLOCK_SIZE = 4096;

class XercesUse {
public:
    XercesUse() {
        xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15");
        // Nothing here fetches a URL, and without an accessor Xerces refuses one (see StaticXerces.cpp).
        delete xercesc::XMLPlatformUtils::fgNetAccessor;
        xercesc::XMLPlatformUtils::fgNetAccessor = nullptr;
    }
    XercesUse(const XercesUse&) = delete;
    XercesUse& operator=(const XercesUse&) = delete;
    ~XercesUse() { xercesc::XMLPlatformUtils::Terminate(); }
};

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder() {
    initializeXerces();
    auto result = xercesc::XMLTransService::Ok;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder;
    try {
        transcoder.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            ENCODING_NAME.data(), result, TRANSCODER_BLOCK_SIZE));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
    if (result != xercesc::XMLTransService::Ok) {
        throw std::runtime_error(
            concat("StrX Internal Error: Could not create ", ENCODING_NAME, "-std::string transcoder."));
    }
    return transcoder;
}

}  // namespace

void initializeXerces() {
    // Xerces counts a call before it makes its static data, so after one that failed, the next would take
    // half-made data for done: once memory has run out here, Xerces is not called again.
    static bool unusable = false;
    if (unusable) {
        throw std::bad_alloc();
    }
    try {
        static const XercesUse use;
    } catch (const std::bad_alloc&) {
        unusable = true;
        throw;
    } catch (const xercesc::OutOfMemoryException&) {
        unusable = true;
        throw std::bad_alloc();
    }
}

xercesc::XMLTranscoder* getIso885915Transcoder() {
    static const std::unique_ptr<xercesc::XMLTranscoder> transcoder = makeTranscoder();
    return transcoder.get();
}

}  // namespace tarvik::util::xml
