#pragma once

#include <iosfwd>
#include <string>

namespace tarvik::util::xml {

/// The ISO-8859-15 copy of a text from Xerces, up to its first zero; null counts as empty. A character that
/// cannot be transcoded is treated as by `transcodeLeniently` or, if not `lenient`, by `appendTranscoded`.
class StrX {
public:
    StrX(const char16_t* text, bool lenient) : StrX(text, -1, lenient) {}
    /// A negative `length` stands for a zero-terminated text.
    StrX(const char16_t* text, int length, bool lenient);

    const std::string& str() const { return text_; }

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const StrX& text);

}  // namespace tarvik::util::xml
