#pragma once

#include <string_view>

namespace tarvik::util::xml {

/// Of the decoders that drop an unfinished sequence at the end of a document without a word.
enum class Decoding { UTF8, UTF16LE, UTF16BE, OTHER };

/// How the parser decodes `xml` once it has read the encoding that its declaration names, `declared` (empty
/// where there is none), if that does not belie its bytes.
Decoding decodingOf(std::string_view xml, std::u16string_view declared);

/// Whether the encoding that a document's XML declaration names, `declared`, belies the one in which its
/// first bytes present it (XML 1.0, 4.3.3, makes that a fatal error). A byte-order mark of UTF-8 admits
/// UTF-8 alone; bytes of UTF-16 or UCS-4, with or without a byte-order mark, admit that encoding alone, in
/// either byte order, since the parser reads them in the order that they show; 8-bit bytes admit any 8-bit
/// encoding. Xerces would switch to the named encoding in mid-document, or, for UTF-16 named over 8-bit
/// bytes, read UTF-8 with a mere warning. An empty `declared` belies nothing.
bool beliesItsBytes(std::string_view xml, std::u16string_view declared);

}  // namespace tarvik::util::xml
