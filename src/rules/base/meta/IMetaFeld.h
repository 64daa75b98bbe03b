#pragma once

#include <stdexcept>

#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;
struct FeldInfo;

/// IMetaFeld::convert was given a value that the field's format rejects.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ValidType {
/// What the key Validierung answers in place of `true` where it could not check the value.
enum class Value { UNGEPRUEFT = 0 };
}  // namespace ValidType

/// A field. Besides the keys of its format (Feldtyp, MaxLaenge, EnumerationWerte, ...) it answers:
///
///     Name, UniqueName, PfadName           std::string
///     Vordruck                             const IMetaVordruck*
///     MaxZeile                             long
///     PfadeUndMaxIndices                   PfadeUndMaxIndices
///     Validierung                          int: the field's number
///     Pflichtfeld, VordruckPflichtfeld     bool: mandatory in every instance of its form
///     KZ, SB                               TexteNachIndexpaar
///     FormatKennzeichen                    std::string of one letter, or of none
///     EingefuegtKennzeichen, Sonderdruck   std::string
///     VordruckZeilennummer, DruckText      std::string
///     ErsteSeiteFeld                       bool
///     DezimalTrenner                       char
class IMetaFeld : public IMetaEntity {
public:
    /// The Kennzahl for a pair of indices; empty where there is none.
    virtual const std::string& getKZ(unsigned long index1, unsigned long index2) const = 0;
    /// The Sachbereich for a pair of indices; empty where there is none.
    virtual const std::string& getSB(unsigned long index1, unsigned long index2) const = 0;

    /// A copy of getWert, except for these keys. Throws std::runtime_error for wrong parameters.
    ///
    ///     MinLaenge, MaxLaenge ([DarstellungsInformation])       int: the length in that display form
    ///     Pflichtfeld, VordruckPflichtfeld ([FeldSchluessel])    bool: mandatory in that form instance
    ///     WertZuordnung (std::string)                            WertZuordnung
    ///
    /// Validierung (std::string [, const IDefdatenSteuernummer*]) checks a value in stored form. It answers
    /// `true`, or a ValidType::Value where the check needs the absent definitions. It throws
    /// std::runtime_error for an invalid value, and boost::bad_any_cast for a parameter of another type.
    ///
    /// WertTransformation (std::string value, const IMetaFeld* target, std::string Konvertierungsart,
    /// std::string its parameter, bool zero for a negative number) answers the target's value as a
    /// std::string. It throws std::runtime_error where there is none that the target accepts.
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;

    /// From stored to display form where `zurDarstellung` is set, else back; CR LF becomes LF. Both pointers
    /// may be null. Throws FormalUngueltigException for a value that is invalid in the form it comes in.
    virtual std::string convert(std::string_view wert, const DarstellungsInformation* darstellung,
                                bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const = 0;

    /// The field's record for validation, which lives as long as the metadata; null where there is none.
    virtual const FeldInfo* getFeldInfo() const { return nullptr; }
};

}  // namespace vaduravozu_22_0
