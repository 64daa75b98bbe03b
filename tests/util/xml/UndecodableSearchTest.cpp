// The search of a document piece by piece, as the parser takes it in, finds a unit that does not decode
// exactly where the search of the whole document does, however the pieces fall.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Einheiten.h"
#include "util/text/Concat.h"
#include "util/xml/CharacterFault.h"

namespace tarvik::util::xml {
namespace {

/// Whether the search in pieces of `piece` bytes finds a unit.
bool foundInPieces(std::string_view xml, const DocumentEncoding& encoding, std::size_t piece) {
    UndecodableSearch search(xml, encoding);
    for (std::size_t end = piece; end < xml.size() + piece; end += piece) {
        search.searchTo(end);
    }
    return search.found();
}

struct Kodierung {
    /// A document that decodes.
    std::string xml;
    /// What is put in: one unit of each kind that does not decode, and characters that do.
    std::vector<std::string> units;
};

std::vector<Kodierung> kodierungen() {
    const std::u32string text = U"<?xml version='1.0'?><a>\n x\u00E4\u20AC\U0001F600y</a>\r\n";
    const std::string utf8 = "<a>\n x\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80y</a>\r\n";
    return {
        {concat("<?xml version='1.0' encoding='UTF-8'?>", utf8),
         {"\xFF", "\xF5\x80\x80\x80", "\xE2\x82", "\xED\xA0\x80", "\x80", "\xC3\xA4", "\xF0\x9F\x98\x80"}},
        {concat("\xEF\xBB\xBF", utf8), {"\xC0\xAF", "\xF4\x90\x80\x80", "\xE2\x82\xAC"}},
        {"<?xml version='1.0' encoding='US-ASCII'?><a>\n xy</a>", {"\xE4", "\x80", "x"}},
        {"<?xml version='1.0' encoding='ISO-8859-15'?><a>\n x\xE4y</a>", {"\xFF", "\x80"}},
        {test::inEinheiten(text, 2, true, "\xFF\xFE"),
         {test::inEinheiten(U"\xD800", 2, true), test::inEinheiten(U"\xDC00", 2, true), "x"}},
        {test::inEinheiten(text, 2, false),
         {test::inEinheiten(U"\xDBFF", 2, false), test::inEinheiten(U"\xE4", 2, false)}},
        {test::inEinheiten(text, 4, true, std::string("\xFF\xFE\0\0", 4)),
         {test::inEinheiten(U"\x110000", 4, true), test::inEinheiten(U"\xDFFF", 4, true), "xy"}},
    };
}

/// In bytes; the parser takes 48 KiB at a time.
constexpr std::size_t PIECES[] = {1, 2, 3, 5, 8, 9, 17, 64, 49'152};

TEST(UndecodableSearch, FindsInPiecesOfEverySizeWhatTheSearchOfTheWholeFinds) {
    int found = 0;
    int decodes = 0;
    for (const Kodierung& kodierung : kodierungen()) {
        const std::string& plain = kodierung.xml;
        // Each unit at every place, in the declaration, within a character and at the very end among them.
        for (const std::string& unit : kodierung.units) {
            for (std::size_t at = 0; at <= plain.size(); ++at) {
                const std::string xml = plain.substr(0, at) + unit + plain.substr(at);
                const DocumentEncoding encoding = encodingOf(xml);
                const bool whole = firstUndecodable(xml, encoding).has_value();
                (whole ? found : decodes) += 1;
                for (const std::size_t piece : PIECES) {
                    ASSERT_EQ(foundInPieces(xml, encoding, piece), whole) << xml << " in pieces of " << piece;
                }
            }
        }
        EXPECT_FALSE(foundInPieces(plain, encodingOf(plain), 7)) << plain;
    }
    // Both answers are among the cases.
    EXPECT_GT(found, 1000);
    EXPECT_GT(decodes, 100);
}

}  // namespace
}  // namespace tarvik::util::xml
