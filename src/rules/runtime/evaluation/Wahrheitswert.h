#pragma once

namespace vaduravozu_22_0 {

enum class Wahrheitswert {
    WAHR = 0,               ///< the condition holds, and every value that it read was present
    WAHR_MIT_LEERWERT = 1,  ///< it holds, but an empty value took part
    FALSCH = 2,             ///< it does not hold, or a value that it needs is not evaluable
};

/// The truth test of the rules.
constexpr bool gilt(Wahrheitswert wert) {
    return wert != Wahrheitswert::FALSCH;
}

constexpr Wahrheitswert wahrWenn(bool bedingung, bool mitLeerwert = false) {
    if (!bedingung) {
        return Wahrheitswert::FALSCH;
    }
    return mitLeerwert ? Wahrheitswert::WAHR_MIT_LEERWERT : Wahrheitswert::WAHR;
}

constexpr Wahrheitswert wahrMitLeerwertWenn(bool bedingung) {
    return wahrWenn(bedingung, true);
}

/// What a rule's reads have met since its last comparison.
struct Wertstatus {
    bool leerwertVerwendet = false;
    bool nichtAuswertbar = false;
    /// Makes the primitives that end in Streng look at all their fields first. Off at the start of each rule.
    bool strengeVorpruefung = false;

    /// Weighs the outcome of a test with the first two flags, and clears them.
    constexpr Wahrheitswert verbrauche(bool ergebnis) {
        const Wahrheitswert wert = wahrWenn(ergebnis && !nichtAuswertbar, leerwertVerwendet);
        vergissGelesenes();
        return wert;
    }
    constexpr void vergissGelesenes() { leerwertVerwendet = nichtAuswertbar = false; }
};

}  // namespace vaduravozu_22_0
