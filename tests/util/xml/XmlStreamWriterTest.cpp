/*
 * Checks the exact text that XmlStreamWriter appends to a caller's string, by comparing whole
 * outputs and finally by parsing one back with Xerces. The fixture binds an indenting and a
 * non-indenting writer to the same string, and each test drives at most one of them so their
 * output never mixes. Start tags stay open until later calls complete them, so the order of calls
 * within a test is part of what is checked.
 */
#include <initializer_list>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "util/text/Concat.h"
#include "util/text/Latin9.h"
#include "util/xml/StrX.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlStreamWriter.h"

namespace tarvik::util::xml {
namespace {

auto refusedWith(const char* message) {
    return testing::ThrowsMessage<XmlStreamWriterException>(testing::StrEq(message));
}

class XmlStreamWriterTest : public testing::Test {
protected:
    // Declared before the writers because members are built in this order; they keep writing into
    // it, even after a test assigns it new text.
    std::string output;
    XmlStreamWriter indented{output, "ISO-8859-15", true};
    XmlStreamWriter flat{output, "ISO-8859-15", false};
};

TEST_F(XmlStreamWriterTest, IndentsElementsButNotText) {
    output = "kept";
    indented.setDefaultNamespace("urn:a");
    indented.writeStartDocument();
    indented.writeStartElementNS("urn:a", "a");
    // An empty value writes nothing and leaves the tag of a open, so the attribute that follows
    // still lands there.
    indented.writeOptionalTextElement("none", "");
    indented.writeAttribute("n", "1");
    indented.writeStartElement("b");
    indented.writeTextElement("c", "x<y");
    indented.writeTextElement("d", "");
    indented.writeEndElement();
    indented.writeStartElement("e");
    indented.writeEndDocument();
    EXPECT_EQ(output, "kept<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
                      "<a xmlns=\"urn:a\" n=\"1\">\r\n"
                      "\t<b>\r\n"
                      "\t\t<c>x&lt;y</c>\r\n"
                      "\t\t<d/>\r\n"
                      "\t</b>\r\n"
                      "\t<e></e>\r\n"
                      "</a>");
}

TEST_F(XmlStreamWriterTest, NeverBeginsWithALineBreak) {
    // Calls that produce no text must not count as earlier content, or the indenting writer would
    // put a line break before the first element.
    for (const auto& writeNothing : std::initializer_list<void (*)(XmlStreamWriter&)>{
             [](XmlStreamWriter& w) { w.writeCharacters(""); }, [](XmlStreamWriter& w) { w.writeRaw(""); },
             [](XmlStreamWriter& w) { w.writeOptionalTextElement("x", ""); }}) {
        std::string text;
        XmlStreamWriter writer{text, "ISO-8859-15", true};
        writeNothing(writer);
        writer.writeEmptyElement("a");
        writer.writeEndDocument();
        EXPECT_EQ(text, "<a/>");
    }
}

TEST_F(XmlStreamWriterTest, ResolvesPrefixesAndDeclaresOnlyWhatItIsTold) {
    flat.setDefaultNamespace("urn:a");
    flat.setPrefix("old", "urn:p");
    flat.setPrefix("p", "urn:p");
    // Suppresses the automatic xmlns seen in the indentation test; only writeNamespace declares
    // anything here.
    flat.setNamespacesWritten(true);
    flat.writeStartElementNS("urn:p", "a");
    flat.writeNamespace("p", "urn:p");
    flat.writeEmptyElementNS("urn:a", "b");
    flat.writeAttributeNS("urn:p", "x", "1");
    flat.writeAttributeNS("urn:a", "y", "2");
    // The argument order differs: here the URI comes second, in writeStartElement below it comes
    // last.
    flat.writeEmptyElement("", "ignored", "c");
    flat.writeStartElement("q", "d", "ignored");
    flat.writeEndDocument();
    EXPECT_EQ(output, R"(<p:a xmlns:p="urn:p"><b p:x="1" y="2"/><c/><q:d></q:d></p:a>)");
}

TEST_F(XmlStreamWriterTest, ContentCannotEndItsOwnMarkup) {
    flat.writeEmptyElement("a");
    // Tab and line feed are escaped only in attributes, where a parser would turn them into
    // spaces; a bare carriage return would be lost in text too.
    flat.writeAttribute("v", "<\"'&>\t\n\r");
    flat.writeCharacters("<\"'&>\t\n\r");
    // The terminator is split across two sections: the first ends after "a]]", the second starts
    // with ">b".
    flat.writeCDATA("a]]>b");
    flat.writeComment("a-->b");
    flat.writeProcessingInstruction("pi", "x?>y");
    EXPECT_EQ(output, "<a v=\"&lt;&quot;'&amp;&gt;&#9;&#10;&#13;\"/>&lt;\"'&amp;&gt;\t\n&#13;"
                      "<![CDATA[a]]]]><![CDATA[>b]]><!--a--&gt;b--><?pi x?&gt;y?>");
}

TEST_F(XmlStreamWriterTest, RefusesMisuse) {
    flat.writeEmptyElement("a");
    EXPECT_THAT([&] { flat.writeStartElementNS("urn:x", "b"); }, refusedWith("Namensraum nicht gefunden"));
    EXPECT_EQ(output, "<a");
    // Empty elements never count as open, yet this failing call still completes the pending "<a"
    // to "<a/>", which leaves the next call no element.
    EXPECT_THAT([&] { flat.writeEndElement(); },
                refusedWith("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));
    EXPECT_THAT([&] { flat.writeAttributeNS("urn:x", "n", "1"); },
                refusedWith("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"));
    EXPECT_EQ(output, "<a/>");
}

TEST_F(XmlStreamWriterTest, AParserReadsBackWhatWasWritten) {
    const std::string_view value = " <Größe> & \"'€\t\r\n\r]]>&amp; "_latin9;
    indented.writeStartDocument();
    indented.writeStartElement("a");
    indented.writeAttribute("v", value);
    indented.writeCharacters(value);
    indented.writeCDATA("<]]]>]]>");
    indented.writeEndDocument();

    initializeXerces();
    xercesc::XercesDOMParser parser;
    parser.parse(
        xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(output.data()), output.size(), "test"));
    // Must stop here on failure, since the parser counts errors instead of throwing and the root
    // is dereferenced next.
    ASSERT_EQ(parser.getErrorCount(), 0U);
    const xercesc::DOMElement* root = parser.getDocument()->getDocumentElement();
    EXPECT_EQ(StrX(root->getAttribute(u"v"), false).str(), value);
    EXPECT_EQ(StrX(root->getTextContent(), false).str(), concat(value, "<]]]>]]>"));
}

}  // namespace
}  // namespace tarvik::util::xml
