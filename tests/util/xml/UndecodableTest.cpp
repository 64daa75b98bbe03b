/*
 * Checks the search for the byte that explains a decoding error. undecodableUtf8Behind starts at
 * the line and column where a parser stopped and looks ahead from there; droppedAtEnd looks at the
 * end of a document for bytes that form no whole character. Both results are flattened to
 * "line:column shown", so that one string comparison covers place and value, and an empty string
 * stands for no finding.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "util/Strings.h"
#include "util/text/Concat.h"
#include "util/xml/Undecodable.h"

namespace tarvik::util::xml {
namespace {

TEST(Undecodable, NamesTheFirstByteThatDoesNotDecodeWithItsLineAndColumn) {
    struct Fall {
        std::string xml;
        /// "line:column shown", or empty where all decodes.
        std::string erwartet;
    };
    const std::string prolog = "<?xml version='1.0' encoding='UTF-8'?>\n";
    // Columns count characters, not bytes: before the 0xFF come three for the tag, the euro sign,
    // a space, the four-byte character and a space, hence 1:8. A byte order mark takes no column,
    // and both "\r\n" and a lone "\r" end one line.
    const Fall faelle[] = {
        {prolog + "<a>M\xFCller</a>", "2:5 0xFC"},
        {"<a>\n\n  J\xC3rg</a>", "3:4 0xC3"},
        {"<a>\r\n\rx\xE2\x82</a>", "3:2 0xE2"},
        {"<a>\xC0\xAF</a>", "1:4 0xC0"},
        {"<a>\xED\xA0\x80</a>", "1:4 0xED"},
        {"<a>\xF4\x90\x80\x80</a>", "1:4 0xF4"},
        {"<a>\xE2\x82\xAC \xF0\x9F\x98\x80 \xFF</a>", "1:8 0xFF"},
        {"\xEF\xBB\xBF<a>\x80</a>", "1:4 0x80"},
        {prolog + "<a>M\xC3\xBCller \xE2\x82\xAC</a>", ""},
    };
    for (const Fall& fall : faelle) {
        const std::optional<Undecodable> byte = undecodableUtf8Behind(fall.xml, 1, 1);
        EXPECT_EQ(byte ? concat(byte->line, ":", byte->column, " ", byte->shown) : "", fall.erwartet)
            << fall.xml;
    }
}

TEST(Undecodable, BlamesTheByteOnlyWithinWhatTheParserDecodesAhead) {
    // The 0xE4 stands at 3:1, so a start at 3:1 still finds it and one at 4:1 is past it.
    const std::string nah = concat("<a>\n", std::string(1000, 'x'), "\n\xE4</a>");
    EXPECT_TRUE(undecodableUtf8Behind(nah, 1, 1));
    EXPECT_TRUE(undecodableUtf8Behind(nah, 3, 1));
    EXPECT_FALSE(undecodableUtf8Behind(nah, 4, 1));

    std::string fern = "<a>\n";
    for (int zeile = 0; zeile < 2000; ++zeile) {
        fern += std::string(99, 'x') + "\n";
    }
    fern += "\xE4</a>";
    EXPECT_FALSE(undecodableUtf8Behind(fern, 1, 1));
    EXPECT_TRUE(undecodableUtf8Behind(fern, 1800, 1));
    // The given line must be found with these line ends too, or the search would begin at the
    // wrong byte.
    for (const char* umbruch : {"\r", "\r\n"}) {
        const std::string anders = util::replaceAll(fern, "\n", umbruch);
        EXPECT_FALSE(undecodableUtf8Behind(anders, 1, 1)) << umbruch;
        EXPECT_TRUE(undecodableUtf8Behind(anders, 1800, 1)) << umbruch;
    }
}

TEST(Undecodable, LooksForTheByteInUtf8WhateverTheDocumentNames) {
    const std::pair<std::string, std::string> faelle[] = {
        {"\xEF\xBB\xBF<a>\n\xE4</a>", "2:1 0xE4"},
        {"<?xml version='1.0' encoding='UTF-16'?>\n<a>x\xFC</a>", "2:5 0xFC"},
        {"<?xml version='1.0' encoding='US-ASCII'?>\n<a>\xC3\xBC</a>", ""},
    };
    for (const auto& [xml, erwartet] : faelle) {
        const std::optional<Undecodable> byte = undecodableUtf8Behind(xml, 1, 1);
        EXPECT_EQ(byte ? concat(byte->line, ":", byte->column, " ", byte->shown) : "", erwartet) << xml;
    }
}

TEST(Undecodable, NeverMovesThePlaceBeforeTheParsers) {
    // The 0xE4 is in column 4: a start at column 6 lies behind it, a start at column 4 includes
    // it.
    EXPECT_FALSE(undecodableUtf8Behind("<a>\xE4 <b/></a>", 1, 6));
    EXPECT_TRUE(undecodableUtf8Behind("<a>\xE4 <b/></a>", 1, 4));
    EXPECT_FALSE(undecodableUtf8Behind("\xFF\xFE<\0a\0", 1, 2));
}

TEST(Undecodable, NamesWhatTheDecoderDropsAtTheEnd) {
    // Literals with NULs carry their length, since they would otherwise end at the first one.
    // "abcd" is a literal of its own because the hex escape would take its letters as further
    // digits. In UTF-16 the leftover is half a unit: 13 bytes are the mark, five units and one
    // byte more, which is named at 2:1 behind the line feed.
    const std::tuple<std::string, Decoding, std::string> faelle[] = {
        {"<a/>\xC3", Decoding::UTF8, "1:5 0xC3"},
        {"<a/>\n\xF0\x9F\x98", Decoding::UTF8, "2:1 0xF0"},
        {"\xFC<a/>", Decoding::UTF8, "1:1 0xFC"},
        {"\xEF\xBB\xBF<a/>\xFE"
         "abcd",
         Decoding::UTF8, "1:5 0xFE"},
        {"<a/>\xFE"
         "abcde",
         Decoding::UTF8, ""},
        {"<a/>\xC3\xBC", Decoding::UTF8, ""},
        {"<a/>\xF0\x9F\x98\x80", Decoding::UTF8, ""},
        {"<a/>\xFC", Decoding::OTHER, ""},
        {std::string("\xFF\xFE<\0a\0/\0>\0\n\0\0", 13), Decoding::UTF16LE, "2:1 0x00"},
        {std::string("\0<\0a\0/\0>x", 9), Decoding::UTF16BE, "1:5 0x78"},
        {std::string("\0<\0a\0/\0>", 8), Decoding::UTF16BE, ""},
    };
    for (const auto& [xml, decoding, erwartet] : faelle) {
        const std::optional<Undecodable> byte = droppedAtEnd(xml, decoding);
        EXPECT_EQ(byte ? concat(byte->line, ":", byte->column, " ", byte->shown) : "", erwartet) << xml;
    }
}

}  // namespace
}  // namespace tarvik::util::xml
