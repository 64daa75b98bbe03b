/*
 * Appends errors and hints to one list and counts them by category on request. Both add methods
 * build the same record and differ only in the Art they set.
 */
#include "rules/base/findings/ErgebnisFacade.h"

#include <algorithm>

namespace vaduravozu_22_0 {

void ErgebnisFacade::addHinweis(std::string_view regelName, std::string_view fehlerId,
                                const IIdentifier& feld, const IIdentifier& feldIntern, std::string_view text,
                                Fehlerkategorie kategorie) {
    // Texts and identifiers are copied into the entry, so the caller's views and references need
    // to live only for the call.
    eintraege_.push_back({std::string(fehlerId), Art::HINWEIS, std::string(regelName), std::string(text),
                          IdentifierImpl(feld), IdentifierImpl(feldIntern), kategorie});
}

void ErgebnisFacade::addFehler(std::string_view regelName, std::string_view fehlerId, const IIdentifier& feld,
                               const IIdentifier& feldIntern, std::string_view text,
                               Fehlerkategorie kategorie) {
    eintraege_.push_back({std::string(fehlerId), Art::FEHLER, std::string(regelName), std::string(text),
                          IdentifierImpl(feld), IdentifierImpl(feldIntern), kategorie});
}

// Counts afresh on each call, in time linear in the number of findings, so no counter has to be
// kept in step with the list.
int ErgebnisFacade::getAnzahl(Fehlerkategorie kategorie) const {
    const auto zaehlt = [kategorie](const Eintrag& eintrag) { return eintrag.kategorie == kategorie; };
    return static_cast<int>(std::count_if(eintraege_.begin(), eintraege_.end(), zaehlt));
}

}  // namespace vaduravozu_22_0
