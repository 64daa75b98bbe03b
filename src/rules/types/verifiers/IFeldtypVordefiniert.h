#pragma once

#include <string>
#include <string_view>

#include "rules/base/IDefdatenSteuernummer.h"

namespace vaduravozu_22_0 {

struct KonvertierungsErgebnis {
    std::string wert;     ///< converted, or unchanged where there is a message
    std::string meldung;  ///< why the value could not be converted; empty where it could
};

/// Checks and converts the values of one predefined type. `defdaten` may be null; a type that needs
/// the reference data then takes every value for valid.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// 0 for a valid value, else one of the type's IFeldtypVordefiniertFehlerIds.
    virtual int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const = 0;

    /// From display to stored form. The two differ for tax numbers only.
    virtual KonvertierungsErgebnis convert(std::string_view wert,
                                           const IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(wert), {}};
    }

    /// From stored to display form.
    virtual KonvertierungsErgebnis convertBack(std::string_view wert,
                                               const IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(wert), {}};
    }
};

class FeldtypVordefiniertFactory {
public:
    /// The one verifier of a type such as "IBAN"; it lives until the library is unloaded.
    /// Throws std::runtime_error for an unknown type name.
    static const IFeldtypVordefiniert& getFeldtypVerifier(std::string_view typName);
};

}  // namespace vaduravozu_22_0
