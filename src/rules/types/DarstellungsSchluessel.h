/*
 * Holds the texts of the display settings' keys as compile-time constants, together with the text
 * that marks a missing setting and an array that gathers the keys for iteration.
 */
#pragma once

#include <array>
#include <string_view>

namespace vaduravozu_22_0 {

/// What a display setting reads as where it is absent.
inline constexpr std::string_view NICHT_GESETZT = "null";

/// The keys that a DarstellungsInformation may use.
namespace darstellungsschluessel {

// The text is the key itself: renaming a constant changes nothing at run time, but changing its
// spelling makes it a different key.
inline constexpr std::string_view DEZIMAL_TRENNER = "DezimalTrenner";
inline constexpr std::string_view WERT_WAHR = "WertWahr";
inline constexpr std::string_view WERT_FALSCH = "WertFalsch";
inline constexpr std::string_view DATUM_TRENNER = "DatumTrenner";
inline constexpr std::string_view DATUM_BEREICH_TRENNER = "DatumBereichTrenner";
inline constexpr std::string_view DATUM_NULLEN_OPTIONAL = "DatumNullenOptional";
inline constexpr std::string_view DATUM_REIHENFOLGE = "DatumReihenfolge";
inline constexpr std::string_view KONVERTIERE_ENUMERATIONEN = "KonvertiereEnumerationen";
inline constexpr std::string_view KONVERTIERE_STEUERNUMMER = "KonvertiereSteuernummer";

// Size and element type are deduced, here nine views. A new key does not appear by itself and has
// to be added to this list too.
inline constexpr std::array ALLE = {DEZIMAL_TRENNER,
                                    WERT_WAHR,
                                    WERT_FALSCH,
                                    DATUM_TRENNER,
                                    DATUM_BEREICH_TRENNER,
                                    DATUM_NULLEN_OPTIONAL,
                                    DATUM_REIHENFOLGE,
                                    KONVERTIERE_ENUMERATIONEN,
                                    KONVERTIERE_STEUERNUMMER};

}  // namespace darstellungsschluessel

}  // namespace vaduravozu_22_0
