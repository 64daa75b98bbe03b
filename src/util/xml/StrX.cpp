/*
 * Makes the ISO-8859-15 copy in the constructor, through the strict or the lenient transcoding, so
 * that reading or streaming it later converts nothing.
 */
#include "util/xml/StrX.h"

#include <algorithm>
#include <ostream>

#include "util/xml/Transcoding.h"

namespace tarvik::util::xml {

StrX::StrX(const char16_t* text, int length, bool lenient) {
    const std::u16string_view units = text == nullptr || length < 0
                                          ? viewOf(text)
                                          : std::u16string_view(text, static_cast<std::size_t>(length));
    if (lenient) {
        text_ = transcodeLeniently(units);
    } else {
        appendTranscoded(text_, units);
    }
    // Without a zero, find() gives npos, and the minimum keeps the whole text.
    text_.resize(std::min(text_.find('\0'), text_.size()));
}

std::ostream& operator<<(std::ostream& stream, const StrX& text) {
    return stream << text.str();
}

}  // namespace tarvik::util::xml
