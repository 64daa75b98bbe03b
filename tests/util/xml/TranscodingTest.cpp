/*
 * Checks conversion between ISO-8859-15 bytes and the UTF-16 units of Xerces, in both directions.
 * The way in is compared with Xerces' own transcoder; the way out is tried strictly, where a
 * character without a byte throws, and leniently, where it is replaced.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <xercesc/util/TransService.hpp>

#include "util/text/Latin9.h"
#include "util/xml/StrX.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlChBuffer.h"

namespace tarvik::util::xml {
namespace {

TEST(Transcoding, EveryByteAgreesWithXercesAndComesBack) {
    // Holds 1 to 255; zero is left out because it would end the text.
    std::string bytes(255, '\0');
    std::iota(bytes.begin(), bytes.end(), 1);
    const XmlChBuffer buffer(bytes);
    initializeXerces();
    const xercesc::TranscodeFromStr reference(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                              getIso885915Transcoder());
    EXPECT_TRUE(viewOf(buffer.get()) == reference.str());
    EXPECT_EQ(StrX(buffer.get(), false).str(), bytes);
}

TEST(Transcoding, StrictModeRefusesEveryOtherCharacter) {
    // U+00A4 is among them because ISO-8859-15 gives byte 0xA4 to the euro sign.
    for (const char16_t* text : {u"1\u200B0", u"\uFEFF", u"\u00A4", u"\u4E00", u"\U0001F600"}) {
        std::string target = "kept";
        EXPECT_THAT([&] { appendTranscoded(target, text); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::MatchesRegex("Fehler beim Transkodieren von Unicode zu ISO-8859-15. "
                                              "Nachricht: \".+\" Fehlercode: [0-9]+")));
        // Not even the convertible 1 before U+200B may have been appended.
        EXPECT_EQ(target, "kept");
        EXPECT_THROW(StrX(text, false), std::runtime_error);
    }
}

TEST(Transcoding, LenientModeFallsBackToAsciiForTheWholeText) {
    EXPECT_EQ(StrX(u"aä€", true).str(), "aä€"_latin9);
    // The ä has a byte of its own, yet becomes a question mark too.
    EXPECT_EQ(StrX(u"aä\u4E00", true).str(), "a??");
}

TEST(Transcoding, StrXEndsAtItsLengthOrAtAZero) {
    EXPECT_EQ(StrX(u"ab\u4E00", 2, false).str(), "ab");
    EXPECT_EQ(StrX(u"a\0b", 3, false).str(), "a");
    EXPECT_EQ(StrX(nullptr, 3, false).str(), "");
}

}  // namespace
}  // namespace tarvik::util::xml
