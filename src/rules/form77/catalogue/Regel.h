#pragma once

#include <span>
#include <string_view>

#include "rules/form77/catalogue/Bedingung.h"
#include "rules/form77/catalogue/Feld.h"

namespace tarvik_77_2014::katalog {

/// One entry of the catalogue: where `verletzt` holds, `meldung` is reported as an error on `feld`.
struct Regel {
    int nummer;
    /// A rule that reports on a "[z]" field is checked once for each row; any other once.
    Feld feld;
    Bedingung verletzt;
    std::string_view meldung;
    int gemeldeteNummer = nummer;
};

/// The rules of one topic, in the order in which they run.
struct Regelgruppe {
    std::string_view pfad;
    /// Run for every case, before all others.
    std::span<const Regel> gesamtregeln;
    /// Run only where the data hold the form.
    std::span<const Regel> kavoRegeln;
};

}  // namespace tarvik_77_2014::katalog
