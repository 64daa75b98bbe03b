/*
 * Narrows a field's index range to what the data contain and decides whether a partial validation
 * can evaluate it. The last position counts as the row and takes its bound from getMaxZeile, the
 * others from getMaxPosition. All bounds come from the validation context passed in.
 */
#include "rules/runtime/evaluation/FeldBereich.h"

#include "rules/runtime/evaluation/ValidierungsKontext.h"

namespace vaduravozu_22_0 {

bool FeldBereich::begrenzeUsb(const ValidierungsKontext& validierung) {
    return begrenze(0, validierung.getMaxPosition(0));
}

bool FeldBereich::begrenzeZeile(const ValidierungsKontext& validierung) {
    return begrenze(getVon().letztePosition(), validierung.getMaxZeile());
}

void FeldBereich::begrenzeNachMaske(const ValidierungsKontext& validierung, const IndexMaske& maske,
                                    std::size_t erstePosition) {
    // Stops before the row, which the mask's last bit governs below. Adding 1 on the left avoids
    // an unsigned wrap when there are no positions.
    for (std::size_t position = erstePosition; position + 1 < anzahlPositionen(); ++position) {
        if (maske.bitAn(position)) {
            begrenze(position, validierung.getMaxPosition(position));
        }
    }
    if (maske.letztesBit()) {
        begrenzeZeile(validierung);
    }
}

void FeldBereich::setzeFilter(const ValidierungsKontext& validierung) {
    // Asked first, because the context derives its prefixes only when someone wants them.
    if (istZuGross()) {
        setzeFilterWennZuGross(validierung.getIndexEbenen());
    }
}

bool FeldBereich::nichtAuswertbarInTeilvalidierung(const ValidierungsKontext& validierung) const {
    const RelevanteFelderJeName& relevante = validierung.getRelevanteFelderNachName();
    const auto geaenderte = relevante.find(name_);
    if (geaenderte == relevante.end()) {
        return true;
    }
    for (const IdentifierImpl& geaendert : geaenderte->second) {
        const Kombination werte(geaendert);
        for (std::size_t position = 0; position < anzahlPositionen(); ++position) {
            // The range is open here but the change names a single index, so it covers only part
            // of the range.
            if (istOffen(position) && werte[position] != BELIEBIG) {
                return true;
            }
        }
    }
    // From here on the lower bound stands for the whole range.
    const IdentifierImpl erste = identifierUntergrenze();
    return validierung.isFormalFehlerhaft(erste) || !istRelevantesFeld(erste, validierung);
}

}  // namespace vaduravozu_22_0
