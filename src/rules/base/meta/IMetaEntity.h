#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "rules/base/meta/MetaSchluessel.h"
#include "rules/base/meta/MetaWerte.h"

namespace vaduravozu_22_0 {

/// Key names, each once, in the order in which an entity stores their values.
using SchluesselListe = std::span<const std::string_view>;
/// Key names, sorted.
using SchluesselMenge = std::set<std::string>;
/// The parameters of a computed key. Texts are passed as std::string.
using MetaParameter = std::vector<boost::any>;

/// A node of a rule set's metadata, which answers its properties by key. Entities never change once the
/// metadata is built, and every reference they hand out lives as long as they do.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    /// The keys that this kind of entity knows. Lives as long as the entity.
    virtual const SchluesselMenge& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    /// Empty for a known key without a value. Throws SchluesselNichtDefiniertException for an unknown key.
    virtual const boost::any& getWert(std::string_view schluessel) const = 0;
};

/// The value under a key. Throws boost::bad_any_cast where it is empty or no `T`.
template <typename T>
const T& metaWert(const IMetaEntity& entity, std::string_view schluessel) {
    return boost::any_cast<const T&>(entity.getWert(schluessel));
}

}  // namespace vaduravozu_22_0
