/*
 * Derives benchmark inputs of other sizes from an example declaration by editing its text, without
 * an XML parser. The text is split into lines, those with a Feld are kept, changed, dropped or
 * repeated by their index and nr, and the result is joined again. The helpers find an attribute by
 * its literal spelling, so it needs a blank before it and double quotes.
 */
#include "Declarations.h"

#include <cstdint>
#include <set>
#include <vector>

#include "host/Files.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/text/Concat.h"

namespace tarvik::bench {
namespace {

constexpr std::string_view FELD = "<Feld ";
constexpr int CENTS_PER_EURO = 100;

/// A view into `line`.
std::string_view attribute(std::string_view line, std::string_view name) {
    // The leading blank keeps a name from matching the end of a longer one. The attribute must be
    // on the line, as the result of find is used untested.
    const std::string start = concat(' ', name, "=\"");
    line.remove_prefix(line.find(start) + start.size());
    return line.substr(0, line.find('"'));
}

std::int64_t toCents(std::string_view amount) {
    return util::toInt64(util::eraseAll(amount, ','));
}

// Sums in whole cents, so nothing is rounded: 12,50 and 0,55 give 1305, written as 13,05, where
// the padding supplies the zero.
void addAmount(std::string& line, std::string_view amount) {
    const std::string_view before = attribute(line, "wert");
    const std::int64_t cents = toCents(before) + toCents(amount);
    line.replace(before.data() - line.data(), before.size(),
                 concat(cents / CENTS_PER_EURO, ',', util::zeroPadNumber(cents % CENTS_PER_EURO, 2)));
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string result;
    for (const std::string& line : lines) {
        result += line + '\n';
    }
    return result;
}

void replaceAttribute(std::string& line, std::string_view name, std::string_view value) {
    const std::string_view before = attribute(line, name);
    line.replace(before.data() - line.data(), before.size(), value);
}

}  // namespace

std::string readExample(std::string_view name) {
    return host::readFile(concat(TARVIK_EXAMPLES "/", name, ".xml"));
}

std::string limitRows(std::string_view xml, int rows) {
    std::vector<std::string> lines;
    for (const std::string& line : util::split(xml, "\n")) {
        if (line.find(FELD) == std::string::npos || util::parseInt(attribute(line, "index")) <= rows) {
            lines.push_back(line);
        } else if (const std::string_view value = attribute(line, "wert"); util::hasTwoDecimals(value)) {
            // Dropped rows are not pushed, so the last line stays the field's last kept row: with
            // 10 rows, the amounts of rows 11 and 12 both go to row 10.
            addAmount(lines.back(), value);
        }
    }
    return joinLines(lines);
}

std::string faultyRows(std::string_view xml, int rows) {
    const std::vector<std::string> lines = util::split(xml, "\n");
    // A first pass is needed because row 1 alone does not show whether its field has further rows.
    std::set<std::string, std::less<>> withRows;
    for (const std::string& line : lines) {
        if (line.find(FELD) != std::string::npos && util::parseInt(attribute(line, "index")) > 1) {
            withRows.emplace(attribute(line, "nr"));
        }
    }
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        if (line.find(FELD) == std::string::npos || !withRows.contains(attribute(line, "nr"))) {
            result.push_back(line);
        } else if (util::parseInt(attribute(line, "index")) == 1) {
            std::string row = line;
            if (const std::string_view value = attribute(row, "wert"); util::hasTwoDecimals(value)) {
                replaceAttribute(row, "wert", "1.250,00");
            }
            // Rows after the first match neither branch above and vanish; these copies take their
            // place.
            for (int index = 1; index <= rows; ++index) {
                replaceAttribute(row, "index", std::to_string(index));
                result.push_back(row);
            }
        }
    }
    return joinLines(result);
}

std::size_t countValues(std::string_view xml) {
    std::size_t count = 0;
    for (std::size_t at = xml.find(FELD); at != std::string_view::npos; at = xml.find(FELD, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace tarvik::bench
