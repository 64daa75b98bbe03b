#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "util/xml/DeclarationNul.h"
#include "util/xml/DocumentEncoding.h"

namespace tarvik::util::xml {

/// The first fault of a document's characters: a unit that does not decode, where the document stops
/// decoding, or a character that decodes but that XML allows nowhere (see firstDisallowed).
struct CharacterFault {
    /// As the parser counts: lines from 1, each LF, CR and CR LF ending one; columns from 1 in units of
    /// UTF-16, so that a character beyond U+FFFF takes two.
    TextPlace place;
    /// Of its first byte, from the start of the document.
    std::size_t offset;
    /// Its first unit: "0xF5" for a byte, "0xD800" for UTF-16, "0x00110000" for UTF-32.
    std::string shown;
    Decoding decoding;
    /// Whether the parser's decoder reads it without a word of its own: it drops it, or passes it on.
    bool unnoticed;
};

/// In words of our own, where the parser has none: "Das Byte 0xF5 ist kein gültiges UTF-8."
std::string describe(const CharacterFault& byte);

/// The words of the parser's decoder of UTF-8 for `unit` of `xml`, with each byte that they quote shown by
/// its number: "invalid bytes 0xED and 0xA0 of a 3-byte sequence", where the parser shows a byte beyond ASCII
/// as '?'. `words` as they are where they quote no byte of `unit`.
std::string withBytesShown(std::string_view words, std::string_view xml, const CharacterFault& unit);

/// The first unit of `xml` that does not decode as the parser decodes it, where `encoding` is
/// encodingOf(xml): in UTF-8 every sequence that RFC 3629 forbids (leads F5 to FF, C0 and C1, overlong
/// forms, surrogates, values beyond U+10FFFF, a missing or a stray continuation byte), in US-ASCII a byte
/// above 0x7F, in UTF-16 a surrogate without its other half and an odd last byte, in UTF-32 a value beyond
/// U+10FFFF or a surrogate and a short last unit. Within the XML declaration of a document of single bytes,
/// any byte above 0x7F. Nothing where all decodes, or where the parser's decoder is none of ours. Linear,
/// and fast over ASCII.
std::optional<CharacterFault> firstUndecodable(std::string_view xml, const DocumentEncoding& encoding);

/// firstUndecodable piece by piece, as the parser takes the document in, so that each piece is searched while
/// the parser's copy has left it in the cache: a document that decodes is not read a second time for it.
class UndecodableSearch {
public:
    /// As for firstUndecodable; both must outlive the search.
    UndecodableSearch(std::string_view xml, const DocumentEncoding& encoding);
    /// Searches what begins before `end`, unless it has found a unit already.
    void searchTo(std::size_t end);
    /// Whether it has found one. Once it has searched to the end of the document, that is whether
    /// firstUndecodable finds one.
    bool found() const { return found_; }

private:
    std::string_view xml_;
    const DocumentEncoding& encoding_;
    /// Where a character begins that it has yet to decode.
    std::size_t at_;
    bool found_ = false;
};

/// The first character of `xml` that XML 1.0 allows nowhere, written as it stands: a control other than
/// tab, line feed and carriage return, NUL among them, or U+FFFE or U+FFFF. Its place, offset and "0xB" in
/// `shown`; `decoding` and `unnoticed` as for the unit that it is. Nothing where there is none before the
/// first unit that does not decode. In an encoding of several bytes to a character whose decoder is the
/// parser's, only a zero byte is looked for, which is a NUL or none of its characters, and its column counts
/// bytes.
std::optional<CharacterFault> firstDisallowed(std::string_view xml, const DocumentEncoding& encoding);

/// Where the character at `offset` begins, or the end of `xml` is, in a document that decodes before it.
TextPlace placeOf(std::string_view xml, const DocumentEncoding& encoding, std::size_t offset);

/// Where the character at `place` begins, if `xml` decodes up to it; nothing where it does not reach it.
std::optional<std::size_t> offsetOf(std::string_view xml, const DocumentEncoding& encoding, TextPlace place);

/// The characters of `xml` from `from` to `to`, both where characters begin, in UTF-16.
std::u16string decodedBetween(std::string_view xml, const DocumentEncoding& encoding, std::size_t from,
                              std::size_t to);

}  // namespace tarvik::util::xml
