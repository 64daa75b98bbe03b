#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vaduravozu_22_0 {

/// What happens to a value on its way from a source field to a target field. Rounding is to a whole number,
/// and comes before a change of sign.
enum class Konvertierungsart {
    RUNDEN = 0,     ///< half away from zero
    AUFRUNDEN = 1,  ///< toward plus infinity
    ABRUNDEN = 2,   ///< toward minus infinity
    TRUNCATE = 3,   ///< cut to the target's greatest length
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,  ///< through the mapping that is registered for the two fields
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,  ///< the parameter replaces the value
    NONE = 11,                 ///< only adapted to the target's decimals, date format or yes/no texts
};

/// By the enumerator's name in any case; the empty name is NONE. Throws std::runtime_error for any other.
Konvertierungsart parseKonvertierungsart(std::string_view name);
/// Throws std::runtime_error for a value outside the enumeration.
std::string konvertierungsartToString(Konvertierungsart art);

/// One requested conversion.
class Konvertierung {
public:
    explicit Konvertierung(Konvertierungsart art, std::string parameter = {}, bool nullStattNegativ = false)
        : art_(art), parameter_(std::move(parameter)), nullStattNegativ_(nullStattNegativ) {}

    Konvertierungsart getArt() const { return art_; }
    /// The constant of KONSTANTE_ZUORDNUNG.
    const std::string& getParameter() const { return parameter_; }
    /// Whether a negative number becomes zero.
    bool getNullStattNegativ() const { return nullStattNegativ_; }

private:
    Konvertierungsart art_;
    std::string parameter_;
    bool nullStattNegativ_;
};

}  // namespace vaduravozu_22_0
