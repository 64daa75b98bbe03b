// No time is asserted: the inputs are so large that anything quadratic would not finish.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "host/Beispiele.h"
#include "host/Host.h"
#include "host/Installation.h"
#include "support/Pdf.h"
#include "support/Sanitizer.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;

constexpr int VIELE = 100'000;
constexpr std::size_t ZEHN_MB = 10'000'000;

// Calls `glied` with 0 to `anzahl` - 1 in ascending order and joins the pieces without a
// separator; for an `anzahl` of 0 the text is empty.
std::string reihe(int anzahl, const auto& glied) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        text += glied(i);
    }
    return text;
}

std::string mal(int anzahl, std::string_view text) {
    return reihe(anzahl, [&](int) { return text; });
}

std::string feld(int nr, int lfdNr, int index) {
    return concat("<Feld nr='", nr, "' lfdNr='", lfdNr, "' index='", index, "' wert='a'/>");
}

// The closing tag is repeated in the replacement, so that `elemente` come right behind it and the
// document stays well-formed around them.
std::string typischUnd(std::string_view elemente) {
    return typischMit("</Vorsatz>", concat("</Vorsatz>", elemente));
}

// `name` takes the place of a field's value, so that references to the entities declared in
// `doctype` stand in ordinary content.
std::string mitDoctype(std::string_view doctype, std::string_view name) {
    return ersetze(typischMit("Jörg", name), "<DatenTeil>", concat("<!DOCTYPE a ", doctype, "><DatenTeil>"));
}

/// Accepted, with findings and unreadable: each way out of the plugin.
void benutze(Host& host) {
    const std::string gut = beispiel("typical.xml");
    Anfrage angenommen(gut);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(host.read(angenommen).code, OK);
    ASSERT_EQ(host.process(angenommen).code, OK);
    ASSERT_EQ(host.write(angenommen).code, OK);
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    ASSERT_EQ(host.print(angenommen, auftrag).code, OK);

    // The tab takes the result through the DOM.
    const std::string schlecht = tabImTicket();
    Anfrage beanstandet(schlecht);
    ASSERT_EQ(host.read(beanstandet).code, OK);
    ASSERT_EQ(host.process(beanstandet).code, BEFUNDE);

    // Cut in the middle, the document lacks its closing tags, so it already fails on reading and
    // is never processed.
    Anfrage abgebrochen(std::string_view(gut).substr(0, gut.size() / 2));
    ASSERT_EQ(host.read(abgebrochen).code, LESEFEHLER);
}

// GoogleTest makes a new fixture for each test: calls of `code` within one test share a host and
// what it keeps, different tests do not.
struct Sturdiness : testing::Test {
    Host host;
    std::string ergebnis;

    // Answers the code of reading where that is not OK, else the code of processing. `ergebnis` is
    // overwritten in both cases, so a test that compares two results has to copy the first.
    int code(std::string_view xml, Dialekt dialekt = Dialekt::ENTRY) {
        Anfrage anfrage(xml);
        const int gelesen = host.read(anfrage, dialekt).code;
        const int antwort = gelesen == OK ? host.process(anfrage).code : gelesen;
        ergebnis = anfrage.getErgebnisXml();
        return antwort;
    }
};

TEST_F(Sturdiness, RefusesEntityBombsAndUndeclaredEntities) {
    // Each level refers ten times to the one below: i = 0 gives e1 as ten times `&e0;`, i = 8
    // gives e9 as ten times `&e8;`. Expanded, `&e9;` would be 10^9 characters from a few hundred
    // bytes.
    const std::string stufen = reihe(
        9, [](int i) { return concat("<!ENTITY e", i + 1, " '", mal(10, concat("&e", i, ';')), "'>"); });
    EXPECT_EQ(code(mitDoctype("[<!ENTITY e0 'x'>" + stufen + "]", "&e9;")), LESEFEHLER);
    // Without nesting: 100,000 references to 100,000 characters each would be 10^10 characters,
    // which a limit on depth alone would let through.
    EXPECT_EQ(code(mitDoctype("[<!ENTITY e '" + mal(VIELE, "x") + "'>]", mal(VIELE, "&e;"))), LESEFEHLER);
    EXPECT_EQ(code(mitDoctype("SYSTEM 'a.dtd'", "J&ouml;rg")), LESEFEHLER);
}

TEST_F(Sturdiness, RefusesTruncatedAndWronglyEncodedFiles) {
    const std::string xml = beispiel("typical.xml");
    // Each length ends before the last '>', so no prefix is a whole document; length 0 is the
    // empty input.
    for (std::size_t laenge = 0; laenge < xml.rfind('>'); laenge += 97) {
        EXPECT_EQ(code(xml.substr(0, laenge)), LESEFEHLER) << laenge;
    }
    // 0xF6 is ö in ISO-8859-1, but no valid UTF-8 sequence, which the declaration still promises.
    // The next line is the reverse: the bytes stay and the declaration changes.
    EXPECT_EQ(code(typischMit("ö", "\xF6")), LESEFEHLER);
    EXPECT_EQ(code(typischMit("UTF-8", "US-ASCII")), LESEFEHLER);
    EXPECT_EQ(code(typischMit("UTF-8", "none")), LESEFEHLER);
    // FF FE is the byte order mark of UTF-16, here in front of UTF-8 text.
    EXPECT_EQ(code("\xFF\xFE" + xml), LESEFEHLER);
}

TEST_F(Sturdiness, AnswersFloodsOfElementsAndAttributes) {
    // All start tags come before the first end tag, so the elements nest 100,000 deep and
    // recursion for each level would use up the stack.
    EXPECT_EQ(code(typischUnd(mal(VIELE, "<a>") + mal(VIELE, "</a>"))), OK);
    EXPECT_EQ(code(typischUnd(reihe(VIELE, [](int i) { return feld(7'000'000 - i, 1, 1); }))),
              UNERWARTETE_ELEMENTE);
    // The names a0 to a99999 all differ, so the refusal is not one of a duplicate attribute.
    EXPECT_EQ(code(typischUnd("<a" + reihe(VIELE, [](int i) { return concat(" a", i, "=''"); }) + "/>")),
              LESEFEHLER);
}

TEST_F(Sturdiness, AnswersTenMegabytesInAFieldOrInTheHeader) {
    for (const std::string_view wert : {"Jörg", "122601", "9181081508155", "20150531"}) {
        // BEFUNDE, not LESEFEHLER: an overlong value is a finding about a document that could be
        // read.
        EXPECT_EQ(code(typischMit(wert, std::string(ZEHN_MB, '1'))), BEFUNDE) << wert;
    }
}

TEST_F(Sturdiness, AnswersTheHighestIndex) {
    // The largest 32-bit int: adding one to such an index would overflow.
    constexpr int MAX = 2147483647;
    for (const std::string& element : {feld(6007311, 1, MAX), feld(6007311, MAX, 1),
                                       concat("<Usb nr='", MAX, "'>", feld(6007311, MAX, MAX), "</Usb>")}) {
        EXPECT_EQ(code(typischUnd(element)), BEFUNDE) << element;
    }
}

TEST_F(Sturdiness, DoesNotRepeatAHugeTicketInEachOfManyFindings) {
    const std::string xml = typischUnd(reihe(VIELE, [](int i) { return feld(6007311, 1, 100 + i); }));
    ASSERT_EQ(code(ersetze(xml, "<NutzdatenTicket>", "<NutzdatenTicket>" + std::string(ZEHN_MB, 'x'))),
              BEFUNDE);
    // The ticket in each of 100,000 findings would come to 10^12 bytes. The upper limit is 100 MB;
    // the lower one, 25.6 MB, is more than the ticket alone, so the findings must really be there.
    EXPECT_GT(ergebnis.size(), 256U * VIELE);
    EXPECT_LT(ergebnis.size(), 1000U * VIELE);
}

// A document that the parser refuses takes the kept parser with it, so that the next is read by a new one.
TEST_F(Sturdiness, AnswersEachDeclarationAsANewParserWould) {
    const auto version11 = [](std::string_view xml) {
        return ersetze(xml, "version=\"1.0\"", "version=\"1.1\"");
    };
    // Without a declaration a document is XML 1.0. Only XML 1.1 treats U+0085 and U+2028 as line
    // ends and forbids a literal U+0080, so a parser that still had the first document's version
    // would answer differently.
    const auto ohneDeklaration = [](std::string_view xml, std::string_view zeichen) {
        return ersetze(xml.substr(xml.find("?>") + 2), "Müller\"", concat("Mü", zeichen, "ller\""));
    };
    const std::string typisch = beispiel("typical.xml");
    const std::string nutzdaten = beispiel("typical-payload.xml");
    const struct {
        std::string erste;
        std::string zweite;
        Dialekt dialekt = Dialekt::ENTRY;
    } paare[] = {
        {version11(typisch), ohneDeklaration(typisch, "\u2028")},
        {version11(typisch), ohneDeklaration(typisch, "\u0085")},
        {version11(typisch), ohneDeklaration(typisch, "\u0080")},
        {version11(typisch), ohneDeklaration(typisch, "\r\u0085")},
        {version11(nutzdaten), ohneDeklaration(nutzdaten, "\u2028"), Dialekt::PAYLOAD},
        {version11(nutzdaten), ohneDeklaration(nutzdaten, "\u0085"), Dialekt::PAYLOAD},
        {typischUnd(reihe(VIELE, [](int i) { return concat("<n", i, "/>"); })), typisch},
        {typischUnd(concat("<a", reihe(10'000, [](int i) { return concat(" a", i, "=''"); }), "/>")),
         typisch},
    };
    for (const auto& [erste, zweite, dialekt] : paare) {
        SCOPED_TRACE(zweite.substr(0, 300));
        // This code is not checked: the document is only there for what it leaves behind in the
        // parser.
        code(erste, dialekt);
        const int danach = code(zweite, dialekt);
        const std::string ergebnisDanach = ergebnis;
        // The refusal drops the kept parser, so the same document is now read by a new one, whose
        // answer is the measure for the earlier one.
        ASSERT_EQ(code("<"), LESEFEHLER);
        EXPECT_EQ(danach, code(zweite, dialekt));
        EXPECT_EQ(ergebnisDanach, ergebnis);
    }
}

TEST_F(Sturdiness, KeepsNoElementNamesOfARequest) {
    // One use beforehand, so that what is allocated once and kept already counts in `vorher`.
    benutze(host);
    const std::size_t vorher = test::belegterSpeicher();
    for (int runde = 0; runde < 3; ++runde) {
        // The rounds continue the numbering, n0 to n299999, so no name comes twice. The limit
        // below leaves about 3 bytes for each name, too little for any table of them.
        code(typischUnd(reihe(VIELE, [&](int i) { return concat("<n", runde * VIELE + i, "/>"); })));
    }
    EXPECT_LT(test::belegterSpeicher(), vorher + 1'000'000);
}

TEST_F(Sturdiness, KeepsNothingOfARequest) {
    constexpr std::size_t RUNDEN = 50;
    // The allocator's caches count as memory in use, so one block lost in each round may hide among them in
    // a release build. The sanitizer counts exactly.
    const std::size_t spielraum = __sanitizer_get_current_allocated_bytes != nullptr ? RUNDEN : 64 * 1024;
    for (int runde = 0; runde < 5; ++runde) {
        benutze(host);
    }
    const std::size_t vorher = test::belegterSpeicher();
    for (std::size_t runde = 0; runde < RUNDEN; ++runde) {
        benutze(host);
    }
    EXPECT_LT(test::belegterSpeicher(), vorher + spielraum);
}

TEST(Host, UnloadsThePluginAndCanLoadItAgain) {
    for (int runde = 0; runde < 5; ++runde) {
        {
            Host host;
            benutze(host);
        }
        // RTLD_NOLOAD loads nothing and gives a handle only for a library still in memory. The
        // inner block has to end first, since the host in it holds the plugin.
        EXPECT_EQ(dlopen(defaultPluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

}  // namespace
}  // namespace tarvik::host
