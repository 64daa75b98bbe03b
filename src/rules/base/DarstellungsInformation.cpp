/*
 * Stores display settings under a pair of key and qualifier and answers with the text "null" for a
 * pair that is not set, so callers cannot tell a missing entry from a stored "null".
 */
#include "rules/base/DarstellungsInformation.h"

#include <stdexcept>

#include "rules/base/Texte.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {

void DarstellungsInformation::setWert(std::string_view schluessel, std::string_view qualifizierer,
                                      std::string_view wert) {
    if (schluessel.empty()) {
        throw std::runtime_error(
            concat("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '",
                   wert, "')"));
    }
    eintraege_[Eintraege::key_type(schluessel, qualifizierer)] = wert;
}

const std::string& DarstellungsInformation::getWert(std::string_view schluessel,
                                                    std::string_view qualifizierer) const {
    static const tarvik::util::ProcessWide<std::string> nichtGesetzt("null");
    // Spares building the two strings of the search key when nothing was ever set.
    if (eintraege_.empty()) {
        return *nichtGesetzt;
    }
    const auto eintrag = eintraege_.find(Eintraege::key_type(schluessel, qualifizierer));
    // Both results outlive the call, as the method returns a reference.
    return eintrag == eintraege_.end() ? *nichtGesetzt : eintrag->second;
}

}  // namespace vaduravozu_22_0
