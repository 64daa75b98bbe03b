/*
 * Checks the XML parser as its callers see it: which events a handler gets, which documents are
 * refused and where, and what an XmlReader keeps between documents. Recorders turn a parse into
 * one string, so a whole document is compared at once. Refusals are mostly tried both with a
 * handler and with parseXmlDocument, which builds a tree. The XmlReader tests compare a used
 * reader with a new one and watch through holdsParser() whether the parser inside survives a
 * document.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlDocument.h"
#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {
namespace {

/// Writes the events down as "(name {uri}attribute=value:text)".
struct Recorder : XmlHandler {
    std::string events;

    void setLocator(const XmlLocator&) override {}
    void startElement(std::u16string_view name, XmlAttributes attributes) override {
        events += concat('(', transcodeLeniently(name));
        for (const XmlAttribute& attribute : attributes) {
            events +=
                concat(" {", transcodeLeniently(attribute.namespaceUri), '}',
                       transcodeLeniently(attribute.localName), '=', transcodeLeniently(attribute.value));
        }
        events += ':';
    }
    void endElement(std::u16string_view) override { events += ')'; }
    // Appending hides into how many calls the text was split, so the expected strings do not
    // depend on it.
    void characters(std::u16string_view text) override { events += transcodeLeniently(text); }
};

std::string eventsOf(std::string_view xml) {
    Recorder recorder;
    parseXml(xml, "test", recorder);
    return recorder.events;
}

std::string repeat(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// Both ways of reading must refuse each document. The trace is cut to 200 bytes because some of
// the documents are very long.
void expectRefused(std::initializer_list<std::string> documents) {
    for (const std::string& xml : documents) {
        SCOPED_TRACE(xml.substr(0, 200));
        EXPECT_THROW(eventsOf(xml), XmlParseError);
        EXPECT_THROW(parseXmlDocument(xml, "test"), XmlParseError);
    }
}

TEST(XmlParser, ResolvesPrefixesByTheInnermostDeclaration) {
    // The first p:x stands before the declaration of p in its own tag, so a tag's declarations
    // must all be known before its attributes are resolved. The plain x stays without a namespace
    // although d is the default, since a default does not apply to attributes. Behind b, the
    // prefix means u again.
    EXPECT_EQ(eventsOf("<p:a p:x='1' xmlns:p='u' xmlns='d'><b xmlns:p='v' p:x='2' x='3'/>"
                       "<c p:x='4' xml:lang='de'/></p:a>"),
              "(a {u}x=1:(b {v}x=2 {}x=3:)(c {u}x=4 {http://www.w3.org/XML/1998/namespace}lang=de:))");
}

TEST(XmlParser, TellsADeclarationFromAPlainAttributeByItsWholeName) {
    // In the last case the declaration is not in the tag but comes as a default from the DOCTYPE;
    // it is left out of the attributes just the same.
    const std::pair<std::string, std::string> cases[] = {
        {"<a xmlnsx='1' b='2'/>", "(a {}xmlnsx=1 {}b=2:)"},
        {"<a b='2' xmlns='u'/>", "(a {}b=2:)"},
        {"<a xmlns:p='u'><b p:x='1'/></a>", "(a:(b {u}x=1:))"},
        {"<!DOCTYPE a [<!ATTLIST a xmlns CDATA 'u' b CDATA '2'>]><a/>", "(a {}b=2:)"},
    };
    for (const auto& [xml, events] : cases) {
        EXPECT_EQ(eventsOf(xml), events) << xml;
    }
}

TEST(XmlParser, RefusesWhatIsNotWellFormed) {
    // p:x and q:x count as the same attribute twice, because both prefixes are bound to u.
    expectRefused({"", "<a>", "<a x='1' x='2'/>", "<a>\xFF</a>", "<?xml version='1.0' encoding='none'?><a/>",
                   "<p:a/>", "<a p:x='1'/>", "<a><b xmlns:p='u'/><p:c/></a>", "<a xmlns:p=''/>",
                   "<a xmlns:xml='u'/>", "<p:a:b xmlns:p='u'/>", "<:a/>",
                   "<a xmlns:p='u' xmlns:q='u' p:x='1' q:x='2'/>", "<a :x='1'/>"});
}

/// "line:column message" of a refusal, or "accepted".
std::string refusalOf(const std::function<void()>& parse) {
    // Other exceptions pass through and fail the calling test, so they cannot be taken for a
    // refusal.
    try {
        parse();
    } catch (const XmlParseError& error) {
        return concat(error.line, ':', error.column, ' ', error.what());
    }
    return "accepted";
}

// Little-endian with a byte order mark, and for ASCII only, as the high byte is written as zero.
// Whoever appends a second piece must cut its mark off with substr(2).
std::string utf16(std::string_view ascii) {
    std::string text = "\xFF\xFE";
    for (const char c : ascii) {
        text += c;
        text += '\0';
    }
    return text;
}

TEST(XmlParser, RefusesANulWhereXercesWouldTakeItForTheEnd) {
    using namespace std::string_literals;
    // Xerces ends the internal subset at a NUL between declarations and the document at one behind the root,
    // and says nothing of it.
    const std::pair<std::string, std::string> cases[] = {
        {"<!DOCTYPE a [<!-- c -->\0<a/>"s, "1:24"},
        {"<!DOCTYPE a [\0<!--d--><a/>"s, "1:14"},
        {"<!DOCTYPE a [<!ELEMENT a ANY>\n \0<a/>]>"s, "2:2"},
        {utf16("<!DOCTYPE a [<!-- c -->") + "\0\0"s + utf16("<a/>").substr(2), "1:24"},
        {"<a/>\0<junk"s, "1:5"},
        {"<a/><!--n--> \n \0"s, "2:2"},
        // Xerces compares the name of a pseudo-attribute only up to a NUL, and drops the rest of it.
        {"<?xml version\0junk='1.0'?><a/>"s, "1:14"},
        {"<?xml version='1.0'\r\n\rencoding\0\0='UTF-8'?><a/>"s, "3:9"},
        {"\xEF\xBB\xBF<?xml version='1.0' standalone\0='no'?><a/>"s, "1:31"},
        {utf16("<?xml version") + "\0\0"s + utf16("='1.0'?><a/>").substr(2), "1:14"},
    };
    for (const auto& [xml, where] : cases) {
        // A lambda cannot capture a structured binding before C++20, hence the plain reference.
        const std::string& document = xml;
        // The place is that of the NUL itself, counted in characters: the DOCTYPE up to "[" has 13
        // and the comment 10, so the NUL is at 1:24, in UTF-16 as in single bytes. A byte order
        // mark is not counted.
        const std::string expected = where + " invalid character 0x0";
        EXPECT_EQ(refusalOf([&] { eventsOf(document); }), expected) << document;
        EXPECT_EQ(refusalOf([&] { parseXmlDocument(document, "test"); }), expected) << document;
    }
    // Everywhere else, it refuses one itself.
    expectRefused({"\0<a/>"s, "<!--c-->\0<a/>"s, "<!DOCTYPE a [<!ELEMENT a ANY>]>\0<a/>"s, "<a>\0</a>"s,
                   "<a b='\0'/>"s, "<a/><!--\0-->"s, "<!DOCTYPE a [<!ENTITY e '\0'>]><a/>"s});
}

TEST(XmlParser, OpensNothingOutsideTheDocument) {
    // The file is well formed as an entity and would be an error as a DTD.
    const std::string file = "'" TARVIK_EXAMPLES "/typical.xml'";
    // Here the outside entity is really used: directly, by way of f, or as a parameter entity in
    // the DTD.
    expectRefused({"<!DOCTYPE a [<!ENTITY e SYSTEM " + file + ">]><a>&e;</a>",
                   "<!DOCTYPE a [<!ENTITY e SYSTEM " + file + "><!ENTITY f '&e;'>]><a>&f;</a>",
                   "<!DOCTYPE a [<!ENTITY % e SYSTEM '/dev/null'>%e;]><a/>"});
    // Naming an outside file is no error as long as nothing refers to it. As its content would
    // fail as a DTD, acceptance also shows that the external subset was not read.
    for (const std::string& xml : {std::string("<!DOCTYPE a><a/>"), "<!DOCTYPE a SYSTEM " + file + "><a/>",
                                   "<!DOCTYPE a [<!ENTITY e SYSTEM " + file + ">]><a/>"}) {
        EXPECT_EQ(eventsOf(xml), "(a:)") << xml;
        EXPECT_NO_THROW(parseXmlDocument(xml, "test")) << xml;
    }
}

TEST(XmlParser, NeverDropsAnUndeclaredEntity) {
    // With an external subset or a parameter entity reference, the XML standard no longer makes an
    // undeclared entity an error of well-formedness. A parser may then pass over it, and "Müller"
    // would silently lose a letter.
    for (const std::string doctype : {"<!DOCTYPE a SYSTEM 'x'>", "<!DOCTYPE a [<!ENTITY % p ''>%p;]>"}) {
        expectRefused({doctype + "<a>M&uuml;ller</a>", doctype + "<a b='1&e;0'/>"});
    }
    expectRefused({"<!DOCTYPE a [<!ENTITY % p ''>%p;<!ATTLIST a b CDATA '1&e;0'>]><a/>"});
}

TEST(XmlParser, ExpandsModestEntities) {
    // f may name e before e is declared, since a reference in an entity value is expanded only at
    // use: &f; becomes &e;&e; and then xx. The default of d, in contrast, needs e declared before
    // it.
    EXPECT_EQ(eventsOf("<!DOCTYPE a [<!ENTITY f '&e;&e;'><!ENTITY e 'x'><!ATTLIST a d CDATA '&e;'>]>"
                       "<a b='&f;'>&f;&amp;</a>"),
              "(a {}b=xx {}d=x:xx&)");
}

TEST(XmlParser, RefusesExpansionBombs) {
    // e0 is empty and each further entity names the one before it ten times, so e11 stands for 10
    // to the power of 11 references but yields no text. A limit on the length of the result alone
    // would not stop it.
    std::string upwards = "<!ENTITY e0 ''>";
    std::string downwards = upwards;
    std::string parameters = "<!ENTITY % e0 ' '>";
    for (int i = 1; i < 12; ++i) {
        const std::string entity = concat("<!ENTITY e", i, " '", repeat(concat("&e", i - 1, ';'), 10), "'>");
        upwards += entity;
        // Put in front, so that each entity names one that is declared after it.
        downwards.insert(0, entity);
        // The percent sign is written as &#37; because a parameter entity reference may not stand
        // inside a declaration of the internal subset. The character reference is resolved when
        // the value is read, and the real reference appears on use.
        parameters += concat("<!ENTITY % e", i, " '", repeat(concat("&#37;e", i - 1, ';'), 10), "'>");
    }
    // There is no nesting here: 1,000 uses of 100,000 characters make 100 million, whether by an
    // entity or by an attribute default. In UTF-7, +ACY- is the ampersand, so the bytes of that
    // text contain no plain one.
    const std::string longText(100'000, 'x');
    const std::string longEntity = "<!DOCTYPE a [<!ENTITY e '" + longText + "'>]>";
    expectRefused(
        {"<!DOCTYPE a [" + upwards + "]><a>&e11;</a>", "<!DOCTYPE a [" + downwards + "]><a>&e11;</a>",
         "<!DOCTYPE a [" + upwards + "<!ATTLIST a b CDATA '&e11;'>]><a/>",
         "<!DOCTYPE a [" + parameters + "%e11;]><a/>", longEntity + "<a b='" + repeat("&e;", 1000) + "'/>",
         "<?xml version='1.0' encoding='UTF-7'?>" + longEntity + "<a>" + repeat("+ACY-e;", 1000) + "</a>",
         "<!DOCTYPE a [<!ATTLIST b c CDATA '" + longText + "'>]><a>" + repeat("<b/>", 1000) + "</a>"});
}

/// Adds each element's offset and line, and refuses an element named "stop" as a handler may.
struct PositionRecorder : Recorder {
    // Null until the parser calls setLocator, which must happen before the first tag, as
    // startElement uses it unchecked.
    const XmlLocator* locator = nullptr;
    // With false, the reader refuses a DOCTYPE that contains an attribute list.
    bool attributeLists = true;

    bool allowsAttributeLists() const override { return attributeLists; }
    void setLocator(const XmlLocator& given) override { locator = &given; }
    void startElement(std::u16string_view name, XmlAttributes attributes) override {
        if (name == u"stop") {
            throw std::runtime_error("stopped by the handler");
        }
        // Offset and line are part of the text, so a reader that starts a later document with
        // stale positions shows up in the comparison.
        events += concat('@', locator->offset(), '/', locator->line());
        Recorder::startElement(name, attributes);
    }
};

/// `count` times `before` and `after` with a number of its own between them, for names that differ.
std::string numbered(std::string_view before, std::string_view after, int count, int first = 0) {
    std::string result;
    for (int i = first; i < first + count; ++i) {
        result += concat(before, i, after);
    }
    return result;
}

// Keeps the events that came before an error and adds its place and message, so that two readers
// must agree on all of them.
std::string outcomeOf(XmlReader& reader, std::string_view xml, bool attributeLists = true) {
    PositionRecorder recorder;
    recorder.attributeLists = attributeLists;
    try {
        reader.parse(xml, "test", recorder);
    } catch (const XmlParseError& error) {
        return concat(recorder.events, " refused at ", error.line, ':', error.column, ": ", error.what());
    } catch (const std::runtime_error& error) {
        return concat(recorder.events, " stopped: ", error.what());
    }
    return recorder.events;
}

TEST(XmlReader, ReadsEachDocumentAsANewReaderWould) {
    // The lambda is called on the spot. As e0 has ten characters here, e11 would expand to 10 to
    // the power of 12.
    const std::string bomb = "<!DOCTYPE a [<!ENTITY e0 'xxxxxxxxxx'>" + [] {
        std::string entities;
        for (int i = 1; i < 12; ++i) {
            entities += concat("<!ENTITY e", i, " '", repeat(concat("&e", i - 1, ';'), 10), "'>");
        }
        return entities;
    }() + "]><a>&e11;</a>";
    // Refused, hostile, stopped by the handler, or read with a DOCTYPE, a prefix and an encoding of their
    // own.
    const std::initializer_list<std::string> before = {
        "<a><b></a>",
        bomb,
        "<!DOCTYPE a [<!ENTITY % p ''>%p;]><a>&e;</a>",
        "<a><stop/></a>",
        "<!DOCTYPE a [<!ENTITY e 'x'><!ATTLIST a d CDATA 'v'>]><a b='&e;'>&e;</a>",
        "<p:a xmlns:p='u'><p:b/></p:a>",
        "<?xml version='1.0' encoding='ISO-8859-15'?><a>\xA4</a>",
        // Line ends and characters that the versions read differently.
        "<?xml version='1.1'?><a/>",
        "<?xml version='1.1' encoding='UTF-8'?><a b='\xE2\x80\xA8'>\xC2\x85&#x80;</a>",
        "<?xml version='1.0'?><a/>",
        // Much for Xerces to keep.
        concat("<m>", numbered("<n", "/>", 2'000), "</m>"),
        concat('<', std::string(200'000, 'n'), "/>"),
        concat("<a", numbered(" a", "='1'", 10'000), "/>"),
        repeat("<a>", 2'000) + repeat("</a>", 2'000),
    };
    // Each refusal takes the kept parser away, so the documents that could show what it keeps come first.
    const std::initializer_list<std::string> after = {
        "<a b='\xE2\x80\xA8'>\xE2\x80\xA8</a>",
        "<a>\xC2\x85</a>",
        "<a>\xC2\x80</a>",
        "<?xml version='1.1'?><a>\xC2\x85</a>",
        "<a>\xC2\x85\r\n</a>",
        "<?xml version='1.0'?><a>\xE2\x80\xA8</a>",
        "<!DOCTYPE a [<!ATTLIST a d CDATA 'v'>]><a/>",
        "\xEF\xBB\xBF<a x='1'>\n<b>text</b><c/></a>",
        "<!DOCTYPE a [<!ENTITY e 'x'><!ENTITY f '&e;&e;'>]><a>&f;</a>",
        "<a b='1'/>",
        "<a>&e;</a>",
        "<p:b/>",
        "<a><b></a>",
    };
    // The first handler may refuse attribute lists, which the later ones allow.
    XmlReader strict;
    // Shows that the flag has an effect at all; otherwise the second round of the loop below would
    // repeat the first.
    ASSERT_THAT(outcomeOf(strict, "<!DOCTYPE a [<!ATTLIST a d CDATA 'v'>]><a/>", false),
                testing::HasSubstr("refused"));
    for (const bool firstAllowsAttributeLists : {true, false}) {
        for (const std::string& first : before) {
            XmlReader reused;
            // The reused reader then goes through all the later documents, so it can also show
            // what one of those leaves behind for the next.
            const std::string firstOutcome = outcomeOf(reused, first, firstAllowsAttributeLists);
            SCOPED_TRACE(concat(first.substr(0, 80), " -> ", firstOutcome.substr(0, 80)));
            for (const std::string& second : after) {
                XmlReader fresh;
                EXPECT_EQ(outcomeOf(reused, second), outcomeOf(fresh, second)) << second;
            }
        }
    }
}

// Xerces gives back nothing that a document leaves in its parser, so a reader drops the parser after one that
// would make later reads slower or hold on to memory.
TEST(XmlReader, KeepsItsParserOnlyWhereThatCostsNothingLater) {
    // Some cases lie on both sides of a limit: 100 attributes in a tag and 1,000 levels keep the
    // parser, 101 and 1,001 do not. The size of a document alone does not decide: 10,000 repeats
    // of the same few names are kept, 2,000 different names without a DOCTYPE are not.
    const struct {
        std::string document;
        bool kept;
    } cases[] = {
        {"<?xml version='1.0' encoding='UTF-8'?><a b='1'>text</a>", true},
        {concat("<m>", repeat("<a><b c='1' d='2'>text</b><e/></a>", 10'000), "</m>"), true},
        {concat("<a", numbered(" a", "='1'", 100), "/>"), true},
        {repeat("<a>", 1'000) + repeat("</a>", 1'000), true},
        // The names of a DOCTYPE are forgotten with it.
        {concat("<!DOCTYPE m [", numbered("<!ELEMENT n", " ANY>", 2'000), "]><m>",
                numbered("<n", "/>", 2'000), "</m>"),
         true},
        {"<?xml version='1.1'?><a/>", false},
        {concat("<a", numbered(" a", "='1'", 101), "/>"), false},
        {concat("<m>", numbered("<n", "/>", 2'000), "</m>"), false},
        {concat('<', std::string(200'000, 'n'), "/>"), false},
        {repeat("<a>", 1'001) + repeat("</a>", 1'001), false},
        {concat("<a>", std::string(2 << 20, 't'), "</a>"), false},
    };
    for (const auto& [document, kept] : cases) {
        SCOPED_TRACE(document.substr(0, 80));
        XmlReader reader;
        // Gives the reader a parser first, so that its absence afterwards is due to the document
        // under test.
        outcomeOf(reader, "<a/>");
        ASSERT_TRUE(reader.holdsParser());
        outcomeOf(reader, document);
        EXPECT_EQ(reader.holdsParser(), kept);
    }
}

TEST(XmlReader, DropsItsParserOnceItsDocumentsTogetherHaveManyNames) {
    XmlReader reader;
    int documents = 0;
    // Each round brings 300 names not seen before, n0 to n299, then n300 to n599, and so on. The
    // loop ends with the document that makes the reader drop its parser, or after ten.
    for (; documents < 10 && (documents == 0 || reader.holdsParser()); ++documents) {
        outcomeOf(reader, concat("<m>", numbered("<n", "/>", 300, documents * 300), "</m>"));
    }
    EXPECT_FALSE(reader.holdsParser()) << documents;
    // The same names again cost nothing.
    for (int i = 0; i < 10; ++i) {
        // The first of these rounds has to start with a new parser, the old one being gone.
        outcomeOf(reader, concat("<m>", numbered("<n", "/>", 300), "</m>"));
    }
    EXPECT_TRUE(reader.holdsParser());
}

TEST(XmlParser, ReadsAnyDepthButBuildsNoTreeOfIt) {
    // The handler gets all 100,000 levels, while parseXmlDocument refuses a depth that parseXml
    // still reads.
    const std::string deep = repeat("<a>", 100'000) + repeat("</a>", 100'000);
    EXPECT_NO_THROW(eventsOf(deep));
    EXPECT_THROW(parseXmlDocument(deep, "test"), XmlParseError);
}

TEST(XmlParser, RefusesADepthThatWouldFillTheMemory) {
    constexpr int MOST = static_cast<int>(MAX_XML_DEPTH);
    EXPECT_NO_THROW(eventsOf(repeat("<a>", MOST) + repeat("</a>", MOST)));
    // The end tags are missing here, which would be an error anyway; only the message shows that
    // the depth was the reason.
    EXPECT_THAT([&] { eventsOf(repeat("<a>", MOST + 1)); },
                testing::ThrowsMessage<XmlParseError>(testing::HasSubstr("nested too deeply")));
}

}  // namespace
}  // namespace tarvik::util::xml
