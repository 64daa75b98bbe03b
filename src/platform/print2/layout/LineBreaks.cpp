#include "platform/print2/layout/LineBreaks.h"

#include <algorithm>

#include "util/Strings.h"
#include "util/text/Ascii.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

constexpr unsigned char DELETE = 0x7F;
constexpr unsigned char NO_BREAK_SPACE = 0xA0;
constexpr unsigned char SOFT_HYPHEN = 0xAD;

char printable(char character) {
    const auto byte = static_cast<unsigned char>(character);
    if ((byte < ' ' && byte != '\n') || byte == NO_BREAK_SPACE) {
        return ' ';
    }
    if (byte >= DELETE && byte < NO_BREAK_SPACE) {
        return '?';
    }
    return byte == SOFT_HYPHEN ? '-' : character;
}

/// Signs and the strokes within numbers are no place to break.
bool endsWordPart(std::string_view text, std::size_t i) {
    return i > 0 && (text[i] == '-' || text[i] == '/') && text[i - 1] != ' ' && !ascii::isDigit(text[i - 1]);
}

/// At least 1 for a text that is not empty.
std::size_t firstLineLength(std::string_view text, const CharacterWidths& widths, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            return i + 1;
        }
        // A section sign stays with its number.
        if (text[i] == ' ' && !text.substr(0, i).ends_with("§"_latin9)) {
            lastBreak = i + 1;
        }
        used += widths[static_cast<unsigned char>(text[i])];
        if (used > width) {
            return lastBreak > 0 ? lastBreak : std::max<std::size_t>(i, 1);
        }
        if (endsWordPart(text, i)) {
            lastBreak = i + 1;
        }
    }
    return text.size();
}

}  // namespace

void makePrintable(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(), printable);
}

std::vector<std::string_view> breakLines(std::string_view text, const CharacterWidths& widths, float width) {
    std::vector<std::string_view> lines;
    for (text = util::trimView(text); !text.empty();) {
        const std::size_t length = firstLineLength(text, widths, width);
        const std::string_view line = util::trimView(text.substr(0, length));
        // A run of empty lines is one gap, and not pages of nothing.
        if (!line.empty() || !lines.back().empty()) {
            lines.push_back(line);
        }
        text.remove_prefix(length);
    }
    return lines;
}

}  // namespace tarvik::print2
