#include "rules/types/KonvertierungsInformation.h"

#include <algorithm>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

KonvertierungsInformation::KonvertierungsInformation(char dezimalTrenner,
                                                     const DarstellungsInformation& darstellung,
                                                     int ergaenzungsJahr)
    : darstellung_(darstellung),
      datum_(darstellung, ergaenzungsJahr),
      dezimalTrennerSpeicherform_(dezimalTrenner),
      dezimalTrennerDarstellung_(dezimalTrenner) {
    if (!istLeer()) {
        leseEinstellungen();
    }
}

void KonvertierungsInformation::leseEinstellungen() {
    using namespace darstellungsschluessel;
    const DarstellungsInformation::Eintraege& eintraege = darstellung_.getEintraege();
    for (const auto& eintrag : eintraege) {
        const std::string& schluessel = eintrag.first.first;
        if (std::ranges::find(ALLE, schluessel) == ALLE.end()) {
            throw UngueltigeDarstellungsInformationException(
                concat("Ungueltiger Schluessel '", schluessel, "' in Darstellungsinformation verwendet."));
        }
    }
    dezimalTrennerGesetzt_ = eintraege.contains({std::string(DEZIMAL_TRENNER), {}});
    if (dezimalTrennerGesetzt_) {
        const std::string& trenner = getDarstellungsWert(DEZIMAL_TRENNER);
        if (trenner != "." && trenner != ",") {
            throw UngueltigeDarstellungsInformationException(
                concat("Ungueltiger Dezimaltrenner '", trenner, "' in Darstellungsinformation."));
        }
        dezimalTrennerDarstellung_ = trenner.front();
    }
    wertWahr_ = getDarstellungsWert(WERT_WAHR);
    wertFalsch_ = getDarstellungsWert(WERT_FALSCH);
    konvertiereSteuernummer_ = getDarstellungsWert(KONVERTIERE_STEUERNUMMER) == "j";
    konvertiereEnumerationen_ = getDarstellungsWert(KONVERTIERE_ENUMERATIONEN) == "j";
}

std::string KonvertierungsInformation::datumZuDarstellung(std::string_view wert,
                                                          std::string_view speicherFormat,
                                                          bool teilbekannt) const {
    return istLeer() ? std::string(wert) : datum_.zuDarstellung(wert, speicherFormat, teilbekannt);
}

std::string KonvertierungsInformation::datumZuSpeicherform(std::string_view wert,
                                                           std::string_view speicherFormat,
                                                           bool teilbekannt) const {
    return istLeer() ? std::string(wert) : datum_.zuSpeicherform(wert, speicherFormat, teilbekannt);
}

std::string KonvertierungsInformation::datumBereichZuDarstellung(
    std::string_view wert, std::string_view speicherFormat, std::string_view speicherBereichTrenner) const {
    return istLeer() ? std::string(wert)
                     : datum_.bereichZuDarstellung(wert, speicherFormat, speicherBereichTrenner);
}

std::string KonvertierungsInformation::datumBereichZuSpeicherform(
    std::string_view wert, std::string_view speicherFormat, std::string_view speicherBereichTrenner) const {
    return istLeer() ? std::string(wert)
                     : datum_.bereichZuSpeicherform(wert, speicherFormat, speicherBereichTrenner);
}

}  // namespace vaduravozu_22_0
