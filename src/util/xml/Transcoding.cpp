#include "util/xml/Transcoding.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <xercesc/util/TranscodingException.hpp>

#include "util/Hex.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"
#include "util/xml/Xerces.h"

namespace tarvik::util::xml {

namespace {

constexpr char16_t FIRST_NON_ASCII = 0x80;

/// Writes one byte for each unit. Returns the first unit that has none, if there is one.
std::optional<char16_t> transcode(std::u16string_view text, char* bytes) {
    for (const char16_t unit : text) {
        if (unit < FIRST_NON_ASCII) [[likely]] {
            *bytes++ = static_cast<char>(unit);
        } else if (const std::optional<char> byte = latin9::encode(unit)) {
            *bytes++ = *byte;
        } else {
            return unit;
        }
    }
    return std::nullopt;
}

/// Message and code are those that Xerces has for such a character.
[[noreturn, gnu::cold]] void throwUnrepresentable(char16_t unit) {
    initializeXerces();
    const std::string hex = hexDigits(unit, 1);
    const xercesc::TranscodingException cause(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_Unrepresentable,
                                              hex.c_str(), ENCODING_NAME.data());
    throw std::runtime_error(concat("Fehler beim Transkodieren von Unicode zu ", ENCODING_NAME,
                                    ". Nachricht: \"", transcodeLeniently(viewOf(cause.getMessage())),
                                    "\" Fehlercode: ", static_cast<int>(cause.getCode())));
}

}  // namespace

void appendTranscoded(std::string& target, std::u16string_view text) {
    const std::size_t start = target.size();
    target.resize(start + text.size());
    if (const std::optional<char16_t> refused = transcode(text, target.data() + start)) {
        target.resize(start);
        throwUnrepresentable(*refused);
    }
}

std::string transcodeLeniently(std::u16string_view text) {
    std::string result(text.size(), '\0');
    if (transcode(text, result.data()).has_value()) {
        std::transform(text.begin(), text.end(), result.begin(),
                       [](char16_t unit) { return unit < FIRST_NON_ASCII ? static_cast<char>(unit) : '?'; });
    }
    return result;
}

}  // namespace tarvik::util::xml
