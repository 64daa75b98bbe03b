#include "rules/runtime/meta/MetaEntity.h"

#include <algorithm>

#include "rules/base/meta/SchluesselNichtDefiniertException.h"

namespace vaduravozu_22_0 {

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

std::size_t MetaEntity::pruefeSchluessel(std::string_view schluessel) const {
    const auto treffer = std::find(schluessel_.begin(), schluessel_.end(), schluessel);
    if (treffer == schluessel_.end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    return static_cast<std::size_t>(treffer - schluessel_.begin());
}

}  // namespace vaduravozu_22_0
