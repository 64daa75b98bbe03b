#pragma once

#include <string_view>

namespace vaduravozu_22_0 {

/// Whether a partly known date is completed toward the beginning or the end of the period that it names.
class ErgaenzungsArt {
public:
    static const ErgaenzungsArt ANFANG;
    static const ErgaenzungsArt ENDE;

    constexpr explicit ErgaenzungsArt(bool anfang) : anfang_(anfang) {}

    /// 0 for ANFANG, 1 for ENDE.
    constexpr int getWert() const { return anfang_ ? 0 : 1; }
    /// The month that completes a date without one.
    constexpr std::string_view getMonat() const { return anfang_ ? "01" : "12"; }

    bool operator==(const ErgaenzungsArt& other) const = default;

private:
    bool anfang_;
};

inline constexpr ErgaenzungsArt ErgaenzungsArt::ANFANG{true};
inline constexpr ErgaenzungsArt ErgaenzungsArt::ENDE{false};

}  // namespace vaduravozu_22_0
