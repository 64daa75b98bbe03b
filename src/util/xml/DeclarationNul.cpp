#include "util/xml/DeclarationNul.h"

#include <cstddef>

namespace tarvik::util::xml {
namespace {

/// How a declaration that begins so spells a character.
struct Width {
    std::string_view start;
    std::size_t bytes;
    bool bigEndian;
};

constexpr Width WIDTHS[] = {
    {std::string_view("<\0?\0", 4), 2, false},
    {std::string_view("\0<\0?", 4), 2, true},
    {std::string_view("<\0\0\0?\0\0\0", 8), 4, false},
    {std::string_view("\0\0\0<\0\0\0?", 8), 4, true},
};

}  // namespace

std::optional<TextPlace> findNul(std::string_view declaration) {
    Width width{"", 1, false};
    for (const Width& form : WIDTHS) {
        if (declaration.starts_with(form.start)) {
            width = form;
        }
    }
    // Xerces refuses a declaration with other than ASCII before it gets this far, so one unit is one column.
    TextPlace at{1, 1};
    bool afterCr = false;
    for (std::size_t i = 0; i + width.bytes <= declaration.size(); i += width.bytes) {
        std::uint32_t unit = 0;
        for (std::size_t j = 0; j < width.bytes; ++j) {
            const std::size_t byte = width.bigEndian ? j : width.bytes - 1 - j;
            unit = unit << 8 | static_cast<unsigned char>(declaration[i + byte]);
        }
        if (unit == 0) {
            return at;
        }
        if (unit == '\r' || (unit == '\n' && !afterCr)) {
            at = {at.line + 1, 1};
        } else if (unit != '\n') {
            ++at.column;
        }
        afterCr = unit == '\r';
    }
    return std::nullopt;
}

}  // namespace tarvik::util::xml
