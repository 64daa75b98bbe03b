#include "rules/types/transformations/Konvertierung.h"

#include <algorithm>
#include <stdexcept>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

/// In the order of the values.
constexpr std::string_view NAMEN[] = {"RUNDEN",
                                      "AUFRUNDEN",
                                      "ABRUNDEN",
                                      "TRUNCATE",
                                      "VORZEICHEN_WECHSEL",
                                      "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
                                      "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
                                      "RUNDEN_UND_VORZEICHEN_WECHSEL",
                                      "WERTE_ZUORDNUNG",
                                      "FOLGE_JAHR",
                                      "KONSTANTE_ZUORDNUNG",
                                      "NONE"};

}  // namespace

Konvertierungsart parseKonvertierungsart(std::string_view name) {
    if (name.empty()) {
        return Konvertierungsart::NONE;
    }
    for (std::size_t wert = 0; wert < std::size(NAMEN); ++wert) {
        if (std::equal(name.begin(), name.end(), NAMEN[wert].begin(), NAMEN[wert].end(),
                       [](char gegeben, char gross) { return ascii::toUpper(gegeben) == gross; })) {
            return static_cast<Konvertierungsart>(wert);
        }
    }
    throw std::runtime_error(concat("Die Konvertierungsart '", name, "' wird nicht unterstützt."_latin9));
}

std::string konvertierungsartToString(Konvertierungsart art) {
    const auto wert = static_cast<std::size_t>(art);
    if (wert >= std::size(NAMEN)) {
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    }
    return std::string(NAMEN[wert]);
}

}  // namespace vaduravozu_22_0
