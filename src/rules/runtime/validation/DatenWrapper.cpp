/*
 * Turns fields into paths and swaps the designations inside message texts for those paths.
 * getFeldBezeichner fills the map that ersetzeFeldBezeichner reads, so a designation is replaced
 * only if it was asked for through this wrapper beforehand.
 */
#include "rules/runtime/validation/DatenWrapper.h"

#include <algorithm>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

std::string identifierPfad(const IIdentifier& feld) {
    std::vector<std::string> ebenen = split(feld.getName(), '/');
    ebenen.erase(ebenen.begin());

    std::vector<std::string> indices;
    for (const int index : feld.getIndices()) {
        indices.push_back(std::to_string(index));
    }
    // Two indices are the form instance and the row, however many containers lie between.
    if (indices.size() == 2 && ebenen.size() > 2) {
        // For /A/B/C with indices 2 and 5, one empty entry goes between them, which yields
        // /[]/A[2]/B[]/C[5] without a Usb.
        indices.insert(indices.begin() + 1, ebenen.size() - 2, std::string());
    }
    const std::size_t tiefe = std::max(ebenen.size(), indices.size());
    ebenen.resize(tiefe);
    indices.resize(tiefe);

    std::string pfad = feld.getUsb() == KEIN_USB ? "/[]" : concat("/[", feld.getUsb(), ']');
    for (std::size_t i = 0; i < tiefe; ++i) {
        pfad += concat('/', ebenen[i], '[', indices[i], ']');
    }
    return pfad;
}

std::string DatenWrapper::getFeldBezeichner(const IIdentifier& feld) const {
    std::string bezeichner = inner_.getFeldBezeichner(feld);
    // If two fields share a designation, the path of the first one stays.
    feldBezeichnerPfade_.try_emplace(bezeichner, identifierPfad(feld));
    return bezeichner;
}

std::string DatenWrapper::ersetzeFeldBezeichner(std::string_view text) const {
    std::vector<std::string> teile = split(text, '$');
    // Text between a pair of dollar signs lands at odd positions: "a $X$ b" has X at 1.
    for (std::size_t i = 1; i < teile.size(); i += 2) {
        const auto eintrag = feldBezeichnerPfade_.find(teile[i]);
        if (!teile[i].empty() && eintrag != feldBezeichnerPfade_.end()) {
            teile[i] = eintrag->second;
        }
    }
    return join(teile, '$');
}

}  // namespace vaduravozu_22_0
