#include "rules/runtime/meta/MetaEntity.h"

#include <algorithm>

#include "rules/base/meta/SchluesselNichtDefiniertException.h"

namespace vaduravozu_22_0 {

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

std::size_t MetaEntity::pruefeSchluessel(std::string_view schluessel) const {
    const SchluesselListe liste = schluessel_->getReihenfolge();
    const auto treffer = std::find(liste.begin(), liste.end(), schluessel);
    if (treffer == liste.end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    return static_cast<std::size_t>(treffer - liste.begin());
}

}  // namespace vaduravozu_22_0
