#pragma once

#include <string>
#include <string_view>

/// Date patterns: the letters 'd', 'M' and 'y' and at most one kind of separator, as in "dd.MM.yyyy".
namespace vaduravozu_22_0 {

struct Datumsbestandteil {
    char buchstabe;              ///< its letter in a pattern
    std::string_view unbekannt;  ///< what is written where it is unknown

    constexpr bool operator==(const Datumsbestandteil& anderer) const {
        return buchstabe == anderer.buchstabe;
    }
};

inline constexpr Datumsbestandteil JAHR{'y', "0000"};
inline constexpr Datumsbestandteil MONAT{'M', "00"};
inline constexpr Datumsbestandteil TAG{'d', "00"};
inline constexpr std::string_view JAHRESMUSTER = "yyyy";

constexpr bool formatEnthaelt(std::string_view format, const Datumsbestandteil& teil) {
    return format.find(teil.buchstabe) != std::string_view::npos;
}
constexpr bool istTagMonatOhneJahr(std::string_view format) {
    return formatEnthaelt(format, TAG) && formatEnthaelt(format, MONAT) && !formatEnthaelt(format, JAHR);
}

/// The first character that is none of the three letters; empty without one.
std::string ermittleTrenner(std::string_view format);
/// The letters of the pattern's parts, in its order: "dMy" for "dd.MM.yyyy". "yy" is no part.
std::string ermittleReihenfolge(std::string_view format);
/// "d.M.yyyy" for "dd.MM.yyyy".
std::string nullenOptionalFormat(std::string_view format);
/// "dd.MM.yyyy" for "d.M.yyyy".
std::string nullenAufgefuelltFormat(std::string_view format);

}  // namespace vaduravozu_22_0
