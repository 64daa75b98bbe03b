#pragma once

#include <string_view>

#include <boost/any.hpp>

#include "rules/base/IApplikationsBed.h"
#include "rules/base/IDaten.h"
#include "rules/base/IErgebnis.h"
#include "rules/base/ILogger.h"
#include "rules/base/ValidierungsModus.h"

namespace vaduravozu_22_0 {

class IMetaDatenartVZApp;

/// The front of one form's rule set. Findings go to `ergebnis`; an exception means that the run failed,
/// for instance FeldInRegelMengeNichtDefiniertException for a field that the form lacks.
class IVRValidator {
public:
    virtual ~IVRValidator() = default;

    /// Checks every value formally, then runs the rules.
    virtual void checkAll(const IDaten& daten, const BedingungenNachName& bedingungen, IErgebnis& ergebnis,
                          const ValidierungsModus& modus, ILogger& logger) = 0;
    /// Checks the changed fields formally, then runs the rules that report on them.
    virtual void check(const IDaten& daten, const IdentifierZeiger& geaenderteFelder,
                       const BedingungenNachName& bedingungen, IErgebnis& ergebnis,
                       const ValidierungsModus& modus, ILogger& logger) = 0;

    /// Lives as long as the library is loaded.
    virtual const IMetaDatenartVZApp& getMetaDaten() = 0;
    virtual void setMerker(bool merker) = 0;
    /// A property of the rule set, such as "Version". Builds no metadata; throws for an unknown key.
    virtual boost::any getProperty(std::string_view schluessel) const = 0;
};

}  // namespace vaduravozu_22_0
