#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::util::xml {

/// How the parser decodes a part of a document, where a decoder of ours can follow it.
enum class Decoding {
    UTF8,
    ASCII,
    UTF16LE,
    UTF16BE,
    UCS4LE,
    UCS4BE,
    /// A decoder of the parser's library for another encoding. Ours do not follow it: the single-byte
    /// encodings that a declaration names decode every byte.
    OTHER,
};

/// What a document's first bytes and its XML declaration tell of how the parser decodes it. Read from the
/// bytes alone, without the parser, so that it costs nothing beside a parse.
struct DocumentEncoding {
    /// Of the byte-order mark, which the parser skips; 0 where there is none.
    std::size_t bomSize = 0;
    /// Behind the first ">" of the XML declaration, in bytes from the start; 0 where there is none. The
    /// parser decodes up to there apart, as the first bytes show: ASCII in a document of single bytes.
    std::size_t declarationEnd = 0;
    Decoding declarationDecoding = Decoding::UTF8;
    /// Of what follows the declaration.
    Decoding decoding = Decoding::UTF8;
    /// As the declaration spells it; empty where it names none, or where it is not one that the parser takes,
    /// which then reads the rest as the first bytes show.
    std::string named;
    /// The encoding to hand to the parser. It sees the one that the declaration names, and UTF-16 or UTF-32
    /// without a byte-order mark, only where a blank follows "<?xml", and reads the rest as UTF-8 behind a
    /// tab or a line end; so there it is handed the name of a decoder of single bytes or of US-ASCII, or of
    /// the width and byte order that the first bytes show. UTF-32 named by its byte order is handed the
    /// parser's own decoder of UCS-4 in that order. Empty where it follows the first bytes and the
    /// declaration itself.
    std::string handedToParser;
    /// The declaration names an encoding that the parser switches to against what the first bytes show, so
    /// that it reads the rest otherwise than its bytes are meant (XML 1.0, 4.3.3, makes that a fatal error):
    /// one of another width or byte order, or one other than UTF-8 behind a byte-order mark of UTF-8. Where
    /// the parser reads on as the bytes are meant, as for text in UTF-8 that names UTF-16, it is no fault.
    bool contradictsItsBytes = false;
    /// Where the parser's own decoder reads the rest (OTHER): it is one of a byte for each character, such as
    /// ISO-8859-15 or windows-1252.
    bool oneBytePerCharacter = false;
};

DocumentEncoding encodingOf(std::string_view xml);

/// As users know it: "UTF-8", "US-ASCII", "UTF-16" or "UTF-32"; empty for OTHER.
std::string_view nameOf(Decoding decoding);

/// What the parser says of a declared encoding that contradicts the bytes, without its "; ignoring", since
/// the document is refused.
std::string contradictionMessage(std::string_view named);

}  // namespace tarvik::util::xml
