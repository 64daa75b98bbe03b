/*
 * Builds a DOM tree by reading the same bytes twice: parseXml goes first, with DepthCheck as its
 * handler, and throws for what it refuses; only then does a XercesDOMParser build the tree. The
 * second read sets no bound on depth itself, so it relies on the first.
 */
#include "util/xml/XmlDocument.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include "util/xml/Transcoding.h"

namespace tarvik::util::xml {
namespace {

class DepthCheck final : public XmlHandler {
public:
    void setLocator(const XmlLocator& locator) override { locator_ = &locator; }

    void startElement(std::u16string_view /*localName*/, XmlAttributes /*attributes*/) override {
        // The root counts as 1, so 256 nested elements pass and the 257th throws.
        if (++depth_ > MAX_DOCUMENT_DEPTH) {
            throw XmlParseError("elements are nested too deeply", locator_->line(), locator_->column());
        }
    }

    void endElement(std::u16string_view /*localName*/) override { --depth_; }
    void characters(std::u16string_view /*text*/) override {}

private:
    const XmlLocator* locator_ = nullptr;
    std::size_t depth_ = 0;
};

}  // namespace

XercesPtr<xercesc::DOMDocument> parseXmlDocument(std::string_view xml, const char* name) {
    // A document that passes this refers to no external entity and expands within bounds.
    DepthCheck check;
    // This also initialises Xerces, which must happen before the parser below is constructed.
    parseXml(xml, name, check);

    // Its fatalError throws the SAXParseException that is turned into an XmlParseError below.
    xercesc::HandlerBase throwsFatalErrors;
    xercesc::XercesDOMParser parser;
    parser.setErrorHandler(&throwsFatalErrors);
    parser.setDoNamespaces(true);
    parser.setLoadExternalDTD(false);
    parser.setLoadSchema(false);
    parser.setDisableDefaultEntityResolution(true);
    parser.setCreateEntityReferenceNodes(false);
    try {
        parser.parse(
            xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), name));
    } catch (const xercesc::SAXParseException& exception) {
        throw XmlParseError(transcodeLeniently(viewOf(exception.getMessage())), exception.getLineNumber(),
                            exception.getColumnNumber());
    }
    // Adopted, because the parser would otherwise destroy the document along with itself.
    return XercesPtr<xercesc::DOMDocument>(parser.adoptDocument());
}

}  // namespace tarvik::util::xml
