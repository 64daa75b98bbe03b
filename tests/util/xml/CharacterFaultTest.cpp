/*
 * Checks how the first undecodable unit of an XML text is found and how places in such a text are
 * counted. The encoding is worked out from the text's own bytes first, and its result then steers
 * the search and the conversions between byte offsets and places. Lines and columns start at 1,
 * and columns count UTF-16 units, so a character beyond U+FFFF takes two.
 */
#include <gtest/gtest.h>

#include "support/Einheiten.h"
#include "util/Strings.h"
#include "util/text/Concat.h"
#include "util/xml/CharacterFault.h"

namespace tarvik::util::xml {
namespace {

/// "line:column shown decoding unnoticed?", or empty where all decodes.
std::string found(std::string_view xml) {
    // The encoding comes from the same bytes, so a wrong detection also fails the cases, through
    // the name, the width of the unit or its place.
    const std::optional<CharacterFault> unit = firstUndecodable(xml, encodingOf(xml));
    return unit ? concat(unit->place.line, ':', unit->place.column, ' ', unit->shown, ' ',
                         nameOf(unit->decoding), unit->unnoticed ? " unnoticed" : "")
                : "";
}

TEST(CharacterFault, FindsTheFirstUnitThatDoesNotDecodeInEachEncodingAtItsPlace) {
    const std::string prolog = "<?xml version='1.0' encoding='UTF-8'?>\n";
    const std::string ascii = "<?xml version='1.0' encoding='US-ASCII'?>\n";
    // Each text is paired with what found() must return for it. The unit is shown in hexadecimal
    // at its full width: two digits for a byte, four for UTF-16 and eight for UTF-32. A valid
    // surrogate pair before the fault moves the column by two, so in UTF-16 "<a>", a pair and a
    // lone 0xD800 give 1:6.
    const std::pair<std::string, std::string> faelle[] = {
        // Every sequence that UTF-8 forbids, at its first byte.
        {prolog + "<a>M\xFCller</a>", "2:5 0xFC UTF-8"},
        {"<a>\n\n  J\xC3rg</a>", "3:4 0xC3 UTF-8"},
        {"<a>\xC0\xAF</a>", "1:4 0xC0 UTF-8"},
        {"<a>\xC1\xBF</a>", "1:4 0xC1 UTF-8"},
        {"<a>\xE0\x80\xAF</a>", "1:4 0xE0 UTF-8"},
        {"<a>\xF0\x80\x80\xAF</a>", "1:4 0xF0 UTF-8"},
        {"<a>\xED\xA0\x80</a>", "1:4 0xED UTF-8"},
        {"<a>\xF4\x90\x80\x80</a>", "1:4 0xF4 UTF-8"},
        {"<a>X\xF5\x80\x80\x80Y</a>", "1:5 0xF5 UTF-8 unnoticed"},
        {"<a>X\xF7\xBF\xBF\xBFY</a>", "1:5 0xF7 UTF-8 unnoticed"},
        {"<a>\xF8\x88\x80\x80\x80</a>", "1:4 0xF8 UTF-8"},
        {"<a>\x80</a>", "1:4 0x80 UTF-8"},
        {"<a>\xC3\xBC\xBC</a>", "1:5 0xBC UTF-8"},
        {"<a>\xE2\x82\xAC \xF0\x9F\x98\x80 \xFF</a>\n", "1:9 0xFF UTF-8"},
        // The parser drops what a lead byte announces beyond the end.
        {"<a>\xFF</a>", "1:4 0xFF UTF-8 unnoticed"},
        {"\xEF\xBB\xBF<a>\x80</a>", "1:4 0x80 UTF-8"},
        {"<a/>\n\xF0\x9F\x98", "2:1 0xF0 UTF-8 unnoticed"},
        {"<a>\r\n\rx\xE2\x82</a>", "3:2 0xE2 UTF-8"},
        {prolog + "<a>M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80</a>", ""},
        // Text in UTF-8 that names an encoding of two bytes is read as UTF-8.
        {"<?xml version='1.0' encoding='UTF-16'?>\n<a>x\xFC</a>\n\n", "2:5 0xFC UTF-8"},
        // The declaration of a document of single bytes is ASCII, whatever it names.
        {"<?xml version='1.0' encoding='UTF-8'\xFC?><a/>", "1:37 0xFC US-ASCII"},
        {ascii + "<a>\n  x\xE4</a>", "3:4 0xE4 US-ASCII"},
        {ascii + "<a>M\xC3\xBCller</a>", "2:5 0xC3 US-ASCII"},
        {"<?xml version='1.0' encoding='ISO-8859-15'?><a>\xE4\xFF\x80</a>", ""},
        // Lone surrogates and odd ends of UTF-16, in units.
        {test::inEinheiten(U"<a>\n x\xD800y</a>", 2, true, "\xFF\xFE"), "2:3 0xD800 UTF-16"},
        {test::inEinheiten(U"<?xml version='1.0'?><a>\n x\xDC00y</a>", 2, false), "2:3 0xDC00 UTF-16"},
        {test::inEinheiten(U"<a>\xD83D\xDE00\xD800</a>", 2, false, "\xFE\xFF"), "1:6 0xD800 UTF-16"},
        {test::inEinheiten(U"<a/>\n", 2, true, "\xFF\xFE") + "x", "2:1 0x78 UTF-16 unnoticed"},
        {test::inEinheiten(U"<a>\xD83D\xDE00</a>", 2, true, "\xFF\xFE"), ""},
        // UTF-32.
        {test::inEinheiten(U"<a>x\x110000</a>", 4, true, std::string("\xFF\xFE\0\0", 4)),
         "1:5 0x00110000 UTF-32"},
        {test::inEinheiten(U"<?xml version='1.0'?><a>x\xD800</a>", 4, false), "1:26 0x0000D800 UTF-32"},
        {test::inEinheiten(U"<?xml version='1.0'?><a>x\U0001F600y</a>", 4, false), ""},
    };
    for (const auto& [xml, erwartet] : faelle) {
        EXPECT_EQ(found(xml), erwartet) << xml;
    }
}

TEST(CharacterFault, CountsPlacesOnLinesOfAnyLengthAndWithEveryLineEnd) {
    // Three characters of markup and 100040 of text stand before the bad byte, which puts it in
    // column 100044.
    const std::string lang = concat("<a>", std::string(100'040, 'x'), "\xFF</a>\n\n");
    EXPECT_EQ(found(lang), "1:100044 0xFF UTF-8");
    // CR LF must count as one line end; counted as two, it would double the line number.
    for (const char* umbruch : {"\n", "\r", "\r\n"}) {
        std::string zeilen = "<a>";
        for (int zeile = 0; zeile < 2000; ++zeile) {
            zeilen += concat(std::string(99, 'x'), umbruch);
        }
        EXPECT_EQ(found(zeilen + "\xC3\xA4\xE4</a>"), "2001:2 0xE4 UTF-8") << umbruch;
    }
}

TEST(CharacterFault, TurnsPlacesIntoOffsetsAndBack) {
    // By bytes, the mark takes 0 to 2, the tag 3 to 5, CR LF 6 and 7, the two characters 8 to 13,
    // and the x stands at 14.
    const std::string xml = "\xEF\xBB\xBF<a>\r\n\xC3\xA4\xF0\x9F\x98\x80x</a>";
    const DocumentEncoding encoding = encodingOf(xml);
    EXPECT_EQ(encoding.bomSize, 3U);
    const std::size_t x = xml.find('x');
    const TextPlace place = placeOf(xml, encoding, x);
    EXPECT_EQ(concat(place.line, ':', place.column), "2:4");
    EXPECT_EQ(offsetOf(xml, encoding, place), x);
    // The text has only two lines, so a place on a third has no offset.
    EXPECT_EQ(offsetOf(xml, encoding, {3, 1}), std::nullopt);
    // The range starts right behind the line end and excludes its end offset, hence x + 1 to take
    // in the x.
    EXPECT_EQ(decodedBetween(xml, encoding, 8, x + 1), u"\u00E4\U0001F600x");
}

TEST(CharacterFault, ReadsHowTheDocumentIsDecodedFromItsFirstBytes) {
    struct Fall {
        std::string xml;
        Decoding decoding;
        // True where the encoding named in the declaration conflicts with what the first bytes
        // show.
        bool contradicts;
    };
    // A conflict does not settle which side is reported: single bytes that name UTF-16LE give the
    // named encoding, while UTF-16 that names UTF-8 gives that of the bytes. A UTF-8 mark before a
    // declared UTF-16 is no conflict and leaves UTF-8.
    const Fall faelle[] = {
        {"<a/>", Decoding::UTF8, false},
        {"<?xml version='1.0' encoding='us-ascii'?><a/>", Decoding::ASCII, false},
        {"<?xml version='1.0' encoding='windows-1252'?><a/>", Decoding::OTHER, false},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a/>", Decoding::OTHER, true},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-16'?><a/>", Decoding::UTF8, false},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='US-ASCII'?><a/>", Decoding::ASCII, false},
        {"<?xml version='1.0' encoding='UTF-16LE'?><a/>", Decoding::UTF16LE, true},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-8'?><a/>", 2, true, "\xFF\xFE"),
         Decoding::UTF16LE, true},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-16'?><a/>", 2, true, "\xFF\xFE"),
         Decoding::UTF16LE, false},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32LE'?><a/>", 4, true), Decoding::UCS4LE,
         false},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32'?><a/>", 4, false), Decoding::UCS4BE,
         false},
    };
    for (const Fall& fall : faelle) {
        const DocumentEncoding encoding = encodingOf(fall.xml);
        EXPECT_EQ(encoding.decoding, fall.decoding) << fall.xml;
        EXPECT_EQ(encoding.contradictsItsBytes, fall.contradicts) << fall.xml;
    }
}

}  // namespace
}  // namespace tarvik::util::xml
