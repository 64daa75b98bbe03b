#include "host/Dokumenthinweis.h"

#include <new>

#include "util/xml/XmlParser.h"

namespace tarvik::host {
namespace {

/// Notes whether a Nutzdatenblock begins, and takes the document as the reader does.
class BlockSuche final : public util::xml::XmlHandler {
public:
    void setLocator(const util::xml::XmlLocator& /*locator*/) override {}
    void startElement(std::u16string_view localName, util::xml::XmlAttributes /*attributes*/) override {
        gefunden = gefunden || localName == u"Nutzdatenblock";
    }
    void endElement(std::u16string_view /*localName*/) override {}
    void characters(std::u16string_view /*text*/) override {}
    bool allowsAttributeLists() const override { return false; }

    bool gefunden = false;
};

}  // namespace

std::string documentHint(std::string_view xml) {
    BlockSuche suche;
    try {
        util::xml::parseXml(xml, "declaration", suche);
    } catch (const util::xml::XmlParseError& error) {
        if (error.fault == util::xml::XmlFault::MARKUP) {
            return "";
        }
        return "; it does not decode in the encoding that it names, or in UTF-8 where it names none: declare "
               "in its XML declaration the encoding in which the file is written";
    } catch (const std::bad_alloc&) {
        // The line that it would end says what failed all the same.
        return "";
    }
    return suche.gefunden ? "" : "; the document holds no Nutzdatenblock, so it is no declaration";
}

}  // namespace tarvik::host
