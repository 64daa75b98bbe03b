#pragma once

#include <string>
#include <string_view>

namespace tarvik::host {

/// What the host can tell of a declaration `xml` that the plugin refused or could not process, as a clause
/// for the end of its last line ("; ..."), or empty. It names a byte that does not decode, by the parser's
/// own code for the fault, and a document that holds no element Nutzdatenblock, known as the reader knows it:
/// by its local name, in any namespace. Parses `xml` once.
std::string documentHint(std::string_view xml);

}  // namespace tarvik::host
