#pragma once

#include "rules/base/DarstellungsInformation.h"
#include "rules/base/Uhr.h"

namespace vaduravozu_22_0 {

class IDefdatenSteuernummer;

enum class Pruefungsart {
    nurFormalOhnePflichtFeldPruefung = 0,
    gesamtPruefungMitAbbruchBeiFormalenFehlern = 1,
    gesamtPruefung = 2,
};

enum class Regelart { FEHLER = 0, HINWEIS = 1, ALLE = 2 };

/// The options of one validation run.
struct ValidierungsModus {
    /// Borrowed. Without it every tax number is valid.
    const IDefdatenSteuernummer* defdaten = nullptr;
    DarstellungsInformation darstellungsInformation;
    Pruefungsart pruefungsart = Pruefungsart::gesamtPruefung;
    Regelart regelart = Regelart::ALLE;
    /// The date that the rules take as today.
    Tageszahl aktuellesDatumFuerTest = heute();

    /// The default options, dated the day on which the library was loaded.
    static const ValidierungsModus& standard();
};

}  // namespace vaduravozu_22_0
