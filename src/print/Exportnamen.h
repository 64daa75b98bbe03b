#pragma once

#include <string_view>

/// The variables that the fixations set and other print classes read.
namespace tarvik::print2::exportname {

/// JA or NEIN.
inline constexpr std::string_view IST_SIGNIERT = "export.steuerfall.istSigniert";
inline constexpr std::string_view JA = "ja";
inline constexpr std::string_view NEIN = "nein";

/// CLIENT, SERVER or UNBEKANNT.
inline constexpr std::string_view BETRIEBSMODUS = "export.tarvikprint.betriebsmodus";
inline constexpr std::string_view CLIENT = "client";
inline constexpr std::string_view SERVER = "server";
inline constexpr std::string_view UNBEKANNT = "unbekannt";

/// Defined only where a transmission took place.
inline constexpr std::string_view UEBERMITTLUNGSDATUM = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view VERANLAGUNGSZEITRAUM = "export.meta.veranlagungszeitraum";
inline constexpr std::string_view COPYRIGHT = "export.meta.copyright";

}  // namespace tarvik::print2::exportname
