#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::util::xml {

/// An attribute without an open tag, an end tag without an open element, or an unknown namespace.
class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends XML to the caller's text. It escapes content and attribute values, but neither transcodes nor
/// checks names or completeness. A tag stays open for attributes until something else is written.
///
/// The operations ending in NS take the prefix from the namespace settings: none for the default namespace,
/// an exception for a URI without one. Those that are given a prefix ignore their URI.
class XmlStreamWriter {
public:
    /// `output` must outlive the writer, and no argument may point into it. `encoding` only goes into the
    /// XML declaration. `indent` lays the elements out with CR LF and tabs.
    XmlStreamWriter(std::string& output, std::string_view encoding, bool indent);

    /// Declared on the first element, unless the namespaces count as written by then.
    void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
    /// Never declared by the writer itself: see `writeNamespace`.
    void setPrefix(std::string_view prefix, std::string_view uri);
    void setNamespacesWritten(bool written) { namespacesWritten_ = written; }
    /// Empty if there is none. Valid until the URI's prefix is set again.
    std::string_view getPrefix(std::string_view uri) const;

    void writeStartDocument(std::string_view version = "1.0");
    void writeStartDocument(std::string_view encoding, std::string_view version);
    /// Closes everything that is open.
    void writeEndDocument();

    void writeStartElement(std::string_view localName);
    void writeStartElement(std::string_view prefix, std::string_view localName, std::string_view uri);
    void writeStartElementNS(std::string_view uri, std::string_view localName);
    void writeEndElement();

    void writeEmptyElement(std::string_view localName);
    void writeEmptyElement(std::string_view prefix, std::string_view uri, std::string_view localName);
    void writeEmptyElementNS(std::string_view uri, std::string_view localName);

    /// An empty text gives an empty element.
    void writeTextElement(std::string_view localName, std::string_view text);
    void writeTextElementNS(std::string_view uri, std::string_view localName, std::string_view text);
    /// An empty text gives nothing at all.
    void writeOptionalTextElement(std::string_view localName, std::string_view text);
    void writeOptionalTextElementNS(std::string_view uri, std::string_view localName, std::string_view text);

    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view prefix, std::string_view uri, std::string_view localName,
                        std::string_view value);
    void writeAttributeNS(std::string_view uri, std::string_view localName, std::string_view value);
    void writeDefaultNamespace(std::string_view uri);
    void writeNamespace(std::string_view prefix, std::string_view uri);

    void writeCharacters(std::string_view text);
    void writeCharacters(const char* text, std::size_t length) { writeCharacters({text, length}); }
    /// Begins a new section wherever the text holds "]]>".
    void writeCDATA(std::string_view text);
    void writeComment(std::string_view text);
    void writeProcessingInstruction(std::string_view target);
    void writeProcessingInstruction(std::string_view target, std::string_view data);
    void writeDTD(std::string_view text);
    void writeRaw(std::string_view text);
    void writeRaw(const char* text, std::size_t length) { writeRaw({text, length}); }

private:
    enum class PendingTag { NONE, EMPTY_ELEMENT, START_TAG };
    using Prefix = std::optional<std::string_view>;

    Prefix resolvePrefix(std::string_view uri) const;
    void beginTag(PendingTag kind, Prefix prefix, std::string_view localName);
    void appendAttribute(Prefix prefix, std::string_view localName, std::string_view value);
    void closePendingTag();
    void requirePendingTag() const;
    void beginLine();

    std::string& output_;
    std::string encoding_;
    std::string defaultNamespace_;
    std::map<std::string, std::string, std::less<>> prefixByUri_;
    /// The names of the open elements in one text, and where each begins: no allocation per element.
    std::string openNames_;
    std::vector<std::size_t> openNameStarts_;
    PendingTag pendingTag_ = PendingTag::NONE;
    bool indent_;
    bool namespacesWritten_ = false;
    bool anythingWritten_ = false;
    bool lastWasClose_ = false;
};

}  // namespace tarvik::util::xml
