#pragma once

#include <string_view>

/// The log texts that several fixations share.
namespace tarvik::print2::meldung {

inline constexpr std::string_view KEIN_STEUERFALL = "Steuerfall ist nicht gesetzt!";
inline constexpr std::string_view KEINE_DATEN =
    "Keine Steuerfalldaten vorhanden. Besteht eine TarvikData Anbindung? Klasse nicht funktionsfaehig";

}  // namespace tarvik::print2::meldung
