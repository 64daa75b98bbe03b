#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

/// The one way in which XML is read here, safe for hostile input. No DTD, entity or schema location is
/// ever opened: a reference to an external or undeclared entity is an error, and so are a DOCTYPE that
/// could blow the document up, an attribute list where the handler allows none, and a tag with more than
/// 10,000 attributes. Nothing is validated.
namespace tarvik::util::xml {

/// What kind of fault the parser reports, as its own code for the fault tells it.
enum class XmlFault {
    /// Anything but a byte that does not decode: the markup, a character that XML does not allow, a limit.
    MARKUP,
    /// A unit that does not decode in the document's encoding, or an encoding that the document names against
    /// its bytes.
    UNDECODABLE,
};

/// The document is not well formed, or not safe to read. what() is ISO-8859-15 and names no position.
class XmlParseError : public std::runtime_error {
public:
    XmlParseError(const std::string& message, std::uint64_t atLine, std::uint64_t atColumn,
                  XmlFault kind = XmlFault::MARKUP)
        : std::runtime_error(message), line(atLine), column(atColumn), fault(kind) {}

    std::uint64_t line;
    std::uint64_t column;
    XmlFault fault;
    /// The parser says that the input ended too early: unexpectedly, or with elements still open.
    bool endsInput = false;
};

/// The parser itself ran out of memory.
class XmlOutOfMemory : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

/// Memory ran out earlier while the parser set itself up for the process, which it cannot do again: only a
/// new process parses.
class XercesUnusable : public XmlOutOfMemory {
public:
    const char* what() const noexcept override { return RESTART.data(); }

    static constexpr std::string_view RESTART =
        "Der Arbeitsspeicher reichte nicht aus, als der XML-Parser eingerichtet wurde; das Programm muss neu "
        "gestartet werden";
};

/// Namespace declarations are not among the attributes.
struct XmlAttribute {
    /// Empty for an attribute without prefix.
    std::u16string_view namespaceUri;
    std::u16string_view localName;
    std::u16string_view value;
};

using XmlAttributes = std::span<const XmlAttribute>;

/// An attribute as the tag gives it, namespace declarations included.
struct XmlTagAttribute {
    std::u16string_view qualifiedName;
    /// Empty for an attribute without prefix; the xmlns URI for a declaration.
    std::u16string_view namespaceUri;
    std::u16string_view value;
    /// False for one that the DOCTYPE adds by default, which the tag does not spell.
    bool specified = true;
};

/// A start tag as written, for a handler that writes the document again.
struct XmlTag {
    std::u16string_view qualifiedName;
    /// Empty for an element in no namespace.
    std::u16string_view namespaceUri;
    /// In the order of the tag.
    std::span<const XmlTagAttribute> attributes;
};

/// Where the parser stands: just behind what it is reporting.
class XmlLocator {
public:
    virtual std::uint64_t line() const = 0;
    virtual std::uint64_t column() const = 0;
    /// In bytes, from the start of the document or of the entity that is being expanded.
    virtual std::uint64_t offset() const = 0;
    /// The line and column at which `unit` stands, a unit of the text, of a name or of a value that the
    /// handler is being told of: where a character of a reference is, the reference's. Where it cannot tell,
    /// as in an entity's replacement text, the place behind what is reported. Reads the part of the document
    /// around it again, so it is for a fault.
    virtual std::pair<std::uint64_t, std::uint64_t> placeOf(const char16_t* unit) const = 0;

protected:
    ~XmlLocator() = default;
};

/// Receives a document's content. Every text is valid during the call only.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;

    /// Called first. The locator lives until the parse ends.
    virtual void setLocator(const XmlLocator& locator) = 0;
    virtual void startElement(std::u16string_view localName, XmlAttributes attributes) = 0;
    virtual void endElement(std::u16string_view localName) = 0;
    /// A text may come in several pieces.
    virtual void characters(std::u16string_view text) = 0;

    /// Whether the document may declare attribute lists in its DOCTYPE. They can give an element attributes
    /// that it does not show, or strip the blanks from a value.
    virtual bool allowsAttributeLists() const { return true; }

    // What follows is for a handler that writes the document again; the others leave it out. Comments inside
    // the DOCTYPE are not reported.

    /// Whether startTag is wanted: it costs a copy of every tag.
    virtual bool wantsTags() const { return false; }
    /// Called just before startElement, with the names that the tag spells.
    virtual void startTag(const XmlTag& /*tag*/) {}
    /// Empty texts where the declaration is missing or leaves them out.
    virtual void xmlDeclaration(std::u16string_view /*version*/, std::u16string_view /*standalone*/) {}
    virtual void doctype(std::u16string_view /*name*/, std::u16string_view /*publicId*/,
                         std::u16string_view /*systemId*/, bool /*hasInternalSubset*/) {}
    /// After doctype with an internal subset, once it has been read: its text as the DOM of Xerces gives it
    /// back (see InternalSubset.h).
    virtual void internalSubset(std::u16string_view /*text*/) {}
    virtual void comment(std::u16string_view /*text*/) {}
    virtual void processingInstruction(std::u16string_view /*target*/, std::u16string_view /*data*/) {}
    /// The characters between the two are those of one CDATA section.
    virtual void startCdata() {}
    virtual void endCdata() {}
};

class ClosedReader;

/// Reads a part of the document once more for parseXml, with a handler of its own that it passes to `read`:
/// one that refuses what the first handler refuses, and reports to nobody. Called once or a few times for a
/// document that does not decode.
using ReadAgain = std::function<void(const std::function<void(XmlHandler&)>& read)>;

/// A parser that is kept for further documents, since making one costs as much as reading a small document.
/// Each document is read as a new parser would read it, in the same time and memory: a parse that ends in an
/// exception takes its parser with it, and so does one whose document leaves in it what Xerces cannot forget
/// (its XML version 1.1, many element names, a tag with many attributes, a deep nesting, a large size). The
/// next one makes another. For one thread at a time.
class XmlReader {
public:
    XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;
    ~XmlReader();

    /// As parseXml.
    void parse(std::string_view xml, const char* name, XmlHandler& handler, const ReadAgain& again = {});
    /// Whether a parser is kept for the next document.
    bool holdsParser() const { return reader_ != nullptr; }

private:
    /// Null until the first parse, and after one that failed.
    std::unique_ptr<ClosedReader> reader_;
};

/// Xerces keeps some 140 bytes for each level that has been open, so a document of nothing but start tags
/// takes 45 times its size while it is read. A declaration needs a handful of levels.
inline constexpr std::size_t MAX_XML_DEPTH = 200'000;

/// Reports `xml`, in whichever encoding it names, to `handler`, in time linear in its size. `name` stands
/// for the document in messages. Throws XmlParseError, also for elements nested deeper than MAX_XML_DEPTH,
/// XmlOutOfMemory and whatever the handler throws: always the first fault of the document, at its place. A
/// unit that does not decode (see firstUndecodable) is one, also where the parser's decoder drops it without
/// a word or tells of it ahead of where it stands; to find whether a fault of the markup or of the handler
/// comes before it, the part before it is read on once or a few times more with what could stand in its
/// place, with a handler from `again`, or with none.
/// Each parse takes a reader that another parse has finished with, or a new one, so parses at once never
/// share a reader, and Xerces builds its lazily made tables under a lock. That is all it promises of parses
/// on several threads: the plugin's callers let one operation run at a time.
void parseXml(std::string_view xml, const char* name, XmlHandler& handler, const ReadAgain& again = {});

}  // namespace tarvik::util::xml
