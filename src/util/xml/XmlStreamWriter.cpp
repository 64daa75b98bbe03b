/*
 * Writes XML piece by piece onto the end of one string, escaping text and attribute values on the
 * way. A tag is first written without its closing bracket, and pendingTag_ remembers which ending
 * it lacks, so that attributes can still follow; the next content or tag, or the end of the
 * element, completes it through closePendingTag. The names of open elements are stacked, and
 * writeEndElement takes the closing tag from there. The methods ending in NS look up the prefix
 * for a URI, so setPrefix has to come first unless the URI is that of the default namespace.
 */
#include "util/xml/XmlStreamWriter.h"

#include <algorithm>

#include "util/Strings.h"
#include "util/text/Concat.h"

namespace tarvik::util::xml {

namespace {

// TAB, LF and CR are escaped wherever a parser would otherwise normalise them away.
constexpr std::string_view escapeInText(char c) {
    // An empty result means that the character is written as it stands. Escaping '>' also keeps
    // "]]>" out of plain text, where XML forbids it.
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '\r': return "&#13;";
        default: return {};
    }
}

// The apostrophe needs no reference, since appendAttribute puts every value in double quotes.
constexpr std::string_view escapeInAttribute(char c) {
    switch (c) {
        case '"': return "&quot;";
        case '\t': return "&#9;";
        case '\n': return "&#10;";
        default: return escapeInText(c);
    }
}

/// The length of `text` once escaped.
template <std::string_view (*escape)(char)>
std::size_t escapedSize(std::string_view text) {
    std::size_t size = text.size();
    for (const char c : text) {
        if (const std::string_view reference = escape(c); !reference.empty()) {
            // The character itself is already counted, hence the minus one: "a<b" gives 3 + 4 - 1
            // = 6, the length of "a&lt;b".
            size += reference.size() - 1;
        }
    }
    return size;
}

/// Writes `text` escaped from `out` on, where escapedSize gives the room, and returns where it ends.
template <std::string_view (*escape)(char)>
char* copyEscaped(char* out, std::string_view text) {
    for (const char c : text) {
        if (const std::string_view reference = escape(c); reference.empty()) {
            *out++ = c;
        } else {
            out = std::copy(reference.begin(), reference.end(), out);
        }
    }
    return out;
}

// Measures first and then fills, so the output grows once. `text` must not point into `output`,
// whose buffer the resize may move.
template <std::string_view (*escape)(char)>
void appendEscaped(std::string& output, std::string_view text) {
    const std::size_t start = output.size();
    output.resize(start + escapedSize<escape>(text));
    copyEscaped<escape>(output.data() + start, text);
}

void appendName(std::string& output, std::optional<std::string_view> prefix, std::string_view localName) {
    if (prefix) {
        output += *prefix;
        output += ':';
    }
    output += localName;
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string_view encoding, bool indent)
    : output_(output), encoding_(encoding), indent_(indent) {}

// A later call for the same URI replaces its prefix. Nothing is written: the declaration itself
// needs writeNamespace, which in turn registers nothing here.
void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
    prefixByUri_[std::string(uri)] = prefix;
}

std::string_view XmlStreamWriter::getPrefix(std::string_view uri) const {
    const auto entry = prefixByUri_.find(uri);
    return entry == prefixByUri_.end() ? std::string_view() : entry->second;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeStartDocument(encoding_, version);
}

// The encoding is only named in the declaration; the writer passes on the bytes it is given
// without converting them.
void XmlStreamWriter::writeStartDocument(std::string_view encoding, std::string_view version) {
    writeProcessingInstruction("xml", concat("version=\"", version, "\" encoding=\"", encoding, '"'));
}

void XmlStreamWriter::writeEndDocument() {
    // Needed for an empty element at the top level: it is not on the stack, so the loop would not
    // run and its "/>" would be missing.
    closePendingTag();
    while (!openNameStarts_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(std::string_view localName) {
    beginTag(PendingTag::START_TAG, std::nullopt, localName);
}

// The URI comes last here but second in the matching writeEmptyElement. All three are string
// views, so the compiler does not notice swapped arguments.
void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view localName,
                                        std::string_view /*uri*/) {
    beginTag(PendingTag::START_TAG, prefix, localName);
}

void XmlStreamWriter::writeStartElementNS(std::string_view uri, std::string_view localName) {
    beginTag(PendingTag::START_TAG, resolvePrefix(uri), localName);
}

// An element without content that was begun by writeStartElement ends as <a></a>; the short form
// <a/> comes only from the writeEmptyElement methods.
void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openNameStarts_.empty()) {
        throw XmlStreamWriterException(
            "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::size_t nameStart = openNameStarts_.back();
    openNameStarts_.pop_back();
    // The closing tag gets its own line only after a child element, so <a>text</a> stays together.
    // The name is popped before this, which gives the tag as many tabs as its start tag had.
    if (lastWasClose_) {
        beginLine();
    }
    output_.append("</").append(openNames_, nameStart) += '>';
    openNames_.resize(nameStart);
    lastWasClose_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view localName) {
    beginTag(PendingTag::EMPTY_ELEMENT, std::nullopt, localName);
}

void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view /*uri*/,
                                        std::string_view localName) {
    // An empty prefix becomes no prefix, as appendName would otherwise put a colon before the
    // name.
    beginTag(PendingTag::EMPTY_ELEMENT, prefix.empty() ? Prefix() : prefix, localName);
}

void XmlStreamWriter::writeEmptyElementNS(std::string_view uri, std::string_view localName) {
    closePendingTag();
    beginTag(PendingTag::EMPTY_ELEMENT, resolvePrefix(uri), localName);
}

void XmlStreamWriter::writeTextElement(std::string_view localName, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(localName);
    } else {
        writeOptionalTextElement(localName, text);
    }
}

void XmlStreamWriter::writeTextElementNS(std::string_view uri, std::string_view localName,
                                         std::string_view text) {
    if (text.empty()) {
        writeEmptyElementNS(uri, localName);
    } else {
        writeOptionalTextElementNS(uri, localName, text);
    }
}

void XmlStreamWriter::writeOptionalTextElement(std::string_view localName, std::string_view text) {
    if (!text.empty()) {
        writeStartElement(localName);
        writeCharacters(text);
        writeEndElement();
    }
}

// With an empty text the URI is not even looked up, so an unknown one does not throw.
void XmlStreamWriter::writeOptionalTextElementNS(std::string_view uri, std::string_view localName,
                                                 std::string_view text) {
    if (!text.empty()) {
        writeStartElementNS(uri, localName);
        writeCharacters(text);
        writeEndElement();
    }
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    appendAttribute(std::nullopt, name, value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view /*uri*/,
                                     std::string_view localName, std::string_view value) {
    appendAttribute(prefix, localName, value);
}

void XmlStreamWriter::writeAttributeNS(std::string_view uri, std::string_view localName,
                                       std::string_view value) {
    // Checked before the lookup, so that a missing tag is reported ahead of an unknown namespace.
    requirePendingTag();
    appendAttribute(resolvePrefix(uri), localName, value);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) {
    appendAttribute(std::nullopt, "xmlns", uri);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
    appendAttribute("xmlns", prefix, uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    // Happens for an empty text too, after which the element takes no more attributes.
    closePendingTag();
    appendEscaped<escapeInText>(output_, text);
    anythingWritten_ = anythingWritten_ || !text.empty();
}

void XmlStreamWriter::writeCDATA(std::string_view text) {
    // Splits the text wherever it would end the section: "a]]>b" becomes
    // <![CDATA[a]]]]><![CDATA[>b]]>, two sections that read back as the same text.
    writeRaw(concat("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>"));
}

void XmlStreamWriter::writeComment(std::string_view text) {
    writeRaw(concat("<!--", replaceAll(text, "-->", "--&gt;"), "-->"));
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    // Has to precede beginLine, or the line break would land inside the unfinished tag.
    closePendingTag();
    beginLine();
    writeRaw(concat("<?", target, "?>"));
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    writeProcessingInstruction(concat(target, ' ', replaceAll(data, "?>", "?&gt;")));
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    writeRaw(concat("<!DOCTYPE ", text, '>'));
}

void XmlStreamWriter::writeRaw(std::string_view text) {
    closePendingTag();
    output_ += text;
    anythingWritten_ = anythingWritten_ || !text.empty();
}

XmlStreamWriter::Prefix XmlStreamWriter::resolvePrefix(std::string_view uri) const {
    if (uri == defaultNamespace_) {
        return std::nullopt;
    }
    const std::string_view prefix = getPrefix(uri);
    // getPrefix returns an empty view for an unknown URI, so a URI registered with an empty prefix
    // counts as unknown too.
    if (prefix.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return prefix;
}

void XmlStreamWriter::beginTag(PendingTag kind, Prefix prefix, std::string_view localName) {
    closePendingTag();
    beginLine();
    output_ += '<';
    appendName(output_, prefix, localName);
    if (kind == PendingTag::START_TAG) {
        // Open names lie end to end in openNames_, with the start of each on the stack: <a><p:b>
        // gives "ap:b" and the starts 0 and 1. Empty elements are left out, as they get no closing
        // tag.
        openNameStarts_.push_back(openNames_.size());
        appendName(openNames_, prefix, localName);
    }
    pendingTag_ = kind;
    anythingWritten_ = true;
    lastWasClose_ = kind == PendingTag::EMPTY_ELEMENT;

    // Only the first tag declares the default namespace. pendingTag_ must be set by now, since
    // appendAttribute throws without an open tag.
    if (!namespacesWritten_ && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
    namespacesWritten_ = true;
}

void XmlStreamWriter::appendAttribute(Prefix prefix, std::string_view localName, std::string_view value) {
    requirePendingTag();
    // A document is mostly attributes, so each one grows the output once, and its characters are plain
    // stores.
    const std::size_t prefixSize = prefix ? prefix->size() + 1 : 0;
    const std::size_t start = output_.size();
    // Room for the blank, prefix with colon, name, equals sign with opening quote, escaped value
    // and closing quote: xmlns:p="u" takes 1 + 6 + 1 + 2 + 1 + 1 = 12. The stores below must match
    // this sum exactly.
    output_.resize(start + 1 + prefixSize + localName.size() + 2 + escapedSize<escapeInAttribute>(value) + 1);
    char* out = output_.data() + start;
    *out++ = ' ';
    if (prefix) {
        out = std::copy(prefix->begin(), prefix->end(), out);
        *out++ = ':';
    }
    out = std::copy(localName.begin(), localName.end(), out);
    *out++ = '=';
    *out++ = '"';
    out = copyEscaped<escapeInAttribute>(out, value);
    *out = '"';
}

void XmlStreamWriter::closePendingTag() {
    switch (pendingTag_) {
        case PendingTag::NONE: return;
        case PendingTag::EMPTY_ELEMENT: output_ += "/>"; break;
        case PendingTag::START_TAG: output_ += '>'; break;
    }
    pendingTag_ = PendingTag::NONE;
}

void XmlStreamWriter::requirePendingTag() const {
    if (pendingTag_ == PendingTag::NONE) {
        throw XmlStreamWriterException(
            "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
}

void XmlStreamWriter::beginLine() {
    // Nothing goes before the first output, because an XML declaration must stand at the very
    // start of a document.
    if (indent_ && anythingWritten_) {
        output_.append("\r\n").append(openNameStarts_.size(), '\t');
    }
}

}  // namespace tarvik::util::xml
