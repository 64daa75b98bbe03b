/*
 * Compares how parseXml and Xerces treat prefixes that are undeclared with an empty namespace
 * name. Each document goes through ours() and xerces(), whose recorders write the same notation
 * with element() and attribute(), and the two strings must be equal. A failure on either side
 * becomes the word "refused", so agreement on an error counts as agreement as well.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {
namespace {

constexpr std::u16string_view XMLNS_URI = u"http://www.w3.org/2000/xmlns/";

// Leaves the parenthesis open; the end tag closes it, so the nesting can be read from the text.
std::string element(std::u16string_view name, std::u16string_view uri) {
    return concat('(', transcodeLeniently(name), '{', transcodeLeniently(uri), '}');
}

std::string attribute(std::u16string_view name, std::u16string_view uri, std::u16string_view value) {
    return concat(' ', transcodeLeniently(name), '{', transcodeLeniently(uri),
                  "}=", transcodeLeniently(value));
}

/// Writes the tags down as "(name{uri} attribute{uri}=value)", without the declarations.
struct TagRecorder : XmlHandler {
    std::string events;

    void setLocator(const XmlLocator&) override {}
    // The events are written in startTag, which is given qualified names. startElement stays empty
    // so that no element can be written twice.
    bool wantsTags() const override { return true; }
    void startTag(const XmlTag& tag) override {
        events += element(tag.qualifiedName, tag.namespaceUri);
        for (const XmlTagAttribute& a : tag.attributes) {
            // Declarations come among the attributes of a tag, whereas the SAX2 reader of Xerces
            // leaves them out by default. Without this test the two strings would differ for each
            // document that declares a prefix.
            if (a.namespaceUri != XMLNS_URI) {
                events += attribute(a.qualifiedName, a.namespaceUri, a.value);
            }
        }
    }
    void startElement(std::u16string_view, XmlAttributes) override {}
    void endElement(std::u16string_view) override { events += ')'; }
    void characters(std::u16string_view) override {}
};

std::string ours(std::string_view xml) {
    TagRecorder recorder;
    try {
        parseXml(xml, "test", recorder);
    } catch (const XmlParseError&) {
        // What was recorded before the error is dropped, so the comparison does not depend on how
        // far each parser got.
        return "refused";
    }
    return recorder.events;
}

struct XercesRecorder : xercesc::DefaultHandler {
    std::string events;

    void startElement(const XMLCh* uri, const XMLCh*, const XMLCh* name,
                      const xercesc::Attributes& attributes) override {
        events += element(viewOf(name), viewOf(uri));
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            events += attribute(viewOf(attributes.getQName(i)), viewOf(attributes.getURI(i)),
                                viewOf(attributes.getValue(i)));
        }
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { events += ')'; }
    // Leaves parse() by the exception, which xerces() turns into "refused".
    void fatalError(const xercesc::SAXParseException& exception) override { throw exception; }
};

/// What Xerces tells of the document, reading it with namespaces; "refused" where it fails, or where its
/// tree refuses what its reader passes.
std::string xerces(std::string_view xml) {
    initializeXerces();
    // The source refers to the caller's bytes without owning them and opens a new stream for each
    // parse, so it can serve both parsers below.
    const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "test");
    try {
        // This parse is made for its errors alone: the tree is thrown away, and a refusal skips
        // the SAX2 reader.
        xercesc::XercesDOMParser tree;
        xercesc::HandlerBase throwsErrors;
        tree.setErrorHandler(&throwsErrors);
        // Off by default in this parser, while the SAX2 reader has namespaces on from the start.
        tree.setDoNamespaces(true);
        tree.parse(source);
        const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        XercesRecorder recorder;
        reader->setContentHandler(&recorder);
        reader->setErrorHandler(&recorder);
        reader->parse(source);
        return recorder.events;
    } catch (...) {
        return "refused";
    }
}

TEST(XmlNamespaces, UndeclaresAPrefixInXml11AsXercesDoes) {
    // In the first document p is undeclared within b only, and p:c behind it is bound to u again,
    // which gives "(a{}(b{})(p:c{u}))". In the third, c binds p anew to v inside the element that
    // undeclared it, and p:d outside is back at u.
    const std::string documents[] = {
        "<?xml version='1.1'?><a xmlns:p='u'><b xmlns:p=''/><p:c/></a>",
        "<?xml version='1.1'?><a xmlns:p=''/>",
        "<?xml version='1.1'?><p:a xmlns:p='u'><b xmlns:p=''><c xmlns:p='v' p:x='1'/></b><p:d "
        "p:y='2'/></p:a>",
        "<?xml version='1.1'?><a xmlns='d' xmlns:p='u'><b xmlns='' xmlns:p=''><c/></b></a>",
        "<?xml version='1.1'?><!DOCTYPE a [<!ATTLIST b xmlns:p CDATA ''>]><a xmlns:p='u'><b/><p:c/></a>",
        // Then unbound: not for the element, its children or an attribute, nor undeclared twice in a tag.
        "<?xml version='1.1'?><a xmlns:p='u'><b xmlns:p=''><p:c/></b></a>",
        "<?xml version='1.1'?><p:a xmlns:p='u'><p:b xmlns:p=''/></p:a>",
        "<?xml version='1.1'?><a xmlns:p='u'><b xmlns:p=''><c p:x='1'/></b></a>",
        "<?xml version='1.1'?><a xmlns:p='u'><b xmlns:p='' p:x='1'/></a>",
        "<?xml version='1.1'?><a xmlns:p='' xmlns:p=''/>",
        // Nor can one undeclare the reserved prefixes, or a prefix in XML 1.0.
        "<?xml version='1.1'?><a xmlns:xml=''/>",
        "<?xml version='1.1'?><a xmlns:xmlns=''/>",
        "<?xml version='1.0'?><a xmlns:p='u'><b xmlns:p=''/></a>",
        "<a xmlns:p='u'><b xmlns:p=''/></a>",
    };
    for (const std::string& xml : documents) {
        EXPECT_EQ(ours(xml), xerces(xml)) << xml;
    }
    // Two refusals are equal too, so at least one document must be shown to be read.
    EXPECT_NE(ours(documents[0]), "refused");
}

}  // namespace
}  // namespace tarvik::util::xml
