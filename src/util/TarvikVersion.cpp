/*
 * Reads, prints and orders versions of four numbers. Parsing fills the array from the front, and
 * comparison goes through it in the same order, so an earlier number outweighs all later ones.
 * Validity is kept apart and plays no part in comparing.
 */
#include "util/TarvikVersion.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/text/Ascii.h"
#include "util/text/Concat.h"
#include "util/text/ProcessWide.h"

namespace tarvik::util {

const std::string& getInterfaceVersion() {
    static const ProcessWide<std::string> version("21.0.0.0");
    return *version;
}

std::unique_ptr<TarvikVersion> TarvikVersion::newFileVersion() {
    return std::make_unique<TarvikVersion>(FILE_VERSION);
}

std::unique_ptr<TarvikVersion> TarvikVersion::newProductVersion() {
    return std::make_unique<TarvikVersion>(PRODUCT_VERSION);
}

bool TarvikVersion::parse(std::string_view text) {
    *this = TarvikVersion();
    const char* position = text.data();
    const char* const end = position + text.size();
    for (std::int16_t& number : numbers_) {
        // Skipping to the next digit also skips a minus sign. On failure `number` keeps its 0:
        // "1.40000.3.4" ends as 1, 0, 0, 0 and is not valid.
        const auto [next, error] = std::from_chars(std::find_if(position, end, ascii::isDigit), end, number);
        if (error != std::errc()) {
            return false;
        }
        position = next;
    }
    valid_ = true;
    return true;
}

std::string TarvikVersion::toString() const {
    if (*this == TarvikVersion()) {
        return {};
    }
    return concat(getMajor(), ", ", getMinor(), ", ", getPatch(), ", ", getBuild());
}

int TarvikVersion::compare(const TarvikVersion& a, const TarvikVersion& b) {
    return static_cast<int>(a > b) - static_cast<int>(a < b);
}

std::ostream& operator<<(std::ostream& stream, const TarvikVersion& version) {
    return stream << version.toString();
}

}  // namespace tarvik::util
