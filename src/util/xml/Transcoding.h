#pragma once

#include <string>
#include <string_view>

/// From the UTF-16 of Xerces (whose `XMLCh` is `char16_t`) to ISO-8859-15.
namespace tarvik::util::xml {

inline constexpr std::string_view ENCODING_NAME = "ISO-8859-15";

/// A zero-terminated text of Xerces as a view; null counts as empty.
constexpr std::u16string_view viewOf(const char16_t* text) {
    return text == nullptr ? std::u16string_view() : std::u16string_view(text);
}

/// Appends `text`, allocating only if `target` has to grow. For a character that ISO-8859-15 lacks it throws
/// `std::runtime_error` ("Fehler beim Transkodieren ...", which names the character by its number, one beyond
/// U+FFFF as such rather than by its surrogates) and leaves `target` as it was.
void appendTranscoded(std::string& target, std::u16string_view text);

/// As `appendTranscoded` to an emptied `target`, which keeps its capacity.
inline void assignTranscoded(std::string& target, std::u16string_view text) {
    target.clear();
    appendTranscoded(target, text);
}

/// If any character cannot be transcoded, everything outside ASCII becomes "?".
std::string transcodeLeniently(std::u16string_view text);

}  // namespace tarvik::util::xml
