/*
 * Asks Xerces for the validator of encoding names directly, then reaches the same names through
 * the transcoding service, where strict mode makes them matter.
 */
#include <memory>

#include <gtest/gtest.h>
#include <xercesc/util/EncodingValidator.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "util/xml/Xerces.h"

namespace tarvik::util::xml {
namespace {

// Xerces is set up without its table of registered encoding names, which must be built where it is first
// read.
TEST(LazyEncodingNames, TheTableIsThereWhenAStrictTranscoderIsAskedFor) {
    initializeXerces();
    xercesc::EncodingValidator* names = xercesc::EncodingValidator::instance();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(xercesc::EncodingValidator::instance(), names);
    EXPECT_TRUE(names->isValidEncoding(u"ISO-8859-15"));
    EXPECT_FALSE(names->isValidEncoding(u"latin9"));

    // Gives back the result code alone; a transcoder that was made is deleted on return.
    const auto transcoder = [](const char16_t* encoding) {
        auto result = xercesc::XMLTransService::Ok;
        const std::unique_ptr<xercesc::XMLTranscoder> made(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding, result, 1024));
        return result;
    };
    xercesc::XMLPlatformUtils::strictIANAEncoding(true);
    EXPECT_EQ(transcoder(u"ISO-8859-15"), xercesc::XMLTransService::Ok);
    EXPECT_EQ(transcoder(u"latin9"), xercesc::XMLTransService::UnsupportedEncoding);
    // The flag is static and would outlast this test. With it off, the alias latin9 is accepted,
    // so the refusal above came from the name check, not from a missing converter.
    xercesc::XMLPlatformUtils::strictIANAEncoding(false);
    EXPECT_EQ(transcoder(u"latin9"), xercesc::XMLTransService::Ok);
}

}  // namespace
}  // namespace tarvik::util::xml
