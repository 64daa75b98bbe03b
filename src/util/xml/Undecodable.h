#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/xml/EncodingFamily.h"

namespace tarvik::util::xml {

/// Where a document stops being UTF-8.
struct Undecodable {
    /// As the parser counts them: from 1, the column in characters.
    std::uint64_t line;
    std::uint64_t column;
    /// In bytes from the start of the document.
    std::size_t offset;
    /// Where its line begins, in bytes from the start of the document.
    std::size_t lineStart;
    /// The byte that does not decode, such as "0xE4".
    std::string shown;
    /// In which it does not decode: "UTF-8" or "UTF-16".
    std::string_view encoding = "UTF-8";
};

/// The parser decodes UTF-8 a buffer ahead of where it reads, and tells of a byte that does not decode at the
/// position where it filled the buffer, which can lie many lines before the byte. So for such a fault that
/// the parser reports at `line` and `column` (XmlFault::UNDECODABLE_UTF8), this is the byte that caused
/// it: the first that does not decode in UTF-8, behind a byte-order mark of UTF-8, where it stands at that
/// place or behind it within the reach of that buffer. Otherwise nothing: the place never moves back.
std::optional<Undecodable> undecodableUtf8Behind(std::string_view xml, std::uint64_t line,
                                                 std::uint64_t column);

/// What the parser's decoder drops at the end of `xml` without a word: the lead byte of UTF-8 that announces
/// more bytes than follow it (as the parser counts, up to six for 0xFC to 0xFF), or the odd last byte of
/// UTF-16. Nothing for another decoding. It looks at the last bytes alone, unless there is such a byte.
std::optional<Undecodable> droppedAtEnd(std::string_view xml, Decoding decoding);

}  // namespace tarvik::util::xml
