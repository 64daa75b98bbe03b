/*
 * Weighs the encoding that a declaration names against the one that the first bytes show, using
 * Xerces' own probe and its table of names. Both public functions take the probe's answer for the
 * bytes; names are first brought to upper case. Nothing is kept between calls. beliesItsBytes has
 * to be asked first, because decodingOf passes over the declared name as soon as the bytes show
 * UTF-16.
 */
#include "util/xml/EncodingFamily.h"

#include <algorithm>
#include <string>

#include <xercesc/framework/XMLRecognizer.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/Transcoding.h"

namespace tarvik::util::xml {
namespace {

using xercesc::XMLRecognizer;
using xercesc::XMLUni;

enum class Family { EIGHT_BIT, UTF16, UCS4 };

constexpr const XMLCh* UTF16_NAMES[] = {
    XMLUni::fgUTF16EncodingString,  XMLUni::fgUTF16EncodingString2, XMLUni::fgUTF16EncodingString3,
    XMLUni::fgUTF16EncodingString4, XMLUni::fgUTF16EncodingString5, XMLUni::fgUTF16EncodingString6,
    XMLUni::fgUTF16EncodingString7,
};
constexpr const XMLCh* UCS4_NAMES[] = {
    XMLUni::fgUCS4EncodingString,  XMLUni::fgUCS4EncodingString2, XMLUni::fgUCS4EncodingString3,
    XMLUni::fgUCS4EncodingString4, XMLUni::fgUCS4EncodingString5,
};

// What is neither UTF-16 nor UCS-4 ends as EIGHT_BIT, and so does a name that Xerces' table does
// not hold.
Family familyOf(XMLRecognizer::Encodings encoding) {
    switch (encoding) {
        case XMLRecognizer::UTF_16B:
        case XMLRecognizer::UTF_16L: return Family::UTF16;
        case XMLRecognizer::UCS_4B:
        case XMLRecognizer::UCS_4L: return Family::UCS4;
        default: return Family::EIGHT_BIT;
    }
}

/// As Xerces takes the name: in upper case, its unmarked names of UTF-16 and UCS-4 among them.
Family familyOf(const std::u16string& name) {
    const auto among = [&](const auto& names) {
        return std::any_of(std::begin(names), std::end(names),
                           [&](const XMLCh* known) { return viewOf(known) == name; });
    };
    if (among(UTF16_NAMES)) {
        return Family::UTF16;
    }
    if (among(UCS4_NAMES)) {
        return Family::UCS4;
    }
    return familyOf(XMLRecognizer::encodingForName(name.c_str()));
}

// Changes ASCII letters alone, so "utf-8" becomes "UTF-8". The copy also supplies the terminating
// null that encodingForName needs and a view need not have.
std::u16string upperCase(std::u16string_view name) {
    std::u16string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; });
    return upper;
}

/// As the parser's first look at the bytes tells it.
XMLRecognizer::Encodings sensed(std::string_view xml) {
    // The smaller of size and 64 keeps the probe from reading past the end of a short document.
    return XMLRecognizer::basicEncodingProbe(reinterpret_cast<const XMLByte*>(xml.data()),
                                             std::min<std::size_t>(xml.size(), 64));
}

}  // namespace

Decoding decodingOf(std::string_view xml, std::u16string_view declared) {
    switch (sensed(xml)) {
        case XMLRecognizer::UTF_16L: return Decoding::UTF16LE;
        case XMLRecognizer::UTF_16B: return Decoding::UTF16BE;
        // The probe also answers UTF_8 for other encodings that write "<?xml" in ASCII bytes, so
        // the name decides: none or "utf-8" gives UTF8, "iso-8859-1" gives OTHER.
        case XMLRecognizer::UTF_8:
            return declared.empty()
                           || XMLRecognizer::encodingForName(upperCase(declared).c_str())
                                  == XMLRecognizer::UTF_8
                       ? Decoding::UTF8
                       : Decoding::OTHER;
        default: return Decoding::OTHER;
    }
}

bool beliesItsBytes(std::string_view xml, std::u16string_view declared) {
    if (declared.empty()) {
        return false;
    }
    const std::u16string name = upperCase(declared);
    // Has to come before the comparison of families: ISO-8859-1 behind this mark is of the same
    // family as UTF-8 and would pass there.
    if (xml.starts_with("\xEF\xBB\xBF")) {
        return XMLRecognizer::encodingForName(name.c_str()) != XMLRecognizer::UTF_8;
    }
    const auto bytes = sensed(xml);
    // Over bytes that begin with a plain "<?xml", "UTF-16" gives UTF16 against EIGHT_BIT and so
    // true. Bytes sensed as EBCDIC are not held against any name.
    return bytes != XMLRecognizer::EBCDIC && familyOf(bytes) != familyOf(name);
}

}  // namespace tarvik::util::xml
