#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
};

/// The parser decodes UTF-8 a buffer ahead of where it reads, and tells of a byte that does not decode at the
/// position where it filled the buffer, which can lie many lines before the byte. So for such a fault that
/// the parser reports at `line` (XmlFault::UNDECODABLE_UTF8), this is the byte that caused it: the first that
/// does not decode in UTF-8, behind a byte-order mark, where it stands on that line or behind it within the
/// reach of that buffer. Otherwise nothing. The parser reads UTF-8 also where a document names another
/// encoding that its first bytes belie.
std::optional<Undecodable> undecodableUtf8Behind(std::string_view xml, std::uint64_t line);

}  // namespace tarvik::util::xml
