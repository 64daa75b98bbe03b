#include "util/xml/XmlParser.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/framework/XMLValidator.hpp>
#include <xercesc/internal/ReaderMgr.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "util/text/Concat.h"
#include "util/text/Latin9.h"
#include "util/text/ProcessWide.h"
#include "util/xml/CharacterFault.h"
#include "util/xml/CheckedInput.h"
#include "util/xml/DeclarationNul.h"
#include "util/xml/DocumentEncoding.h"
#include "util/xml/ExpansionGuard.h"
#include "util/xml/InternalSubset.h"
#include "util/xml/SourcePlace.h"
#include "util/xml/Transcoding.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlFaults.h"
#include "util/xml/XmlNamespaces.h"

namespace tarvik::util::xml {
namespace {

using xercesc::XMLUni;

constexpr std::u16string_view XMLNS = u"xmlns";

constexpr std::size_t MAX_ATTRIBUTES = 10'000;

/// What Xerces says of a NUL where it does refuse one.
constexpr const char* NUL_MESSAGE = "invalid character 0x0";

// What a kept parser may hold of the documents it has read. Beyond that it is dropped, since Xerces gives
// none of it back: a declaration stays far below each bound.

/// After a tag with many attributes, Xerces clears a table of that size at every further tag.
constexpr std::size_t MAX_KEPT_ATTRIBUTES = 100;
/// Xerces keeps each element name that no DOCTYPE declares, for as long as the parser lives.
constexpr std::size_t MAX_KEPT_NAMES = 1'000;
constexpr std::size_t MAX_KEPT_NAME_LENGTH = 100'000;
/// Xerces keeps some 140 bytes for each level that has been open.
constexpr std::size_t MAX_KEPT_DEPTH = 1'000;
/// Its buffers keep the size of the longest name, value or declaration that they have held.
constexpr std::size_t MAX_KEPT_DOCUMENT_SIZE = 1 << 20;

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

    void XMLDecl(const XMLCh* version, const XMLCh* declared, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override {
        // Xerces has passed the declaration, and may have dropped what follows a NUL in it.
        const std::size_t bom = encoding_->bomSize;
        if (const std::optional<TextPlace> nul = findNul(document_.substr(bom, getSrcOffset()))) {
            throw XmlParseError(NUL_MESSAGE, nul->line, nul->column);
        }
        if (encoding_->contradictsItsBytes) {
            // Xerces' own words, but for its "; ignoring": it would read on in the named encoding.
            const xercesc::Locator& at = *scanner().getLocator();
            throw XmlParseError(contradictionMessage(transcodeLeniently(viewOf(declared))),
                                at.getLineNumber(), at.getColumnNumber(), XmlFault::UNDECODABLE);
        }
        guard_->setEncoding(viewOf(actualEncoding));
        xml11_ = viewOf(version) == u"1.1";
        // Xerces reads every later document that declares no version as this one.
        spoilt_ = spoilt_ || xml11_;
        handler_->xmlDeclaration(viewOf(version), viewOf(standalone));
    }

    void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                     bool hasIntSubset, bool /*hasExtSubset*/) override {
        // Xerces reads the names here without namespaces, and with them refuses a name of the root that is no
        // qualified name, as the tree does.
        if (const std::u16string_view name = viewOf(root.getFullName());
            name.find(u':') != std::u16string_view::npos
            && !xercesc::XMLChar1_1::isValidQName(name.data(), name.size())) [[unlikely]] {
            const xercesc::Locator& at = *scanner().getLocator();
            throw XmlParseError(
                concat("invalid root element '", transcodeLeniently(name), "' in DOCTYPE declaration"),
                at.getLineNumber(), at.getColumnNumber());
        }
        requireDeclaredEntities();
        handler_->doctype(viewOf(root.getFullName()), viewOf(publicId), viewOf(systemId), hasIntSubset);
    }
    /// A comment of the DOCTYPE belongs to no content.
    void doctypeComment(const XMLCh* comment) override {
        subset_.comment(comment);
        noteSubsetRead();
    }
    void doctypePI(const XMLCh* target, const XMLCh* data) override {
        SAX2XMLReaderImpl::doctypePI(target, data);
        subset_.processingInstruction(target, data);
        noteSubsetRead();
    }
    void doctypeWhitespace(const XMLCh* chars, XMLSize_t length) override {
        SAX2XMLReaderImpl::doctypeWhitespace(chars, length);
        subset_.whitespace(chars, length);
        noteSubsetRead();
    }
    void elementDecl(const xercesc::DTDElementDecl& element, bool isIgnored) override {
        SAX2XMLReaderImpl::elementDecl(element, isIgnored);
        subset_.element(element);
        noteSubsetRead();
    }
    void startAttList(const xercesc::DTDElementDecl& element) override {
        if (!allowsAttributeLists_) {
            const xercesc::Locator& at = *scanner().getLocator();
            throw XmlParseError("the DOCTYPE declares attributes", at.getLineNumber(), at.getColumnNumber());
        }
        requireDeclaredEntities();
        SAX2XMLReaderImpl::startAttList(element);
        subset_.startAttributes(element);
    }
    void attDef(const xercesc::DTDElementDecl& element, const xercesc::DTDAttDef& attribute,
                bool ignoring) override {
        SAX2XMLReaderImpl::attDef(element, attribute, ignoring);
        subset_.attribute(element, attribute);
    }
    void endAttList(const xercesc::DTDElementDecl& element) override {
        SAX2XMLReaderImpl::endAttList(element);
        subset_.endAttributes();
        noteSubsetRead();
    }
    void entityDecl(const xercesc::DTDEntityDecl& entity, bool isPEDecl, bool isIgnored) override {
        SAX2XMLReaderImpl::entityDecl(entity, isPEDecl, isIgnored);
        subset_.entity(entity);
        noteSubsetRead();
    }
    void notationDecl(const xercesc::XMLNotationDecl& notation, bool isIgnored) override {
        SAX2XMLReaderImpl::notationDecl(notation, isIgnored);
        subset_.notation(notation);
        noteSubsetRead();
    }
    void startIntSubset() override {
        SAX2XMLReaderImpl::startIntSubset();
        subsetOpen_ = true;
        noteSubsetRead();
        // Only a handler that writes the document again needs the text.
        if (handler_ != nullptr && handler_->wantsTags()) {
            subset_.start();
        }
    }
    void endIntSubset() override {
        subsetOpen_ = false;
        requireDeclaredEntities();
        if (handler_ != nullptr && handler_->wantsTags()) {
            handler_->internalSubset(subset_.text());
            // A kept reader keeps nothing of the document.
            subset_ = {};
        }
    }

    /// SAX2 does not tell an attribute that the tag spells from one that the DOCTYPE adds by default, and
    /// reaches each attribute through a virtual call.
    void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count, bool isEmpty,
                      bool isRoot) override {
        if (element.getId() > lastUndeclaredName_) [[unlikely]] {
            noteName(element);
        }
        if (isRoot && subsetOpen_) [[unlikely]] {
            // Xerces ends the internal subset at a NUL between its declarations, and reads on behind it.
            throw XmlParseError(NUL_MESSAGE, subsetReadTo_.first, subsetReadTo_.second);
        }
        attributes_ = &attributes;
        attributeCount_ = count;
        SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, count, isEmpty, isRoot);
        attributes_ = nullptr;
        attributeCount_ = 0;
    }

    /// Xerces hands its handler the message of a fault alone; its code is seen here, on the way.
    void error(unsigned int code, const XMLCh* domain, xercesc::XMLErrorReporter::ErrTypes type,
               const XMLCh* text, const XMLCh* systemId, const XMLCh* publicId, XMLFileLoc line,
               XMLFileLoc column) override {
        if (type != xercesc::XMLErrorReporter::ErrType_Warning) {
            fault_ = faultOf(code, viewOf(domain));
            endsInput_ = xml::endsInput(code, viewOf(domain));
            expectedName_ = code == xercesc::XMLErrs::ExpectedEndOfTagX
                                    && viewOf(domain) == viewOf(XMLUni::fgXMLErrDomain)
                                ? quotedIn(viewOf(text))
                                : std::u16string();
        }
        SAX2XMLReaderImpl::error(code, domain, type, text, systemId, publicId, line, column);
    }
    /// The name of the element that an end tag was expected to close, where that was the fault; else empty.
    const std::u16string& expectedName() const { return expectedName_; }
    /// That of the fault that Xerces reported last.
    XmlFault fault() const { return fault_; }
    /// Xerces ends the document at a NUL behind the root element, and drops what follows.
    void endDocument() override {
        if (!scanner().getReaderMgr()->atEOF()) {
            const xercesc::Locator& at = *scanner().getLocator();
            throw XmlParseError(NUL_MESSAGE, at.getLineNumber(), at.getColumnNumber());
        }
        SAX2XMLReaderImpl::endDocument();
    }
    /// Whether that fault is one of the input's end.
    bool endsInput() const { return endsInput_; }

    /// Of the element that is being started, in the order of the tag and of the DOCTYPE's defaults.
    std::size_t attributeCount() const { return attributeCount_; }
    /// Whether Xerces is reporting the start of an element.
    bool startsElement() const { return attributes_ != nullptr; }
    /// Requires `i` < attributeCount().
    const xercesc::XMLAttr& attribute(std::size_t i) const { return *attributes_->elementAt(i); }
    /// Of the document that is being read.
    bool isXml11() const { return xml11_; }
    /// Whether what is reported comes from an entity's replacement text.
    bool inEntity() { return scanner().getReaderMgr()->getCurrentEntity() != nullptr; }

    /// The document just read leaves this parser with state that a new one would not have.
    void spoil() { spoilt_ = true; }
    /// Whether it reads the next document as a new parser would, in the same time and memory.
    bool isWorthKeeping() const {
        return !spoilt_ && undeclaredNames_ <= MAX_KEPT_NAMES
               && undeclaredNameLength_ <= MAX_KEPT_NAME_LENGTH;
    }

    /// What holds for the document that is read next. The guard is null once it has been read.
    void setDocument(std::string_view document, const DocumentEncoding* encoding, ExpansionGuard* guard,
                     XmlHandler* handler) {
        document_ = document;
        encoding_ = encoding;
        endsInput_ = false;
        // Kept once the parse has ended, for whoever reads its fault.
        if (handler != nullptr) {
            expectedName_.clear();
        }
        guard_ = guard;
        handler_ = handler;
        allowsAttributeLists_ = handler != nullptr && handler->allowsAttributeLists();
        xml11_ = false;
        fault_ = XmlFault::MARKUP;
        subsetOpen_ = false;
    }

private:
    /// Counts the names that Xerces adds to its pool of undeclared elements. That pool numbers its names
    /// from one and is never emptied, while those of a DOCTYPE belong to its grammar, which each document
    /// makes anew.
    void noteName(const xercesc::XMLElementDecl& element) {
        xercesc::Grammar* grammar = getRootGrammar();
        if (grammar != nullptr && grammar->getElemDecl(0, nullptr, element.getFullName(), 0) == &element) {
            return;
        }
        lastUndeclaredName_ = element.getId();
        ++undeclaredNames_;
        undeclaredNameLength_ += viewOf(element.getFullName()).size();
    }

    /// Where the internal subset has been read to, which is where a NUL that ends it stands, unless a
    /// reference to a parameter entity lies between.
    void noteSubsetRead() {
        const xercesc::Locator& at = *scanner().getLocator();
        subsetReadTo_ = {at.getLineNumber(), at.getColumnNumber()};
    }

    /// Once it has seen an external subset or a parameter entity, Xerces supposes that an unknown entity is
    /// declared there, and silently drops the reference from the text.
    void requireDeclaredEntities() { scanner().setHasNoDTD(true); }
    xercesc::XMLScanner& scanner() { return ScannerAccess::of(*getValidator()); }

    /// The text between the first and the last quote of a message.
    static std::u16string quotedIn(std::u16string_view text) {
        const std::size_t first = text.find(u'\'');
        const std::size_t last = text.rfind(u'\'');
        return first == last ? std::u16string() : std::u16string(text.substr(first + 1, last - first - 1));
    }

    std::string_view document_;
    const DocumentEncoding* encoding_ = nullptr;
    bool endsInput_ = false;
    std::u16string expectedName_;
    ExpansionGuard* guard_ = nullptr;
    XmlHandler* handler_ = nullptr;
    bool allowsAttributeLists_ = false;
    bool xml11_ = false;
    bool spoilt_ = false;
    XmlFault fault_ = XmlFault::MARKUP;
    /// Between the start and the end of the internal subset.
    bool subsetOpen_ = false;
    std::pair<std::uint64_t, std::uint64_t> subsetReadTo_;
    XMLSize_t lastUndeclaredName_ = 0;
    std::size_t undeclaredNames_ = 0;
    std::size_t undeclaredNameLength_ = 0;
    /// Those of the element that is being started; null outside its startElement.
    const xercesc::RefVectorOf<xercesc::XMLAttr>* attributes_ = nullptr;
    std::size_t attributeCount_ = 0;
    InternalSubset subset_;
};

namespace {

/// Where no handler's call has failed.
constexpr std::size_t NO_OFFSET = static_cast<std::size_t>(-1);

/// One parse: passes the events of Xerces on to an XmlHandler.
class Parse final : public xercesc::DefaultHandler, public XmlLocator {
public:
    /// `failedAt` is set to the offset at which a call of the handler throws.
    Parse(std::string_view xml, const DocumentEncoding& encoding, XmlHandler& handler, ClosedReader& reader,
          std::size_t& failedAt)
        : xml_(xml),
          encoding_(encoding),
          bomSize_(encoding.bomSize),
          handler_(handler),
          reader_(reader),
          failedAt_(failedAt) {
        reader_.setDocument(xml_, &encoding, &guard_, &handler_);
        reader_.setContentHandler(this);
        reader_.setErrorHandler(this);
        reader_.setDeclarationHandler(this);
        if (handler_.wantsTags()) {
            reader_.setLexicalHandler(this);
        }
    }
    Parse(const Parse&) = delete;
    Parse& operator=(const Parse&) = delete;
    ~Parse() override {
        reader_.setDocument({}, nullptr, nullptr, nullptr);
        reader_.setLexicalHandler(nullptr);
        reader_.setContentHandler(nullptr);
        reader_.setErrorHandler(nullptr);
        reader_.setDeclarationHandler(nullptr);
    }

    /// `search`, where there is one, looks at each piece of the document as the parser takes it in.
    /// `forced`, where it is not null, is the encoding that the parser must read, whatever it senses.
    void run(const char* name, UndecodableSearch* search, const XMLCh* forced) {
        CheckedInput source(xml_, name, search);
        if (forced != nullptr) {
            source.setEncoding(forced);
        } else if (!encoding_.handedToParser.empty()) {
            std::u16string named;
            for (const char c : encoding_.handedToParser) {
                named += static_cast<char16_t>(static_cast<unsigned char>(c));
            }
            source.setEncoding(named.c_str());
        }
        handler_.setLocator(*this);
        reader_.parse(source);
    }

    std::uint64_t line() const override { return locator_ == nullptr ? 0 : locator_->getLineNumber(); }
    std::uint64_t column() const override { return locator_ == nullptr ? 0 : locator_->getColumnNumber(); }
    std::uint64_t offset() const override { return bomSize_ + reader_.getSrcOffset(); }
    std::pair<std::uint64_t, std::uint64_t> placeOf(const char16_t* unit) const override {
        if (const std::optional<TextPlace> place = sourcePlaceOf(unit)) {
            return {place->line, place->column};
        }
        return {line(), column()};
    }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    void startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name,
                      const xercesc::Attributes& /*attributes*/) override {
        const std::size_t count = reader_.attributeCount();
        if (count > MAX_KEPT_ATTRIBUTES) [[unlikely]] {
            if (count > MAX_ATTRIBUTES) {
                throw XmlParseError("an element has too many attributes", line(), column());
            }
            reader_.spoil();
        }
        if (++depth_ > MAX_KEPT_DEPTH) [[unlikely]] {
            if (depth_ > MAX_XML_DEPTH) {
                throw XmlParseError("elements are nested too deeply", line(), column());
            }
            reader_.spoil();
        }
        attributes_.resize(count);
        bool plain = true;
        for (std::size_t i = 0; i < count; ++i) {
            const xercesc::XMLAttr& attribute = reader_.attribute(i);
            const NameScan scan(attribute.getQName());
            attributes_[i] = {{}, scan.name, viewOf(attribute.getValue())};
            plain = plain && scan.isPlain();
        }
        const NameScan qualifiedName(name);
        told_ = {};
        element_ = qualifiedName.name;
        // Nearly every document declares no namespace: its tags need no more than the scan above.
        if (plain && !qualifiedName.hasColon && !handler_.wantsTags()) [[likely]] {
            namespaces_.enterPlain();
            tell([&] { handler_.startElement(qualifiedName.name, attributes_); });
            return;
        }
        startNamespacedElement(qualifiedName.name);
    }

    /// A name with its length, and whether it is one of no namespace that declares none.
    struct NameScan {
        explicit NameScan(const XMLCh* text) {
            std::size_t length = 0;
            for (; text[length] != 0; ++length) {
                hasColon = hasColon || text[length] == u':';
            }
            name = {text, length};
        }
        bool isPlain() const { return !hasColon && !(name.size() == XMLNS.size() && name == XMLNS); }

        std::u16string_view name;
        bool hasColon = false;
    };

    /// Kept out of the tags without namespaces, whose code must stay small to stay in the cache. Not cold: a
    /// handler that wants the tags comes here for each of them.
    [[gnu::noinline]] void startNamespacedElement(std::u16string_view qualifiedName) {
        normalizeDefaultedDeclarations();
        if (handler_.wantsTags()) {
            tagAttributes_.resize(attributes_.size());
            for (std::size_t i = 0; i < attributes_.size(); ++i) {
                tagAttributes_[i] = {
                    attributes_[i].localName, {}, attributes_[i].value, reader_.attribute(i).getSpecified()};
            }
        }
        std::u16string_view localName;
        try {
            localName = namespaces_.enter(qualifiedName, attributes_, reader_.isXml11());
            if (handler_.wantsTags()) {
                reportTag(qualifiedName, localName);
            }
        } catch (const XmlNamespaces::Error& error) {
            throw XmlParseError(error.what(), line(), column());
        }
        tell([&] { handler_.startElement(localName, attributes_); });
    }

    /// A namespace declaration that the DOCTYPE adds binds its value with blanks for what its XML version
    /// counts as white space, as the scanner of Xerces that knows namespaces takes it; one that the tag
    /// spells binds its value as it is.
    void normalizeDefaultedDeclarations() {
        const auto isDefaultedDeclaration = [&](std::size_t i) {
            const std::u16string_view name = attributes_[i].localName;
            return !reader_.attribute(i).getSpecified() && (name == XMLNS || name.starts_with(u"xmlns:"));
        };
        defaultedUris_.clear();
        for (std::size_t i = 0; i < attributes_.size(); ++i) {
            if (isDefaultedDeclaration(i)) {
                std::u16string& uri = defaultedUris_.emplace_back(attributes_[i].value);
                const bool xml11 = reader_.isXml11();
                std::replace_if(
                    uri.begin(), uri.end(),
                    [xml11](char16_t c) {
                        return xml11 ? xercesc::XMLChar1_1::isWhitespace(c)
                                     : xercesc::XMLChar1_0::isWhitespace(c);
                    },
                    u' ');
            }
        }
        // Pointed to once they no longer move.
        for (std::size_t i = 0, next = 0; i < attributes_.size(); ++i) {
            if (isDefaultedDeclaration(i)) {
                attributes_[i].value = defaultedUris_[next++];
            }
        }
    }

    void comment(const XMLCh* text, XMLSize_t length) override {
        told_ = {};
        tell([&] { handler_.comment({text, length}); });
    }
    void processingInstruction(const XMLCh* target, const XMLCh* data) override {
        told_ = {};
        tell([&] { handler_.processingInstruction(viewOf(target), viewOf(data)); });
    }
    void startCDATA() override {
        tell([&] { handler_.startCdata(); });
    }
    void endCDATA() override {
        tell([&] { handler_.endCdata(); });
    }

    /// Declarations are in the xmlns namespace, attributes without prefix in none.
    void reportTag(std::u16string_view qualifiedName, std::u16string_view localName) {
        for (XmlTagAttribute& attribute : tagAttributes_) {
            const std::u16string_view name = attribute.qualifiedName;
            const std::size_t colon = name.find(u':');
            const std::u16string_view prefix =
                colon == std::u16string_view::npos ? name : name.substr(0, colon);
            if (prefix == XMLNS) {
                attribute.namespaceUri = u"http://www.w3.org/2000/xmlns/";
            } else if (colon != std::u16string_view::npos) {
                attribute.namespaceUri = namespaces_.uriOf(prefix);
            }
        }
        const std::u16string_view prefix = qualifiedName.substr(
            0, qualifiedName.size() - std::min(qualifiedName.size(), localName.size() + 1));
        handler_.startTag({qualifiedName, namespaces_.uriOf(prefix), tagAttributes_});
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* qualifiedName) override {
        --depth_;
        told_ = {};
        const std::u16string_view localName = namespaces_.leave(qualifiedName);
        tell([&] { handler_.endElement(localName); });
    }

    void characters(const XMLCh* text, XMLSize_t length) override {
        told_ = {text, length};
        tell([&] { handler_.characters(told_); });
    }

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
        XmlParseError error(transcodeLeniently(viewOf(exception.getMessage())), exception.getLineNumber(),
                            exception.getColumnNumber(), reader_.fault());
        error.endsInput = reader_.endsInput();
        throw error;
    }

private:
    /// Where `unit` stands, as placeOf tells it, if the document's text shows.
    std::optional<TextPlace> sourcePlaceOf(const char16_t* unit) const {
        const auto indexIn = [unit](std::u16string_view text) -> std::optional<std::size_t> {
            const std::less<const char16_t*> before;
            if (text.empty() || before(unit, text.data()) || !before(unit, text.data() + text.size())) {
                return std::nullopt;
            }
            return static_cast<std::size_t>(unit - text.data());
        };
        if (reader_.inEntity()) {
            return std::nullopt;
        }
        const std::size_t end = offset();
        if (const std::optional<std::size_t> index = indexIn(told_)) {
            return placeInText(xml_, encoding_, end, told_, *index);
        }
        for (std::size_t i = 0; i < reader_.attributeCount(); ++i) {
            const std::u16string_view name = viewOf(reader_.attribute(i).getQName());
            if (const std::optional<std::size_t> index = indexIn(viewOf(reader_.attribute(i).getValue()))) {
                return placeInTag(xml_, encoding_, end, TagPart::ATTRIBUTE_VALUE, name, *index);
            }
            if (const std::optional<std::size_t> index = indexIn(name)) {
                return placeInTag(xml_, encoding_, end, TagPart::ATTRIBUTE_NAME, name, *index);
            }
        }
        if (const std::optional<std::size_t> index = indexIn(element_); index && reader_.startsElement()) {
            return placeInTag(xml_, encoding_, end, TagPart::ELEMENT_NAME, {}, *index);
        }
        return std::nullopt;
    }

    /// Calls the handler, and notes where it throws.
    template <typename Call>
    void tell(const Call& call) {
        try {
            call();
        } catch (...) {
            failedAt_ = offset();
            throw;
        }
    }

    std::string_view xml_;
    const DocumentEncoding& encoding_;
    /// Xerces leaves the byte-order mark out of its offsets.
    std::size_t bomSize_;
    XmlHandler& handler_;
    ExpansionGuard guard_{xml_};
    ClosedReader& reader_;
    std::size_t& failedAt_;
    const xercesc::Locator* locator_ = nullptr;
    XmlNamespaces namespaces_;
    std::vector<XmlAttribute> attributes_;
    std::vector<XmlTagAttribute> tagAttributes_;
    std::vector<std::u16string> defaultedUris_;
    std::size_t depth_ = 0;
    /// The text that the handler is told of, and the name of the element that it is told of the start of; a
    /// view of Xerces' buffer, and empty once the handler is told of anything else.
    std::u16string_view told_;
    std::u16string_view element_;
};

/// The readers that no parse uses now. Destroyed before Xerces is given back, where the library is unloaded.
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

namespace {

/// Takes nothing but the parser's faults.
class Ignoring final : public XmlHandler {
public:
    explicit Ignoring(bool allowsAttributeLists) : allowsAttributeLists_(allowsAttributeLists) {}
    void setLocator(const XmlLocator& /*locator*/) override {}
    void startElement(std::u16string_view /*localName*/, XmlAttributes /*attributes*/) override {}
    void endElement(std::u16string_view /*localName*/) override {}
    void characters(std::u16string_view /*text*/) override {}
    bool allowsAttributeLists() const override { return allowsAttributeLists_; }

private:
    bool allowsAttributeLists_;
};

/// Reads `xml` with `reader`, or with a new one where it is null. `failedAt` is set where the handler throws.
/// `search`, where there is one, is given each piece of `xml` that the parser takes in. `forced`, where it is
/// not null, names the encoding that the parser reads.
void parseOnce(std::unique_ptr<ClosedReader>& reader, std::string_view xml, const DocumentEncoding& encoding,
               const char* name, XmlHandler& handler, std::size_t& failedAt,
               UndecodableSearch* search = nullptr, const XMLCh* forced = nullptr) {
    // Handed an encoding that it has no decoder for, the parser names no place; behind a blank, it names the
    // end of the declaration.
    const auto placed = [&](XmlParseError& fault) {
        if (fault.line == 0 && !encoding.handedToParser.empty()) {
            const TextPlace at = placeOf(xml, encoding, encoding.declarationEnd);
            fault.line = at.line;
            fault.column = at.column;
        }
    };
    try {
        if (reader == nullptr) {
            reader = std::make_unique<ClosedReader>();
        }
        Parse(xml, encoding, handler, *reader, failedAt).run(name, search, forced);
    } catch (const xercesc::OutOfMemoryException&) {
        throw XmlOutOfMemory();
    } catch (XmlParseError& fault) {
        placed(fault);
        throw;
    } catch (const xercesc::XMLException& exception) {
        XmlParseError fault(transcodeLeniently(viewOf(exception.getMessage())), 0, 0,
                            faultOf(exception.getCode(), viewOf(xercesc::XMLUni::fgExceptDomain)));
        placed(fault);
        throw fault;
    }
}

/// Names and words of the markup that the parser reads whole, so that a part that ends in the beginning of
/// one goes on only with its rest.
constexpr std::u16string_view KEYWORDS[] = {
    u"<!--",     u"<![CDATA[",  u"<!DOCTYPE", u"<?",     u"!--",      u"![CDATA[", u"!DOCTYPE", u"--",
    u"[CDATA[",  u"#IMPLIED",   u"#REQUIRED", u"#FIXED", u"#PCDATA",  u"ANY",      u"EMPTY",    u"ELEMENT",
    u"ATTLIST",  u"ENTITY",     u"NOTATION",  u"SYSTEM", u"PUBLIC",   u"NDATA",    u"INCLUDE",  u"IGNORE",
    u"CDATA",    u"ID",         u"IDREF",     u"IDREFS", u"ENTITIES", u"NMTOKEN",  u"NMTOKENS", u"version",
    u"encoding", u"standalone", u"yes",       u"no",
};

/// What the part of a document before a unit that does not decode may go on with, in place of the unit, where
/// it holds no fault of its own: letters and blanks; the end of a tag behind what may end one; digits in a
/// reference to a character; the end tag that should close (`expectedName`); and the rest of its name or of
/// each keyword that the end of `before` begins. Each costs a read of the part, so they are few.
std::vector<std::u16string> continuations(std::u16string_view before, std::u16string_view expectedName) {
    std::vector<std::u16string> found = {u"xx"};
    if (!before.empty() && std::u16string_view(u"/-?]").find(before.back()) != std::u16string_view::npos) {
        found.emplace_back(u">");
    }
    const std::size_t reference = before.rfind(u"&#");
    if (reference != std::u16string_view::npos
        && std::all_of(before.begin() + static_cast<std::ptrdiff_t>(reference + 2), before.end(),
                       [](char16_t c) { return c == u'x' || (c < 0x80 && std::isxdigit(c) != 0); })) {
        found.emplace_back(u"00");
    }
    const auto add = [&](std::u16string_view word) {
        for (std::size_t length = std::min(before.size(), word.size() - 1); length > 0; --length) {
            if (word.starts_with(before.substr(before.size() - length))) {
                const std::u16string rest(word.substr(length));
                if (std::find(found.begin(), found.end(), rest) == found.end()) {
                    found.push_back(rest);
                }
            }
        }
    };
    if (!expectedName.empty()) {
        found.push_back(std::u16string(expectedName) + u">");
        add(expectedName);
    }
    for (const std::u16string_view keyword : KEYWORDS) {
        add(keyword);
    }
    // Last, since where the letters do not go on, the blanks seldom do, and the search ends at the first
    // that does.
    if (std::find(found.begin(), found.end(), u"  ") == found.end()) {
        found.emplace_back(u"  ");
    }
    return found;
}

/// `text` as the units of `decoding` write it, where `oneByte` tells that the parser's own decoder takes a
/// byte for each character; nothing where it cannot.
std::optional<std::string> encoded(std::u16string_view text, Decoding decoding, bool oneByte) {
    std::string bytes;
    for (const char16_t c : text) {
        switch (decoding == Decoding::OTHER && oneByte ? Decoding::ASCII : decoding) {
            case Decoding::UTF8:
            case Decoding::ASCII:
                if (c >= 0x80) {
                    return std::nullopt;
                }
                bytes += static_cast<char>(c);
                break;
            case Decoding::UTF16LE:
                bytes += {static_cast<char>(c & 0xFFU), static_cast<char>(c >> 8U)};
                break;
            case Decoding::UTF16BE:
                bytes += {static_cast<char>(c >> 8U), static_cast<char>(c & 0xFFU)};
                break;
            case Decoding::UCS4LE:
                bytes += {static_cast<char>(c & 0xFFU), static_cast<char>(c >> 8U), '\0', '\0'};
                break;
            case Decoding::UCS4BE:
                bytes += {'\0', '\0', static_cast<char>(c >> 8U), static_cast<char>(c & 0xFFU)};
                break;
            default: return std::nullopt;
        }
    }
    return bytes;
}

/// The fault of a unit that does not decode in `xml`, at its place. `parser` is what the parser said, if
/// anything. Its decoder of UTF-32 makes a pair of surrogates of a value beyond U+FFFF and passes one that is
/// a surrogate on, so that it speaks of surrogates that the document does not hold: our words stand there.
XmlParseError undecodable(const CharacterFault& byte, const XmlParseError* parser, std::string_view xml) {
    const bool utf32 = byte.decoding == Decoding::UCS4LE || byte.decoding == Decoding::UCS4BE;
    const bool parserNamesIt =
        parser != nullptr && parser->fault == XmlFault::UNDECODABLE && !byte.unnoticed
        && !(utf32 && std::string_view(parser->what()).find("surrogate") != std::string_view::npos);
    return XmlParseError(parserNamesIt ? withBytesShown(parser->what(), xml, byte) : describe(byte),
                         byte.place.line, byte.place.column, XmlFault::UNDECODABLE);
}

/// The fault of a character that XML does not allow. The parser tells of one once it has read it, a column
/// behind it, and of a NUL in some places as of the end of the input or of a comment: its words stand where
/// they name the character.
XmlParseError disallowed(const CharacterFault& character, const XmlParseError* parser) {
    const std::string_view words = parser == nullptr ? "" : parser->what();
    return XmlParseError(words.starts_with("invalid character")
                             ? std::string(words)
                             : concat("invalid character ", character.shown),
                         character.place.line, character.place.column);
}

bool notAfter(TextPlace place, const XmlParseError& fault) {
    return place.line < fault.line || (place.line == fault.line && place.column <= fault.column);
}

/// Whether `character` stands in the name of the end tag that the parser finds closing another element than
/// the open one, `fault`. The parser tells of that at the name's start, where a start tag would be refused
/// for the character.
bool inMismatchedEndTag(const CharacterFault& character, const XmlParseError& fault, std::string_view xml,
                        const DocumentEncoding& encoding) {
    if (!std::string_view(fault.what()).starts_with("expected end of tag")) {
        return false;
    }
    const std::optional<std::size_t> name = offsetOf(xml, encoding, {fault.line, fault.column});
    if (!name || *name > character.offset) {
        return false;
    }
    const std::u16string before = decodedBetween(xml, encoding, *name, character.offset);
    return before.find_first_of(u" \t\r\n<>") == std::u16string::npos;
}

/// UTF-16 without a byte-order mark that begins with "<?" and "xml" in other letters, where the parser's
/// probe, which looks for "<?xml", takes the bytes for UTF-8 and finds a NUL. The encoding that reads it
/// as the UTF-16 that its first bytes show, and the name under which the parser is told to.
struct UnsensedUtf16 {
    DocumentEncoding encoding;
    const XMLCh* name;
};

std::optional<UnsensedUtf16> unsensedUtf16(std::string_view xml, const DocumentEncoding& encoding) {
    constexpr std::string_view START = "<?xml";
    if (encoding.declarationDecoding != Decoding::ASCII || encoding.bomSize != 0
        || xml.size() < 2 * START.size()) {
        return std::nullopt;
    }
    for (const bool big : {true, false}) {
        const auto isCharacter = [&](std::size_t i, char lower) {
            const char unit = xml[2 * i + (big ? 1 : 0)];
            return xml[2 * i + (big ? 0 : 1)] == 0 && (unit == lower || unit == lower - 'a' + 'A');
        };
        if (isCharacter(0, '<') && isCharacter(1, '?') && isCharacter(2, 'x') && isCharacter(3, 'm')
            && isCharacter(4, 'l')) {
            DocumentEncoding utf16;
            utf16.declarationDecoding = big ? Decoding::UTF16BE : Decoding::UTF16LE;
            utf16.decoding = utf16.declarationDecoding;
            return UnsensedUtf16{utf16, big ? u"UTF-16BE" : u"UTF-16LE"};
        }
    }
    return std::nullopt;
}

/// What reading a part of a document once more takes.
struct Rereading {
    std::string_view xml;
    const DocumentEncoding& encoding;
    const char* name;
    bool allowsAttributeLists;
    const ReadAgain& again;

    /// The fault of the markup that the part of `xml` before `unit` holds of its own, if any: one at or
    /// before `place`, the unit's, whatever stands there.
    ///
    /// A read of the part alone cannot tell a fault that the part holds from one of its end: the parser
    /// names many only once it has read past them, where the part ends, and one that the end cuts short
    /// where it began. So the part is read on with what could stand in the unit's place (see
    /// continuations), and holds a fault of its own only where the parser finds the same one at or before
    /// that place with each of them. The first that does not give it ends the search: nearly always the
    /// letters, in a text, a value or a name. Rethrows a refusal of the handler from the part.
    std::optional<XmlParseError> faultBefore(std::size_t unit, TextPlace place) const {
        const std::string_view before = xml.substr(0, unit);
        const Decoding decoding =
            unit < encoding.declarationEnd ? encoding.declarationDecoding : encoding.decoding;
        std::optional<XmlParseError> first;
        std::u16string expected;
        // Whether the part goes on with `text` without a fault of the markup at or before the unit's place.
        const auto goesOn = [&](std::u16string_view text) {
            const std::optional<std::string> bytes = encoded(text, decoding, encoding.oneBytePerCharacter);
            if (!bytes) {
                return false;
            }
            const std::string probe = concat(before, *bytes);
            std::unique_ptr<ClosedReader> reader;
            std::size_t failedAt = NO_OFFSET;
            const auto read = [&](XmlHandler& handler) {
                parseOnce(reader, probe, encoding, name, handler, failedAt);
            };
            try {
                if (again) {
                    again(read);
                } else {
                    Ignoring ignoring(allowsAttributeLists);
                    read(ignoring);
                }
            } catch (const XmlParseError& fault) {
                // The parser names some faults, such as "--" in a comment, once it has read the character
                // behind them.
                const bool behind =
                    fault.line > place.line || (fault.line == place.line && fault.column > place.column + 1);
                if (fault.endsInput || behind) {
                    return true;
                }
                if (!first) {
                    first = fault;
                    expected = reader == nullptr ? std::u16string() : reader->expectedName();
                    return false;
                }
                // A fault that depends on what stands in the unit's place is not the part's.
                return fault.line != first->line || fault.column != first->column
                       || std::string_view(fault.what()) != first->what();
            } catch (const XmlOutOfMemory&) {
                throw;
            } catch (...) {
                // The handler refused what the part holds, or else what stands in the unit's place.
                if (failedAt <= unit) {
                    throw;
                }
            }
            return true;
        };
        if (goesOn(u"xx")) {
            return std::nullopt;
        }
        // A fault before the unit's place that no keyword or end tag begins at is the part's whatever
        // follows.
        if (first->line < place.line || (first->line == place.line && first->column < place.column)) {
            if (const std::optional<std::size_t> from =
                    offsetOf(before, encoding, {first->line, first->column})) {
                const std::u16string rest = decodedBetween(before, encoding, *from, before.size());
                const auto begins = [&](std::u16string_view word) {
                    return word.size() > rest.size() && word.starts_with(rest);
                };
                if (!rest.empty() && !begins(expected)
                    && std::none_of(std::begin(KEYWORDS), std::end(KEYWORDS), begins)) {
                    return first;
                }
            }
        }
        const std::u16string line = decodedBetween(
            before, encoding, offsetOf(before, encoding, {place.line, 1}).value_or(before.size()),
            before.size());
        for (const std::u16string& text : continuations(line, expected)) {
            if (text != u"xx" && goesOn(text)) {
                return std::nullopt;
            }
        }
        return first;
    }

    /// `fault`, found in the part of `xml` before `end`, or where it is that of a character that XML does
    /// not allow, that character's at its place. The parser names such a character a column behind it, and
    /// takes a NUL in some places for the end of the input; where it names another fault at the character's
    /// place, the part before the character tells which comes first.
    [[noreturn]] void throwPlaced(const XmlParseError& fault, std::size_t end) const {
        if (fault.fault == XmlFault::MARKUP) {
            if (const std::optional<CharacterFault> character =
                    firstDisallowed(xml.substr(0, end), encoding)) {
                const TextPlace at = character->place;
                const bool same = at.line == fault.line && at.column == fault.column;
                if (at.line < fault.line || (at.line == fault.line && at.column < fault.column)
                    || (same && (fault.endsInput || !faultBefore(character->offset, at)))
                    || inMismatchedEndTag(*character, fault, xml, encoding)) {
                    throw disallowed(*character, &fault);
                }
            }
        }
        throw fault;
    }

    /// The first fault of a document that does not decode from `byte` on: one of the part before it, where
    /// the parser or the handler finds one there, else the byte's. Only a failed read pays for reading that
    /// part. `parser` is what the first read said, if anything.
    [[noreturn]] void throwFirst(const CharacterFault& byte, const XmlParseError* parser) const {
        // Where the parser's decoder of UTF-8 or US-ASCII stops at the unit before the scanner sees it, a
        // fault of the markup that the parser found before it in that read is one of the part. UTF-16 and
        // UTF-32 are checked as they are scanned.
        const bool decoderStops = byte.decoding == Decoding::UTF8 || byte.decoding == Decoding::ASCII;
        if (parser != nullptr && decoderStops && parser->fault == XmlFault::MARKUP && !parser->endsInput
            && !byte.unnoticed
            && (parser->line < byte.place.line
                || (parser->line == byte.place.line && parser->column < byte.place.column))) {
            throwPlaced(*parser, byte.offset);
        }
        if (const std::optional<XmlParseError> fault = faultBefore(byte.offset, byte.place)) {
            throwPlaced(*fault, byte.offset);
        }
        // Cut off, the parser may not have told of a character before the byte that XML does not allow.
        if (const std::optional<CharacterFault> character =
                firstDisallowed(xml.substr(0, byte.offset), encoding)) {
            throw disallowed(*character, nullptr);
        }
        throw undecodable(byte, parser, xml);
    }
};

}  // namespace

void XmlReader::parse(std::string_view xml, const char* name, XmlHandler& handler, const ReadAgain& again) {
    initializeXerces();
    const DocumentEncoding encoding = encodingOf(xml);
    // Taken out for the parse, so that one that fails cannot leave its state to the next.
    std::unique_ptr<ClosedReader> reader = std::move(reader_);
    std::size_t failedAt = NO_OFFSET;
    const Rereading rereading{xml, encoding, name, handler.allowsAttributeLists(), again};
    // A document that reads is searched as it is read, while each piece is in the cache.
    UndecodableSearch search(xml, encoding);
    try {
        parseOnce(reader, xml, encoding, name, handler, failedAt, &search);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const XmlParseError& fault) {
        if (const std::optional<UnsensedUtf16> utf16 = unsensedUtf16(xml, encoding)) {
            // Read as UTF-16, it is refused for its first characters, which are no XML declaration.
            std::unique_ptr<ClosedReader> utf16Reader;
            Ignoring ignoring(handler.allowsAttributeLists());
            try {
                parseOnce(utf16Reader, xml, utf16->encoding, name, ignoring, failedAt, nullptr, utf16->name);
            } catch (const XmlParseError& first) {
                if (const std::optional<CharacterFault> unit = firstUndecodable(xml, utf16->encoding);
                    unit && notAfter(unit->place, first)) {
                    throw undecodable(*unit, nullptr, xml);
                }
                const Rereading asUtf16{xml, utf16->encoding, name, handler.allowsAttributeLists(), again};
                asUtf16.throwPlaced(first, xml.size());
            }
        }
        // The parser's decoders read ahead of it, and some drop or pass on what does not decode: where it
        // says is not where the first fault stands.
        if (const std::optional<CharacterFault> byte = firstUndecodable(xml, encoding)) {
            rereading.throwFirst(*byte, &fault);
        }
        rereading.throwPlaced(fault, xml.size());
    } catch (...) {
        // The handler refused what stands before `failedAt`, which may hold a unit that does not decode, or a
        // NUL that the parser's decoder of several bytes to a character passed on as U+FFFD.
        if (failedAt != NO_OFFSET) {
            const std::optional<CharacterFault> byte = firstUndecodable(xml, encoding);
            if (encoding.decoding == Decoding::OTHER && !encoding.oneBytePerCharacter) {
                if (const std::optional<CharacterFault> nul = firstDisallowed(xml, encoding);
                    nul && nul->offset < failedAt && (!byte || nul->offset < byte->offset)) {
                    throw disallowed(*nul, nullptr);
                }
            }
            if (byte && byte->offset < failedAt) {
                rereading.throwFirst(*byte, nullptr);
            }
        }
        throw;
    }
    // The parser may end early at a NUL behind the root, without taking in the rest.
    search.searchTo(xml.size());
    if (const std::optional<CharacterFault> byte =
            search.found() ? firstUndecodable(xml, encoding) : std::nullopt) {
        rereading.throwFirst(*byte, nullptr);
    }
    // The parser's decoder of several bytes to a character passes what it cannot decode as U+FFFD, a NUL
    // among it.
    if (encoding.decoding == Decoding::OTHER && !encoding.oneBytePerCharacter) {
        if (const std::optional<CharacterFault> nul = firstDisallowed(xml, encoding)) {
            throw disallowed(*nul, nullptr);
        }
    }
    if (xml.size() > MAX_KEPT_DOCUMENT_SIZE) {
        reader->spoil();
    }
    if (reader->isWorthKeeping()) {
        reader_ = std::move(reader);
    }
}

void parseXml(std::string_view xml, const char* name, XmlHandler& handler, const ReadAgain& again) {
    static ProcessWide<ReaderPool> readers;
    std::unique_ptr<XmlReader> reader = readers->take();
    reader->parse(xml, name, handler, again);
    readers->giveBack(std::move(reader));
}

}  // namespace tarvik::util::xml
