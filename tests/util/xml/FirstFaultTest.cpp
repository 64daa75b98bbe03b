// The parser names the first fault of a document at its place, whichever of its decoders reads ahead, and on
// lines of any length: a unit that does not decode, or a fault of the markup before it.

#include <gtest/gtest.h>

#include "support/Einheiten.h"
#include "util/Strings.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"
#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {
namespace {

using namespace std::string_literals;

class Ignoring final : public XmlHandler {
public:
    void setLocator(const XmlLocator& /*locator*/) override {}
    void startElement(std::u16string_view /*localName*/, XmlAttributes /*attributes*/) override {}
    void endElement(std::u16string_view /*localName*/) override {}
    void characters(std::u16string_view /*text*/) override {}
};

/// "line:column kind words", or "read" where the parser takes the document.
std::string fault(std::string_view xml) {
    Ignoring ignoring;
    try {
        parseXml(xml, "test", ignoring);
    } catch (const XmlParseError& error) {
        return concat(error.line, ':', error.column,
                      error.fault == XmlFault::UNDECODABLE ? " byte " : " markup ", error.what());
    }
    return "read";
}

/// "line:column kind" alone.
std::string place(std::string_view xml) {
    const std::string found = fault(xml);
    const std::size_t kind = found.find(' ', found.find(' ') + 1);
    return found.substr(0, kind);
}

/// Where `offset` stands in `text`, a text of characters of one unit each and of LF line ends.
std::string placeIn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return concat(std::count(before.begin(), before.end(), '\n') + 1, ':', column);
}

std::u32string widened(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

/// All that the markup holds: a DOCTYPE with declarations and a comment, a processing instruction,
/// namespaces, references, CDATA, end tags and an empty element.
std::string document(std::string_view encoding) {
    return concat("<?xml version=\"1.0\" encoding=\"", encoding,
                  "\"?>\n<!DOCTYPE DatenTeil [\n<!ELEMENT DatenTeil ANY>\n<!ENTITY firma \"Tischlerei\">\n"
                  "<!-- im DOCTYPE -->\n]>\n<?anweisung daten?>\n<DatenTeil xmlns:d=\"urn:x\" art='A'>\n"
                  "<!-- ein Kommentar -->\n<d:Name wert=\"&firma;\">&#65;&amp;b<![CDATA[x<y]]></d:Name>\n"
                  "<Leer/><Zeitraum>2014</Zeitraum>\n</DatenTeil>\n");
}

TEST(FirstFault, RefusesEverySequenceThatUtf8ForbidsAtItsFirstByte) {
    const std::string sequences[] = {
        // Leads that no sequence has, F5 to F7 among them, which the parser's decoder drops.
        "\xF5\x80\x80\x80",
        "\xF6\x80\x80\x80",
        "\xF7\xBF\xBF\xBF",
        "\xF8\x88\x80\x80\x80",
        "\xFC\x84\x80\x80\x80\x80",
        "\xFE",
        "\xFF",
        // Overlong forms.
        "\xC0\xAF",
        "\xC1\xBF",
        "\xE0\x80\xAF",
        "\xE0\x9F\xBF",
        "\xF0\x80\x80\xAF",
        "\xF0\x8F\xBF\xBF",
        // Surrogates and values beyond U+10FFFF.
        "\xED\xA0\x80",
        "\xED\xBF\xBF",
        "\xF4\x90\x80\x80",
        // A continuation byte missing or one too many.
        "\xC3",
        "\xE2\x82",
        "\xF0\x9F\x98",
        "\x80",
        "\xBF",
        "\xC3\xA4\xA4",
    };
    const std::string xml = document("UTF-8");
    for (const std::string& sequence : sequences) {
        const std::size_t lead = sequence == "\xC3\xA4\xA4" ? 2 : 0;
        // In the first hundred bytes, in an attribute, in the text, and just before the end.
        for (const std::string_view before : {"firma \"Tisch", "art='", "<Leer/>", "</Zeitraum>\n"}) {
            std::string broken = xml;
            const std::size_t at = xml.find(before) + before.size();
            broken.insert(at, concat("X", sequence, "Y"));
            std::string expected = concat(placeIn(broken, at + 1 + (lead > 0 ? 1 : 0)), " byte");
            EXPECT_EQ(place(broken), expected) << util::replaceAll(broken, "\n", "|");
        }
    }
    EXPECT_EQ(place("<a>\n<b>\nxyzX\xF5\x80\x80\x80Y</b></a>\n"), "3:5 byte");
    // The place counts in characters, a character beyond U+FFFF as two.
    EXPECT_EQ(place("<a>\n\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xF5\x80\x80\x80</a>\n"), "2:5 byte");
}

TEST(FirstFault, NamesAUnitInsertedAnywhereAtItsPlaceInEveryEncoding) {
    struct Encoding {
        std::string_view name;
        std::string unit;
        std::size_t width;
        bool little;
        std::string_view bom;
    };
    const Encoding encodings[] = {
        {"UTF-8", "\xFF", 1, false, ""},    {"UTF-8", "\xF5\x80\x80\x80", 1, false, ""},
        {"US-ASCII", "\xE4", 1, false, ""}, {"UTF-16", "", 2, true, "\xFF\xFE"},
        {"UTF-16", "", 2, false, ""},       {"UTF-32", "", 4, true, std::string_view("\xFF\xFE\0\0", 4)},
    };
    for (const Encoding& encoding : encodings) {
        const std::string text = document(encoding.name);
        for (std::size_t at = 0; at <= text.size(); ++at) {
            std::string broken;
            if (encoding.width == 1) {
                broken = text;
                broken.insert(at, encoding.unit);
            } else {
                std::u32string units = widened(text);
                units.insert(at, 1, encoding.width == 2 ? U'\xD800' : U'\x110000');
                broken = test::inEinheiten(units, encoding.width, encoding.little, encoding.bom);
            }
            // Before the first bytes, the unit makes them those of no encoding; within the "<?xml" that
            // tells UTF-16 without a byte-order mark, the bytes are UTF-8 with a NUL.
            const bool sensed = encoding.width == 1 || !encoding.bom.empty() || at >= 5;
            const std::string expected = at == 0  ? "1:1 byte"
                                         : sensed ? concat(placeIn(text, at), " byte")
                                                  : "1:1 markup";
            EXPECT_EQ(place(broken), expected) << encoding.name << ' ' << encoding.width << " at " << at
                                               << ": " << util::replaceAll(text.substr(0, at), "\n", "|");
        }
    }
}

TEST(FirstFault, TakesAFaultOfTheMarkupBeforeTheByteAndTheByteBeforeOne) {
    const std::string line = std::string(100'040, 'x');
    const std::pair<std::string, std::string> cases[] = {
        // A mismatch before the byte, near it or far, on one line or on others.
        {"<a>\n<b>x</c>\xFF</a>", "2:7 markup"},
        {concat("<a><b>", line, "</c>", std::string(100, 'y'), "\xFF</a>"), "1:100049 markup"},
        {concat("<a>\n<b>", line, "</c>\n", std::string(100, 'y'), "\xFF</a>"), "2:100046 markup"},
        {concat("<?xml version='1.0' encoding='US-ASCII'?>\n<a>", line, "</b>", "\xE4</a>"),
         "2:100046 markup"},
        {"<?xml version='1.0' encoding='US-ASCII'?><abc>x</Qb\xE4"
         "c>",
         "1:50 markup"},
        {test::inEinheiten(U"<?xml version='1.0'?><a>x</b>\xD800</a>", 2, true, "\xFF\xFE"), "1:28 markup"},
        // The byte before a mismatch.
        {concat("<a><b>", line, "\xFF</c></a>"), "1:100047 byte"},
        {concat("<?xml version='1.0' encoding='US-ASCII'?>\n<a>", line, "\xE4</b>"), "2:100044 byte"},
        {test::inEinheiten(U"<?xml version='1.0'?><a>\xD800</b></a>", 2, false), "1:25 byte"},
        // What the part before the byte ends in, cut short by it, is none.
        {"<a><Zeitraum>2014</Zeit\xFFraum></a>", "1:24 byte"},
        {"<a><!-\xFF- x --></a>", "1:7 byte"},
        {"<a><![CD\xFF"
         "ATA[x]]></a>",
         "1:9 byte"},
        {"<a>&am\xFFp;</a>", "1:7 byte"},
        {"<!DOCTYPE a [<!ENT\xFFITY e 'x'>]><a/>", "1:19 byte"},
        {"<?xml vers\xFFion='1.0'?><a/>", "1:11 byte"},
        // A fault where a run of eight bytes ends, and places counted over a lone CR.
        {"<abc></d>\xFF", "1:8 markup"},
        {"<a>\rxxxxxxxx\n\xFF</a>", "3:1 byte"},
        // The rest of a keyword ("no") is as long as what stands before the byte: the text is the fault.
        {"<a/>no\xFF", "1:5 markup"},
        // A character beyond U+FFFF, the last of UTF-16 after the root, is text there.
        {test::inEinheiten(U"<a/>\U0001F600", 2, true, "\xFF\xFE"), "1:5 markup"},
    };
    for (const auto& [xml, expected] : cases) {
        EXPECT_EQ(place(xml), expected) << xml.substr(0, 80);
    }
}

TEST(FirstFault, TakesTheFaultRightBeforeAUnitThatDoesNotDecodeAndTheUnitRightBeforeOne) {
    const std::pair<std::string, std::string> cases[] = {
        // Named by the parser once it has read past them, where the unit stands or one behind it.
        {"<a>&#0;\xFF</a>", "1:8 markup invalid character reference"},
        {"<a>]]>\xFF</a>", "1:7 markup ']]>' sequence is not allowed in character data"},
        {"<a>&undef;\xFF</a>", "1:11 markup entity 'undef' not found"},
        {"<a b=\"<\xFF\"/>",
         "1:8 markup '<' character cannot be used in attribute value 'b'; use &lt; instead"},
        {"<a><!--a--b\xFF--></a>", "1:12 markup '--' sequence is illegal in comment"},
        {"<a b='1' b='2'\xFF/>", "1:15 markup attribute 'b' is already specified for element 'a'"},
        {test::inEinheiten(U"<a>&#0;\xD800</a>", 2, true, "\xFF\xFE"),
         "1:8 markup invalid character reference"},
        {test::inEinheiten(U"<a>]]>\x110000</a>", 4, false, std::string_view("\0\0\xFE\xFF", 4)),
         "1:7 markup ']]>' sequence is not allowed in character data"},
        // A letter that begins a keyword of another place.
        {"E\xFF<a/>", "1:1 markup invalid document structure"},
        {"<a/>n\xFF", "1:5 markup comment or processing instruction expected"},
        {"<a/>\n  S\xFF", "2:3 markup comment or processing instruction expected"},
        {"<!DOCTYPE a [<!ELEMENT a ANY>] E\xFF><a/>", "1:32 markup unterminated DOCTYPE declaration"},
        {"<?xml version='1.0' encoding='US-ASCII'?><a>&#0;\xE4</a>",
         "1:49 markup invalid character reference"},
        // The unit first, and where it stands for what would end the construct.
        {"<a>\xFF&#0;</a>", "1:4 byte"},
        {"<a>\xFF]]></a>", "1:4 byte"},
        {"\xFF"
         "E<a/>",
         "1:1 byte"},
        {"<a b='1' b\xFF='2'/>", "1:11 byte"},
        {"<a/\xFF>", "1:4 byte"},
        {"<a><!-- x --\xFF></a>", "1:13 byte"},
        {"<a></\xFF", "1:6 byte"},
    };
    for (const auto& [xml, expected] : cases) {
        const bool words = expected.find(' ', expected.find(' ') + 1) != std::string::npos;
        EXPECT_EQ(words ? fault(xml) : place(xml), expected) << xml;
    }
}

TEST(FirstFault, NamesACharacterThatXmlDoesNotAllowAtItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"<a>\n  x\x0By</a>", "2:4 markup invalid character 0xB"},
        {"<a b='x\x01y'/>", "1:8 markup invalid character 0x1 in attribute value 'b'"},
        {"<a b='x\0y'/>"s, "1:8 markup invalid character 0x0"},
        {"<a><!-- x\0 --></a>"s, "1:10 markup invalid character 0x0"},
        {"<a>x\0</a>"s, "1:5 markup invalid character 0x0"},
        {"<a>x\xEF\xBF\xBF</a>", "1:5 markup invalid character 0xFFFF"},
        {test::inEinheiten(U"<a>\n\xFFFEx</a>", 2, true, "\xFF\xFE"), "2:1 markup invalid character 0xFFFE"},
        {"<?xml version='1.0' encoding='windows-1252'?>\n<a>\xE4\x1F</a>",
         "2:5 markup invalid character 0x1F"},
        // A decoder of several bytes to a character that is not ours would pass a NUL as U+FFFD.
        {"<?xml version='1.0' encoding='UTF-7'?>\n<a>x\0y</a>"s, "2:5 markup invalid character 0x0"},
        {"<?xml version='1.0' encoding='Shift_JIS'?>\n<a>\0</a>"s, "2:4 markup invalid character 0x0"},
        // Before a byte that does not decode, and cut off by it.
        {"<a>x\x0B\xFF</a>", "1:5 markup invalid character 0xB"},
        {"<a>\x01\xFF</a>", "1:4 markup invalid character 0x1"},
        // In the name of an end tag, as in that of a start tag, whether the name begins as the open one's or
        // not; behind the name, the mismatch comes first.
        {"<ab>x</a\x01"
         "b>",
         "1:9 markup invalid character 0x1"},
        {"<ab>x</x\x01>", "1:9 markup invalid character 0x1"},
        {"<ab>x</a\0b>"s, "1:9 markup invalid character 0x0"},
        {"<ab>\nx</ab\xEF\xBF\xBE>", "2:6 markup invalid character 0xFFFE"},
        {test::inEinheiten(U"<ab>\nx</a\xFFFF>", 2, true, "\xFF\xFE"), "2:5 markup invalid character 0xFFFF"},
        {"<?xml version='1.0' encoding='ISO-8859-15'?>\n<ab>\xE4</a\x1F>",
         "2:9 markup invalid character 0x1F"},
        {"<ab>x</b \x01>", "1:8 markup expected end of tag 'ab'"},
        // Behind a fault of the markup that the parser names where the character stands, it is not the first.
        {"<a>]]>\x01</a>", "1:7 markup ']]>' sequence is not allowed in character data"},
        {"<a><!--a--b\x01--></a>", "1:12 markup '--' sequence is illegal in comment"},
        {"<?xml version='1.0' encoding='ISO-8859-15'?><a>]]>\x01</a>",
         "1:51 markup ']]>' sequence is not allowed in character data"},
        // But not where it names the character itself there.
        {"<a/>\n\x01n", "2:1 markup invalid character 0x1"},
        {"\x01"
         "E<a/>",
         "1:1 markup invalid character 0x1"},
        // Behind a fault of the markup, it is not the first.
        {"<a>x</b>\x01</a>", "1:7 markup expected end of tag 'a'"},
    };
    for (const auto& [xml, expected] : cases) {
        EXPECT_EQ(fault(xml), expected) << xml;
    }
}

TEST(FirstFault, ReadsWhatDecodesAsItsBytesMeanAndRefusesAnEncodingThatWouldNot) {
    const std::u32string body = U"<a>J\xF6rg \x20AC</a>";
    const std::pair<std::string, std::string> cases[] = {
        // UTF-32 that names itself, with and without byte-order mark.
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32LE'?>" + body, 4, true,
                           std::string_view("\xFF\xFE\0\0", 4)),
         "read"},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32BE'?>" + body, 4, false), "read"},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32'?>" + body, 4, false,
                           std::string_view("\0\0\xFE\xFF", 4)),
         "read"},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-16LE'?>" + body, 2, true), "read"},
        // Text in UTF-8 that names UTF-16 is read as UTF-8, as the parser reads it.
        {"<?xml version='1.0' encoding='UTF-16'?><a>J\xC3\xB6rg</a>", "read"},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-16'?><a>J\xC3\xB6rg</a>", "read"},
        // So is UTF-16 that names UTF-32, and the reverse.
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32'?>" + body, 2, true, "\xFF\xFE"), "read"},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-16'?>" + body, 4, false), "read"},
        // UTF-16 without byte-order mark whose declaration the parser's probe does not know for one, since it
        // spells "xml" otherwise, is read as UTF-16 all the same.
        {test::inEinheiten(U"<?XML version='1.0'?>" + body, 2, false),
         "1:7 markup XML or TEXT declaration must start with '<?xml ', not '<?XML '"},
        {test::inEinheiten(U"<?xmL version='1.0'?>" + body, 2, true),
         "1:6 markup processing instruction cannot start with 'xml'"},
        {test::inEinheiten(U"<?XML\xD800 version='1.0'?>" + body, 2, false),
         std::string("1:6 byte Die Einheit 0xD800 ist kein gültiges UTF-16."_latin9)},
        // The parser's decoder of UTF-32 speaks of surrogates where a value is none, or beyond U+10FFFF.
        {test::inEinheiten(U"<a>x" + std::u32string(1, 0x110000) + U"</a>", 4, true,
                           std::string_view("\xFF\xFE\0\0", 4)),
         std::string("1:5 byte Die Einheit 0x00110000 ist kein gültiges UTF-32."_latin9)},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-32'?>\n<a>" + std::u32string(1, 0xDC00), 4,
                           false),
         std::string("2:4 byte Die Einheit 0x0000DC00 ist kein gültiges UTF-32."_latin9)},
        // The named encoding holds behind any white space, and only where the parser takes the declaration.
        {"<?xml\tversion='1.0' encoding='ISO-8859-15'?>\n<a>J\xF6rg \xA4</a>", "read"},
        {"<?xml\r\nversion='1.0' encoding='ISO-8859-15'?>\n<a>J\xF6rg \xA4</a>", "read"},
        {"<?xml\nversion='1.0' encoding='windows-1252'?>\n<a>J\xF6rg \x80</a>", "read"},
        {"<?xml\rversion='1.0' encoding='ISO-8859-1'?>\n<a>J\xF6rg</a>", "read"},
        {test::inEinheiten(U"<?xml\tversion='1.0' encoding='UTF-16'?>" + body, 2, true), "read"},
        {test::inEinheiten(U"<?xml\nversion='1.0'?>" + body, 2, false), "read"},
        {test::inEinheiten(U"<?xml\r\nversion='1.0' encoding='UTF-32BE'?>" + body, 4, false), "read"},
        {"<?xml\tversion='1.0' encoding='US-ASCII'?>\n<a>\n  J\xC3\xB6rg</a>",
         "3:4 byte char 0xC3 is not representable in 'US-ASCII' encoding"},
        {"<?xml\tversion='1.0' encoding='FOO'?><a/>",
         "1:37 markup unable to create converter for 'FOO' encoding"},
        {"<?xml version='1.0\" encoding=\"ISO-8859-1\"?>\n<a>\n\xE4</a>",
         "3:1 byte invalid byte 0x3C at position 2 of a 3-byte sequence"},
        // Read on, the rest would be other characters.
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a>J\xC3\xB6rg</a>",
         "1:44 byte encoding 'ISO-8859-1' from XML declaration or manually set contradicts the auto-sensed "
         "encoding"},
        {"<?xml version='1.0' encoding='UTF-16LE'?><a/>",
         "1:42 byte encoding 'UTF-16LE' from XML declaration or manually set contradicts the auto-sensed "
         "encoding"},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-8'?>" + body, 2, true, "\xFF\xFE"),
         "1:39 byte encoding 'UTF-8' from XML declaration or manually set contradicts the auto-sensed "
         "encoding"},
        {test::inEinheiten(U"<?xml version='1.0' encoding='UTF-16BE'?>" + body, 4, true),
         "1:42 byte encoding 'UTF-16BE' from XML declaration or manually set contradicts the auto-sensed "
         "encoding"},
    };
    for (const auto& [xml, expected] : cases) {
        EXPECT_EQ(fault(xml), expected) << xml.substr(0, 60);
    }
}

}  // namespace
}  // namespace tarvik::util::xml
