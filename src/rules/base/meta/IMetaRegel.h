#pragma once

#include <memory>
#include <vector>

#include "rules/base/IIdentifier.h"
#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

/// In the order of the rule's references. The answer owns them, as with PflichtIdentifier: shared rather
/// than bare pointers for the caller to delete, so that no copy, dropped answer or failed query leaks or
/// frees them twice.
using ReferenzierteFeldIdentifier = std::vector<std::shared_ptr<const IIdentifier>>;

/// The description of a plausibility rule.
///
///     Name, PfadName, Fehlercode, Fehlertext, Regelart    std::string
///     Vordruck                                            const IMetaVordruck*
///     Fehlerfeld                                          const IMetaFeld*: where a finding is reported
///     RefFelder                                           RefFelder
class IMetaRegel : public IMetaEntity {
public:
    /// A copy of getWert, except for the key ReferenzierteFeldIdentifier. That takes one concrete instance of
    /// the Fehlerfeld, as a `const IIdentifier*` named by its path, and answers the instances that the rule
    /// reads for it as ReferenzierteFeldIdentifier. Throws std::runtime_error for wrong parameters.
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;
    virtual const RefFelder& getRefFelder() const = 0;
};

}  // namespace vaduravozu_22_0
