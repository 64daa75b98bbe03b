#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/runtime/transfer/Zuordnungsregel.h"

namespace vaduravozu_22_0 {

/// How one rule applies to the values at hand.
struct Anwendungen {
    int zielIndex = 1;
    /// By a variant's position in its rule, from 0.
    std::map<int, std::vector<int>> indexwerteNachVariante;
};

/// The transfer rules of one source data type. A program that uses the library implements it.
class Zuordnungsquelle {
public:
    virtual ~Zuordnungsquelle() = default;

    virtual Anwendungen berechneAnwendungen(int regelId, const IdentifierWerteMap& quellWerte,
                                            const IdentifierWerteMap& zielWerte) const = 0;
    /// They live as long as the source does.
    virtual const std::vector<Zuordnungsregel>& getRegeln() const = 0;
    /// The datenartKennung of the source data type.
    virtual std::string getName() const = 0;
    /// The source data type, whose key ZielDatenart gives the target.
    virtual const IMetaDatenartVZApp& getMetaDaten() const = 0;
};

}  // namespace vaduravozu_22_0
