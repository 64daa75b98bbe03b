#include "util/xml/XmlParser.h"

#include <mutex>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLValidator.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/xml/ExpansionGuard.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlNamespaces.h"

namespace tarvik::util::xml {
namespace {

using xercesc::XMLUni;

/// After a tag with many attributes, Xerces clears a table of that size at every further tag.
constexpr std::size_t MAX_ATTRIBUTES = 10'000;

std::size_t bomSize(std::string_view xml) {
    using namespace std::string_view_literals;
    for (const auto bom :
         {"\xEF\xBB\xBF"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE\0\0"sv, "\xFE\xFF"sv, "\xFF\xFE"sv}) {
        if (xml.starts_with(bom)) {
            return bom.size();
        }
    }
    return 0;
}

/// A SAX2 parser shows its scanner to its validator alone.
struct ScannerAccess : xercesc::XMLValidator {
    static xercesc::XMLScanner& of(XMLValidator& validator) {
        xercesc::XMLScanner* (XMLValidator::*const get)() = &ScannerAccess::getScanner;
        return *(validator.*get)();
    }
};

}  // namespace

/// A SAX2 parser that opens nothing. Derived because SAX2 tells neither the document's encoding nor the
/// references that it skips.
class ClosedReader final : public xercesc::SAX2XMLReaderImpl {
public:
    ClosedReader() {
        // This scanner knows no schemas. The one without DTDs is no faster, and quadratic in attributes.
        setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgDGXMLScanner));
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    }

    void XMLDecl(const XMLCh* /*version*/, const XMLCh* /*declared*/, const XMLCh* /*standalone*/,
                 const XMLCh* actualEncoding) override {
        guard_->setEncoding(viewOf(actualEncoding));
    }

    void doctypeDecl(const xercesc::DTDElementDecl& /*root*/, const XMLCh* /*publicId*/,
                     const XMLCh* /*systemId*/, bool /*hasIntSubset*/, bool /*hasExtSubset*/) override {
        requireDeclaredEntities();
    }
    void startAttList(const xercesc::DTDElementDecl& /*element*/) override {
        if (!allowsAttributeLists_) {
            const xercesc::Locator& at = *scanner().getLocator();
            throw XmlParseError("the DOCTYPE declares attributes", at.getLineNumber(), at.getColumnNumber());
        }
        requireDeclaredEntities();
    }
    void endIntSubset() override { requireDeclaredEntities(); }

    /// What holds for the document that is read next. The guard is null once it has been read.
    void setDocument(ExpansionGuard* guard, bool allowsAttributeLists) {
        guard_ = guard;
        allowsAttributeLists_ = allowsAttributeLists;
    }

private:
    /// Once it has seen an external subset or a parameter entity, Xerces supposes that an unknown entity is
    /// declared there, and silently drops the reference from the text.
    void requireDeclaredEntities() { scanner().setHasNoDTD(true); }
    xercesc::XMLScanner& scanner() { return ScannerAccess::of(*getValidator()); }

    ExpansionGuard* guard_ = nullptr;
    bool allowsAttributeLists_ = false;
};

namespace {

/// One parse: passes the events of Xerces on to an XmlHandler.
class Parse final : public xercesc::DefaultHandler, public XmlLocator {
public:
    Parse(std::string_view xml, XmlHandler& handler, ClosedReader& reader)
        : xml_(xml), handler_(handler), reader_(reader) {
        reader_.setDocument(&guard_, handler_.allowsAttributeLists());
        reader_.setContentHandler(this);
        reader_.setErrorHandler(this);
        reader_.setDeclarationHandler(this);
    }
    Parse(const Parse&) = delete;
    Parse& operator=(const Parse&) = delete;
    ~Parse() override {
        reader_.setDocument(nullptr, false);
        reader_.setContentHandler(nullptr);
        reader_.setErrorHandler(nullptr);
        reader_.setDeclarationHandler(nullptr);
    }

    void run(const char* name) {
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml_.data()), xml_.size(), name);
        source.setCopyBufToStream(false);
        handler_.setLocator(*this);
        reader_.parse(source);
    }

    std::uint64_t line() const override { return locator_ == nullptr ? 0 : locator_->getLineNumber(); }
    std::uint64_t column() const override { return locator_ == nullptr ? 0 : locator_->getColumnNumber(); }
    std::uint64_t offset() const override { return bomSize_ + reader_.getSrcOffset(); }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    void startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override {
        if (attributes.getLength() > MAX_ATTRIBUTES) {
            throw XmlParseError("an element has too many attributes", line(), column());
        }
        if (++depth_ > MAX_XML_DEPTH) {
            throw XmlParseError("elements are nested too deeply", line(), column());
        }
        attributes_.resize(attributes.getLength());
        for (XMLSize_t i = 0; i < attributes_.size(); ++i) {
            attributes_[i] = {{}, attributes.getQName(i), attributes.getValue(i)};
        }
        std::u16string_view localName;
        try {
            localName = namespaces_.enter(qualifiedName, attributes_);
        } catch (const XmlNamespaces::Error& error) {
            throw XmlParseError(error.what(), line(), column());
        }
        handler_.startElement(localName, attributes_);
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* qualifiedName) override {
        --depth_;
        handler_.endElement(namespaces_.leave(qualifiedName));
    }

    void characters(const XMLCh* text, XMLSize_t length) override { handler_.characters({text, length}); }

    void internalEntityDecl(const XMLCh* name, const XMLCh* value) override {
        if (!guard_.admitEntity(name, viewOf(value))) {
            throw XmlParseError("the entities of the DOCTYPE may expand too far", line(), column());
        }
    }

    void attributeDecl(const XMLCh* /*element*/, const XMLCh* /*name*/, const XMLCh* /*type*/,
                       const XMLCh* /*mode*/, const XMLCh* value) override {
        if (!guard_.admitAttribute(viewOf(value))) {
            throw XmlParseError("the attributes of the DOCTYPE may expand too far", line(), column());
        }
    }

    void error(const xercesc::SAXParseException& exception) override { fatalError(exception); }

    void fatalError(const xercesc::SAXParseException& exception) override {
        throw XmlParseError(transcodeLeniently(viewOf(exception.getMessage())), exception.getLineNumber(),
                            exception.getColumnNumber());
    }

private:
    std::string_view xml_;
    /// Xerces leaves the byte-order mark out of its offsets.
    std::size_t bomSize_ = bomSize(xml_);
    XmlHandler& handler_;
    ExpansionGuard guard_{xml_};
    ClosedReader& reader_;
    const xercesc::Locator* locator_ = nullptr;
    XmlNamespaces namespaces_;
    std::vector<XmlAttribute> attributes_;
    std::size_t depth_ = 0;
};

/// The readers that no parse uses now. Destroyed before Xerces is given back.
class ReaderPool {
public:
    ReaderPool() { initializeXerces(); }

    std::unique_ptr<XmlReader> take() {
        const std::lock_guard lock(mutex_);
        if (free_.empty()) {
            return std::make_unique<XmlReader>();
        }
        std::unique_ptr<XmlReader> reader = std::move(free_.back());
        free_.pop_back();
        return reader;
    }

    void giveBack(std::unique_ptr<XmlReader> reader) {
        const std::lock_guard lock(mutex_);
        free_.push_back(std::move(reader));
    }

private:
    std::mutex mutex_;
    /// Never more than the threads that have parsed at once.
    std::vector<std::unique_ptr<XmlReader>> free_;
};

}  // namespace

XmlReader::XmlReader() = default;
XmlReader::~XmlReader() = default;

void XmlReader::parse(std::string_view xml, const char* name, XmlHandler& handler) {
    initializeXerces();
    // Taken out for the parse, so that one that fails cannot leave its state to the next.
    std::unique_ptr<ClosedReader> reader = std::move(reader_);
    try {
        if (reader == nullptr) {
            reader = std::make_unique<ClosedReader>();
        }
        Parse(xml, handler, *reader).run(name);
    } catch (const xercesc::OutOfMemoryException&) {
        throw XmlOutOfMemory();
    } catch (const xercesc::XMLException& exception) {
        throw XmlParseError(transcodeLeniently(viewOf(exception.getMessage())), 0, 0);
    }
    reader_ = std::move(reader);
}

void parseXml(std::string_view xml, const char* name, XmlHandler& handler) {
    static ReaderPool readers;
    std::unique_ptr<XmlReader> reader = readers.take();
    reader->parse(xml, name, handler);
    readers.giveBack(std::move(reader));
}

}  // namespace tarvik::util::xml
