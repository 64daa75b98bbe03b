/*
 * Compares two ways of merging a new result into an earlier answer document: schreibeErgebnisXml
 * and schreibeErgebnisXmlMitDom, which goes through the tree of Xerces and serves as the
 * reference. For a large set of documents both must produce the same bytes or both must refuse.
 * The documents stand in tables of Fall, each table is fed to the one parameterised test
 * GleicheBytes, and helpers assemble the roots, internal subsets and foreign encodings. Since
 * agreement alone would also hold if both were wrong in the same way, two plain tests fix the
 * outcome itself for undeclared prefixes and NUL characters.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "pomu2/xml/ErgebnisDom.h"
#include "pomu2/xml/ErgebnisXml.h"
#include "pomu2/xml/Namensraeume.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "util/text/Concat.h"
#include "util/xml/Xerces.h"

namespace tarvik::pomu2 {
namespace {

/// The bytes of a merge, or "error" for an XmlError; the tree of Xerces tells what they must be.
std::string antwort(std::string_view bisher, const ErgebnisInhalt& inhalt, bool mitDom) {
    try {
        return mitDom ? schreibeErgebnisXmlMitDom(bisher, inhalt) : schreibeErgebnisXml(bisher, inhalt);
    } catch (const PomuErgebnis::XmlError& fehler) {
        // With MELDUNG set in the environment the messages themselves are compared, which shows
        // where both refuse a document but for different reasons.
        return std::getenv("MELDUNG") ? fehler.what() : "error";
    } catch (...) {
        // Whatever else the tree throws counts as a refusal. The direct writer gets a text that
        // can never equal "error", so it has to refuse with an XmlError and nothing else.
        return mitDom ? "error" : "other exception";
    }
}

// Puts the content into a root in the result namespace. The attributes are inserted as they stand
// and need their own leading blank, as in " xmlns:p=''". There is no XML declaration, so a case
// that wants one puts it in front.
std::string wurzel(std::string_view inhalt, std::string_view attribute = "") {
    return concat("<TarvikBearbeiteVorgang xmlns=\"", ERGEBNIS_NAMESPACE, '"', attribute, '>', inhalt,
                  "</TarvikBearbeiteVorgang>");
}

const ErgebnisElement BEFUND{{{"FachlicheFehlerId", "1"}, {"Text", "neuer Befund"}}};

// The name becomes part of the test name, so it may hold only letters, digits and underscores and
// must be unique within its table. The document is a string of raw bytes in whatever encoding the
// case needs. Where it contains a NUL, it is built with an explicit length, as a plain literal
// would end there.
struct Fall {
    std::string name;
    std::string bisher;
};

class GleicheBytes : public testing::TestWithParam<Fall> {};

TEST_P(GleicheBytes, AsTheTreeOfXerces) {
    const std::string& bisher = GetParam().bisher;
    // Three contents for every document: a success with an ordinary, an empty and a
    // whitespace-only value, findings without a limit of their own, and findings with one. Two new
    // findings reach the limit of 2 exactly, so a different count of those already in the document
    // can show up as a difference.
    const ErgebnisInhalt erfolg{.erfolg = {{{"Telenummer", "ABC"}, {"Leer", ""}, {"Zeilen", "\n  "}}}};
    const ErgebnisInhalt befunde{.anzahlFehler = 3, .fehler = [](std::size_t) { return BEFUND; }};
    const ErgebnisInhalt begrenzt{
        .anzahlFehler = 2, .fehler = [](std::size_t) { return BEFUND; }, .maxFehler = 2};
    for (const ErgebnisInhalt* inhalt : {&erfolg, &befunde, &begrenzt}) {
        EXPECT_EQ(antwort(bisher, *inhalt, false), antwort(bisher, *inhalt, true)) << bisher;
    }
}

// Documents that differ in one feature at a time: where comments stand relative to elements,
// whitespace with and without a line feed, characters written as references, CDATA, document
// types, namespaces and XML versions. Neighbouring entries often differ in a single detail, such
// as a comment before, behind or on both sides of an element, so a failure points to the place.
// The last ones are wrong or malformed, and there both ways have to agree on the outcome too.
const Fall FAELLE[] = {
    {"Empty", ""},
    {"EmptyRoot", wurzel("")},
    {"SelfClosingRoot", "<TarvikBearbeiteVorgang/>"},
    {"OnlyErfolg", wurzel("<Erfolg><Telenummer>X</Telenummer></Erfolg>")},
    {"ErfolgBetweenTexts", wurzel("\n  <Erfolg/>\n  x<Erfolg/>")},
    {"NestedErfolgStays", wurzel("<a><Erfolg/></a>")},
    {"FindingsInErfolgAreGone", wurzel("<Erfolg><FehlerRegelpruefung/><FehlerRegelpruefung/></Erfolg>")},
    {"NestedFindingsCount", wurzel("<FehlerRegelpruefung><FehlerRegelpruefung/></FehlerRegelpruefung>")},
    {"CommentAlone", wurzel("<a>x<!--c--></a>")},
    {"CommentsAfterElement", wurzel("<a><b/>x<!--c-->y<!--d--></a>")},
    {"CommentsBeforeElement", wurzel("<a>x<!--c-->\n   <!--d--><?p d?>\n <b/></a>")},
    {"CommentsBeforeElementAndAfter", wurzel("<a><!--c--><b/><!--d--></a>")},
    {"CommentsBeforeRemovedErfolg", wurzel("<!--c--><Erfolg/><!--d-->")},
    {"CommentInRootBeforeAppended", wurzel("x<!--c-->\n ")},
    {"CommentDeepInStretch", wurzel("<a><!--c--><b><!--d--></b></a>")},
    {"DocumentLevel", "<?p?><!--vor-->" + wurzel("<a/>") + "<!--nach--><?q r?>"},
    {"WhitespaceWithLf", wurzel("\n      <a>\n <b/>\n\n </a>\r\n  ")},
    {"WhitespaceWithoutLf", wurzel("   <a>  <b/>\t</a> ")},
    {"WhitespaceBeforePi", wurzel("<a>\n        <?p?>\n<?q?>  <!--c--></a>")},
    {"TextAndEnd", wurzel("<a>text</a><b>x<c/>y</b>")},
    {"Escapes", wurzel("<a b='&lt;&amp;&quot;&gt;&#9;&#10;&#13;&apos;'>&lt;&amp;&gt;&#13;\"'</a>")},
    {"Unrepresentable", wurzel("<a b='&#x100;&#x10000;'>&#x100;&#x10000;&#x20AC;&#xA4;</a>")},
    {"UnrepresentableInComment", wurzel("<!--&#x100;--><a/><!--\xC4\x80-->")},
    {"UnrepresentableInName", "<?xml version='1.0' encoding='UTF-8'?>" + wurzel("<\xC4\x80/>")},
    {"UnrepresentableInPi", "<?xml version='1.0' encoding='UTF-8'?>" + wurzel("<?p \xC4\x80?><?\xC4\x80?>")},
    {"Cdata", wurzel("<a><![CDATA[x]]]]><![CDATA[]]><![CDATA[<&>]]></a>")},
    {"CdataUnrepresentable", "<?xml version='1.0' encoding='UTF-8'?>"
                                 + wurzel("<a><![CDATA[x\xC4\x80\xC4\x81y\xF0\x90\x80\x80]]></a>")},
    {"CdataJoinsNoText", wurzel("<a>x<![CDATA[y]]>z</a>")},
    {"Entities", "<!DOCTYPE TarvikBearbeiteVorgang [<!ENTITY e 'a<b/>c'>]>" + wurzel("x&e;y&amp;z")},
    {"Doctype", "<!DOCTYPE TarvikBearbeiteVorgang SYSTEM 'x.dtd'>" + wurzel("")},
    {"DoctypePublic", "<!DOCTYPE TarvikBearbeiteVorgang PUBLIC '-//x//' 'x.dtd'><!--c-->" + wurzel("")},
    {"InternalSubset", "<!DOCTYPE TarvikBearbeiteVorgang [<!-- c --><!ELEMENT a ANY>]>" + wurzel("")},
    {"DefaultedAttribute", "<!DOCTYPE TarvikBearbeiteVorgang [<!ATTLIST a b CDATA 'c'>]>" + wurzel("<a/>")},
    {"Prefixes", "<p:TarvikBearbeiteVorgang xmlns:p='urn:p'/>"},
    {"PrefixedChildren", wurzel("<p:a xmlns:p='u' xmlns:q='v' q:b='1' b='2'><p:c xmlns:p='w'/><q:d/></p:a>")},
    {"Redeclarations", wurzel("<a xmlns=''><b xmlns='u'><c xmlns=''/></b></a>")},
    {"NoNamespaceRoot", "<TarvikBearbeiteVorgang><a xmlns='x'/><b/></TarvikBearbeiteVorgang>"},
    {"ForeignDefaultRoot", "<TarvikBearbeiteVorgang xmlns='other'><Erfolg/></TarvikBearbeiteVorgang>"},
    {"PrefixOnlyOnAttribute", wurzel("<a xmlns:p='u' p:x='1' z='0' a='9'/>")},
    {"XmlAttribute", wurzel("<a xml:lang='de'/>")},
    {"Version11", "<?xml version='1.1'?>" + wurzel("<a b='&#x1;'>&#x1;&#x85;</a>")},
    {"ColonInPiTarget", wurzel("<?a:b c?>")},
    {"OtherVersion", "<?xml version='1.0GB'?>" + wurzel("")},
    {"Standalone", "<?xml version='1.0' standalone='yes'?>" + wurzel("")},
    {"Latin1", "<?xml version='1.0' encoding='ISO-8859-1'?>" + wurzel("<a>\xE4\xA4</a>")},
    {"WrongRoot", "<a/>"},
    {"WrongRootAndMalformed", "<a/><"},
    {"Malformed", wurzel("<a>")},
};

// Declares the prefixes from von up to but not including bis, each with a leading blank: (0, 300,
// "u") gives xmlns:p0='u0' to xmlns:p299='u299'. BINDUNGEN nests (100, 200, "v") inside that, so
// p150 means v150 within the first b and u150 again behind it. There xmlns:p7='u150' gives two
// prefixes the same URI.
std::string deklarationen(int von, int bis, std::string_view uri) {
    std::string text;
    for (int i = von; i < bis; ++i) {
        text += concat(" xmlns:p", i, "='", uri, i, "'");
    }
    return text;
}

/// Many prefixes in scope: bound again, unbound, bound to the URIs of others, used on elements and
/// attributes.
const Fall BINDUNGEN[] = {
    {"ManyPrefixesAcrossLevels",
     wurzel(concat("<a", deklarationen(0, 300, "u"), "><b", deklarationen(100, 200, "v"),
                   "><p150:c p5:x='1' p299:y='2'/><c xmlns='' p150:z='3'><p1:d/></c></b><p150:c/>"
                   "<b xmlns:p7='u150'><p7:c/><p150:c p7:x='1'/></b></a>"))},
    {"DefaultBoundAndUnbound",
     wurzel("<a xmlns='u'><b xmlns=''><c/><d xmlns='v'><e/></d></b><f/></a><g xmlns=''><h/></g>")},
};

/// In XML 1.1 a declaration may undeclare its prefix.
const Fall UNDEKLARATIONEN[] = {
    {"UndeclaredInChild",
     "<?xml version='1.1'?>" + wurzel("<a xmlns:p='u'><b xmlns:p=''><c/></b><p:d/></a>")},
    {"UndeclaredAndBoundAgain",
     "<?xml version='1.1'?>" + wurzel("<p:a xmlns:p='u'><b xmlns:p=''><p:c xmlns:p='v' p:x='1'/></b></p:a>")},
    {"UndeclaredOnRoot", "<?xml version='1.1'?>" + wurzel("<a/>", " xmlns:p=''")},
    {"UsedWhenUndeclared", "<?xml version='1.1'?>" + wurzel("<a xmlns:p='u'><b xmlns:p=''><p:c/></b></a>")},
    {"UndeclaredIn10", wurzel("<a xmlns:p='u'><b xmlns:p=''/></a>")},
};

TEST(Mischer, TakesAPrefixUndeclaredInXml11) {
    const ErgebnisInhalt erfolg{.erfolg = {{{"Telenummer", "ABC"}}}};
    // The other two entries have to be refused: one uses the prefix where it is no longer
    // declared, the other undeclares it in XML 1.0, where namespaces do not allow that.
    // GleicheBytes would also pass if both ways refused all five, so the expected outcome is fixed
    // here.
    const std::set<std::string> angenommen = {"UndeclaredInChild", "UndeclaredAndBoundAgain",
                                              "UndeclaredOnRoot"};
    for (const Fall& fall : UNDEKLARATIONEN) {
        EXPECT_EQ(antwort(fall.bisher, erfolg, false) != "error", angenommen.contains(fall.name))
            << fall.name;
    }
}

// Opens all elements first and then closes them, so they lie inside each other: a depth of 2 gives
// two opening tags followed by two closing ones. Behind 0 there is nothing.
std::string verschachtelt(std::size_t tiefe) {
    std::string text;
    for (std::size_t i = 0; i < tiefe; ++i) {
        text += "<FehlerRegelpruefung>";
    }
    for (std::size_t i = 0; i < tiefe; ++i) {
        text += "</FehlerRegelpruefung>";
    }
    return text;
}

// The root adds one level, so these documents are 256 and 257 elements deep. They stand on either
// side of the depth limit, which both ways must apply at the same element.
const Fall TIEFE[] = {
    {"Deepest", wurzel(verschachtelt(255))},
    {"TooDeepFindings", wurzel(verschachtelt(256))},
};

// Puts an internal subset in front of a root in the result namespace. The id goes between the name
// and the bracket and brings its own blank: " SYSTEM 'x.dtd'" leads to <!DOCTYPE
// TarvikBearbeiteVorgang SYSTEM 'x.dtd' [...]>. A case that needs another root or a declaration in
// front is written out in full.
std::string mitTeilmenge(std::string_view teilmenge, std::string_view inhalt, std::string_view id = "") {
    return concat("<!DOCTYPE TarvikBearbeiteVorgang", id, " [", teilmenge, "]>", wurzel(inhalt));
}

/// Well formed.
const Fall TEILMENGEN[] = {
    {"ElementDecls", mitTeilmenge("<!ELEMENT TarvikBearbeiteVorgang (a|b)*><!ELEMENT a EMPTY>"
                                  "<!ELEMENT b (#PCDATA|a)*><!ELEMENT c ANY><!ELEMENT d (a,(b|c)?,a+)>",
                                  "<a/>")},
    {"RootDefaults",
     mitTeilmenge("<!ATTLIST TarvikBearbeiteVorgang v CDATA 'd' w CDATA #IMPLIED>", "<!--c--><Erfolg/>", "")},
    {"FindingDefaults",
     mitTeilmenge("<!ATTLIST FehlerRegelpruefung n NMTOKENS ' a  b ' t (x|y) 'y'"
                  " f CDATA #FIXED 'x' r CDATA #REQUIRED i ID #IMPLIED>",
                  "<FehlerRegelpruefung n=' given  ' f='x'/><FehlerRegelpruefung i='k'/>")},
    {"DefaultedDeclarations", mitTeilmenge("<!ATTLIST p:a xmlns:p CDATA 'urn:p' p:b CDATA 'c'>"
                                           "<!ATTLIST a xmlns CDATA 'urn:d'>",
                                           "<p:a/><p:a xmlns:p='urn:q'/><a><b/></a>")},
    {"DefaultedDeclarationsWithLineEnds",
     mitTeilmenge("<!ATTLIST TarvikBearbeiteVorgang xmlns CDATA 'urn&#10;x&#9;y&#13;z'>"
                  "<!ATTLIST a xmlns:p CDATA 'u&#10;v' b CDATA 'p&#10;q'>",
                  "<a><p:c/></a><a xmlns:p='s&#10;t'><p:c/></a>")},
    {"DefaultedDeclarationWithNextLineIn11",
     "<?xml version='1.1'?><!DOCTYPE TarvikBearbeiteVorgang [<!ATTLIST TarvikBearbeiteVorgang xmlns CDATA "
     "'urn&#x85;x&#10;'>]><TarvikBearbeiteVorgang/>"},
    {"EntitiesInTextAndAttributes",
     mitTeilmenge("<!ENTITY e 'E&#38;amp;&#38;#60;'><!ENTITY g \"<b c='&e;'>&e;</b>\">",
                  "<a v='&e;'>&e;&g;</a>")},
    {"CommentsAndPisInSubset",
     mitTeilmenge("<!--c1--><?p data?>\n <!ELEMENT a ANY><!-- c2 --><?q?>", "<a/>")},
    {"ParameterEntities",
     mitTeilmenge("<!ENTITY % p '<!ELEMENT a ANY>'>%p;<!ENTITY % q \"<!ATTLIST a b CDATA 'z'>\">%q;",
                  "<a/>")},
    {"NotationsAndUnparsed",
     mitTeilmenge("<!NOTATION n SYSTEM 'n'><!NOTATION m PUBLIC 'm'><!ENTITY u SYSTEM 'u' NDATA n>", "")},
    {"RepeatedAndRareDeclarations",
     mitTeilmenge("<!NOTATION m PUBLIC 'm' 'ms'><!NOTATION s SYSTEM 's'><!ENTITY p SYSTEM 'ps'>"
                  "<!ENTITY e 'b'><!ENTITY e 'c'><!ENTITY % e 'd'><!ATTLIST a"
                  " b CDATA 'x' b CDATA 'y'><!ATTLIST a b CDATA 'z' c ENTITIES #IMPLIED d IDREFS #IMPLIED>",
                  "<a/>")},
    {"SubsetAndSystemId", mitTeilmenge("<!ELEMENT a ANY>", "<a/>", " SYSTEM 'x.dtd'")},
    {"SubsetAndPublicId", mitTeilmenge("<!ATTLIST a b CDATA 'c'>", "<a/>", " PUBLIC '-//x//' 'x.dtd'")},
    {"WhitespaceInSubset",
     mitTeilmenge(" \n\t <!ELEMENT  a   ANY >\r\n <!ATTLIST\ta\n b  CDATA\t'c' > ", "")},
    {"EmptySubset", mitTeilmenge("", "<a/>")},
    {"PrologAfterSubset", "<?xml version='1.0'?><!DOCTYPE TarvikBearbeiteVorgang [<!ELEMENT a ANY>]><?p x?>"
                          "<!--c-->"
                              + wurzel("x<!---->")},
    {"SubsetInLatin1", "<?xml version='1.0' encoding='ISO-8859-1'?><!DOCTYPE TarvikBearbeiteVorgang "
                       "[<!ENTITY e '\xE4\xFC'><!ATTLIST a b CDATA '\xE4'>]>"
                           + wurzel("<a>&e;</a>")},
    {"SubsetInUtf8", mitTeilmenge("<!ENTITY e '\xE2\x82\xAC'><!-- \xE2\x82\xAC -->", "<a>&e;</a>")},
    {"SelfClosingRoot",
     "<!DOCTYPE TarvikBearbeiteVorgang [<!ATTLIST TarvikBearbeiteVorgang xmlns CDATA 'urn:d'>]>"
     "<TarvikBearbeiteVorgang/>"},
    {"RootAttributeFromEntity", "<!DOCTYPE TarvikBearbeiteVorgang [<!ENTITY e '&#62;'>]>"
                                "<TarvikBearbeiteVorgang v='&e;'/>"},
};

/// Not well formed, or refused, the same way.
const Fall FEHLERHAFTE_TEILMENGEN[] = {
    {"ParameterEntityInDeclaration", mitTeilmenge("<!ENTITY % q 'CDATA'><!ATTLIST a b %q; 'z'>", "")},
    {"UndeclaredEntity", mitTeilmenge("<!ELEMENT a ANY>", "&e;")},
    {"UnclosedSubset", "<!DOCTYPE TarvikBearbeiteVorgang [<!ELEMENT a ANY>" + wurzel("")},
    {"MalformedAfterSubset", mitTeilmenge("<!ELEMENT a ANY>", "<a>")},
    {"UnrepresentableInSubset", mitTeilmenge("<!-- \xC4\x80 -->", "")},
    // Written back between double quotes as it stands, which the reader then refuses.
    {"QuoteInEntityValue", mitTeilmenge("<!ENTITY e 'a\"b'>", "")},
    {"PublicEntityGetsTwoKeywords", mitTeilmenge("<!ENTITY p PUBLIC 'pp' 'ps'>", "")},
    {"NotationTypeLosesItsNotations",
     mitTeilmenge("<!NOTATION m SYSTEM 'm'><!ATTLIST a n NOTATION (m) #IMPLIED>", "")},
    {"Utf16", std::string("\xFF\xFE<\0!\0D\0O\0C\0T\0Y\0P\0E\0 \0x\0 \0[\0]\0>\0<\0x\0/\0>\0", 38)},
    // Where Xerces takes a NUL for the end of the subset, the tree loses the subset and its comments; in a
    // name of the XML declaration, it drops what follows.
    {"NulEndsSubset", concat("<!DOCTYPE TarvikBearbeiteVorgang [<!--c-->", std::string(1, '\0'), wurzel(""))},
    {"NulBehindRoot", concat(wurzel(""), std::string(1, '\0'), "<!--dropped-->")},
    // Xerces refuses a name of the root that is no qualified name where it reads namespaces, as the tree
    // does.
    {"RootNameOfTwoColons", "<!DOCTYPE T::a>" + wurzel("")},
    {"RootNameEndsInAColon", "<!DOCTYPE a: SYSTEM 'e.dtd' []>" + wurzel("")},
    {"RootNameStartsWithAColon", "<!DOCTYPE :a>" + wurzel("")},
    {"RootNameOfThreeParts", "<?xml version='1.1'?><!DOCTYPE a:b:c>" + wurzel("")},
    {"NulInXmlDeclaration", concat("<?xml version", std::string(3, '\0'), "='1.0'?>", wurzel(""))},
    {"NulInEncodingName",
     concat("<?xml version='1.0' encoding", std::string(1, '\0'), "junk='ISO-8859-15'?>", wurzel(""))},
};

TEST(Mischer, RefusesANulAsNotWellFormed) {
    const ErgebnisInhalt erfolg{.erfolg = {{{"Telenummer", "ABC"}}}};
    for (const Fall& fall : FEHLERHAFTE_TEILMENGEN) {
        // Picks the entries by their name, so a new one in that table that starts with "Nul" must
        // be refused with exactly the message below.
        if (fall.name.starts_with("Nul")) {
            for (const bool mitDom : {false, true}) {
                // GleicheBytes sees merely that both refuse; here the full text is fixed for both.
                // The tree needs this as much as the direct writer, because Xerces by itself could
                // accept such a document and lose part of it.
                EXPECT_THAT(
                    [&] {
                        mitDom ? schreibeErgebnisXmlMitDom(fall.bisher, erfolg)
                               : schreibeErgebnisXml(fall.bisher, erfolg);
                    },
                    testing::ThrowsMessage<PomuErgebnis::XmlError>(
                        testing::StrEq("Fehler beim Parsen des Fehlerrueckgabe-XMLs: invalid character 0x0")))
                    << fall.name << (mitDom ? " through the tree" : "");
            }
        }
    }
}

/// `text` in the encoding `name`, behind `bom`.
std::string kodiert(std::u16string_view text, const char* name, std::string_view bom) {
    // The tables below call this while they are initialised, before any test has run, and the
    // transcoding service does not exist until Xerces is set up.
    util::xml::initializeXerces();
    auto ergebnis = xercesc::XMLTransService::Ok;
    const std::unique_ptr<xercesc::XMLTranscoder> transcoder(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(name, ergebnis, 1024));
    // Xerces answers with null for an encoding it does not know. Throwing here names the encoding
    // instead of leaving a table with a broken document.
    if (transcoder == nullptr) {
        throw std::runtime_error(name);
    }
    std::string bytes(bom);
    // Large enough for one round: at most 1000 UTF-16 units go in, and in UTF-32, the widest
    // encoding used here, they take up to 4000 bytes.
    std::array<XMLByte, 4096> puffer{};
    for (std::size_t anfang = 0; anfang < text.size();) {
        XMLSize_t gelesen = 0;
        // A character the target encoding lacks throws instead of being replaced, so a document
        // cannot be changed unnoticed on its way into a table.
        const XMLSize_t anzahl = transcoder->transcodeTo(
            text.data() + anfang, std::min<std::size_t>(text.size() - anfang, 1000), puffer.data(),
            puffer.size(), gelesen, xercesc::XMLTranscoder::UnRep_Throw);
        bytes.append(reinterpret_cast<const char*>(puffer.data()), anzahl);
        // Moves on by what the transcoder took, which can be less than it was offered. This counts
        // UTF-16 units, unlike anzahl, which counts bytes.
        anfang += gelesen;
    }
    return bytes;
}

// Has no XML declaration, so that it can be used bare or behind one from deklariert. Its
// characters must exist in each encoding it is converted to, IBM037 included; that is why U+0100
// is written as a reference while the two umlauts stand directly.
constexpr std::u16string_view DOKUMENT =
    u"<!DOCTYPE TarvikBearbeiteVorgang [<!ELEMENT a ANY>\n<!-- c --><?p d?><!ENTITY e 'E\u00E4'>"
    u"<!ATTLIST a b CDATA 'c' d (x|y) 'y'><!NOTATION n PUBLIC 'n'>]>"
    u"<!--vor--><TarvikBearbeiteVorgang "
    u"xmlns='urn:tarvik:ergebnis'><a>&e;&#x100;\u00FC</a><!--x--></TarvikBearbeiteVorgang>";

// Copies the name unit by unit into bytes, which is right only for ASCII, as encoding names are.
// For UTF-16 it gives <?xml version="1.0" encoding="UTF-16"?>.
std::string mitDeklaration(std::u16string_view kodierung) {
    return concat(R"(<?xml version="1.0" encoding=")", std::string(kodierung.begin(), kodierung.end()),
                  "\"?>");
}

// Widens the declaration again, so that it is converted together with the document: in IBM037 or
// UTF-16 the declaration itself must be in that encoding too.
std::u16string deklariert(std::u16string_view kodierung) {
    const std::string deklaration = mitDeklaration(kodierung);
    return std::u16string(deklaration.begin(), deklaration.end()) + std::u16string(DOKUMENT);
}

/// An internal subset in an encoding where ASCII has other bytes, and a prolog that no other root can end.
const Fall FREMDE_TEILMENGEN[] = {
    {"Utf16LittleEndian", kodiert(deklariert(u"UTF-16"), "UTF-16LE", "\xFF\xFE")},
    {"Utf16BigEndian", kodiert(deklariert(u"UTF-16"), "UTF-16BE", "\xFE\xFF")},
    {"Utf16WithoutDeclaration", kodiert(DOKUMENT, "UTF-16LE", "\xFF\xFE")},
    {"Utf32", kodiert(DOKUMENT, "UTF-32BE", std::string_view("\0\0\xFE\xFF", 4))},
    {"Ebcdic", kodiert(deklariert(u"IBM037"), "IBM037", "")},
    {"Utf16Unrepresentable",
     kodiert(u"<!DOCTYPE TarvikBearbeiteVorgang [<!-- \u0100 -->]><TarvikBearbeiteVorgang/>", "UTF-16LE",
             "\xFF\xFE")},
    {"DefaultWithUnboundPrefix",
     mitTeilmenge("<!ATTLIST x p:b CDATA 'c'><!ATTLIST a q:d CDATA 'e'>", "<a/><x xmlns:p='u'/>")},
    {"DefaultNamespaceOfOtherElement", mitTeilmenge("<!ATTLIST x xmlns CDATA 'urn:x'>", "<b/>")},
    {"PiBehindSubset", mitTeilmenge("<!ATTLIST x p:b CDATA 'c'>", "") + "<?p?>"},
};

/// A character beyond the BMP (U+10000 and U+1F600) in each place, between neighbours that change how
/// Xerces writes it: a reference, the reference of its second half alone, which is not read back, or none.
std::vector<Fall> jenseitsDerBmp() {
    constexpr std::string_view ZEICHEN = "\xF0\x90\x80\x80";
    constexpr std::string_view LACHEN = "\xF0\x9F\x98\x80";
    // The texts go unchanged into every place below, so none may contain what would end one of
    // them: a single quote, "<", "--", "?>" or "]]>". In comments, processing instructions and
    // CDATA the entries with &amp; and &#x100; are plain text, elsewhere they are references, so
    // the same entry tests two things.
    const std::pair<const char*, std::string> nachbarn[] = {
        {"Alone", concat(ZEICHEN)},
        {"AfterLetter", concat("a", ZEICHEN, "b")},
        {"AfterUnrepresentable", concat("\xC4\x80", ZEICHEN, "b")},
        {"AfterUnrepresentableThenUnrepresentable", concat("\xC4\x80", ZEICHEN, "\xC4\x81", LACHEN)},
        {"Twice", concat(ZEICHEN, LACHEN, "c")},
        {"TwiceAfterUnrepresentable", concat("x\xC4\x80", LACHEN, ZEICHEN)},
        {"AfterEscape", concat("&amp;", ZEICHEN)},
        {"AfterEuro", concat("\xE2\x82\xAC", ZEICHEN)},
        {"AfterReference", concat("&#x100;&#x10000;")},
    };
    // Each function builds the whole document around the text. Version11 puts &#x1; before it, a
    // character that XML 1.1 allows only as a reference.
    const std::pair<const char*, std::string (*)(std::string_view)> orte[] = {
        {"Text", [](std::string_view x) { return wurzel(concat("<a>", x, "</a>")); }},
        {"TextOfRoot", [](std::string_view x) { return wurzel(x); }},
        {"AttributeValue", [](std::string_view x) { return wurzel(concat("<a b='", x, "' c='d'/>")); }},
        {"NamespaceUri", [](std::string_view x) { return wurzel(concat("<p:a xmlns:p='u", x, "'/>")); }},
        {"Comment", [](std::string_view x) { return wurzel(concat("<!--", x, "-->")); }},
        {"CommentBehindRoot", [](std::string_view x) { return concat(wurzel(""), "<!--", x, "-->"); }},
        {"PiData", [](std::string_view x) { return wurzel(concat("<?p ", x, "?>")); }},
        {"Cdata", [](std::string_view x) { return wurzel(concat("<a><![CDATA[", x, "]]></a>")); }},
        {"EntityInText",
         [](std::string_view x) { return mitTeilmenge(concat("<!ENTITY e '", x, "'>"), "<a>&e;</a>"); }},
        {"Version11",
         [](std::string_view x) { return concat("<?xml version='1.1'?>", wurzel(concat("&#x1;", x))); }},
    };
    std::vector<Fall> faelle;
    // Combines each of the 10 places with each of the 9 neighbours, 90 documents in all, and joins
    // the two names, for instance to TextAfterEuro. New entries in either list multiply in the
    // same way and must keep the joined names unique.
    for (const auto& [ort, dokument] : orte) {
        for (const auto& [nachbar, text] : nachbarn) {
            faelle.push_back({concat(ort, nachbar), dokument(text)});
        }
    }
    // Names, prefixes and identifiers do not take arbitrary neighbours, so these eight documents
    // are written out one by one. The first entry spells out its type because the loop cannot
    // deduce one from bare braces.
    for (const auto& [ort, dokument] : {
             std::pair<const char*, std::string>{"ElementName", wurzel("<a\xF0\x90\x80\x80/>")},
             {"AttributeName", wurzel("<a b\xF0\x90\x80\x80='1'/>")},
             {"Prefix", wurzel("<a xmlns:p\xF0\x90\x80\x80='u'/>")},
             {"PiTarget", wurzel("<?p\xF0\x90\x80\x80?>")},
             {"DoctypeName", "<!DOCTYPE a\xF0\x90\x80\x80>" + wurzel("")},
             {"SystemId", "<!DOCTYPE TarvikBearbeiteVorgang SYSTEM '\xF0\x90\x80\x80'>" + wurzel("")},
             {"SubsetComment", mitTeilmenge("<!-- \xC4\x80\xF0\x90\x80\x80 -->", "")},
             {"Utf16Text",
              kodiert(u"<TarvikBearbeiteVorgang>\u0100\U00010000 \u0100\U0001F600</TarvikBearbeiteVorgang>",
                      "UTF-16LE", "\xFF\xFE")},
         }) {
        faelle.push_back({ort, dokument});
    }
    return faelle;
}

// The lambda names each test after its Fall, which gives
// JenseitsDerBmp/GleicheBytes.AsTheTreeOfXerces/TextAlone and lets a single document be run
// through the filter.
INSTANTIATE_TEST_SUITE_P(JenseitsDerBmp, GleicheBytes, testing::ValuesIn(jenseitsDerBmp()),
                         [](const auto& fall) { return fall.param.name; });
// The subset has to be found by its characters, not its bytes: "<" is one byte in IBM037 but not
// the one of ASCII, and two or four bytes in the wide encodings. The mark in front of the UTF-32
// document is passed with its length, since it starts with NUL bytes. The last three entries are
// plain UTF-8.
INSTANTIATE_TEST_SUITE_P(FremdeTeilmenge, GleicheBytes, testing::ValuesIn(FREMDE_TEILMENGEN),
                         [](const auto& fall) { return fall.param.name; });
// Defaults from the subset add attributes and even namespace declarations that stand nowhere in
// the elements. In RootDefaults, for example, the root gets v='d' although it is not written
// there. Values of type NMTOKENS are normalised as well, so ' a  b ' becomes 'a b'.
INSTANTIATE_TEST_SUITE_P(Teilmenge, GleicheBytes, testing::ValuesIn(TEILMENGEN),
                         [](const auto& fall) { return fall.param.name; });
// Apart from the NUL entries, whose message is fixed above, only agreement is tested here.
INSTANTIATE_TEST_SUITE_P(FehlerhafteTeilmenge, GleicheBytes, testing::ValuesIn(FEHLERHAFTE_TEILMENGEN),
                         [](const auto& fall) { return fall.param.name; });
// SelfClosingRoot exists in this table and in TEILMENGEN; the separate prefix of each suite keeps
// the two apart.
INSTANTIATE_TEST_SUITE_P(Puffer, GleicheBytes, testing::ValuesIn(FAELLE),
                         [](const auto& fall) { return fall.param.name; });
INSTANTIATE_TEST_SUITE_P(Bindungen, GleicheBytes, testing::ValuesIn(BINDUNGEN),
                         [](const auto& fall) { return fall.param.name; });
// Uses the table of TakesAPrefixUndeclaredInXml11 a second time: there it is about which documents
// are accepted, here about the bytes written for them.
INSTANTIATE_TEST_SUITE_P(Undeklarationen, GleicheBytes, testing::ValuesIn(UNDEKLARATIONEN),
                         [](const auto& fall) { return fall.param.name; });
INSTANTIATE_TEST_SUITE_P(Tiefe, GleicheBytes, testing::ValuesIn(TIEFE),
                         [](const auto& fall) { return fall.param.name; });

}  // namespace
}  // namespace tarvik::pomu2
