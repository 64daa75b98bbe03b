#pragma once

#include <map>
#include <string>

#include "rules/base/IDaten.h"
#include "rules/base/ILogger.h"

namespace vaduravozu_22_0 {

/// A yes/no question about the case that the form's fields cannot answer. The caller of a validation
/// supplies it; it may throw.
class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;

    /// `relevanteFelder` is empty in a full validation. The arguments live for this call only.
    virtual bool istErfuellt(const IDaten& daten, const IIdentifier& feld,
                             const IdentifierZeiger& relevanteFelder,
                             const IdentifierZeiger& formalFehlerhafteFelder, ILogger& logger) const = 0;
};

/// Borrowed conditions by name.
using BedingungenNachName = std::map<std::string, const IApplikationsBed*, std::less<>>;

}  // namespace vaduravozu_22_0
