#include "Declarations.h"

#include <cstdint>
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
    const std::string start = concat(' ', name, "=\"");
    line.remove_prefix(line.find(start) + start.size());
    return line.substr(0, line.find('"'));
}

std::int64_t toCents(std::string_view amount) {
    return util::toInt64(util::eraseAll(amount, ','));
}

void addAmount(std::string& line, std::string_view amount) {
    const std::string_view before = attribute(line, "wert");
    const std::int64_t cents = toCents(before) + toCents(amount);
    line.replace(before.data() - line.data(), before.size(),
                 concat(cents / CENTS_PER_EURO, ',', util::zeroPadNumber(cents % CENTS_PER_EURO, 2)));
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
            addAmount(lines.back(), value);
        }
    }
    std::string result;
    for (const std::string& line : lines) {
        result += line + '\n';
    }
    return result;
}

std::size_t countValues(std::string_view xml) {
    std::size_t count = 0;
    for (std::size_t at = xml.find(FELD); at != std::string_view::npos; at = xml.find(FELD, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace tarvik::bench
