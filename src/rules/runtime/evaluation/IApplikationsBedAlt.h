#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/base/ILogger.h"
#include "rules/base/identifiers/FeldSchluessel.h"

namespace vaduravozu_22_0 {

/// The data of the old interface. The rules only pass them on.
class IDatenAlt {
public:
    virtual ~IDatenAlt() = default;
};

/// IApplikationsBed for the old interface, which names fields by their keys.
class IApplikationsBedAlt {
public:
    virtual ~IApplikationsBedAlt() = default;

    virtual bool istErfuellt(const IDatenAlt& daten, const FeldSchluessel& feld,
                             const std::set<FeldSchluessel>& relevanteFelder,
                             const std::set<FeldSchluessel>& formalFehlerhafteFelder,
                             ILogger& logger) const = 0;
};

using AlteBedingungenNachName = std::map<std::string, const IApplikationsBedAlt*, std::less<>>;

}  // namespace vaduravozu_22_0
