#pragma once

#include <string>
#include <string_view>

namespace tarvik::host {

// What the host can tell of a declaration that the plugin refused or could not process, as a clause for the
// end of its last line ("; ..."), or empty.

/// Whether the reader's message `grund` names a fault that the parser found in `xml`, at a line and column:
/// then neither the other dialect nor a search for the block can read further than the reader did.
bool isParserFault(std::string_view grund);

/// Why `xml` does not decode, where `grund` names the parser's fault at the place of its first unit that does
/// not decode, or the encoding that its XML declaration names against its bytes; worded by the encoding in
/// which it is read. Empty for any other fault. Reads the bytes once, without the parser.
std::string decodingHint(std::string_view xml, std::string_view grund);

/// That `xml` holds no element Nutzdatenblock, known as the reader knows it: by its local name, in any
/// namespace. Empty where it holds one, or does not parse. Parses `xml` up to its first block.
std::string blockHint(std::string_view xml);

}  // namespace tarvik::host
