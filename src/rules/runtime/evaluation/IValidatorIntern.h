#pragma once

#include <map>
#include <string>

#include "rules/base/ValidierungsModus.h"
#include "rules/base/identifiers/IdentifierImpl.h"

namespace vaduravozu_22_0 {

class RegelKontext;

/// For each changed field, by unique name: what its changed instances share, and BELIEBIG where they differ.
using GeaenderteFelder = std::map<std::string, IdentifierImpl>;

/// A form's rules as the validation command sees them. They keep no state of a run.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Runs every rule of the mode's rule kind.
    virtual void alleRegeln(RegelKontext& kontext, const ValidierungsModus& modus) const = 0;
    /// Runs those of them that report on a changed field.
    virtual void teilRegeln(RegelKontext& kontext, const ValidierungsModus& modus,
                            const GeaenderteFelder& geaendert) const = 0;
};

}  // namespace vaduravozu_22_0
