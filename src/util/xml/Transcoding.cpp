/*
 * Turns UTF-16 into ISO-8859-15 in one pass over a buffer sized beforehand, as each unit yields
 * one byte. Both public functions share transcode(), which stops at the first unit without a byte:
 * the strict one then restores its target and throws, the lenient one writes its result anew.
 */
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

/// Writes one byte for each unit. Returns where the first unit that has none stands, if there is one.
std::optional<std::size_t> transcode(std::u16string_view text, char* bytes) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < FIRST_NON_ASCII) [[likely]] {
            *bytes++ = static_cast<char>(unit);
        } else if (const std::optional<char> byte = latin9::encode(unit)) {
            *bytes++ = *byte;
        } else {
            // The bytes before this unit are already written, so the caller has to discard or
            // overwrite them.
            return i;
        }
    }
    return std::nullopt;
}

/// The character that begins at `at`: a pair of surrogates is one beyond U+FFFF.
char32_t characterAt(std::u16string_view text, std::size_t at) {
    const char32_t unit = text[at];
    // The pair 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its
    // partner is returned as it is.
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00
        && text[at + 1] <= 0xDFFF) {
        return 0x10000 + ((unit - 0xD800) << 10U) + (text[at + 1] - 0xDC00U);
    }
    return unit;
}

/// Message and code are those that Xerces has for such a character.
[[noreturn, gnu::cold]] void throwUnrepresentable(char32_t character) {
    // The exception below loads its message through Xerces, which must be initialised by then.
    initializeXerces();
    const std::string hex = hexDigits(static_cast<std::uint32_t>(character), 1);
    const xercesc::TranscodingException cause(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_Unrepresentable,
                                              hex.c_str(), ENCODING_NAME.data());
    // The message is transcoded leniently, as the strict way could end up here again.
    throw std::runtime_error(concat("Fehler beim Transkodieren von Unicode zu ", ENCODING_NAME,
                                    ". Nachricht: \"", transcodeLeniently(viewOf(cause.getMessage())),
                                    "\" Fehlercode: ", static_cast<int>(cause.getCode())));
}

}  // namespace

void appendTranscoded(std::string& target, std::u16string_view text) {
    const std::size_t start = target.size();
    target.resize(start + text.size());
    if (const std::optional<std::size_t> refused = transcode(text, target.data() + start)) {
        target.resize(start);
        throwUnrepresentable(characterAt(text, *refused));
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
