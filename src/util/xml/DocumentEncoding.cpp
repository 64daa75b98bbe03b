#include "util/xml/DocumentEncoding.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include <xercesc/framework/XMLRecognizer.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"

namespace tarvik::util::xml {
namespace {

using xercesc::XMLRecognizer;
using xercesc::XMLUni;

/// The names under which the parser takes UTF-16 and UCS-4 in the byte order that it has sensed. Named over
/// bytes of another width, it keeps reading them as it sensed them, with a mere warning.
constexpr const XMLCh* WIDE_NAMES[] = {
    XMLUni::fgUTF16EncodingString,  XMLUni::fgUTF16EncodingString2, XMLUni::fgUTF16EncodingString3,
    XMLUni::fgUTF16EncodingString4, XMLUni::fgUTF16EncodingString5, XMLUni::fgUTF16EncodingString6,
    XMLUni::fgUTF16EncodingString7, XMLUni::fgUCS4EncodingString,   XMLUni::fgUCS4EncodingString2,
    XMLUni::fgUCS4EncodingString3,  XMLUni::fgUCS4EncodingString4,  XMLUni::fgUCS4EncodingString5,
};

struct Sensed {
    Decoding decoding;
    /// Bytes of a unit: 1, 2 or 4.
    std::size_t unit;
    bool bigEndian;
    /// The name to hand to the parser, which senses UTF-16 and UTF-32 without a byte-order mark only where a
    /// blank follows "<?xml"; empty where it senses the encoding itself.
    std::string_view unseen;
};

/// "<?xml" and white space in units of `width` bytes, big-endian or not.
bool startsWide(std::string_view xml, std::size_t width, bool bigEndian) {
    constexpr std::string_view PREFIX = "<?xml";
    constexpr std::string_view SPACE = "\t\r\n";
    if (xml.size() < (PREFIX.size() + 1) * width) {
        return false;
    }
    for (std::size_t i = 0; i <= PREFIX.size(); ++i) {
        for (std::size_t byte = 0; byte < width; ++byte) {
            const char c = xml[i * width + byte];
            const bool low = bigEndian ? byte == width - 1 : byte == 0;
            const bool fits = !low                ? c == '\0'
                              : i < PREFIX.size() ? c == PREFIX[i]
                                                  : SPACE.find(c) != std::string_view::npos;
            if (!fits) {
                return false;
            }
        }
    }
    return true;
}

Sensed sense(std::string_view xml) {
    const auto bytes = XMLRecognizer::basicEncodingProbe(reinterpret_cast<const XMLByte*>(xml.data()),
                                                         std::min<std::size_t>(xml.size(), 64));
    switch (bytes) {
        case XMLRecognizer::UTF_16L: return {Decoding::UTF16LE, 2, false};
        case XMLRecognizer::UTF_16B: return {Decoding::UTF16BE, 2, true};
        case XMLRecognizer::UCS_4L: return {Decoding::UCS4LE, 4, false};
        case XMLRecognizer::UCS_4B: return {Decoding::UCS4BE, 4, true};
        case XMLRecognizer::EBCDIC: return {Decoding::OTHER, 1, false};
        default: break;
    }
    if (startsWide(xml, 4, false)) {
        return {Decoding::UCS4LE, 4, false, "UCS-4LE"};
    }
    if (startsWide(xml, 4, true)) {
        return {Decoding::UCS4BE, 4, true, "UCS-4BE"};
    }
    if (startsWide(xml, 2, false)) {
        return {Decoding::UTF16LE, 2, false, "UTF-16LE"};
    }
    if (startsWide(xml, 2, true)) {
        return {Decoding::UTF16BE, 2, true, "UTF-16BE"};
    }
    return {Decoding::UTF8, 1, false};
}

std::size_t bomSizeOf(std::string_view xml, Decoding sensed) {
    using namespace std::string_view_literals;
    switch (sensed) {
        case Decoding::UTF8: return xml.starts_with("\xEF\xBB\xBF"sv) ? 3 : 0;
        case Decoding::UTF16LE: return xml.starts_with("\xFF\xFE"sv) ? 2 : 0;
        case Decoding::UTF16BE: return xml.starts_with("\xFE\xFF"sv) ? 2 : 0;
        case Decoding::UCS4LE: return xml.starts_with("\xFF\xFE\0\0"sv) ? 4 : 0;
        case Decoding::UCS4BE: return xml.starts_with("\0\0\xFE\xFF"sv) ? 4 : 0;
        default: return 0;
    }
}

/// The characters of the XML declaration as far as ASCII goes, up to its first ">", and where that ends.
struct Declaration {
    std::string text;
    std::size_t end = 0;
};

Declaration declarationOf(std::string_view xml, std::size_t start, const Sensed& sensed) {
    Declaration declaration;
    for (std::size_t at = start; at + sensed.unit <= xml.size(); at += sensed.unit) {
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < sensed.unit; ++i) {
            const std::size_t byte = sensed.bigEndian ? i : sensed.unit - 1 - i;
            unit = unit << 8U | static_cast<unsigned char>(xml[at + byte]);
        }
        declaration.text += unit < 0x80 ? static_cast<char>(unit) : '\x80';
        if (declaration.text.size() == 6 && !declaration.text.starts_with("<?xml")) {
            return {};
        }
        if (unit == '>') {
            declaration.end = at + sensed.unit;
            break;
        }
    }
    constexpr std::string_view SPACE = " \t\r\n";
    const bool isDeclaration = declaration.text.size() > 5 && declaration.text.starts_with("<?xml")
                               && SPACE.find(declaration.text[5]) != std::string_view::npos;
    return isDeclaration ? declaration : Declaration{};
}

/// The value of the pseudo-attribute encoding, where the declaration is one that the parser takes: its
/// pseudo-attributes each a name, an equal sign and a quoted value, apart by white space, and then "?>".
/// The parser switches to the encoding once it has read the declaration whole, and reads on in the first
/// one where it has not, for example behind a quote that the declaration does not close.
std::string namedIn(std::string_view declaration) {
    constexpr std::string_view SPACE = " \t\r\n";
    const auto isNameCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
               || c == '-' || c == '.' || c == ':';
    };
    std::string named;
    std::size_t at = 5;
    while (true) {
        const std::size_t space = declaration.find_first_not_of(SPACE, at);
        if (space == std::string_view::npos) {
            return "";
        }
        if (declaration.substr(space) == "?>") {
            return named;
        }
        if (space == at) {
            return "";
        }
        std::size_t end = space;
        while (end < declaration.size() && isNameCharacter(declaration[end])) {
            ++end;
        }
        const std::string_view name = declaration.substr(space, end - space);
        at = declaration.find_first_not_of(SPACE, end);
        if (name.empty() || at == std::string_view::npos || declaration[at] != '=') {
            return "";
        }
        at = declaration.find_first_not_of(SPACE, at + 1);
        if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\'')) {
            return "";
        }
        const std::size_t close = declaration.find(declaration[at], at + 1);
        if (close == std::string_view::npos) {
            return "";
        }
        if (name == "encoding") {
            named = declaration.substr(at + 1, close - at - 1);
        }
        at = close + 1;
    }
}

std::u16string upperCase(std::string_view name) {
    std::u16string upper;
    std::transform(name.begin(), name.end(), std::back_inserter(upper), [](char c) {
        return static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 0x20 : static_cast<unsigned char>(c));
    });
    return upper;
}

/// Names of UTF-32 that the parser's own table lacks, and the names of its own decoder of the same. Left to
/// itself, it reads them with the system's decoder, whose offsets do not match the bytes behind a character
/// beyond U+FFFF, so that no place in a text can be found from them.
struct Utf32Name {
    std::u16string_view name;
    Decoding decoding;
    std::string_view own;
};
constexpr Utf32Name UTF32_NAMES[] = {
    {u"UTF-32LE", Decoding::UCS4LE, "UCS-4LE"},
    {u"UTF-32BE", Decoding::UCS4BE, "UCS-4BE"},
};

/// The beginnings of the names of encodings of a byte for each character.
constexpr std::u16string_view ONE_BYTE_NAMES[] = {u"ISO-8859-", u"ISO8859",     u"ISO_8859",
                                                  u"LATIN",     u"WINDOWS-125", u"CP125"};

bool isOneBytePerCharacter(std::string_view named) {
    const std::u16string name = upperCase(named);
    return std::any_of(std::begin(ONE_BYTE_NAMES), std::end(ONE_BYTE_NAMES), [&](std::u16string_view start) {
        return std::u16string_view(name).starts_with(start);
    });
}

bool isWide(Decoding decoding) {
    return decoding != Decoding::UTF8 && decoding != Decoding::ASCII && decoding != Decoding::OTHER;
}

/// The decoder that the parser switches to for the rest of a document whose declaration names `named`;
/// nothing where it keeps the one that the first bytes chose: for no name and for the names of UTF-16 and
/// UTF-32 that leave the byte order open.
std::optional<Decoding> decodingNamed(const std::string& named) {
    if (named.empty()) {
        return std::nullopt;
    }
    const std::u16string name = upperCase(named);
    if (std::any_of(std::begin(WIDE_NAMES), std::end(WIDE_NAMES),
                    [&](const XMLCh* wide) { return viewOf(wide) == name; })) {
        return std::nullopt;
    }
    for (const Utf32Name& utf32 : UTF32_NAMES) {
        if (utf32.name == name) {
            return utf32.decoding;
        }
    }
    switch (XMLRecognizer::encodingForName(name.c_str())) {
        case XMLRecognizer::UTF_8: return Decoding::UTF8;
        case XMLRecognizer::US_ASCII: return Decoding::ASCII;
        case XMLRecognizer::UTF_16L: return Decoding::UTF16LE;
        case XMLRecognizer::UTF_16B: return Decoding::UTF16BE;
        case XMLRecognizer::UCS_4L: return Decoding::UCS4LE;
        case XMLRecognizer::UCS_4B: return Decoding::UCS4BE;
        default: return Decoding::OTHER;
    }
}

}  // namespace

DocumentEncoding encodingOf(std::string_view xml) {
    const Sensed sensed = sense(xml);
    DocumentEncoding encoding;
    encoding.bomSize = bomSizeOf(xml, sensed.decoding);
    const Declaration declaration = declarationOf(xml, encoding.bomSize, sensed);
    encoding.declarationEnd = declaration.end;
    encoding.named = namedIn(declaration.text);
    const std::optional<Decoding> named = decodingNamed(encoding.named);
    if (sensed.decoding == Decoding::OTHER) {
        encoding.declarationDecoding = Decoding::OTHER;
        encoding.decoding = Decoding::OTHER;
        return encoding;
    }
    if (sensed.unit > 1) {
        // The parser switches to the named decoder all the same, which reads the rest as other characters.
        encoding.declarationDecoding = sensed.decoding;
        encoding.decoding = sensed.decoding;
        encoding.contradictsItsBytes = named && *named != sensed.decoding;
        encoding.handedToParser = sensed.unseen;
        const std::u16string name = upperCase(encoding.named);
        for (const Utf32Name& utf32 : UTF32_NAMES) {
            if (utf32.name == name && utf32.decoding == sensed.decoding) {
                encoding.handedToParser = utf32.own;
            }
        }
        return encoding;
    }
    encoding.declarationDecoding = Decoding::ASCII;
    encoding.decoding = named.value_or(Decoding::UTF8);
    encoding.oneBytePerCharacter =
        encoding.decoding == Decoding::OTHER && isOneBytePerCharacter(encoding.named);
    if ((encoding.decoding == Decoding::OTHER || encoding.decoding == Decoding::ASCII)
        && encoding.bomSize == 0 && declaration.text[5] != ' ') {
        encoding.handedToParser = encoding.named;
    }
    // Behind a mark of UTF-8, only ASCII could read the same text, or refuse it.
    encoding.contradictsItsBytes =
        named && (isWide(*named) || (encoding.bomSize > 0 && *named == Decoding::OTHER));
    return encoding;
}

std::string_view nameOf(Decoding decoding) {
    switch (decoding) {
        case Decoding::UTF8: return "UTF-8";
        case Decoding::ASCII: return "US-ASCII";
        case Decoding::UTF16LE:
        case Decoding::UTF16BE: return "UTF-16";
        case Decoding::UCS4LE:
        case Decoding::UCS4BE: return "UTF-32";
        default: return "";
    }
}

std::string contradictionMessage(std::string_view named) {
    return concat("encoding '", named,
                  "' from XML declaration or manually set contradicts the auto-sensed encoding");
}

}  // namespace tarvik::util::xml
