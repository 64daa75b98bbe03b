/*
 * Turns the null that findeFeld gives for an unknown field into an exception, so that both lookups
 * can return a reference.
 */
#include "rules/base/IMetaDataValidierung.h"

#include "rules/base/MetaAbfragen.h"

namespace vaduravozu_22_0 {

const FeldInfo& IMetaDataValidierung::getFeld(std::string_view name) const {
    const FeldInfo* feld = findeFeld(name);
    if (feld == nullptr) {
        werfeFeldNichtDefiniert(name, *this);
    }
    return *feld;
}

const FeldInfo& IMetaDataValidierung::getFeldOhnePfad(std::string_view name) const {
    const FeldInfo* feld = findeFeld(name);
    // findeFeld accepts paths too, so a path is rejected here unless it is also the unique name.
    if (feld == nullptr || (name == feld->pfadName && name != feld->uniqueName)) {
        werfeFeldNichtDefiniert(name, *this);
    }
    return *feld;
}

}  // namespace vaduravozu_22_0
