/*
 * Keeps one table for the process, from the name of a source data type to its rules and validator.
 */
#include "rules/runtime/transfer/ZuordnungsRegistratur.h"

#include <stdexcept>

#include "rules/base/Texte.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {

ZuordnungsRegistratur& ZuordnungsRegistratur::getInstance() {
    static tarvik::util::ProcessWide<ZuordnungsRegistratur> registratur;
    return *registratur;
}

void ZuordnungsRegistratur::registriere(const Zuordnungsquelle& quelle, IVRValidator& validator) {
    const std::string name = quelle.getName();
    // Eintrag holds references and cannot be assigned, and emplace would keep an existing entry,
    // so the old one is erased first.
    eintraege_.erase(name);
    eintraege_.emplace(name, Eintrag{quelle, validator});
}

ZuordnungsRegistratur::Eintrag ZuordnungsRegistratur::getEintrag(std::string_view datenart) const {
    const auto treffer = eintraege_.find(datenart);
    if (treffer == eintraege_.end()) {
        throw std::runtime_error(
            concat("Für die Datenart '"_latin9, datenart, "' ist keine Zuordnungsquelle registriert."));
    }
    // The copy refers to the borrowed objects and stays usable when the table changes.
    return treffer->second;
}

}  // namespace vaduravozu_22_0
