#include "rules/runtime/meta/MetaEntity.h"

#include <algorithm>

#include "rules/base/meta/SchluesselNichtDefiniertException.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {

const std::string& MetaEntity::getName() const {
    static const tarvik::util::ProcessWide<std::string> name("MetaEntity");
    return *name;
}

std::size_t MetaEntity::pruefeSchluessel(std::string_view schluessel) const {
    const SchluesselListe liste = schluessel_->getReihenfolge();
    // A key is mostly given as the very constant that its set lists, which the first search finds by its
    // address alone.
    auto treffer = std::find_if(liste.begin(), liste.end(), [&](std::string_view bekannt) {
        return bekannt.data() == schluessel.data() && bekannt.size() == schluessel.size();
    });
    if (treffer == liste.end()) {
        treffer = std::find(liste.begin(), liste.end(), schluessel);
    }
    if (treffer == liste.end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    return static_cast<std::size_t>(treffer - liste.begin());
}

}  // namespace vaduravozu_22_0
