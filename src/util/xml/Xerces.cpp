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
#include "util/text/ProcessWide.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {

static_assert(std::is_same_v<XMLCh, char16_t>, "the headers of this folder spell XMLCh as char16_t");

namespace {

constexpr XMLSize_t TRANSCODER_BLOCK_SIZE = 4096;

/// Xerces in use, or, where memory ran out while it set itself up, not usable. Xerces counts a call
/// before it makes them, so after one that failed, the next would take half-made data for done; nor can what
/// a failed call made be given back: Xerces' termination then follows pointers to parts that were never
/// made (the tests of the set-up with too little memory show where).
class XercesUse {
public:
    XercesUse() {
        try {
            xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15");
        } catch (const std::bad_alloc&) {
            return;
        } catch (const xercesc::OutOfMemoryException&) {
            return;
        }
        made_ = true;
        usable_ = convertsIso885915();
        // Nothing here fetches a URL, and without an accessor Xerces refuses one (see StaticXerces.cpp).
        delete xercesc::XMLPlatformUtils::fgNetAccessor;
        xercesc::XMLPlatformUtils::fgNetAccessor = nullptr;
    }
    XercesUse(const XercesUse&) = delete;
    XercesUse& operator=(const XercesUse&) = delete;
    ~XercesUse() {
        if (made_) {
            xercesc::XMLPlatformUtils::Terminate();
        }
    }

    bool usable() const { return usable_; }

private:
    /// Whether the transcoding service makes a converter of ISO-8859-15 by its name. ICU reads its table of
    /// names with the first converter so made, and where memory runs out then, it keeps the failure for the
    /// process: no later converter is made by name in this process, in any copy of Xerces, and so this is
    /// part of the set-up.
    static bool convertsIso885915() {
        auto result = xercesc::XMLTransService::Ok;
        try {
            const std::unique_ptr<xercesc::XMLTranscoder> transcoder(
                xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(ENCODING_NAME.data(), result,
                                                                                TRANSCODER_BLOCK_SIZE));
            return transcoder != nullptr && result == xercesc::XMLTransService::Ok;
        } catch (const xercesc::OutOfMemoryException&) {
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    /// Whether Xerces made all its static data, so that it may be given back.
    bool made_ = false;
    bool usable_ = false;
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
    // Made once for the process, on whichever thread comes first, while any other waits: its construction
    // does not throw for a lack of memory, so no thread calls Xerces again after one that failed, and each
    // sees whether it did.
    static const ProcessWide<XercesUse> use;
    if (!use->usable()) {
        throw XercesUnusable();
    }
}

xercesc::XMLTranscoder* getIso885915Transcoder() {
    static const ProcessWide<std::unique_ptr<xercesc::XMLTranscoder>> transcoder(makeTranscoder());
    return transcoder->get();
}

}  // namespace tarvik::util::xml
