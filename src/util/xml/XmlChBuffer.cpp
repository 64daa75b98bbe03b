/*
 * Widens ISO-8859-15 text to UTF-16, one unit for each byte.
 */
#include "util/xml/XmlChBuffer.h"

#include <algorithm>

#include "util/text/Latin9.h"

namespace tarvik::util::xml {

XmlChBuffer::XmlChBuffer(std::string_view text) : units_(text.size(), u'\0') {
    // Through unsigned char, as a signed char would make bytes from 0x80 up negative.
    std::transform(text.begin(), text.end(), units_.begin(), [](char byte) {
        return static_cast<char16_t>(latin9::decode(static_cast<unsigned char>(byte)));
    });
}

}  // namespace tarvik::util::xml
