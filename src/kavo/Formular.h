#pragma once

#include <string_view>

namespace tarvik::kavo {

inline constexpr std::string_view UNTERFALLART = "77";
inline constexpr std::string_view VERANLAGUNGSZEITRAUM = "2014";

/// The fields that the processing reads or fills itself.
inline constexpr std::string_view FELD_ART_DES_BETRIEBS = "6000017";
inline constexpr std::string_view FELD_SIGNATUR = "6000021";
inline constexpr std::string_view FELD_STEUERNUMMER = "6000026";
inline constexpr std::string_view FELD_DRUCKSTEUERNUMMER = "6000027";

}  // namespace tarvik::kavo
