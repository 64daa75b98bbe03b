#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include <tarvik/Version.h>

namespace tarvik::util {

inline constexpr std::string_view FILE_VERSION = "2015, 7, 19, 0";
inline constexpr std::string_view PRODUCT_VERSION = TARVIK_PRODUCT_VERSION;

/// The version of the interface between host and plugin. Lives until the library is unloaded.
const std::string& getInterfaceVersion();

/// A version of four numbers.
class TarvikVersion {
public:
    TarvikVersion() = default;
    TarvikVersion(std::int16_t major, std::int16_t minor, std::int16_t patch, std::int16_t build)
        : numbers_{major, minor, patch, build} {}
    explicit TarvikVersion(std::string_view text) { parse(text); }

    static std::unique_ptr<TarvikVersion> newFileVersion();
    static std::unique_ptr<TarvikVersion> newProductVersion();

    /// Takes the first four groups of digits, whatever stands between them, and stops at one above 32767.
    /// Missing numbers are 0. Returns whether there were four.
    bool parse(std::string_view text);
    /// What the last `parse` returned; false if there was none.
    bool isValid() const { return valid_; }

    std::int16_t getMajor() const { return numbers_[0]; }
    std::int16_t getMinor() const { return numbers_[1]; }
    std::int16_t getPatch() const { return numbers_[2]; }
    std::int16_t getBuild() const { return numbers_[3]; }

    /// "21, 8, 2, 0"; empty when all four numbers are 0.
    std::string toString() const;

    /// -1, 0 or 1.
    static int compare(const TarvikVersion& a, const TarvikVersion& b);
    bool operator==(const TarvikVersion& other) const { return numbers_ == other.numbers_; }
    std::strong_ordering operator<=>(const TarvikVersion& other) const { return numbers_ <=> other.numbers_; }

private:
    std::array<std::int16_t, 4> numbers_{};
    bool valid_ = false;
};

std::ostream& operator<<(std::ostream& stream, const TarvikVersion& version);

}  // namespace tarvik::util
